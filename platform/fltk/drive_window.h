#pragma once
// The drive selection window in real windows.
#include "platform/ui.h"

namespace orv::ui::fltk {

// Shows `window` modally, centred and kept above the other windows, with
// its `selected` entry chosen, and waits. Accept (the default button,
// also Enter) puts the chosen entry into `selected` and gives true; Cancel
// and the close box give false and change nothing; Escape does nothing.
bool runDriveWindow(DriveWindow& window);

}  // namespace orv::ui::fltk
