#pragma once
// WinApiGetWinHandle: the main window of another process.
//
// The program has no access to other processes' windows here: no window is
// ever found, so both procedures give 0 ("none") for any argument.
#include <cstdint>

namespace orv {

// The identifier of the process that created the window; 0 when unknown.
int32_t lngGetProcesoVentana(int32_t p_lngHwnd);

// The handle of the main (top-level, parentless) window of the process
// whose identifier is given; 0 when it has none.
int32_t lngGetWinHandle(int32_t p_lngIdProceso);

}  // namespace orv
