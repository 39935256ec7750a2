// The electronic filing of the presentation.
#include "outputs/clsPresentacion.h"
#include "outside/bintor/Bintor.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

bool clsPresentacion::booObtenerInternet(orv::clsGestorProgreso&, Bintor&, const CollectionPtr&) {
    return false;  // not built yet
}

}  // namespace orv
