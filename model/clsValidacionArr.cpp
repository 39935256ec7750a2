/*
 * Keeps for each lease party a declared total and a lease total, and separately loads single lease
 * lines into a value record. booAddDeclarado must make a party before booAddArrendamiento can add
 * lines to it, and both find it by the same key of four texts. The totals are then compared
 * through totales. Loading a line fills colValores and colRegistros and leaves the parties
 * untouched.
 */
#include "model/clsValidacionArr.h"

#include "model/CargaRegistro.h"
#include "model/clsGrupoArrend.h"
#include "model/clsPresentacion.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

namespace {

// The lease-party key: the four texts.
std::string strClaveArrendamiento(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                                  const std::string& p_strNomDecdo, const std::string& p_strClave) {
    // A difference in one text is enough for another party: the same NIF under two names gives two
    // parties with separate totals. Letter case makes no difference, because the list folds its
    // keys.
    return joinKey({p_strNifDecdo, p_strNifRep, p_strNomDecdo, p_strClave});
}

}  // namespace

// --- lease party ---

bool clsDDOArr::booAddDeclarado(const Currency& p_curImpDecdo) {
    curImpDecdo_ = curImpDecdo_ + p_curImpDecdo;
    return true;
}

bool clsDDOArr::booAddArrendamiento(const Currency& p_curImpArr) {
    curImpArr_ = curImpArr_ + p_curImpArr;
    ++lngNumArrendamientos_;
    return true;
}

// No tolerance is applied: 100 declared matches lines of 60 and 40, but not 60 and 39. A party
// with 0 declared and no lines also counts as equal, so booHayDeclarado has to be read beside
// this.
bool clsDDOArr::booImporteIgual() const {
    return curImpDecdo_ == curImpArr_;
}

// Tests the number of lease lines, not the declared amount, so a single line of amount 0 is
// enough.
bool clsDDOArr::booHayDeclarado() const {
    return lngNumArrendamientos_ > 0;
}

// A party without strNifDecdo is reported under strNifRep.
TotalesArrendamiento clsDDOArr::totales() const {
    return {strNifDecdo.empty() ? strNifRep : strNifDecdo, booHayDeclarado(), booImporteIgual()};
}

// Takes the first declared amount itself, so the caller must not add that amount again.
bool clsDDOArr::booNuevo(const std::string& p_strNifDecdo, const std::string& p_strNifRep,
                         const std::string& p_strNomDecdo, const std::string& p_strClave,
                         const Currency& p_curImpDecdo) {
    strNifDecdo = p_strNifDecdo;
    strNifRep = p_strNifRep;
    strNomDecdo_ = p_strNomDecdo;
    strClave_ = p_strClave;
    curImpDecdo_ = p_curImpDecdo;
    curImpArr_ = Currency();
    lngNumArrendamientos_ = 0;
    return true;
}

// --- lease-line loader ---

clsValidacionArr::clsValidacionArr() {
    quietly([&] { colValores = newCollection(); });
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
}

clsValidacionArr::~clsValidacionArr() = default;

bool clsValidacionArr::booCargarRegistro(clsGrupoArrend& p_Arrendamiento,
                                         const std::string& p_strRegistro,
                                         const CollectionPtr& p_colErrores, std::string p_strTipo,
                                         bool& p_booDatosObligatoriosOK,
                                         const CollectionPtr& p_colCampos) {
    CargaRegistro carga(p_Arrendamiento.objPresentacion, colValores, colRegistros, p_strRegistro,
                        p_colErrores, p_strTipo, p_colCampos);
    carga.CargarLineaDeObjeto("3", "ARRENDAMIENTO");
    // The mandatory check needs the loaded values, so it is skipped after a failed load. A missing
    // datum clears the flag but does not change the result.
    if (!carga.booFallo() && !guard(CargaRegistro::kTitulo, [&] {
            return booValidarObligatorios(p_Arrendamiento, p_colErrores, p_strTipo);
        }))
        p_booDatosObligatoriosOK = false;
    return !carga.booFallo();
}

bool clsValidacionArr::booValidar(clsGrupoArrend& p_Arrendamiento,
                                  const CollectionPtr& p_colErrores,
                                  const std::string& p_strTipoReg) {
    return guard("booValidar", [&] {
        return booValidarObligatorios(p_Arrendamiento, p_colErrores, p_strTipoReg);
    });
}

bool clsValidacionArr::booAddDeclarado(const std::string& p_strNifDecdo,
                                       const std::string& p_strNifRep,
                                       const std::string& p_strNomDecdo,
                                       const std::string& p_strClave,
                                       const Currency& p_curImpDecdo) {
    return guard("booAddDeclarado", [&] {
        std::string clave =
            strClaveArrendamiento(p_strNifDecdo, p_strNifRep, p_strNomDecdo, p_strClave);
        // For a known party only the declared total grows: 100 and then 50 under one key leave one
        // party with 150.
        if (clsDDOArr* existente = colDeclarados.find(clave))
            return existente->booAddDeclarado(p_curImpDecdo);
        auto nuevo = std::make_unique<clsDDOArr>();
        // On success the list owns the object and nuevo is empty, so the party is reached only
        // through the returned pointer.
        clsDDOArr* parte = colDeclarados.tryAdd(nuevo, clave);
        if (!parte) throwError(err::kKeyInUse);
        return parte->booNuevo(p_strNifDecdo, p_strNifRep, p_strNomDecdo, p_strClave,
                               p_curImpDecdo);
    });
}

bool clsValidacionArr::booAddArrendamiento(const std::string& p_strNifDecdo,
                                           const std::string& p_strNifRep,
                                           const std::string& p_strNomDecdo,
                                           const std::string& p_strClave,
                                           const Currency& p_curImpArr) {
    return guard("booAddArrendamiento", [&] {
        clsDDOArr* parte = colDeclarados.find(
            strClaveArrendamiento(p_strNifDecdo, p_strNifRep, p_strNomDecdo, p_strClave));
        // An unknown party gives False before any amount is added, so no total changes.
        return parte && parte->booAddArrendamiento(p_curImpArr);
    });
}

bool clsValidacionArr::booExisteDeclarado(const std::string& p_strNifDecdo,
                                          const std::string& p_strNifRep,
                                          const std::string& p_strNomDecdo,
                                          const std::string& p_strClave) const {
    // Stays False if the lookup fails inside quietly.
    bool existe = false;
    quietly([&] {
        existe = colDeclarados.find(strClaveArrendamiento(p_strNifDecdo, p_strNifRep, p_strNomDecdo,
                                                          p_strClave)) != nullptr;
    });
    return existe;
}

// Has no guard of its own: both callers wrap it, each under its own title.
bool clsValidacionArr::booValidarObligatorios(clsGrupoArrend& p_Arrendamiento,
                                              const CollectionPtr& p_colErrores,
                                              const std::string& p_strTipo) {
    return booValidarObligatoriosObjeto(p_Arrendamiento.objPresentacion, colValores,
                                        "ARRENDAMIENTO", "", p_colErrores, p_strTipo);
}

}  // namespace orv
