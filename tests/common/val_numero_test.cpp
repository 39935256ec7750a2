/*
 * Checks how clsValNumero splits a text into sign, leading zeros, integer part, separator and
 * decimals, and how it builds the numeric value from them. Assigning a text analyses it, and the
 * getters then read the stored parts; a changed separator setting analyses the held text again.
 * Failures such as overflow end in code 100 and a message box instead of an exception, so those
 * tests create a recording UI before the call that fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/clsValNumero.h"
#include "platform/error.h"
#include "platform/ui.h"

using namespace orv;

namespace {

// One text with each part expected from it. When the format is wrong, all parts are neutral: empty
// texts, zeros and False.
struct Caso {
    const char* texto;
    const char* separadores;  // nullptr: the default ones
    bool correcto;
    int error;
    // A leading blank counts as a sign and is returned as " ", so " 7" has a sign but is not
    // negative.
    const char* signo;
    // The last zero of an all-zero integer part is not counted, since it is the number itself:
    // "000" has 2 leading zeros and the integer "0".
    int ceros;
    // Counts the digits after the leading zeros are dropped: 2 for "-0012,50".
    int enteros;
    const char* entero;
    // Tells two cases apart: " " means a correct number without a separator, "" means that the
    // format is wrong.
    const char* separador;
    const char* decimal;
    int decimales;
    // The decimals read as a whole number, so "50" gives 50 and not 0.5. The value then comes from
    // 12 + 50/10^2 = 12.5 and the sign.
    double valorDecimal;
    double valor;
    // A sign alone is a correct zero, so "-" is both negative and zero; "abc" is not zero because
    // it is no number.
    bool negativo, esCero;
};

}  // namespace

// In these rows the code tells where reading stopped: 1 at the first character, 2 in the integer
// part, 3 after the separator. So ".5" gives 1 while "+.5" is correct, because a separator may
// follow a sign but may not open the text.
TEST(ValNumero, NumbersAreSplitIntoTheirParts) {
    const Caso casos[] = {
        {"123", nullptr, true, 0, "", 0, 3, "123", " ", "", 0, 0, 123, false, false},
        {"-0012,50", nullptr, true, 0, "-", 2, 2, "12", ",", "50", 2, 50, -12.5, true, false},
        {"000", nullptr, true, 0, "", 2, 1, "0", " ", "", 0, 0, 0, false, true},
        {"0,000", nullptr, true, 0, "", 0, 1, "0", ",", "000", 3, 0, 0, false, true},
        {"+", nullptr, true, 0, "+", 0, 0, "", " ", "", 0, 0, 0, false, true},
        {"-", nullptr, true, 0, "-", 0, 0, "", " ", "", 0, 0, 0, true, true},
        {" ", nullptr, true, 0, " ", 0, 0, "", " ", "", 0, 0, 0, false, true},
        {"-0", nullptr, true, 0, "-", 0, 1, "0", " ", "", 0, 0, 0, true, true},
        {"5.", nullptr, true, 0, "", 0, 1, "5", ".", "", 0, 0, 5, false, false},
        {"+.5", nullptr, true, 0, "+", 0, 0, "", ".", "5", 1, 5, 0.5, false, false},
        {" 7", nullptr, true, 0, " ", 0, 1, "7", " ", "", 0, 0, 7, false, false},
        {"1007", nullptr, true, 0, "", 0, 4, "1007", " ", "", 0, 0, 1007, false, false},
        {".5", nullptr, false, 1, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"abc", nullptr, false, 1, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1.2.3", nullptr, false, 3, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1 5", nullptr, false, 2, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"12a", nullptr, false, 2, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"12 ", nullptr, false, 2, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1,5 ", nullptr, false, 3, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1.234,5", nullptr, false, 3, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1E5", nullptr, false, 2, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        // an empty setting takes any non-digit as the decimal separator
        {"12a", "", true, 0, "", 0, 2, "12", "a", "", 0, 0, 12, false, false},
        {"1+5", "", true, 0, "", 0, 1, "1", "+", "5", 1, 5, 1.5, false, false},
        {"1.5", ",", false, 2, "", 0, 0, "", "", "", 0, 0, 0, false, false},
        {"1,5", ",", true, 0, "", 0, 1, "1", ",", "5", 1, 5, 1.5, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("'") + c.texto + "'");
        clsValNumero v;
        // Set before the text so that the first analysis already uses it.
        if (c.separadores) v.strSeparadores_Decimales_Validos(c.separadores);
        v.strValor(c.texto);
        EXPECT_EQ(v.strValor(), c.texto);
        EXPECT_EQ(v.booFmt_Correcto(), c.correcto);
        EXPECT_EQ(v.booVal_Correcto(), c.correcto);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strSigno(), c.signo);
        EXPECT_EQ(v.booTiene_Signo(), std::string(c.signo) != "");
        EXPECT_EQ(v.intNum_Ceros_Izquierda(), c.ceros);
        EXPECT_EQ(v.intNum_Enteros(), c.enteros);
        EXPECT_EQ(v.strValor_Entero(), c.entero);
        EXPECT_EQ(v.strSeparador_Decimal(), c.separador);
        // A separator is enough to make the number decimal, even with no digits behind it, as in
        // "5.".
        EXPECT_EQ(v.booEs_Decimal(), c.correcto && std::string(c.separador) != " ");
        EXPECT_EQ(v.strValor_Decimal(), c.decimal);
        EXPECT_EQ(v.intNum_Decimales(), c.decimales);
        EXPECT_DOUBLE_EQ(v.dblValor_Decimal(), c.valorDecimal);
        EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), c.valor);
        EXPECT_EQ(v.booNegativo(), c.negativo);
        // zero is positive unless written with "-"; nothing is positive without a format
        EXPECT_EQ(v.booPositivo(), c.correcto && !c.negativo);
        EXPECT_EQ(v.booEs_Cero(), c.esCero);
    }
}

// Groups are counted from the right after the sign and leading zeros are gone, so "-0001234" gives
// "1.234". The default separator is "." and only the first character of a longer text is used.
TEST(ValNumero, IntegerPartGroupedByThousands) {
    enum Argumento { Ninguno, Texto, Vacio };  // missing, a text, an Empty value
    struct Miles {
        const char* texto;
        Argumento argumento;
        const char* separador;
        const char* esperado;
    };
    const Miles casos[] = {
        {"-0001234", Ninguno, "", "1.234"},
        {"-0001234", Texto, ",", "1,234"},
        {"1234567,89", Ninguno, "", "1.234.567"},
        {"1234567", Texto, "xy", "1x234x567"},
        {"1234567", Texto, "", "1234567"},  // an empty text gives no separator
        {"1234567", Vacio, "", "1234567"},  // so does an Empty value
        {"123", Ninguno, "", "123"},
        {"+,5", Ninguno, "", ""},
        {"12a", Ninguno, "", ""},  // format not correct
    };
    for (const Miles& c : casos) {
        clsValNumero v;
        v.strValor(c.texto);
        // The optional keeps three cases apart: no argument selects the default separator, while
        // an Empty Variant or an empty text selects none.
        std::optional<Variant> argumento;
        if (c.argumento == Texto) argumento.emplace(c.separador);
        if (c.argumento == Vacio) argumento.emplace();
        EXPECT_EQ(v.strEntero_con_miles(argumento), c.esperado) << c.texto;
    }
}

// With only "." allowed, the comma of "1,5" becomes a stray character in the integer part, hence
// code 2. Putting the setting back restores the value without a new assignment.
TEST(ValNumero, ChangedSeparatorsReanalyseTheHeldText) {
    clsValNumero v;
    EXPECT_EQ(v.strSeparadores_Decimales_Validos(), ".,");
    v.strValor("1,5");
    ASSERT_TRUE(v.booVal_Correcto());
    v.strSeparadores_Decimales_Validos(".");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 2);
    v.strSeparadores_Decimales_Validos(".,");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 1.5);
}

TEST(ValNumero, FailureInAGetterShowsItsBoxAndLeavesCode100UntilANewAnalysis) {
    ui::ScopedRecordingUi rec;
    clsValNumero v;
    v.strValor("1234");
    // Null, unlike Empty, cannot be turned into a separator. The getter catches the failure and
    // returns "" to its caller.
    EXPECT_EQ(v.strEntero_con_miles(Variant::null()), "");
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "[ValNumero]strEntero_con_miles");
    EXPECT_EQ(rec->messages[0].text, "[94]:" + err::describe(err::kInvalidNull));
    EXPECT_EQ(v.intError(), 100);
    // the same text and the same setting do no new analysis
    v.strValor("1234");
    v.strSeparadores_Decimales_Validos(".,");
    EXPECT_EQ(v.intError(), 100);
    // "1234" has no separator, yet a changed setting still causes a full analysis, and that is
    // what clears code 100.
    v.strSeparadores_Decimales_Validos(",");
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booVal_Correcto());
}

// Each pair holds the last text that fits and the first that does not.
TEST(ValNumero, PartsBeyondTheirLimitsTakeTheFailurePath) {
    struct Limite {
        std::string texto;
        bool falla;
    };
    // 1E308 is below the largest double, about 1.8E308, and 2E308 is above it. With 309 decimals
    // the digits themselves, about 1.1E308, would still fit; it is the power of ten they are
    // divided by that overflows.
    const Limite casos[] = {
        {std::string(32767, '0'), false},
        {std::string(32768, '0'), true},       // leading zeros are counted in 16 bits
        {"1" + std::string(308, '0'), false},  // 1E308
        {"2" + std::string(308, '0'), true},   // beyond the largest double
        {"0," + std::string(308, '1'), false},
        {"0," + std::string(309, '1'), true},  // 10 ^ 309 does not fit
    };
    for (const Limite& c : casos) {
        SCOPED_TRACE(c.texto.size());
        // A new recorder for each row, so the message count starts at zero.
        ui::ScopedRecordingUi rec;
        clsValNumero v;
        v.strValor(c.texto);
        EXPECT_EQ(v.booFmt_Correcto(), !c.falla);
        EXPECT_EQ(v.booVal_Correcto(), !c.falla);
        EXPECT_EQ(v.intError(), c.falla ? 100 : 0);
        // ASSERT rather than EXPECT, because messages[0] is read next and must exist.
        ASSERT_EQ(rec->messages.size(), c.falla ? 1u : 0u);
        if (c.falla) {
            EXPECT_EQ(rec->messages[0].title, "Analizar");
            EXPECT_EQ(rec->messages[0].text, "[6]:" + err::describe(err::kOverflow));
            EXPECT_EQ(rec->messages[0].icon, ui::Icon::Information);
        }
    }
    // At the limit the count is 32766, one less than the length, because the last zero is kept as
    // the integer part.
    clsValNumero v;
    v.strValor(std::string(32767, '0'));
    EXPECT_EQ(v.intNum_Ceros_Izquierda(), 32766);
    EXPECT_EQ(v.strValor_Entero(), "0");
    EXPECT_TRUE(v.booEs_Cero());
}
