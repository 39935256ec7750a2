#pragma once
// Fitting a text to a fixed length, as the seal's prefix needs it.
#include <cstdint>
#include <string>

namespace orv {

// The text cut to `longitud` characters when it is at least that long, else
// padded on the right with blanks to that length; a negative length gives
// the text unchanged.
std::string strAjustarLongitud(const std::string& texto, int16_t longitud);

}  // namespace orv
