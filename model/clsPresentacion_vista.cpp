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
        quietly([&] {
            if (!declaracion.objDeclarante || !declaracion.objDeclarante->colValores)
                throwError(err::kObjectRequired);
            const auto registro =
                declaracion.objDeclarante->colValores->item("DECLARANTE").as<Collection>();
            if (!registro) throwError(err::kObjectRequired);
            nif = registro->item("NIF_DECTE").toString();
        });
        nifs.push_back(std::move(nif));
    }
    return nifs;
}

}  // namespace orv
