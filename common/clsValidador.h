#pragma once
// What every validator of the library shares: its private validation state,
// the value assignment, the new analysis after a setting change, and the
// handling of unexpected failures.
//
// A validator derives from this class privately, publishes the common getters
// it offers under its own names, and supplies three steps: reset of its
// parsed parts, format check, value check. Results change only when a
// different text is assigned or a setting that affects the checks changes
// while a text is held; assigning the same text again does no work.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/clsValidacion.h"

namespace orv {

// The validators' digit: "0" to "9"; no other character counts as one.
inline bool booEsDigito(char c) noexcept {
    return c >= '0' && c <= '9';
}

class clsValidador {
public:
    virtual ~clsValidador() = default;

protected:
    // What follows an unexpected failure inside a member that has a caption.
    enum class TrasFallo {
        NumeroDelFallo,  // the box, then intError = the failure's number
        Codigo100,       // the box, then intError = 100
        SinCaja,         // no box and no code
    };
    explicit clsValidador(TrasFallo tras) : m_trasFallo(tras) {}
    clsValidador(const clsValidador&) = default;
    clsValidador& operator=(const clsValidador&) = default;

    // The common getters; the state itself for everything else.
    std::string strValor() const;
    int16_t intError() const noexcept { return m_estado.intError(); }
    bool booFmt_Correcto() const noexcept { return m_estado.booFormato_Correcto(); }
    bool booVal_Correcto() const noexcept { return m_estado.booValor_Correcto(); }
    bool booValor_Iniciado() const noexcept { return m_estado.booValor_Iniciado(); }
    clsValidacion& estado() const noexcept { return m_estado; }

    // The length check of the identifiers and codes: when `longitud` is not
    // `esperada`, puts code 1 (too long) or 2 (too short) and gives false.
    bool ComprobarLongitud(std::size_t longitud, std::size_t esperada) const noexcept;
    // Zero-filling of a short identifier or code (the auto-format switch):
    // a text that begins with a digit gets zeros in front, up to `ancho`
    // characters when it ends with a non-digit (its control letter) and up to
    // `ancho` - 1 when it ends with a digit; a text that begins with a type
    // character keeps it first and gets zeros after it, up to `anchoConTipo`.
    // Empty texts and texts already that long stay as they are.
    static std::string RellenarConCeros(const std::string& texto, std::size_t ancho,
                                        std::size_t anchoConTipo);

    // The value assignment of an already normalised text: the text goes into
    // the state and, when the state then holds a changed text, the parsed
    // parts are reset, the format is checked, the value is checked when the
    // format was recognised, and the changed mark is cleared.
    void Asignar(const std::string& texto);

    // After a setting that affects the checks was stored: when a text is
    // held, it is marked changed and handed again to `asignar` (the
    // validator's own value assignment), so it is analysed anew.
    template <class F>
    void Reanalizar(F&& asignar) {
        if (!booValor_Iniciado()) return;
        m_estado.booValor_Cambiado(true);
        std::forward<F>(asignar)(m_estado.strValor());
    }

    // The three steps of an analysis. Each catches its own failures.
    virtual void Iniciar_Propiedades() = 0;
    // Recognises the format; on success fills the parsed parts and puts the
    // state's format flag True, on failure puts the format code.
    virtual bool Analizar() = 0;
    // Checks the value of a recognised format; a correct value puts the
    // state's value flag True. A validator without a value check keeps this.
    virtual bool Validar() { return booVal_Correcto(); }

    // The failure box of the validators, then the code the validator keeps
    // after a failure (see TrasFallo). For use inside a catch block.
    void Mostrar_Error(std::string_view caption) const noexcept;

    // Runs f; a failure goes through Mostrar_Error(caption) and gives the
    // neutral result: R(neutral...), so R() when none is given.
    template <class F, class... N>
    auto Proteger(std::string_view caption, F&& f, N&&... neutral) const noexcept
        -> std::invoke_result_t<F> {
        try {
            return std::forward<F>(f)();
        } catch (...) {
            Mostrar_Error(caption);
            return Neutral<std::invoke_result_t<F>>(std::forward<N>(neutral)...);
        }
    }
    // Runs f; a failure is swallowed and gives the neutral result.
    template <class F, class... N>
    static auto Callar(F&& f, N&&... neutral) noexcept -> std::invoke_result_t<F> {
        try {
            return std::forward<F>(f)();
        } catch (...) {
            return Neutral<std::invoke_result_t<F>>(std::forward<N>(neutral)...);
        }
    }

private:
    template <class R, class... N>
    static R Neutral(N&&... neutral) {
        if constexpr (!std::is_void_v<R>) return R(std::forward<N>(neutral)...);
    }

    TrasFallo m_trasFallo;
    // Mutable: a getter that fails still leaves its code behind.
    mutable clsValidacion m_estado;
};

}  // namespace orv
