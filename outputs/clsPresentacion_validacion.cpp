// The checks of the presentation: its presenter after the additional line,
// and the whole presentation at the end of the data file.
// Placeholder bodies until the checks are written: both pass.
#include "outputs/clsPresentacion.h"

namespace orv {

bool clsPresentacion::booValidar(const CollectionPtr&) {
    return true;
}

bool clsPresentacion::booValidarResto(const CollectionPtr&) {
    return true;
}

bool clsPresentacion::booValidarNifRepetidos(const CollectionPtr&) {
    return true;
}

}  // namespace orv
