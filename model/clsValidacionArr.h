#pragma once
// clsValidacionArr: the lease-line loader, in two uses. The declaration owns
// one, whose colDeclarados holds its lease parties (parties declared with
// key B and the premises-lease mark "X"), each with its declared total and
// the total of its lease lines. Every lease group owns one, which loads a
// single lease line (record type "3") into its ARRENDAMIENTO value record.
//
// clsDDOArr: one lease party.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/owned_list.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "rules/clsValidaciones347.h"

namespace orv {

class clsGrupoArrend;

class clsDDOArr {
public:
    std::string strNifDecdo;
    std::string strNifRep;

    // Adds to the declared total.
    bool booAddDeclarado(const Currency& p_curImpDecdo);
    // Adds one lease line and its amount to the lease total.
    bool booAddArrendamiento(const Currency& p_curImpArr);
    // The declared total equals the lease total.
    bool booImporteIgual() const;
    // At least one lease line was added.
    bool booHayDeclarado() const;
    // The party's totals as the count rule reads them.
    TotalesArrendamiento totales() const;
    // Sets the party's texts, its declared total to the amount and its
    // lease total to 0.
    bool booNuevo(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                  const std::string& p_strNomDecdo, const std::string& p_strClave,
                  const Currency& p_curImpDecdo);

private:
    std::string strNomDecdo_;
    std::string strClave_;
    Currency curImpDecdo_;
    Currency curImpArr_;
    int32_t lngNumArrendamientos_ = 0;
};

class clsValidacionArr {
public:
    clsValidacionArr();
    ~clsValidacionArr();
    clsValidacionArr(const clsValidacionArr&) = delete;
    clsValidacionArr& operator=(const clsValidacionArr&) = delete;

    // The lease parties, in the order made, keyed by the lease-party key.
    OwnedList<clsDDOArr> colDeclarados;
    // "ARRENDAMIENTO", made by the load.
    CollectionPtr colValores;
    // The loaded lease line.
    std::vector<std::string> colRegistros;
    // Unused: the loader runs the presentation's rules.
    std::unique_ptr<clsValidaciones347> objValidaciones;

    // Loads one lease line (record type "3") through the presentation of
    // `p_Arrendamiento`: amount limits on the raw fields, the ARRENDAMIENTO
    // values, mandatory data (entries with an empty reference; a missing
    // datum clears `p_booDatosObligatoriosOK`). True when the line was split
    // and loaded and the amount check passed. `p_colCampos` as for the
    // declared line: the raw field set already cut from this line.
    bool booCargarRegistro(clsGrupoArrend& p_Arrendamiento, const std::string& p_strRegistro,
                           const CollectionPtr& p_colErrores, std::string p_strTipo,
                           bool& p_booDatosObligatoriosOK, const CollectionPtr& p_colCampos = {});
    // The mandatory-data check of the loaded ARRENDAMIENTO record.
    bool booValidar(clsGrupoArrend& p_Arrendamiento, const CollectionPtr& p_colErrores,
                    const std::string& p_strTipoReg);
    // Adds a declared amount to the lease party of the four texts, making
    // the party when it is new.
    bool booAddDeclarado(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                         const std::string& p_strNomDecdo, const std::string& p_strClave,
                         const Currency& p_curImpDecdo);
    // Adds a lease line's amount to the existing lease party of the four
    // texts; False, with no entry and no box, when there is none.
    bool booAddArrendamiento(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                             const std::string& p_strNomDecdo, const std::string& p_strClave,
                             const Currency& p_curImpArr);
    // Whether a lease party of the four texts exists; shows nothing.
    bool booExisteDeclarado(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                            const std::string& p_strNomDecdo, const std::string& p_strClave) const;

private:
    bool booValidarObligatorios(clsGrupoArrend& p_Arrendamiento, const CollectionPtr& p_colErrores,
                                const std::string& p_strTipo);
};

}  // namespace orv
