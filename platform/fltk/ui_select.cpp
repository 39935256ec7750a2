#include "platform/fltk/ui_select.h"

#include "platform/fltk/fltk_ui.h"
// The toolkit's X headers define a macro None: they come after ui.h.
#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdlib>
#include <memory>

namespace orv::ui {

bool installForEnvironment() {
    static bool installed = false;
    if (installed) return true;
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    // Opened here first: the toolkit would end the program when it cannot.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    fl_open_display(display);
    install(std::make_unique<fltk::FltkUi>());
    installed = true;
    return true;
}

}  // namespace orv::ui
