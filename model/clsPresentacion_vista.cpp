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

void clsPresentacion::RecorrerNifsDeclarantes(
    const std::function<void(const std::optional<std::string>&)>& p_Visitar) {
    for (int32_t i = 1; i <= colDeclaraciones.count(); ++i)
        p_Visitar(colDeclaraciones.strNIFDeclarante(i));
}

std::vector<std::optional<std::string>> clsPresentacion::NifsDeclarantes() {
    std::vector<std::optional<std::string>> nifs;
    nifs.reserve(static_cast<std::size_t>(colDeclaraciones.count()));
    RecorrerNifsDeclarantes([&](const std::optional<std::string>& nif) { nifs.push_back(nif); });
    return nifs;
}

}  // namespace orv
