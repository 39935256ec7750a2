/*
 * Checks clsValNIF through its public getters: a text goes in by one of three setters, and the
 * flags, error code, control characters and recognised types are read back. One table covers
 * single assignments, each on a fresh validator because results depend on what was held before.
 * The remaining tests cover sequences: settings changed before or after a text, the same text
 * given twice, and a value followed by the empty text. The type getters are flattened into one
 * string, so a single comparison catches a missing type as well as an extra one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clsValNIF.h"
#include "platform/ui.h"

using namespace orv;

namespace {

// The type getters that report True, by name, joined with ",".
std::string tiposDe(const clsValNIF& v) {
    // Pairs a printable name with a pointer to a const noexcept member function. Since C++17
    // noexcept is part of the function type, so a getter that lost it would no longer convert to
    // this pointer and the table would stop compiling.
    struct Getter {
        const char* nombre;
        bool (clsValNIF::*get)() const noexcept;
    };
    // Row order is the order of names in the result. A "P" code matches two rows and must give
    // "PJCorporacionLocal,PJOrganismoEstatalLocal", so moving the PJOrganismoEstatalLocal row
    // above the others would break the expected strings for "P", "Q" and "S".
    static const Getter kGetters[] = {
        {"PFNormal", &clsValNIF::booPFNormal},
        {"PFMenorDeEdad", &clsValNIF::booPFMenorDeEdad},
        {"PFResidenteEnExtranjero", &clsValNIF::booPFResidenteEnExtranjero},
        {"PFExtranjeroConNie", &clsValNIF::booPFExtranjeroConNie},
        {"PFExtranjeroConNieNoResidente", &clsValNIF::booPFExtranjeroConNieNoResidente},
        {"PFExtranjeroSinNie", &clsValNIF::booPFExtranjeroSinNie},
        {"PFProvisionalQka", &clsValNIF::booPFProvisionalQka},
        {"PJSociedadAnonima", &clsValNIF::booPJSociedadAnonima},
        {"PJSociedadLimitada", &clsValNIF::booPJSociedadLimitada},
        {"PJSociedadColectiva", &clsValNIF::booPJSociedadColectiva},
        {"PJSociedadComanditaria", &clsValNIF::booPJSociedadComanditaria},
        {"PJComunidadDeBienes", &clsValNIF::booPJComunidadDeBienes},
        {"PJSociedadCooperativa", &clsValNIF::booPJSociedadCooperativa},
        {"PJAsociacion", &clsValNIF::booPJAsociacion},
        {"PJComunidadDePropietarios", &clsValNIF::booPJComunidadDePropietarios},
        {"PJEntidadNoResidente", &clsValNIF::booPJEntidadNoResidente},
        {"PJCorporacionLocal", &clsValNIF::booPJCorporacionLocal},
        {"PJOrganismoAutonomo", &clsValNIF::booPJOrganismoAutonomo},
        {"PJOrganoDeLaAdministracion", &clsValNIF::booPJOrganoDeLaAdministracion},
        {"PJOrganismoEstatalLocal", &clsValNIF::booPJOrganismoEstatalLocal},
        {"PJProvisionalQka", &clsValNIF::booPJProvisionalQka},
    };
    std::string tipos;
    for (const Getter& g : kGetters) {
        // The inner parentheses are required, because a call binds tighter than the ".*" operator.
        if (!(v.*g.get)()) continue;
        // The comma is added only once a name is present, so no match at all yields "", which is
        // what the format fault rows expect.
        if (!tipos.empty()) tipos += ",";
        tipos += g.nombre;
    }
    return tipos;
}

// Chooses the setter that receives the text, and so which categories are tried: either one,
// persons only or entities only. The failure trace prints the number, 0 to 2 in this order.
enum Forma { Cualquiera, SoloNif, SoloCif };

// Sends the text through the setter that matches the form. The choice can change the verdict:
// "W1234567L" is a correct person identifier through strValor, but through strValorCIF it is an
// entity code with a wrong control character.
void asignar(clsValNIF& v, Forma forma, const std::string& texto) {
    if (forma == SoloNif)
        v.strValorNIF(texto);
    else if (forma == SoloCif)
        v.strValorCIF(texto);
    else
        v.strValor(texto);
}

// One input with the results expected after a single assignment to a new validator.
struct Caso {
    const char* texto;
    Forma forma;
    // Two separate verdicts: "12345678A" has a good format but the wrong letter, so fmt is true
    // and val is false. In the rows val is never true without fmt.
    bool fmt, val;
    // A code of 0 does not mean that the value is correct: a wrong control letter alone leaves 0,
    // as in "12345678A".
    int error;
    bool pf, pj;
    // The control letter worked out from the digits, not the one typed: "12345678A" still expects
    // "Z". It is empty when the format is wrong.
    const char* letra;
    // The control digit worked out for entities; empty for persons and for the "N" codes, which
    // have only a letter.
    const char* digito;
    // Names in the form and order that tiposDe gives, so two types are written with one comma and
    // no blank.
    const char* tipos;
};

}  // namespace

// Person letters follow the remainder of the number divided by 23: 12345678 leaves 14, which is
// "Z"; 1234567 leaves 19, which is "L"; 0 and 23 both leave 0, which is "T". For identifiers that
// start with a letter, only the seven digits after it count here.
TEST(ValNIF, IdentifiersAreClassifiedAndCheckedAsTheTableSays) {
    // For entities with digits 1234567, the even positions add 2+4+6=12. The odd ones are doubled
    // and their digits added, 2+6+1+5=14. The total is 26 and 10-6 gives the digit 4, whose letter
    // is "D", counting from "J" for 0 and "A" for 1.
    const Caso casos[] = {
        // person identifiers
        {"12345678Z", Cualquiera, true, true, 0, true, false, "Z", "", "PFNormal"},
        {"12345678A", Cualquiera, true, false, 0, true, false, "Z", "", "PFNormal"},
        {"00000000T", Cualquiera, true, true, 0, true, false, "T", "", "PFNormal"},
        {"00000023T", Cualquiera, true, true, 0, true, false, "T", "", "PFNormal"},
        // the number 1 has no control letter; other remainders of 1 get "R"
        {"00000001R", Cualquiera, true, false, 0, true, false, "", "", "PFNormal"},
        {"00000024R", Cualquiera, true, true, 0, true, false, "R", "", "PFNormal"},
        {"K1234567L", Cualquiera, true, true, 0, true, false, "L", "", "PFMenorDeEdad"},
        {"L1234567L", Cualquiera, true, true, 0, true, false, "L", "", "PFResidenteEnExtranjero"},
        {"X1234567L", Cualquiera, true, true, 0, true, false, "L", "", "PFExtranjeroConNie"},
        {"M1234567L", SoloNif, true, true, 0, true, false, "L", "",
         "PFExtranjeroConNieNoResidente"},
        {"T1234567L", Cualquiera, true, true, 0, true, false, "L", "", "PFExtranjeroSinNie"},
        {"T1234567M", Cualquiera, true, false, 0, true, false, "L", "", "PFExtranjeroSinNie"},
        // "W" is a person letter first, an entity letter when asked for one
        {"W1234567L", Cualquiera, true, true, 0, true, false, "L", "", "PFProvisionalQka"},
        {"W1234567L", SoloCif, true, false, 0, false, true, "D", "4", "PJProvisionalQka"},
        // entity codes: the person check's code 4 stays until the control proves right
        {"A1234567J", Cualquiera, true, false, 4, false, true, "D", "4", "PJSociedadAnonima"},
        {"A1234567J", SoloCif, true, false, 0, false, true, "D", "4", "PJSociedadAnonima"},
        {"A12345674", Cualquiera, true, true, 0, false, true, "D", "4", "PJSociedadAnonima"},
        {"B1234567D", Cualquiera, true, true, 0, false, true, "D", "4", "PJSociedadLimitada"},
        {"C12345674", SoloCif, true, true, 0, false, true, "D", "4", "PJSociedadColectiva"},
        {"D12345674", Cualquiera, true, true, 0, false, true, "D", "4", "PJSociedadComanditaria"},
        {"E12345674", Cualquiera, true, true, 0, false, true, "D", "4", "PJComunidadDeBienes"},
        {"F1234567D", Cualquiera, true, true, 0, false, true, "D", "4", "PJSociedadCooperativa"},
        {"G12345674", Cualquiera, true, true, 0, false, true, "D", "4", "PJAsociacion"},
        {"H1234567D", Cualquiera, true, true, 0, false, true, "D", "4",
         "PJComunidadDePropietarios"},
        {"H12345674", Cualquiera, true, true, 0, false, true, "D", "4",
         "PJComunidadDePropietarios"},
        // public bodies need the control letter
        {"P12345674", Cualquiera, true, false, 4, false, true, "D", "4",
         "PJCorporacionLocal,PJOrganismoEstatalLocal"},
        {"P1234567D", Cualquiera, true, true, 0, false, true, "D", "4",
         "PJCorporacionLocal,PJOrganismoEstatalLocal"},
        {"Q12345674", SoloCif, true, false, 0, false, true, "D", "4",
         "PJOrganismoAutonomo,PJOrganismoEstatalLocal"},
        {"Q1234567D", Cualquiera, true, true, 0, false, true, "D", "4",
         "PJOrganismoAutonomo,PJOrganismoEstatalLocal"},
        {"S12345674", Cualquiera, true, false, 4, false, true, "D", "4",
         "PJOrganoDeLaAdministracion,PJOrganismoEstatalLocal"},
        {"S1234567D", Cualquiera, true, true, 0, false, true, "D", "4",
         "PJOrganoDeLaAdministracion,PJOrganismoEstatalLocal"},
        // non-resident entities have no control digit
        {"N12345674", Cualquiera, true, false, 4, false, true, "D", "", "PJEntidadNoResidente"},
        {"N1234567D", Cualquiera, true, true, 0, false, true, "D", "", "PJEntidadNoResidente"},
        // a control digit of 0 and its letter "J"
        {"A00000000", Cualquiera, true, true, 0, false, true, "J", "0", "PJSociedadAnonima"},
        {"A0000000J", Cualquiera, true, true, 0, false, true, "J", "0", "PJSociedadAnonima"},
        // format faults
        {"X123456AB", SoloNif, false, false, 5, false, false, "", "", ""},
        {"X123456AB", Cualquiera, false, false, 4, false, false, "", "", ""},
        {"W123456AB", Cualquiera, false, false, 5, false, false, "", "", ""},
        {"W123456AB", SoloNif, false, false, 5, false, false, "", "", ""},
        {"W123456AB", SoloCif, false, false, 5, false, false, "", "", ""},
        {"G1234567D", SoloNif, false, false, 4, false, false, "", "", ""},
        {"12345678Z", SoloCif, false, false, 3, false, false, "", "", ""},
        {"X1234567L", SoloCif, false, false, 4, false, false, "", "", ""},
        {"1234567890", Cualquiera, false, false, 1, false, false, "", "", ""},
        {"A123456789", SoloCif, false, false, 1, false, false, "", "", ""},
        {"12345678", Cualquiera, false, false, 2, false, false, "", "", ""},
        {"A123", SoloCif, false, false, 2, false, false, "", "", ""},
        // letters of later years are not accepted in either category
        {"Y1234567X", Cualquiera, false, false, 4, false, false, "", "", ""},
        {"Y1234567X", SoloNif, false, false, 4, false, false, "", "", ""},
        {"Z1234567R", Cualquiera, false, false, 4, false, false, "", "", ""},
        {"Z1234567R", SoloCif, false, false, 4, false, false, "", "", ""},
        {"J12345674", Cualquiera, false, false, 4, false, false, "", "", ""},
        {"R1234567D", Cualquiera, false, false, 4, false, false, "", "", ""},
        {"U12345674", SoloCif, false, false, 4, false, false, "", "", ""},
        {"V1234567D", Cualquiera, false, false, 4, false, false, "", "", ""},
        // inner blanks count as characters; outer ones are removed
        {"1234 678Z", Cualquiera, false, false, 3, false, false, "", "", ""},
        {"  12345678Z  ", Cualquiera, true, true, 0, true, false, "Z", "", "PFNormal"},
        {"1234 5678Z", Cualquiera, false, false, 1, false, false, "", "", ""},
    };
    for (const Caso& c : casos) {
        // The form is part of the trace because the same text occurs in several rows with
        // different forms, and the text alone would not identify the failing one.
        SCOPED_TRACE(std::string(c.texto) + " form " + std::to_string(c.forma));
        // A new validator for each row keeps a result from depending on the row before, since a
        // repeated text is not analysed again.
        clsValNIF v;
        asignar(v, c.forma, c.texto);
        EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
        EXPECT_EQ(v.booVal_Correcto(), c.val);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.booPF(), c.pf);
        EXPECT_EQ(v.booPJ(), c.pj);
        EXPECT_EQ(v.strLetra_Control(), c.letra);
        EXPECT_EQ(v.strDigito_Control(), c.digito);
        // Compares the whole list, so a type getter that wrongly reports True fails the row too.
        EXPECT_EQ(tiposDe(v), c.tipos);
    }
}

// The getter returns the normalised text rather than the typed one. Both changes come before the
// analysis, so the lower case "x" is still recognised as a type letter.
TEST(ValNIF, InputIsTrimmedAndUpperCased) {
    clsValNIF v;
    v.strValor("  x1234567l ");
    EXPECT_EQ(v.strValor(), "X1234567L");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPFExtranjeroConNie());
}

// Zeros go in front of the digits but behind a leading letter, up to nine characters: "X123L"
// becomes "X0000123L". Digits without a final letter are filled to eight only, so they remain one
// character short. Longer texts are left as they are.
TEST(ValNIF, AutoFormatFillsShortIdentifiersAtTheNextAssignment) {
    struct Relleno {
        const char* entrada;
        const char* guardado;
    };
    const Relleno casos[] = {
        {"1234567", "01234567"},  // still too short: code 2
        {"12345L", "00012345L"},    {"X123L", "X0000123L"},           {"1234567Z", "01234567Z"},
        {"12345678Z", "12345678Z"}, {"123456789012", "123456789012"},
    };
    for (const Relleno& c : casos) {
        clsValNIF v;
        // The setting has to come first, because filling takes place during the assignment.
        v.booAutoFormato(true);
        v.strValor(c.entrada);
        EXPECT_EQ(v.strValor(), c.guardado) << c.entrada;
    }
    // The reverse order: the setting arrives while a text is already held.
    clsValNIF v;
    v.strValor("1234567");
    v.booAutoFormato(true);  // stored only: no new analysis
    EXPECT_EQ(v.strValor(), "1234567");
    EXPECT_EQ(v.intError(), 2);
    // Typing the same text again now has an effect, since it is stored filled as "01234567". Code
    // 2 remains because the letter is still absent.
    v.strValor("1234567");
    EXPECT_EQ(v.strValor(), "01234567");
    EXPECT_EQ(v.intError(), 2);
}

// With unknown identifiers accepted, text that is not blank is correct with code 0, even when no
// type is recognised.
TEST(ValNIF, UnknownAcceptsAnyTextButStillReportsWhatItRecognised) {
    clsValNIF v;
    v.booDesconocido(true);
    v.booAutoFormato(true);  // no filling while unknown identifiers are accepted
    v.strValor("abc");
    EXPECT_EQ(v.strValor(), "ABC");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_EQ(tiposDe(v), "");

    // Without the setting this text gives a wrong value and code 4. Here the verdict is overridden
    // while the recognised type is still reported.
    v.strValor("A1234567J");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booPJ());
    EXPECT_EQ(tiposDe(v), "PJSociedadAnonima");

    v.strValor("   ");  // blanks only: no identifier at all
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.strValor(), "");
}

// The starting code 5 belongs to the person-only form. Analysed as either form the same text gives
// 4, so the code shows whether a new analysis took place and in which form.
TEST(ValNIF, UnknownChangedWhileHeldReanalysesAsEitherForm) {
    clsValNIF v;
    v.strValorNIF("X123456AB");
    EXPECT_EQ(v.intError(), 5);
    v.booDesconocido(false);  // unchanged: nothing happens
    EXPECT_EQ(v.intError(), 5);
    // A real change analyses the held text at once, without another assignment.
    v.booDesconocido(true);
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    v.booDesconocido(false);
    // analysed as either form now, so the entity check's code is left
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 4);
}

// The form is not part of what makes an identifier new: only the normalised text is compared. A
// caller who wants the other form must therefore empty the value first or use a new validator.
TEST(ValNIF, SameIdentifierWithAnotherFormIsNotAnalysedAgain) {
    clsValNIF v;
    v.strValor("A1234567J");
    ASSERT_EQ(v.intError(), 4);
    v.strValorCIF("A1234567J");  // a fresh entity-only analysis would leave 0
    EXPECT_EQ(v.intError(), 4);
    EXPECT_TRUE(v.booPJ());
    // Code 4 alone would prove little here, since a person-only analysis of an entity code can
    // leave 4 as well. That booPJ stays True is what shows that the earlier results were kept.
    v.strValorNIF("a1234567j ");  // normalises to the same text
    EXPECT_EQ(v.intError(), 4);
    EXPECT_TRUE(v.booPJ());
}

// This text suits the test because it first gives a good format, code 4, two types, a letter and a
// digit, so each getter checked has something to lose.
TEST(ValNIF, EmptyTextAfterAValueMakesEveryGetterNeutral) {
    clsValNIF v;
    v.strValor("P12345674");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booPJ());
    EXPECT_EQ(v.strLetra_Control(), "");
    EXPECT_EQ(v.strDigito_Control(), "");
    EXPECT_EQ(tiposDe(v), "");
}
