/*
 * Checks ClsValNifIntra, which judges a number by the pattern of its country. Code and number are
 * stored first, in either order, and judged only when booValidarNifIntracomunitario is called, so
 * setters never report a fault.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/ClsValNifIntra.h"

using namespace orv;

// Outer blanks are ignored in both fields, but inner blanks and lower case country codes fail. A
// country may allow several lengths: "GB" takes 5, 9 or 12 characters.
TEST(ValNifIntra, NumbersMustFitTheirCountrysRow) {
    struct Caso {
        std::optional<std::string> pais;  // nullopt: as created ("DK")
        const char* numero;
        bool correcto;
    };
    const Caso casos[] = {
        {std::nullopt, "12345678", true},
        {std::nullopt, "1234567", false},
        {std::nullopt, "1234567A", false},
        {"DK", " 12345678 ", true},
        {"DK", "1234 678", false},
        {"FI", "12345678", true},
        {"LU", "123456789", false},
        {"IE", "1234567A", true},
        {"IE", "123456789", false},
        {"AT", "U12345678", true},
        {"DE", "123456789", true},
        {"DE", "12345678A", false},
        {"BE", "123456789", true},
        {"EL", "12345678", false},
        {"PT", "123456789", true},
        {"FR", "AB123456789", true},
        {"FR", "123456789", false},
        {"IT", "12345678901", true},
        {"IT", "1234567890A", false},
        {"NL", "123456789B01", true},
        {"SE", "123456789001", true},
        {"SE", "12345678900A", false},
        {"GB", "ABCDE", true},
        {"GB", "123456789", true},
        {"GB", "123456789012", true},
        {"GB", "1234", false},
        {"GB", "1234567890", false},
        {" GB ", "ABCDE", true},
        {"ES", "12345678", false},
        {"dk", "12345678", false},
        {"", "12345678", false},
        {"DK", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais.value_or("(DK)") + " " + c.numero);
        ClsValNifIntra v;
        // Without a country the setter is not called, so the initial "DK" applies. Passing ""
        // instead would replace it and fail.
        if (c.pais) v.strCodPais(*c.pais);
        v.strNifIntraComunitario(c.numero);
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.correcto);
    }
}

// Trimming happens only while judging, so the getters return the blanks and letter case that were
// given.
TEST(ValNifIntra, CodeAndNumberAreStoredUnchanged) {
    ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    EXPECT_EQ(v.strNifIntraComunitario(), "");
    v.strCodPais(" gb ");
    v.strNifIntraComunitario(" abc ");
    EXPECT_EQ(v.strCodPais(), " gb ");
    EXPECT_EQ(v.strNifIntraComunitario(), " abc ");
}
