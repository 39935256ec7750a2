/*
 * Makes a text exactly the wanted length, so "ABC" becomes "AB" at 2 and "ABC  " at 5.
 */
#include "run/AjustarLongitud.h"

namespace orv {

std::string strAjustarLongitud(const std::string& texto, int16_t longitud) {
    if (longitud < 0) return texto;
    std::string r = texto.substr(0, static_cast<std::size_t>(longitud));
    r.resize(static_cast<std::size_t>(longitud), ' ');
    return r;
}

}  // namespace orv
