/*
 * Stores the four parts of an account code as zero-filled text and judges the code by recomputing
 * its two check digits. The setters pass through Guardar and conCeros, so that booCalcularDC can
 * read digits by fixed position; booValidar compares its result with the stored strDC.
 */
#include "common/clsValBanco.h"

#include <algorithm>

#include "common/clsValidador.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace orv {

namespace {

// The text as a number picture of `ancho` zeros writes it: a text of digits
// as a whole number of at least `ancho` digits; any other text unchanged.
std::string conCeros(const std::string& valor, std::size_t ancho) {
    std::string digitos = text::trim(valor);
    if (digitos.empty()) return valor;
    for (char c : digitos)
        if (!booEsDigito(c)) return valor;
    // Strips leading zeros but keeps the last digit: when no other digit is found, npos is cut to
    // size - 1, so "000" leaves "0". With a width of 4, "00418" becomes "418" and then "0418".
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size() - 1));
    if (digitos.size() < ancho) digitos.insert(0, ancho - digitos.size(), '0');
    return digitos;
}

// 11 - (sum mod 11), with 10 giving 1 and 11 giving 0.
char digitoDeControl(int suma) {
    // For a sum of 0 or more, d runs from 1 to 11, and the two cases bring it to one digit: 23
    // gives 10 and so 1, 22 gives 11 and so 0.
    int d = 11 - suma % 11;
    if (d == 10) d = 1;
    if (d == 11) d = 0;
    return static_cast<char>('0' + d);
}

}  // namespace

clsValBanco::clsValBanco() = default;

void clsValBanco::Guardar(std::string& parte, const std::string& valor, std::size_t ancho) {
    quietly([&] { parte = conCeros(valor, ancho); });
}

std::string clsValBanco::Leer(const std::string& parte) {
    std::string copia;
    quietly([&] { copia = parte; });
    return copia;
}

void clsValBanco::strEntidad(std::string valor) {
    Guardar(m_strEntidad, valor, 4);
}
void clsValBanco::strSucursal(std::string valor) {
    Guardar(m_strSucursal, valor, 4);
}
void clsValBanco::strDC(std::string valor) {
    Guardar(m_strDC, valor, 2);
}
void clsValBanco::strCuenta(std::string valor) {
    Guardar(m_strCuenta, valor, 10);
}
std::string clsValBanco::strEntidad() const {
    return Leer(m_strEntidad);
}
std::string clsValBanco::strSucursal() const {
    return Leer(m_strSucursal);
}
std::string clsValBanco::strDC() const {
    return Leer(m_strDC);
}
std::string clsValBanco::strCuenta() const {
    return Leer(m_strCuenta);
}

std::optional<std::string> clsValBanco::booCalcularDC() const {
    const std::string t = m_strEntidad + m_strSucursal;
    if (t.size() < 8 || m_strCuenta.size() < 10) return std::nullopt;
    int s1 = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        if (!booEsDigito(t[i])) return std::nullopt;
        // Eight digits take the last eight of the ten weights, hence i + 2: 12345678 sums to 231,
        // a multiple of 11, and gives 0.
        s1 += (t[i] - '0') * kPesos[i + 2];
    }
    int s2 = 0;
    for (std::size_t j = 0; j < 10; ++j) {
        if (!booEsDigito(m_strCuenta[j])) return std::nullopt;
        s2 += (m_strCuenta[j] - '0') * kPesos[j];
    }
    return std::string{digitoDeControl(s1), digitoDeControl(s2)};
}

bool clsValBanco::booValidar() const noexcept {
    bool correcto = false;
    quietly([&] {
        // Without this test the initial zeros would pass: both sums are 0, which gives "00", the
        // initial strDC.
        if (val(m_strEntidad) == 0 || val(m_strCuenta) == 0) return;
        // A failed computation is never a correct account, whatever strDC
        // holds.
        std::optional<std::string> dc = booCalcularDC();
        correcto = dc && *dc == m_strDC;
    });
    return correcto;
}

}  // namespace orv
