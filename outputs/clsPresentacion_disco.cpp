// The disk file and its copy onto the disks.
#include "outputs/clsPresentacion.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

bool clsPresentacion::booSeleccionarUnidad(orv::clsGestorProgreso&, bool& p_booAceptado) {
    p_booAceptado = true;
    return false;  // not built yet
}

}  // namespace orv
