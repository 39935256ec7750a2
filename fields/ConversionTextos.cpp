#include "fields/ConversionTextos.h"

#include <algorithm>
#include <string_view>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

// The number fields of the data file hold at most 14 digits.
constexpr std::size_t kCifras = 14;

}  // namespace

Currency curPanMem_Currency(const std::string& texto, int32_t n, bool* p_booCorrecto) {
    Currency valor;
    int64_t numero = 0;
    if (n >= INT16_MIN && n <= INT16_MAX && text::plainWhole(texto, kCifras, numero)) {
        if (p_booCorrecto) *p_booCorrecto = true;
        return Currency::fromInt(numero);  // a whole number is its own rounding
    }
    std::string limpio = text::trim(texto);
    if (limpio.empty()) return valor;
    std::string signo, entero, fraccion;
    SepararNumeroEnPartes(limpio, strSeparadorDecimal(), signo, entero, fraccion, 4);
    valor = curFormarCurrency(signo, entero, fraccion, p_booCorrecto);
    guard("PAN->MEM (currency)", [&] {
        if (n < INT16_MIN || n > INT16_MAX) throwError(err::kOverflow);
        valor = curRedondear(valor, static_cast<int16_t>(n));
    });
    return valor;
}

bool booBasMem_Boolean(const std::string& texto) {
    // Upper-casing keeps the length: one character is left or none matches.
    std::string_view t = vistaBasMem_String(texto);
    if (t.size() != 1) return false;
    const char c = text::upperChar(t[0]);
    return c == 'S' || c == 'X';
}

int32_t lngBasMem_Long(const std::string& texto) {
    return lngPanMem_Long(texto);
}

std::string strBasMem_String(const std::string& texto) {
    return text::trim(texto);
}

std::string_view vistaBasMem_String(std::string_view texto) {
    return text::trimView(texto);
}

Currency curBasMem_Currency(const std::string& texto, bool* p_booCorrecto) {
    if (texto.find('.') == std::string::npos) return curPanMem_Currency(texto, 2, p_booCorrecto);
    std::string coma = texto;
    std::replace(coma.begin(), coma.end(), '.', ',');
    return curPanMem_Currency(coma, 2, p_booCorrecto);
}

bool booBasMem_Centimos(std::string_view texto, Currency& importe) {
    // A text with "." takes curPanMem_Currency after the comma replaces it;
    // the quick reading refuses it too. Fewer than 15 digits in whole cents are
    // whole ten-thousandths of the unit: dividing by 100 is exact.
    int64_t centimos = 0;
    if (!text::plainWhole(texto, kCifras, centimos)) return false;
    importe = Currency::fromRaw(centimos * (Currency::kScale / 100));
    return true;
}

std::string strAbreviarRuta(const std::string& ruta, int32_t n) {
    if (ruta.empty()) throwError(err::kSubscript);
    if (n < 0 || n > INT16_MAX) throwError(n < 0 ? err::kInvalidCall : err::kOverflow);
    const std::size_t largo = static_cast<std::size_t>(n);
    std::size_t primera = ruta.find('/'), ultima = ruta.rfind('/');
    std::string cabeza = ruta.substr(0, primera);
    std::string nombre = ultima == std::string::npos ? ruta : ruta.substr(ultima + 1);

    if (nombre.size() > largo) {
        // The name alone does not fit: its end (extension included) is what
        // a reader needs, so it is kept behind an ellipsis.
        if (largo <= 3) return nombre.substr(nombre.size() - largo);
        return "..." + nombre.substr(nombre.size() - (largo - 3));
    }
    if (ruta.size() < largo) return ruta;
    if (cabeza.size() + 4 + nombre.size() > largo) return nombre;
    return cabeza + "/..." + ruta.substr(ruta.size() - (largo - cabeza.size() - 4));
}

}  // namespace orv
