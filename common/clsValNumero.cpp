/*
 * Splits a decimal number written as text into sign, leading zeros, integer digits, separator and
 * decimal digits, and derives its numeric value. Analizar reads the text once from left to right
 * and fills the members as it goes, so they can hold partial results when it stops on an error.
 * The getters go through Parte, which hides such leftovers until the format flag is set. Changing
 * the accepted separators sends a held text through the same assignment path again.
 */
#include "common/clsValNumero.h"

#include <charconv>
#include <cmath>

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

namespace {

// The digit counters are 16-bit: one digit too many is an overflow.
void contar(int16_t& contador) {
    // Tested before the increment, so the counter stops at 32,767 and never wraps to a negative
    // count.
    if (contador == INT16_MAX) throwError(err::kOverflow);
    ++contador;
}

// A text of decimal digits as a double; beyond the largest double is an
// overflow.
double aDouble(const std::string& digitos) {
    // An empty part counts as zero, which is what lets a lone sign or "5." convert.
    if (digitos.empty()) return 0;
    double valor = 0;
    auto [fin, ec] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    // All the digits must be consumed and the result finite; anything else is raised as an
    // overflow rather than returned as a partial value.
    if (ec != std::errc() || fin != digitos.data() + digitos.size() || std::isinf(valor))
        throwError(err::kOverflow);
    return valor;
}

}  // namespace

clsValNumero::clsValNumero() : clsValidador(TrasFallo::Codigo100) {}

// The argument is evaluated by the getter before Proteger starts; only the test of the flag and
// the copy of the value run under its protection.
template <class T>
T clsValNumero::Parte(std::string_view caption, const T& valor) const {
    return Proteger(
        caption, [&] { return booFmt_Correcto() ? valor : T(); }, T());
}

std::string clsValNumero::strEntero_con_miles(
    const std::optional<Variant>& p_strSeparador_de_miles) const {
    return Proteger("[ValNumero]strEntero_con_miles", [&] {
        if (!booFmt_Correcto()) return std::string();
        std::string separador =
            p_strSeparador_de_miles ? text::left(p_strSeparador_de_miles->toString(), 1) : ".";
        const std::string& digitos = m_strValor_Entero;
        std::string agrupado;
        for (std::size_t i = 0; i < digitos.size(); ++i) {
            // A separator goes in wherever a multiple of three digits is left: "1234567" gets one
            // at i = 1 (six left) and at i = 4 (three left), giving "1.234.567". The test i > 0
            // keeps "123" from starting with one.
            if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += separador;
            agrupado += digitos[i];
        }
        return agrupado;
    });
}

bool clsValNumero::booEs_Cero() const {
    return Parte("Get_booEs_Cero", m_booEs_Cero);
}
bool clsValNumero::booEs_Decimal() const {
    return Parte("Get_booEs_Decimal", m_booEs_Decimal);
}
std::string clsValNumero::strSeparador_Decimal() const {
    return Parte("Get_strSeparador_Decimal", std::string(1, m_strSeparador_Decimal));
}
double clsValNumero::dblValor_Entero() const {
    return Parte("Get_dblValor_Entero", m_dblValor_Entero);
}
double clsValNumero::dblValor_Numerico() const {
    return Parte("Get_dblValor_Numerico", m_dblValor_Numerico);
}
double clsValNumero::dblValor_Decimal() const {
    return Parte("Get_dblValor_Decimal", m_dblValor_Decimal);
}
std::string clsValNumero::strValor_Entero() const {
    return Parte("Get_strValor_Entero", m_strValor_Entero);
}
std::string clsValNumero::strValor_Decimal() const {
    static const std::string kSinDecimales;
    // Both branches are existing strings, so the reference binds without a copy being made outside
    // Proteger.
    return Parte("Get_strValor_Decimal", m_booEs_Decimal ? m_strValor_Decimal : kSinDecimales);
}
int16_t clsValNumero::intNum_Enteros() const {
    return Parte("Get_intNum_Enteros", m_intNum_Enteros);
}
int16_t clsValNumero::intNum_Decimales() const {
    return Parte("Get_intNum_Decimales", m_intNum_Decimales);
}
std::string clsValNumero::strSigno() const {
    return Parte("Get_strSigno", m_booTiene_Signo ? std::string(1, m_strSigno) : std::string());
}
bool clsValNumero::booNegativo() const {
    return Parte("Get_booNegativo", m_booNegativo);
}
bool clsValNumero::booPositivo() const {
    return Parte("Get_booPositivo", m_booPositivo);
}
int16_t clsValNumero::intNum_Ceros_Izquierda() const {
    return Parte("Get_intNum_Ceros_Izquierda", m_intNum_Ceros_Izquierda);
}
bool clsValNumero::booTiene_Signo() const {
    return Parte("Get_booTiene_Signo", m_booTiene_Signo);
}

