#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/variant.h"

namespace orv {

namespace {

// A text of blanks around an optional sign and at most nine digits, as the
// number it is: what val() gives for it, without its steps.
bool enteroSimple(const std::string& t, int32_t& valor) {
    std::size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    std::size_t e = t.find_last_not_of(' ') + 1;
    bool negativo = false;
    if (t[b] == '-' || t[b] == '+') negativo = t[b++] == '-';
    if (b == e || e - b > 9) return false;
    int32_t n = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        n = n * 10 + (t[i] - '0');
    }
    valor = negativo ? -n : n;
    return true;
}

}  // namespace

int32_t lngPanMem_Long(const std::string& p_strTexto) {
    int32_t valor = 0;
    if (enteroSimple(p_strTexto, valor)) return valor;
    return guard(
        "PAN->MEM (long)", [&] { return roundToInt32(val(p_strTexto)); }, 0);
}

}  // namespace orv
