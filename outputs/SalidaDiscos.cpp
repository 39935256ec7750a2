#include "outputs/SalidaDiscos.h"

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

// The disk output library is not part of the build yet.
std::unique_ptr<iSalidaDiscos> crearSalidaDiscos() {
    throwError(err::kObjectRequired, "La salida a discos no está disponible"_a);
}

}  // namespace orv
