#pragma once
// FuncKavaldo: cutting a line of a definition file into its fields.
#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace orv {

// Cuts `p_strLinea` at every `p_strSeparador` (one character) into
// `p_colCampos`, whose previous items are removed: one String a field,
// trimmed of blanks, tabs, line feeds and carriage returns dropped. A last
// field is kept only when it is not empty before trimming (so "A|" gives
// one field, "A|  " two). With `p_intNumCampos` above 0, empty fields are
// appended until there are that many; surplus fields stay.
//
// No quoting: every separator splits. False after a box (OK only, the
// library's title) when the collection is missing, the separator is empty
// or the line is longer than 32,767 characters; fields appended before the
// failure stay.
bool booDescomponerRegistro(const std::string& p_strLinea, const CollectionPtr& p_colCampos,
                            const std::string& p_strSeparador, int16_t p_intNumCampos);

}  // namespace orv
