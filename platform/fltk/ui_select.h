#pragma once
// Choosing the UI service at the program's start.
#include "platform/ui.h"

namespace orv::ui {

// Installs the real windows when the environment names a display
// ($DISPLAY) that can be opened; otherwise leaves the service in use (the
// console one, unless another was installed) and returns false. Never
// blocks or ends the program for want of a display. Calling it again once
// the windows are in use does nothing and gives true.
bool installForEnvironment();

}  // namespace orv::ui
