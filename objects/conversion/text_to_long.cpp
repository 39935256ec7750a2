#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/variant.h"

namespace orv {

namespace {

// A text of blanks around an optional sign and at most nine digits, as the
// number it is: what val() gives for it, without its steps.
bool enteroSimple(const std::string& t, int32_t& valor) {
    const char* p = t.data();
    const char* e = p + t.size();
    while (p < e && *p == ' ') ++p;
    while (e > p && e[-1] == ' ') --e;
    if (p == e) return false;
    bool negativo = false;
    if (*p == '-' || *p == '+') negativo = *p++ == '-';
    if (p == e || e - p > 9) return false;
    int32_t n = 0;
    for (; p < e; ++p) {
        const auto cifra = static_cast<unsigned>(*p - '0');
        if (cifra > 9) return false;
        n = n * 10 + static_cast<int32_t>(cifra);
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
