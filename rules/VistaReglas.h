#pragma once
// What the rules read of the run, and nothing more: the managers, the
// description lists, the run language and currency, the language the
// presenter stated, the presentation's reference and count of
// declarations, and the declarants' identifiers. The presentation
// implements it; the rules never see the presentation object or the model's
// classes.
//
// The lease parties' totals reach the count rule as PartesArrendamiento,
// filled from the model's lease parties (each gives its totales()).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/collection.h"

namespace orv {

class ClsGestorErrores;
class clsGestorMensajes;
class clsLstDescrip;
class clsgestorObjetos;

class VistaReglas {
public:
    virtual ~VistaReglas() = default;

    // The managers of the run; nullptr when unset.
    virtual clsgestorObjetos* gestorObjetos() = 0;
    virtual clsGestorMensajes* gestorMensajes() = 0;
    virtual ClsGestorErrores* gestorErrores() = 0;
    // The description lists; nullptr when unset.
    virtual const clsLstDescrip* listaPaises() = 0;
    virtual const clsLstDescrip* listaProvincias() = 0;
    virtual const clsLstDescrip* listaClaves() = 0;
    virtual const clsLstDescrip* listaMeses() = 0;
    // The run language (IDIOMA upper-cased) and the currency the record
    // loaders set.
    virtual const std::string& strIdiomaRun() = 0;
    virtual const std::string& strMonedaRun() = 0;
    // The language the presenter stated; nullptr when there is no presenter.
    virtual const std::string* strIdiomaPresentador() = 0;
    // The reference of the presentation's own entries.
    virtual std::string strReferenciaRun() = 0;
    // The number of declarations read so far.
    virtual int32_t intNumeroDeclaraciones() = 0;
    // Gives NIF_DECTE of the declarant of every declaration, in order, as
    // it is held, one at a time (a presentation may hold hundreds of
    // thousands); nullopt for a declaration whose identifier cannot be read.
    virtual void RecorrerNifsDeclarantes(
        const std::function<void(const std::optional<std::string>&)>& p_Visitar) = 0;
};

// The totals of one lease party that the count rule compares.
struct TotalesArrendamiento {
    std::string strNif;           // NIF_DECDO, or NIF_REP when that is empty
    bool booHayDeclarado = false;  // at least one lease line was added
    bool booImporteIgual = false;  // the declared total equals the lease total
};

// The totals of a declaration's lease parties, in order, made from any list
// of parties each of which gives its totales().
class PartesArrendamiento {
public:
    template <class Lista>
    PartesArrendamiento(const Lista& p_partes) {
        for (const auto& parte : p_partes) totales_.push_back(parte.totales());
    }
    auto begin() const { return totales_.begin(); }
    auto end() const { return totales_.end(); }

private:
    std::vector<TotalesArrendamiento> totales_;
};

// A serious entry of the presentation (group "GRV"): numbered with its count
// of declarations, the trimmed message text of the code in the run language
// followed by `p_strTextoAdicional`, the presentation's reference. A text
// that cannot be had shows a box "Coleccionar Error Grave" and the entry is
// made with the extra text alone; a failed append shows the same box and
// adds nothing.
void ColeccionarErrorGrave(VistaReglas& p_vista, const std::string& p_strCodigo,
                           const CollectionPtr& p_colErrores,
                           const std::string& p_strTextoAdicional = "");

}  // namespace orv
