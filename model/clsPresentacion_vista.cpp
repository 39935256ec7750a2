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
    for (int32_t i = 1; i <= colDeclaraciones.count(); ++i)
        nifs.push_back(colDeclaraciones.strNIFDeclarante(i));
    return nifs;
}

}  // namespace orv
