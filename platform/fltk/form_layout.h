#pragma once
// Where the controls of a form stand in its window: as the form's owner
// placed them, except that OK and Cancel move down together when either
// would start above the window, and the window grows to hold every control.
#include "platform/ui.h"

namespace orv::ui::fltk {

struct FormLayout {
    TwipsBox ok, cancel;
    double innerWidth = 0, innerHeight = 0;  // the window without its border
};

FormLayout layoutOf(const FormSpec& form);

}  // namespace orv::ui::fltk
