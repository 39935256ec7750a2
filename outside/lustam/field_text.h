#pragma once
// The text of one field in a record line: cut, checked and written by the
// field's type (docs/layout-format.md).
#include <optional>
#include <string>

#include "outside/lustam/layout.h"

namespace orv::lustam {

// True when every character is a digit 0-9 ("" included).
bool allDigits(const std::string& s);

// The field's text in the line, untrimmed; of a line too short for it, what
// the line has of it (maybe "").
std::string cutField(const std::string& line, const Field& field);

// The fault text when `content` (the field's whole text in a line) breaks
// its constant or its type; nothing when it passes.
std::optional<std::string> checkField(const Field& field, const std::string& content);

// What becomes of a value that does not fit its field.
enum class Misfit {
    Refuse,   // every misfit throws
    CutText,  // a text longer than a text field is cut; other misfits throw
    Mark,     // a text is cut; any other misfit fills the field with '*'
};

// `value` written as the field's text, exactly its width: a constant field
// takes "" or its constant and writes the constant; a number field takes
// digits (NS also a leading "-"), right-aligned and filled with "0"; a text
// field takes the text left-aligned, filled with blanks. A misfit is
// handled as `misfit` says; a refusal throws RuntimeError with a
// description naming the field.
std::string fitValue(const Field& field, const std::string& value, Misfit misfit);

}  // namespace orv::lustam
