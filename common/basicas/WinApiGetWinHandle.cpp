/*
 * Both lookups leave their argument unread and return a constant, without any system call.
 */
#include "common/basicas/WinApiGetWinHandle.h"

namespace orv {

int32_t lngGetProcesoVentana(int32_t) {
    return 0;
}

int32_t lngGetWinHandle(int32_t) {
    return 0;
}

}  // namespace orv
