/*
 * Builds the text key of a number: 7 gives "K_7".
 */
#include <string>

#include "objects/conversion/FuncConversionYColecciones.h"

namespace orv {

std::string strClave(int32_t numero) { return "K_" + std::to_string(numero); }

}  // namespace orv
