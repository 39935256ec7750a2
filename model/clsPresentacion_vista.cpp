// The presentation as the rules read it (rules/VistaReglas.h): what is not
// a plain member of it.
#include "model/clsPresentacion.h"
#include "platform/collection.h"
#include "platform/error.h"
#include "platform/failure.h"

namespace orv {

const std::string* clsPresentacion::strIdiomaPresentador() {
    return objPresentador ? &objPresentador->strIdiomaRegPres : nullptr;
}

std::vector<std::optional<std::string>> clsPresentacion::NifsDeclarantes() {
    std::vector<std::optional<std::string>> nifs;
    nifs.reserve(static_cast<std::size_t>(colDeclaraciones.count()));
    for (const clsDeclaracion& declaracion : colDeclaraciones) {
        std::optional<std::string> nif;
        // The values of a released declaration are read in their compact
        // form, without making them again.
        quietly([&] {
            Variant valor;
            if (!declaracion.objDeclarante ||
                !declaracion.objDeclarante->colValores.booLeer("DECLARANTE", "NIF_DECTE", valor))
                throwError(err::kObjectRequired);
            nif = valor.toString();
        });
        nifs.push_back(std::move(nif));
    }
    return nifs;
}

}  // namespace orv
