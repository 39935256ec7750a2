#pragma once
// clsValNIF: the Spanish tax identifier of nine characters, in two forms.
//
// Person identifier: a type letter (a leading digit counts as type "0"; "K",
// "L", "X", "T", "M", "W"), the number (eight digits for type "0", else seven)
// and a control letter: "RWAGMYFPDXBNJZSQVHLCKET" at position number mod 23,
// a remainder of 0 taking the 23rd letter. The number 1 has no control letter,
// so 00000001R is never correct.
// Entity code: a type letter ("A" to "H", "N", "P", "Q", "S", "W"), seven
// digits and a control character: over the seven digits, those in odd places
// are doubled and their digits summed, the others added unchanged; c = 10 -
// (sum mod 10), 10 giving 0. The control is the digit c or the letter "J" to
// "I" at c; types "P", "Q" and "S" need the letter, "N" has only the letter.
// "W" is both a person and an entity type letter.
//
// Not checked: whether the number was ever issued; other type letters ("Y",
// "Z", "J", "R", "U", "V") are refused.
//
// Use: assign with strValor (either form: person first, then entity),
// strValorNIF (person only) or strValorCIF (entity only), then read the
// flags, intError, the computed control characters and the type getters.
// No member lets a failure reach its caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/clsValidador.h"

namespace orv {

class clsValNIF : private clsValidador {
public:
    clsValNIF();

    // Type getters: True when the last analysis recognised the identifier in
    // the getter's category with the getter's type letter, whatever its
    // control character.
    bool booPFNormal() const noexcept;
    bool booPFMenorDeEdad() const noexcept;
    bool booPFResidenteEnExtranjero() const noexcept;
    bool booPFExtranjeroConNie() const noexcept;
    bool booPFExtranjeroConNieNoResidente() const noexcept;
    bool booPFExtranjeroSinNie() const noexcept;
    bool booPFProvisionalQka() const noexcept;
    bool booPJSociedadAnonima() const noexcept;
    bool booPJSociedadLimitada() const noexcept;
    bool booPJSociedadColectiva() const noexcept;
    bool booPJSociedadComanditaria() const noexcept;
    bool booPJComunidadDeBienes() const noexcept;
    bool booPJSociedadCooperativa() const noexcept;
    bool booPJAsociacion() const noexcept;
    bool booPJComunidadDePropietarios() const noexcept;
    bool booPJEntidadNoResidente() const noexcept;
    bool booPJCorporacionLocal() const noexcept;
    bool booPJOrganismoAutonomo() const noexcept;
    bool booPJOrganoDeLaAdministracion() const noexcept;
    // "P", "Q" or "S".
    bool booPJOrganismoEstatalLocal() const noexcept;
    bool booPJProvisionalQka() const noexcept;

    // Accept any non-empty identifier as correct. A change while an
    // identifier is held analyses it anew, as either form.
    bool booDesconocido() const noexcept { return m_booDesconocido; }
    void booDesconocido(bool b);

    // 0, the code of the failed check (1 to 5), or the number of an
    // unexpected failure.
    using clsValidador::intError;
    // The stored, trimmed and upper-cased identifier; "" when none.
    using clsValidador::booVal_Correcto;
    using clsValidador::strValor;
    // Fill short identifiers with zeros; takes effect at the next assignment.
    bool booAutoFormato() const noexcept { return m_booAutoFormato; }
    void booAutoFormato(bool b) noexcept { m_booAutoFormato = b; }
    using clsValidador::booFmt_Correcto;
    bool booPJ() const noexcept { return booFmt_Correcto() && m_booPJ; }
    // The control letter computed; "" unless the format is correct.
    std::string strLetra_Control() const;
    // The control digit of an entity code; "" unless the format is correct.
    std::string strDigito_Control() const;
    bool booPF() const noexcept { return booFmt_Correcto() && m_booPF; }

    void strValor(const std::string& texto);
    void strValorNIF(const std::string& texto);
    void strValorCIF(const std::string& texto);

private:
    // Kinds of a check.
    static constexpr int16_t kEitherForm = 0;
    static constexpr int16_t kPersonOnly = 1;
    static constexpr int16_t kEntityOnly = 2;

    void Asignar_Valor(const std::string& texto, int16_t tipo);
    void Iniciar_Propiedades() override;
    bool Analizar() override { return Analizar(m_intTipo); }
    bool Validar() override { return Validar(m_intTipo); }
    bool Analizar(int16_t tipo);
    bool Validar(int16_t tipo);
    bool AnalizarComoNif();
    bool AnalizarComoCif();

    // The two lists of type letters: persons, entities.
    enum class Categoria { Persona, Entidad };
    static std::string_view strLetrasTipo(Categoria categoria) noexcept;
    static int16_t intPosicionTipo(Categoria categoria, char letra) noexcept;
    int16_t intMarcarTipo(Categoria categoria, char letra);
    bool booEsTipo(Categoria categoria, char letra) const noexcept;

    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPF = false;
    bool m_booPJ = false;
    std::string m_strLetra_Control;
    std::string m_strDigito_Control;
    std::string m_strMascaraTipo;
    int16_t m_intTipo = kEitherForm;  // kind of the assignment under analysis
};

}  // namespace orv
