#pragma once
// The validation state that every validator of the library keeps privately:
// the text under test, four flags and the error code.
//
// Internal to the library: only the validators (through clsValidador) create
// and use it, one instance per validator, never shared.
//
// Invariants: putting the format flag False also puts the value flag False;
// putting the value flag True also clears the error code; the two
// correctness gets report False while no text is held, and the value get
// also while the format get is False.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace orv {

class clsValidacion {
public:
    // Stores a text: nothing happens when it equals the stored text (case
    // sensitive), the text is not marked changed and a text is held.
    // Otherwise the text is stored, both correctness flags become False and
    // the error code 0; a text of at least one character (blanks count) is
    // then held and marked changed, while an empty text is held no more and
    // keeps its changed mark as it was.
    void strValor(const std::string& texto);
    // The stored text while one is held, else "".
    std::string strValor() const;
    // The stored text itself, for the analyses that run only while a text
    // is held.
    const std::string& strValorRetenido() const noexcept { return m_strValor; }

    bool booValor_Iniciado() const noexcept { return m_booValor_Iniciado; }
    // Owners put it True to force a new analysis and False after each one.
    bool booValor_Cambiado() const noexcept { return m_booValor_Cambiado; }
    void booValor_Cambiado(bool b) noexcept { m_booValor_Cambiado = b; }

    bool booFormato_Correcto() const noexcept {
        return m_booValor_Iniciado && m_booFormato_Correcto;
    }
    void booFormato_Correcto(bool b) noexcept;
    bool booValor_Correcto() const noexcept { return booFormato_Correcto() && m_booValor_Correcto; }
    void booValor_Correcto(bool b) noexcept;

    int16_t intError() const noexcept { return m_intError; }
    void intError(int16_t codigo) noexcept { m_intError = codigo; }

    // Spare tags: no validator reads or writes them.
    int16_t intTag() const noexcept { return m_intTag; }
    void intTag(int16_t tag) noexcept { m_intTag = tag; }
    std::string strTag() const;
    void strTag(const std::string& tag);

private:
    void booValor_Iniciado(bool b) noexcept { m_booValor_Iniciado = b; }

    std::string m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    int16_t m_intError = 0;
    int16_t m_intTag = 0;
    std::string m_strTag;
};

// For use inside a catch block: shows the validators' failure box for the
// failure being handled, titled `caption`, with the text "[" + number + "]:"
// + description; returns the failure's number and description.
FailureInfo mostrarFalloValidacion(std::string_view caption) noexcept;

}  // namespace orv
