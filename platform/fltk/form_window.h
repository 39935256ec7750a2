#pragma once
// The modal form of labelled rows (the parameter window) in real windows.
#include <functional>
#include <string>

#include "platform/ui.h"

namespace orv::ui::fltk {

// Asks for a file: (title, initial path, filter) -> the chosen path or "".
using FileChooser =
    std::function<std::string(const std::string&, const std::string&, const std::string&)>;

// Shows `form` and waits. OK (the default button, also Enter in a text
// box) copies every row's entry into its `text` and gives true; Cancel and
// the close box give false and change nothing; Escape does nothing. A "..."
// button asks `choose` with the form's dialog title and filter and puts a
// chosen path into its own row. The controls stand as in layoutOf.
bool runForm(FormSpec& form, const FileChooser& choose);

}  // namespace orv::ui::fltk