void clsValNumero::strValor(const std::string& texto) {
    Proteger("Let_strValor", [&] { Asignar(texto); });
}

void clsValNumero::strSeparadores_Decimales_Validos(const std::string& separadores) {
    Proteger("Let_strSeparadores_Decimales_Validos", [&] {
        if (separadores == m_strSeparadores_Decimales_Validos) return;
        m_strSeparadores_Decimales_Validos = separadores;
        // The held text goes back through strValor because a new set of separators can change both
        // the parts and the error code: "1;5" stops with error 2 under ".,", but is 1.5 once ";"
        // is accepted.
        Reanalizar([&](const std::string& texto) { strValor(texto); });
    });
}

std::string clsValNumero::strSeparadores_Decimales_Validos() const {
    return Proteger("Get_strSeparadores_Decimales_Validos",
                    [&] { return m_strSeparadores_Decimales_Validos; });
}

// Analizar appends to the digit strings and increments the counters, so these must be cleared
// before each analysis. The accepted separators are a setting and are kept.
void clsValNumero::Iniciar_Propiedades() {
    Proteger("Iniciar_Propiedades", [&] {
        m_booTiene_Signo = false;
        m_strSigno = ' ';
        m_booPositivo = false;
        m_booNegativo = false;
        m_intNum_Ceros_Izquierda = 0;
        m_intNum_Enteros = 0;
        m_strValor_Entero.clear();
        m_dblValor_Entero = 0;
        m_booEs_Decimal = false;
        m_strSeparador_Decimal = ' ';
        m_intNum_Decimales = 0;
        m_strValor_Decimal.clear();
        m_dblValor_Decimal = 0;
        m_booEs_Cero = false;
        m_dblValor_Numerico = 0;
    });
}

bool clsValNumero::Analizar() {
    return Proteger(
        "Analizar",
        [&] {
            const std::string s = estado().strValor();
            if (s.empty()) return false;
            m_booPositivo = true;
            m_booNegativo = false;
            std::size_t p = 0;
            if (!booEsDigito(s[0])) {
                if (s[0] != '+' && s[0] != '-' && s[0] != ' ') {
                    estado().intError(1);
                    return false;
                }
                // A leading blank is recorded as a sign too, but the number stays positive.
                m_booTiene_Signo = true;
                m_strSigno = s[0];
                if (s[0] == '-') {
                    m_booPositivo = false;
                    m_booNegativo = true;
                }
                p = 1;
            }
            for (; p < s.size(); ++p) {
                char c = s[p];
                if (booEsDigito(c)) {
                    // Zeros before the first other digit are counted but not stored; later ones
                    // are ordinary digits. "007" gives two leading zeros and "7", while "100"
                    // gives none.
                    if (c == '0' && m_strValor_Entero.empty()) {
                        contar(m_intNum_Ceros_Izquierda);
                    } else {
                        contar(m_intNum_Enteros);
                        m_strValor_Entero += c;
                    }
                    continue;
                }
                // Digits were handled above, so a digit listed among the separators has no effect.
                // The first accepted separator ends the integer part: in "1.234,5" the point is
                // the decimal separator and the comma then gives error 3.
                if (!m_strSeparadores_Decimales_Validos.empty() &&
                    m_strSeparadores_Decimales_Validos.find(c) == std::string::npos) {
                    estado().intError(2);
                    return false;
                }
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = c;
                ++p;
                break;
            }
            // An integer part made up of zeros keeps one of them as its digit: "000" becomes "0"
            // with one integer digit and two leading zeros.
            if (m_intNum_Ceros_Izquierda > 0 && m_strValor_Entero.empty()) {
                m_strValor_Entero.assign(1, '0');
                m_intNum_Enteros = 1;
                --m_intNum_Ceros_Izquierda;
            }
            m_dblValor_Entero = aDouble(m_strValor_Entero);
            for (; p < s.size(); ++p) {
                if (!booEsDigito(s[p])) {
                    estado().intError(3);
                    return false;
                }
                contar(m_intNum_Decimales);
                m_strValor_Decimal += s[p];
            }
            m_dblValor_Decimal = aDouble(m_strValor_Decimal);
            m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
            // The decimal digits were read as a whole number, so they are scaled down by their
            // count: "-007,50" gives 7 + 50 / 100 = 7.5, then -7.5. The power becomes infinite
            // from 309 decimals on, which raises an overflow even if they are all zeros.
            double escala = std::pow(10.0, m_intNum_Decimales);
            if (std::isinf(escala)) throwError(err::kOverflow);
            m_dblValor_Numerico = m_dblValor_Entero + m_dblValor_Decimal / escala;
            if (m_booNegativo) m_dblValor_Numerico *= -1;
            // The flags are set last, so a failure in the conversions above leaves the format
            // unconfirmed and the part getters neutral.
            estado().booFormato_Correcto(true);
            estado().booValor_Correcto(true);
            return true;
        },
        false);
}

}  // namespace orv
