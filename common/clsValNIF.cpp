/*
 * Recognises a nine-character Spanish tax identifier as that of a person or of an entity and
 * checks its control character. The assignment members normalise the text and choose which forms
 * to try; the analysis marks the type found in a mask and computes the expected control
 * characters, and Validar compares these with the last character typed. The type getters combine
 * the mask with the person or entity flag, as one mask serves both categories. When the identifier
 * is declared unknown, format and value are accepted without a match.
 */
#include "common/clsValNIF.h"

#include <string_view>

#include "platform/text.h"

namespace orv {

namespace {

// The place of a letter in its list is its place in the type mask. "0" stands for an identifier
// that begins with a digit and so has no type letter.
constexpr std::string_view kLetrasTipoPF = "0KLXTMW";
constexpr std::string_view kLetrasTipoPJ = "ABCDEFGHNPQSW";
// Indexed by remainder - 1, with remainder 0 counted as 23, so "T" is last.
constexpr std::string_view kLetrasControlPF = "RWAGMYFPDXBNJZSQVHLCKET";
// Indexed directly by the control digit, 0 to 9.
constexpr std::string_view kLetrasControlPJ = "JABCDEFGHI";
constexpr std::size_t kLongitud = 9;
// Must not be less than the length of the longer type list, 13, or intMarcarTipo would write
// outside the mask.
constexpr std::size_t kLongitudMascara = 15;

}  // namespace

clsValNIF::clsValNIF() : clsValidador(TrasFallo::NumeroDelFallo) {}

// ---- type getters

bool clsValNIF::booPFNormal() const noexcept {
    return booEsTipo(Categoria::Persona, '0');
}
bool clsValNIF::booPFMenorDeEdad() const noexcept {
    return booEsTipo(Categoria::Persona, 'K');
}
bool clsValNIF::booPFResidenteEnExtranjero() const noexcept {
    return booEsTipo(Categoria::Persona, 'L');
}
bool clsValNIF::booPFExtranjeroConNie() const noexcept {
    return booEsTipo(Categoria::Persona, 'X');
}
bool clsValNIF::booPFExtranjeroConNieNoResidente() const noexcept {
    return booEsTipo(Categoria::Persona, 'M');
}
bool clsValNIF::booPFExtranjeroSinNie() const noexcept {
    return booEsTipo(Categoria::Persona, 'T');
}
bool clsValNIF::booPFProvisionalQka() const noexcept {
    return booEsTipo(Categoria::Persona, 'W');
}
bool clsValNIF::booPJSociedadAnonima() const noexcept {
    return booEsTipo(Categoria::Entidad, 'A');
}
bool clsValNIF::booPJSociedadLimitada() const noexcept {
    return booEsTipo(Categoria::Entidad, 'B');
}
bool clsValNIF::booPJSociedadColectiva() const noexcept {
    return booEsTipo(Categoria::Entidad, 'C');
}
bool clsValNIF::booPJSociedadComanditaria() const noexcept {
    return booEsTipo(Categoria::Entidad, 'D');
}
bool clsValNIF::booPJComunidadDeBienes() const noexcept {
    return booEsTipo(Categoria::Entidad, 'E');
}
bool clsValNIF::booPJSociedadCooperativa() const noexcept {
    return booEsTipo(Categoria::Entidad, 'F');
}
bool clsValNIF::booPJAsociacion() const noexcept {
    return booEsTipo(Categoria::Entidad, 'G');
}
bool clsValNIF::booPJComunidadDePropietarios() const noexcept {
    return booEsTipo(Categoria::Entidad, 'H');
}
bool clsValNIF::booPJEntidadNoResidente() const noexcept {
    return booEsTipo(Categoria::Entidad, 'N');
}
bool clsValNIF::booPJCorporacionLocal() const noexcept {
    return booEsTipo(Categoria::Entidad, 'P');
}
bool clsValNIF::booPJOrganismoAutonomo() const noexcept {
    return booEsTipo(Categoria::Entidad, 'Q');
}
bool clsValNIF::booPJOrganoDeLaAdministracion() const noexcept {
    return booEsTipo(Categoria::Entidad, 'S');
}
bool clsValNIF::booPJOrganismoEstatalLocal() const noexcept {
    // Validar relies on this group to refuse a control digit where only the letter is valid.
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}
bool clsValNIF::booPJProvisionalQka() const noexcept {
    return booEsTipo(Categoria::Entidad, 'W');
}

// ---- settings and results

void clsValNIF::booDesconocido(bool b) {
    Callar([&] {
        // An unchanged value returns early and keeps the present results.
        if (b == m_booDesconocido) return;
        m_booDesconocido = b;
        // Whatever form the identifier was assigned as, it is analysed
        // anew as either form.
        Reanalizar([&](const std::string& texto) { Asignar_Valor(texto, kEitherForm); });
    });
}

std::string clsValNIF::strLetra_Control() const {
    // This is the letter computed from the number, not the one typed, so it can differ from the
    // end of an identifier that is not correct.
    return Callar([&] { return booFmt_Correcto() ? m_strLetra_Control : std::string(); });
}

std::string clsValNIF::strDigito_Control() const {
    // Stays empty for persons and for entities of type "N", for which no control digit is
    // computed.
    return Callar([&] { return booFmt_Correcto() ? m_strDigito_Control : std::string(); });
}

void clsValNIF::strValor(const std::string& texto) {
    Asignar_Valor(texto, kEitherForm);
}
void clsValNIF::strValorNIF(const std::string& texto) {
    Asignar_Valor(texto, kPersonOnly);
}
void clsValNIF::strValorCIF(const std::string& texto) {
    Asignar_Valor(texto, kEntityOnly);
}

// ---- analysis

void clsValNIF::Asignar_Valor(const std::string& texto, int16_t tipo) {
    Proteger("[ValNif] Asignar_Valor", [&] {
        // Capitals are needed because the type lists and control letters hold only capitals:
        // "12345678z" has to become "12345678Z" to match.
        std::string normal = text::upper(text::trimView(texto));
        if (!m_booDesconocido && m_booAutoFormato)
            normal = RellenarConCeros(normal, kLongitud, kLongitud);
        m_intTipo = tipo;
        Asignar(normal);
    });
}

void clsValNIF::Iniciar_Propiedades() {
    m_booPJ = false;
    m_booPF = false;
    // Both controls must be empty before an analysis, since some paths assign neither or only one.
    // The type mask is not cleared here; intMarcarTipo refills it when a form gets that far.
    m_strLetra_Control.clear();
    m_strDigito_Control.clear();
}

bool clsValNIF::Analizar(int16_t tipo) {
    return Proteger(
        "[ValNif] Analizar",
        [&] {
            if (!booValor_Iniciado()) return false;
            bool comoNif = tipo == kEitherForm || tipo == kPersonOnly;
            bool comoCif = tipo == kEitherForm || tipo == kEntityOnly;
            // The person form is tried first, and the entity form only if it fails. "W" is in both
            // type lists, so with either form allowed, "W" and seven digits count as a person;
            // strValorCIF tries the entity form alone.
            if (comoNif && AnalizarComoNif()) {
                estado().booFormato_Correcto(true);
                m_booPF = true;
            } else if (comoCif && AnalizarComoCif()) {
                estado().booFormato_Correcto(true);
                m_booPJ = true;
            }
            // Comes after both attempts, so a recognised type is still recorded; a text that
            // matches neither form gets the format flag but no category.
            if (m_booDesconocido) estado().booFormato_Correcto(true);
            return booFmt_Correcto();
        },
        false);
}

bool clsValNIF::AnalizarComoNif() {
    return Proteger(
        "[ValNif] AnalizarComoNif",
        [&] {
            const std::string& s = estado().strValorRetenido();
            // The length is settled first because the code below reads fixed positions of the
            // text.
            if (!ComprobarLongitud(s.size(), kLongitud)) return false;
            char tipo = booEsDigito(s[0]) ? '0' : s[0];
            // Besides testing the type, this call sets the mask that the type getters read. An
            // entity letter such as "A" is not in the person list and ends the attempt here.
            if (intMarcarTipo(Categoria::Persona, tipo) == 0) {
                estado().intError(4);
                return false;
            }
            // The number: eight digits after no type letter, seven after one.
            std::size_t inicio = tipo == '0' ? 0 : 1;
            long numero = 0;
            // Stops before the last character, which is the typed control and is left for Validar
            // to judge. At most eight digits are read, so the number fits a 32-bit long.
            for (std::size_t i = inicio; i < kLongitud - 1; ++i) {
                if (!booEsDigito(s[i])) {
                    estado().intError(5);
                    return false;
                }
                numero = numero * 10 + (s[i] - '0');
            }
            // 12345678 leaves 14, and index 13 gives "Z". A multiple of 23 leaves 0, which becomes
            // 23 and gives "T" at index 22.
            long resto = numero % 23;
            if (resto == 0) resto = 23;
            // The number 1 has no control letter (other numbers with
            // remainder 1 get "R"), so it can never be correct.
            if (numero != 1) m_strLetra_Control.assign(1, kLetrasControlPF[resto - 1]);
            return true;
        },
        false);
}

bool clsValNIF::AnalizarComoCif() {
    return Proteger(
        "[ValNif] AnalizarComoCif",
        [&] {
            const std::string& s = estado().strValorRetenido();
            if (!ComprobarLongitud(s.size(), kLongitud)) return false;
            if (booEsDigito(s[0])) {
                estado().intError(3);
                return false;
            }
            if (intMarcarTipo(Categoria::Entidad, s[0]) == 0) {
                estado().intError(4);
                return false;
            }
            // Trace of "A1234567" plus control: 1, 3, 5 and 7 double to 2, 6, 10 and 14 and add 2
            // + 6 + 1 + 5 = 14; 2, 4 and 6 add 12. The sum 26 gives control 4 and letter "D", so
            // the identifier may end in "4" or "D".
            int suma = 0;
            for (std::size_t i = 1; i < kLongitud - 1; ++i) {
                if (!booEsDigito(s[i])) {
                    estado().intError(5);
                    return false;
                }
                int digito = s[i] - '0';
                if (i % 2 == 1) {  // 1st, 3rd, 5th and 7th digit: doubled, its digits added
                    int doble = 2 * digito;
                    suma += doble / 10 + doble % 10;
                } else {
                    suma += digito;
                }
            }
            int control = 10 - suma % 10;
            // A sum that is a multiple of 10 gives 10, which has no single digit and no letter in
            // the list; it counts as 0, letter "J".
            if (control == 10) control = 0;
            // Non-resident entities have only the control letter.
            if (s[0] != 'N') m_strDigito_Control.assign(1, static_cast<char>('0' + control));
            m_strLetra_Control.assign(1, kLetrasControlPJ[control]);
            return true;
        },
        false);
}

bool clsValNIF::Validar(int16_t tipo) {
    return Proteger(
        "[ValNif] Validar",
        [&] {
            if (!booValor_Iniciado() || !booFmt_Correcto()) return false;
            // A view of the one typed control character, without a copy. A control left empty by
            // the analysis never equals it, which is how the number 1 and a digit after type "N"
            // are refused.
            const std::string_view ultimo(&estado().strValorRetenido().back(), 1);
            bool correcto = false;
            if ((tipo == kEitherForm || tipo == kPersonOnly) && m_booPF)
                correcto = m_strLetra_Control == ultimo;
            if ((tipo == kEitherForm || tipo == kEntityOnly) && m_booPJ) {
                // Public bodies ("P", "Q", "S") must carry the control letter.
                correcto = (m_strDigito_Control == ultimo && !booPJOrganismoEstatalLocal()) ||
                           m_strLetra_Control == ultimo;
            }
            // Must follow both comparisons, since it overrides their result.
            if (m_booDesconocido) correcto = true;
            if (correcto) estado().booValor_Correcto(true);
            return booVal_Correcto();
        },
        false);
}

// ---- type lookups

std::string_view clsValNIF::strLetrasTipo(Categoria categoria) noexcept {
    return categoria == Categoria::Persona ? kLetrasTipoPF : kLetrasTipoPJ;
}

int16_t clsValNIF::intPosicionTipo(Categoria categoria, char letra) noexcept {
    // Positions count from 1 so that 0 can mean a letter outside the list: "K" is 2 among persons.
    std::size_t p = strLetrasTipo(categoria).find(letra);
    return p == std::string_view::npos ? 0 : static_cast<int16_t>(p + 1);
}

int16_t clsValNIF::intMarcarTipo(Categoria categoria, char letra) {
    // Refilled with blanks on each call, so at most one type is marked and an attempt at the other
    // form leaves no trace.
    m_strMascaraTipo.assign(kLongitudMascara, ' ');
    int16_t p = intPosicionTipo(categoria, letra);
    if (p > 0) m_strMascaraTipo[p - 1] = 'X';
    return p;
}

bool clsValNIF::booEsTipo(Categoria categoria, char letra) const noexcept {
    int16_t p = intPosicionTipo(categoria, letra);
    if (p == 0 || static_cast<std::size_t>(p) > m_strMascaraTipo.size() ||
        m_strMascaraTipo[p - 1] != 'X')
        return false;
    // The mark alone is ambiguous: position 1 means "0" for persons and "A" for entities, so the
    // category has to agree as well.
    return categoria == Categoria::Persona ? booPF() : booPJ();
}

}  // namespace orv
