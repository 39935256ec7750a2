/*
 * Builds a control letter from seven digits and compares it with the last character of the text.
 * Assignment trims, upper-cases and optionally zero-fills the text before handing it to the base
 * class. Analizar then stores the type character and the computed letter, and Validar relies on
 * both that letter and the format flag, so it must run after Analizar.
 */
#include "common/clsValNumFijo.h"

#include <string_view>

#include "platform/text.h"

namespace orv {

namespace {

constexpr std::string_view kPrefijo = "1048";
constexpr std::string_view kLetras = "ABCDEFGHYJKLMNXPQRSTUVW";
constexpr std::size_t kDigitos = 7;
constexpr std::size_t kLongitudSinTipo = kDigitos + 1;

}  // namespace

clsValNumFijo::clsValNumFijo() : clsValidador(TrasFallo::SinCaja) {
    Iniciar_Propiedades();
}

std::string clsValNumFijo::strLetraControl() const {
    return Callar([&] { return booFmt_Correcto() ? m_strLetraControl : std::string(); });
}

void clsValNumFijo::strValor(std::string texto) {
    Asignar_Valor(texto);
}

Variant clsValNumFijo::strTipo() const {
    return Callar([&] { return Variant(m_strTipo); });
}

void clsValNumFijo::Iniciar_Propiedades() {
    m_strTipo.clear();
    m_strLetraControl.clear();
}

void clsValNumFijo::Asignar_Valor(const std::string& texto) {
    Callar([&] {
        std::string normal = text::upper(text::trim(texto));
        // Only codes of up to seven characters are filled; a longer one is
        // analysed as it was typed.
        if (m_booAutoFormato && normal.size() <= kDigitos)
            normal = RellenarConCeros(normal, kLongitudSinTipo, kLongitudSinTipo + 1);
        Asignar(normal);
    });
}

bool clsValNumFijo::Analizar() {
    return Callar(
        [&] {
            const std::string s = estado().strValor();
            if (s.empty()) return false;
            std::size_t inicio = booEsDigito(s[0]) ? 0 : 1;
            // The type character is left out of the length, so seven digits and the control letter
            // must remain.
            if (!ComprobarLongitud(s.size() - inicio, kLongitudSinTipo)) return false;
            std::string t(kPrefijo);
            for (std::size_t i = inicio; i < inicio + kDigitos; ++i) {
                if (!booEsDigito(s[i])) {
                    estado().intError(5);
                    return false;
                }
                t += s[i];
            }
            // Odd places (1st, 3rd ... 11th) and even places of the 11 digits.
            int a = 0, b = 0;
            // For "0000001K" t is "10480000001": a = 1 + 4 + 1 = 6, b = 8, n = 608, and 608 mod 23
            // = 10 gives "K". Index 0 is the first place, so even indexes are odd places.
            for (std::size_t i = 0; i < t.size(); ++i) (i % 2 == 0 ? a : b) += t[i] - '0';
            int n = 100 * a + b;
            m_strLetraControl = std::string(1, kLetras[n % 23]);
            m_strTipo = inicio == 1 ? s.substr(0, 1) : std::string();
            estado().booFormato_Correcto(true);
            return true;
        },
        false);
}

bool clsValNumFijo::Validar() {
    return Callar(
        [&] {
            // The flags are tested first because back() needs a non-empty text. A wrong letter
            // leaves the format correct and sets no error code.
            if (booValor_Iniciado() && booFmt_Correcto() &&
                m_strLetraControl == std::string(1, estado().strValor().back()))
                estado().booValor_Correcto(true);
            return booVal_Correcto();
        },
        false);
}

}  // namespace orv
