// The printed copies of a run filed on disks.
#include "outputs/clsPresentacion.h"
#include "outside/bintor/Bintor.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

bool clsPresentacion::booObtenerSalidas(orv::clsGestorProgreso&, Bintor&, bool) {
    return false;  // not built yet
}

}  // namespace orv
