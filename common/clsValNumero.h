#pragma once
// clsValNumero: a decimal number written as text.
//
// Layout: an optional sign ("+", "-" or a blank), integer digits, an optional
// decimal separator (one of the accepted ones, "." and "," unless set
// otherwise; any non-digit when the setting is empty) and decimal digits.
// Every part may be missing: a lone sign is the number 0, "5." is correct.
// The text is not trimmed: a leading blank is a sign, a trailing one an error.
//
// A recognised format is a correct value; there is no further check. Not
// checked: thousands separators (refused), exponents (refused), range (a
// part beyond the largest double, or more than 32,767 digits or leading
// zeros, is an unexpected failure with code 100).
//
// Use: assign with strValor, read the flags, intError and the parts; every
// part getter gives "", 0 or False unless booFmt_Correcto is True. No member
// lets a failure reach its caller; captioned members show the validators'
// failure box and leave code 100.
#include <cstdint>
#include <optional>
#include <string>

#include "common/clsValidador.h"
#include "platform/variant.h"

namespace orv {

class clsValNumero : private clsValidador {
public:
    clsValNumero();

    // The integer digits grouped by three from the right, with the first
    // character of the separator's text between groups ("." when the
    // separator is missing; an empty text gives no separator). Sign and
    // decimals never appear.
    std::string strEntero_con_miles(
        const std::optional<Variant>& p_strSeparador_de_miles = {}) const;
    // 0, 1 (bad first character), 2 (bad character in the integer part), 3
    // (bad character in the decimal part) or 100 (unexpected failure).
    using clsValidador::booFmt_Correcto;
    using clsValidador::booVal_Correcto;
    using clsValidador::intError;
    using clsValidador::strValor;
    bool booEs_Cero() const;
    bool booEs_Decimal() const;
    // The separator found, or " " when there was none.
    std::string strSeparador_Decimal() const;
    double dblValor_Entero() const;
    double dblValor_Numerico() const;
    // The decimal digits read as a whole number.
    double dblValor_Decimal() const;
    std::string strValor_Entero() const;
    // "" unless a decimal separator was found.
    std::string strValor_Decimal() const;
    int16_t intNum_Enteros() const;
    int16_t intNum_Decimales() const;
    // "" unless the text began with a sign.
    std::string strSigno() const;
    bool booNegativo() const;
    bool booPositivo() const;
    int16_t intNum_Ceros_Izquierda() const;
    bool booTiene_Signo() const;
    // Stores the text unchanged and analyses it.
    void strValor(const std::string& texto);
    // Decimal separators accepted; a change while a text is held analyses it
    // anew.
    void strSeparadores_Decimales_Validos(const std::string& separadores);
    std::string strSeparadores_Decimales_Validos() const;

private:
    void Iniciar_Propiedades() override;
    bool Analizar() override;
    // A part getter: `valor` while the format is correct, else the neutral
    // value; a failure shows the box titled `caption`.
    template <class T>
    T Parte(std::string_view caption, const T& valor) const;

    std::string m_strSeparadores_Decimales_Validos = ".,";
    bool m_booTiene_Signo = false;
    char m_strSigno = ' ';
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    int16_t m_intNum_Ceros_Izquierda = 0;
    int16_t m_intNum_Enteros = 0;
    std::string m_strValor_Entero;
    double m_dblValor_Entero = 0;
    bool m_booEs_Decimal = false;
    char m_strSeparador_Decimal = ' ';
    int16_t m_intNum_Decimales = 0;
    std::string m_strValor_Decimal;
    double m_dblValor_Decimal = 0;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

}  // namespace orv
