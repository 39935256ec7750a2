#include "model/clsGrupoArrend.h"

#include "model/clsDeclaracion.h"
#include "outputs/clsPresentacion.h"
#include "platform/failure.h"

namespace orv {

clsGrupoArrend::clsGrupoArrend() {
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
    quietly([&] { objValidacionArr = std::make_unique<clsValidacionArr>(); });
}

clsGrupoArrend::~clsGrupoArrend() = default;

bool clsGrupoArrend::booValidar(clsDeclaracion&, const CollectionPtr&, const CollectionPtr&) {
    return true;
}

}  // namespace orv
