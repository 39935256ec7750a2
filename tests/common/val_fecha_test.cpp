/*
 * Tests a date reader that splits a text into day, month and year, checks format and value
 * separately, and offers the parts in many text forms. Setting the text, the order, the separators
 * or the year bounds makes the object judge its held text again, and the getters then report that
 * result. The tables fix the error codes, and the last test compares the verdicts with the
 * calendar of std::chrono over a grid and random dates.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "common/clsValFecha.h"
#include "platform/error.h"
#include "platform/ui.h"

using namespace orv;

namespace {

struct Caso {
    tipFormatoFecha formato;
    const char* texto;
    // fmt says the text could be split into a date, val that the date is also acceptable; a value
    // fault leaves fmt true and the parts readable.
    bool fmt, val;
    // 1, 2 and 3 are set while the first, second or third part is read, and 4 by a year that is
    // too long. 10 is a day above 31, 11 a month above 12, 12 and 13 a year above or below the
    // bounds, and 14 to 16 a day the month lacks. 0 alone does not mean a good date.
    int error;
    int dia, mes, ano, anoConSiglo;
    // "0" stands for a recognised date without separators, an empty text for no recognised date.
    const char* separador;
};

constexpr auto DMA = tipffDDMMAAAA;
constexpr auto AMD = tipffaaaammdd;

}  // namespace

TEST(ValFecha, DatesAreReadInBothOrdersAndCheckedAgainstTheCalendar) {
    // The number of year digits typed decides the century, not just the value: "9" becomes 2009,
    // but "04" becomes 1904. With two digits 03 gives 2003 and 04 gives 1904; with three, 499
    // gives 2499 and 500 gives 1500. The first fault found is the one reported: "99999999" has a
    // bad day, month and year and gives 10, the code of the day.
    const Caso casos[] = {
        {DMA, "31/12/1999", true, true, 0, 31, 12, 1999, 1999, "/"},
        {DMA, "31-12-1999", true, true, 0, 31, 12, 1999, 1999, "-"},
        {DMA, "31.12.1999", true, true, 0, 31, 12, 1999, 1999, "."},
        {DMA, "31121999", true, true, 0, 31, 12, 1999, 1999, "0"},
        {DMA, "5/3/99", true, true, 0, 5, 3, 99, 1999, "/"},
        // centuries of short years
        {DMA, "1/2/3", true, true, 0, 1, 2, 3, 2003, "/"},
        {DMA, "010203", true, true, 0, 1, 2, 3, 2003, "0"},
        {DMA, "1/2/00", true, true, 0, 1, 2, 0, 2000, "/"},
        {DMA, "1/2/04", true, true, 0, 1, 2, 4, 1904, "/"},
        {DMA, "1/2/500", true, true, 0, 1, 2, 500, 1500, "/"},
        {DMA, "1/2/499", true, true, 0, 1, 2, 499, 2499, "/"},
        {DMA, "1/2/9", true, true, 0, 1, 2, 9, 2009, "/"},
        // the second separator may be left out after a two-digit month
        {DMA, "01/022003", true, true, 0, 1, 2, 2003, 2003, "/"},
        {AMD, "2003/02/01", true, true, 0, 1, 2, 2003, 2003, "/"},
        {AMD, "2003-2-1", true, true, 0, 1, 2, 2003, 2003, "-"},
        {AMD, "20030201", true, true, 0, 1, 2, 2003, 2003, "0"},
        {AMD, "03/02/01", true, true, 0, 1, 2, 3, 2003, "/"},
        // format faults: the reader that failed
        {AMD, "030201", false, false, 1, 0, 0, 0, 0, ""},
        {DMA, "2003/02/01", false, false, 2, 0, 0, 0, 0, ""},
        {DMA, "01/02-2003", false, false, 2, 0, 0, 0, 0, ""},
        {DMA, "01//2003", false, false, 2, 0, 0, 0, 0, ""},
        {DMA, "01/02/2003x", false, false, 3, 0, 0, 0, 0, ""},
        {DMA, "01/02/", false, false, 3, 0, 0, 0, 0, ""},
        {DMA, "1/2/3/", false, false, 3, 0, 0, 0, 0, ""},
        {DMA, "01/02/20031", false, false, 4, 0, 0, 0, 0, ""},
        {DMA, " 01/02/2003", false, false, 1, 0, 0, 0, 0, ""},
        {DMA, "/01/2003", false, false, 1, 0, 0, 0, 0, ""},
        {DMA, "01x02x2003", false, false, 1, 0, 0, 0, 0, ""},
        {DMA, "", false, false, 0, 0, 0, 0, 0, ""},
        // value faults
        {DMA, "32/01/2003", true, false, 10, 32, 1, 2003, 2003, "/"},
        {DMA, "99999999", true, false, 10, 99, 99, 9999, 9999, "0"},
        {DMA, "01/13/2003", true, false, 11, 1, 13, 2003, 2003, "/"},
        {DMA, "01/01/2501", true, false, 12, 1, 1, 2501, 2501, "/"},
        {DMA, "31/12/1499", true, false, 13, 31, 12, 1499, 1499, "/"},
        {DMA, "01/01/0999", true, false, 13, 1, 1, 999, 999, "/"},
        {DMA, "31/04/2003", true, false, 14, 31, 4, 2003, 2003, "/"},
        {DMA, "31/02/2003", true, false, 14, 31, 2, 2003, 2003, "/"},
        {DMA, "30/02/2003", true, false, 15, 30, 2, 2003, 2003, "/"},
        {DMA, "29/02/2003", true, false, 16, 29, 2, 2003, 2003, "/"},
        {DMA, "29/02/1900", true, false, 16, 29, 2, 1900, 1900, "/"},
        {DMA, "29/02/2100", true, false, 16, 29, 2, 2100, 2100, "/"},
        {DMA, "29/02/2000", true, true, 0, 29, 2, 2000, 2000, "/"},
        {DMA, "29/02/2004", true, true, 0, 29, 2, 2004, 2004, "/"},
        {DMA, "01/01/1500", true, true, 0, 1, 1, 1500, 1500, "/"},
        {DMA, "31/12/2500", true, true, 0, 31, 12, 2500, 2500, "/"},
        // a day of 0 passes; a month of 0 is wrong without a code
        {DMA, "00/05/2003", true, true, 0, 0, 5, 2003, 2003, "/"},
        {DMA, "10/00/2003", true, false, 0, 10, 0, 2003, 2003, "/"},
        // any other order recognises nothing
        {static_cast<tipFormatoFecha>(2), "01/02/2003", false, false, 0, 0, 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " order " + std::to_string(c.formato));
        clsValFecha v;
        v.Formato(c.formato);
        v.strValor(c.texto);
        EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
        EXPECT_EQ(v.booVal_Correcto(), c.val);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.intDia(), c.dia);
        EXPECT_EQ(v.intMes(), c.mes);
        EXPECT_EQ(v.intAno(), c.ano);
        EXPECT_EQ(v.intAno_con_siglo(), c.anoConSiglo);
        EXPECT_EQ(v.strSeparador(), c.separador);
        EXPECT_EQ(v.booHay_Separador(), c.fmt && std::string(c.separador) != "0");
    }
}

// The plain getters return what was typed, while the named forms fill with zeros and add the
// century. Of a separator argument the first character counts, so "xy" gives "x"; an empty text or
// a leading blank falls back to the date's own separator.
TEST(ValFecha, TextFormsOfARecognisedDate) {
    clsValFecha v;
    v.strValor("5/3/99");
    EXPECT_EQ(v.strDia(), "5");
    EXPECT_EQ(v.strMes(), "3");
    EXPECT_EQ(v.strAno(), "99");
    EXPECT_EQ(v.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(v.intNum_Digitos_Mes(), 1);
    EXPECT_EQ(v.intNum_Digitos_Ano(), 2);
    EXPECT_EQ(v.strDia_dd(), "05");
    EXPECT_EQ(v.strMes_mm(), "03");
    EXPECT_EQ(v.strAno_aa(), "99");
    EXPECT_EQ(v.strAno_aaaa(), "1999");
    EXPECT_EQ(v.strAno_con_Siglo(), "1999");
    EXPECT_EQ(v.strFecha_ddmmaa(), "050399");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "05031999");
    EXPECT_EQ(v.strFecha_aaaammdd(), "19990305");
    EXPECT_EQ(v.strFecha_aammdd(), Variant("990305"));
    EXPECT_EQ(v.strFecha(), "05031999");
    EXPECT_EQ(v.strFechaS(), "05/03/1999");
    EXPECT_EQ(v.strFechaS_ddmmaa(), "05/03/99");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "05/03/1999");
    EXPECT_EQ(v.strFechaS_aammdd(), "99/03/05");
    EXPECT_EQ(v.strFechaS_aammdd("-"), "99-03-05");
    EXPECT_EQ(v.strFechaS_aaaammdd("xy"), "1999x03x05");
    EXPECT_EQ(v.strFechaS_aaaammdd(" -"), "1999/03/05");  // a blank first: the date's own
    EXPECT_EQ(v.strFechaS_ddmmaa(""), "05/03/99");

    // without a separator in the date, "/" is used
    v.strValor("31121999");
    EXPECT_EQ(v.strFechaS(), "31/12/1999");
    // the year-first order gives its own forms
    v.Formato(tipffaaaammdd);
    v.strValor("2003-2-1");
    EXPECT_EQ(v.strFecha(), "20030201");
    EXPECT_EQ(v.strFechaS(), "2003-02-01");
    // four year digits are kept as typed
    v.Formato(tipffDDMMAAAA);
    v.strValor("01/01/0999");
    EXPECT_EQ(v.strAno_aaaa(), "0999");
    EXPECT_EQ(v.strAno_aa(), "99");
}

// The mixed separators fail while the month is read, and the day already read is not shown either.
// strFecha_aammdd returns a Variant and answers Empty, where its neighbours give an empty text.
TEST(ValFecha, GettersAreNeutralWithoutARecognisedFormat) {
    clsValFecha v;
    v.strValor("01/02-2003");
    EXPECT_EQ(v.strDia(), "");
    EXPECT_EQ(v.strSeparador(), "");
    EXPECT_EQ(v.strFecha(), "");
    EXPECT_EQ(v.strFechaS_ddmmaa("-"), "");
    EXPECT_EQ(v.strAno_aaaa(), "");
    EXPECT_TRUE(v.strFecha_aammdd().isEmpty());
    EXPECT_EQ(v.intNum_Digitos_Ano(), 0);
    EXPECT_FALSE(v.booHay_Separador());
}

TEST(ValFecha, AnyNonDigitSeparatesWhenNoSeparatorsAreSet) {
    clsValFecha v;
    v.strValor("01x02x2003");
    EXPECT_EQ(v.intError(), 1);
    // Changing the separators is enough to have the held text analysed again; strValor is not
    // called a second time.
    v.strSeparadores_Validos("");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "x");
    EXPECT_EQ(v.strSeparadores_Validos(), "");
}

// A refused bound is dropped silently and the old one stays. The lowest year must remain below the
// highest, so the order of calls matters: with 1500..1600, a lowest year of 1700 is refused until
// the highest has been raised to 1800.
TEST(ValFecha, YearBoundsIgnoreValuesOutsideTheirRangeOrCrossingEachOther) {
    clsValFecha v;
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    v.intAno_Mayor_Valido(2600);
    v.intAno_Mayor_Valido(1400);
    v.intAno_Mayor_Valido(1500);  // not above the lowest year
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    v.intAno_Menor_Valido(2000);
    v.intAno_Mayor_Valido(2100);
    EXPECT_EQ(v.intAno_Menor_Valido(), 2000);
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2100);

    clsValFecha w;
    w.intAno_Mayor_Valido(1600);
    w.intAno_Menor_Valido(1700);  // not below the highest year
    EXPECT_EQ(w.intAno_Menor_Valido(), 1500);
    w.intAno_Mayor_Valido(1800);
    w.intAno_Menor_Valido(1700);
    EXPECT_EQ(w.intAno_Menor_Valido(), 1700);

    // a held date is tested again under the new bounds
    clsValFecha f;
    f.strValor("01/01/2050");
    ASSERT_TRUE(f.booVal_Correcto());
    f.intAno_Menor_Valido(2100);
    EXPECT_EQ(f.intError(), 13);
    f.intAno_Menor_Valido(2000);
    f.intAno_Mayor_Valido(2040);
    EXPECT_EQ(f.intError(), 12);
}

// Read day first, "2003/02/01" yields "20" as the day and then fails at the month. An unknown
// order is stored too, but it recognises nothing and leaves the code at 0, so callers need
// booFmt_Correcto to notice it.
TEST(ValFecha, OrderChangeTestsTheHeldTextAgainAndAnyValueIsStored) {
    clsValFecha v;
    v.strValor("2003/02/01");
    EXPECT_EQ(v.intError(), 2);
    v.Formato(tipffaaaammdd);
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intDia(), 1);
    v.Formato(7);
    EXPECT_EQ(v.Formato(), 7);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "2003/02/01");
}

TEST(ValFecha, FailureInAGetterShowsItsBoxAndLeavesCode100UntilANewAnalysis) {
    // The recorder must exist before the failing getter runs, so that its message is collected for
    // the checks below.
    ui::ScopedRecordingUi rec;
    clsValFecha v;
    v.strValor("01/02/2003");
    // The Null separator raises error 94 inside the getter, which catches it, reports it under its
    // own name, returns an empty text and sets code 100.
    EXPECT_EQ(v.strFechaS_ddmmaa(Variant::null()), "");
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "Get_strFechaS_ddmmaa");
    EXPECT_EQ(rec->messages[0].text, "[94]:" + err::describe(err::kInvalidNull));
    EXPECT_EQ(v.intError(), 100);
    v.strValor("01/02/2003");
    v.Formato(tipffDDMMAAAA);
    EXPECT_EQ(v.intError(), 100);  // no new analysis: same text, same order
    v.strValor("01/02/2004");
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booVal_Correcto());
}

// The form 347 rules test signature dates as eight digits, day first; the
// verdict must be the calendar's and no box may appear.
TEST(ValFecha, EightDigitDatesAgreeWithTheCalendarAndShowNoBox) {
    using namespace std::chrono;
    auto esperado = [](int d, int m, int a) {
        // The month is checked before it reaches chrono, which gives the last day of a real month,
        // leap years included.
        if (m < 1 || m > 12 || a < 1500 || a > 2500 || d > 31) return false;
        unsigned ultimo = unsigned(year_month_day_last(year(a), month_day_last(month(m))).day());
        return d <= static_cast<int>(ultimo);  // a day of 0 passes
    };
    auto ocho = [](int d, int m, int a) {
        // Eight digits and the closing NUL fill the buffer exactly, so day and month must stay
        // below 100 and the year below 10000.
        char s[9];
        std::snprintf(s, sizeof s, "%02d%02d%04d", d, m, a);
        return std::string(s);
    };
    ui::ScopedRecordingUi rec;
    // The years sit on both sides of the bounds 1500 and 2500, and mix leap centuries such as 1600
    // and 2000 with common ones such as 1700 and 1900.
    const int anos[] = {0,    999,  1499, 1500, 1600, 1700, 1900, 1999, 2000,
                        2003, 2004, 2024, 2100, 2400, 2500, 2501, 9999};
    for (int a : anos)
        for (int m = 0; m <= 14; ++m)
            for (int d = 0; d <= 33; ++d) {
                clsValFecha v;
                v.Formato(0);  // as the rules set it
                v.strValor(ocho(d, m, a));
                ASSERT_EQ(v.booVal_Correcto(), esperado(d, m, a)) << ocho(d, m, a);
            }
    // The fixed seed repeats the same dates on each run, so a failure can be reproduced. Most of
    // the values drawn are no real dates, yet the format must still be recognised.
    std::mt19937 azar(347);
    for (int i = 0; i < 20000; ++i) {
        int d = azar() % 100, m = azar() % 100, a = azar() % 10000;
        clsValFecha v;
        v.strValor(ocho(d, m, a));
        ASSERT_EQ(v.booVal_Correcto(), esperado(d, m, a)) << ocho(d, m, a);
        ASSERT_TRUE(v.booFmt_Correcto());
    }
    EXPECT_TRUE(rec->messages.empty());
}
