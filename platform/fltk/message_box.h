#pragma once
// The message box of the real windows.
#include "platform/ui.h"

namespace orv::ui::fltk {

// Shows the box modally and waits for its answer. The default button has
// the focus; Escape and the close box answer Cancel where the box has a
// Cancel button, OK in a box with OK alone, and No in a Yes/No box.
Answer runMessageBox(const Message& m);

}  // namespace orv::ui::fltk
