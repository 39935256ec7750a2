#pragma once
// clsValNumFijo: a fixed-number code.
//
// Layout: an optional type character (any non-digit first), seven digits and
// a control letter: 8 characters without a type character, 9 with one.
// Check: over "1048" followed by the seven digits, a = the sum of the digits
// in odd places and b = the sum of those in even places; the control letter
// is "ABCDEFGHYJKLMNXPQRSTUVW" at (100 * a + b) mod 23, counted from 0.
//
// Not checked: the type character (any non-digit is taken); a wrong control
// letter has no error code of its own.
//
// Use: assign with strValor (trimmed and upper-cased), read the flags,
// intError and strLetraControl. No member shows a box or lets a failure reach
// its caller.
#include <cstdint>
#include <string>

#include "common/clsValidador.h"
#include "platform/variant.h"

namespace orv {

class clsValNumFijo : private clsValidador {
public:
    clsValNumFijo();

    // 0, 1 (too long), 2 (too short) or 5 (one of the seven is no digit).
    using clsValidador::intError;
    using clsValidador::strValor;
    bool booValCorrecto() const noexcept { return booVal_Correcto(); }
    // Fill codes of up to 7 characters with zeros: a code that begins with a
    // digit gets zeros in front (to 7 characters when it ends with a digit,
    // to 8 when it ends with a letter); one that begins with a type character
    // gets them after it, to 9. Takes effect at the next assignment.
    bool booAutoFormato() const noexcept { return m_booAutoFormato; }
    void booAutoFormato(bool b) noexcept { m_booAutoFormato = b; }
    bool booFmtCorrecto() const noexcept { return booFmt_Correcto(); }
    // The computed control letter; "" unless the format is correct.
    std::string strLetraControl() const;
    void strValor(std::string texto);
    // The type character of the last code analysed ("" for none), kept also
    // after an empty text is assigned.
    Variant strTipo() const;

private:
    void Iniciar_Propiedades() override;
    void Asignar_Valor(const std::string& texto);
    bool Analizar() override;
    bool Validar() override;

    bool m_booAutoFormato = false;
    std::string m_strTipo;
    std::string m_strLetraControl;
};

}  // namespace orv
