/*
 * Checks the conversions between amounts, their texts and their parts, mostly through tables of
 * input and expected result. Amounts are written with a decimal comma and turned into Currency by
 * cur, which keeps four decimals. Screen texts use the comma and file texts the point, so the two
 * families have separate tables. Failing input gives a zero, an empty text or the unchanged
 * amount, and the recorded boxes or the ok flag show how the caller learns of it.
 */
#include <gtest/gtest.h>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/ui.h"
#include "platform/variant.h"

using namespace orv;

namespace {

// "1234,567" -> Currency
Currency cur(const std::string& s) {
    // A text that does not parse is reported with its own value, and the test goes on, so one bad
    // row does not hide the rows after it.
    Currency c;
    EXPECT_TRUE(regional::parseCurrency(s, c)) << s;
    return c;
}

}  // namespace

// The tables below rely on these two: the comma in the amounts and the point in the grouped texts.
TEST(Separators, DecimalCommaAndThousandsPoint) {
    EXPECT_EQ(strSeparadorDecimal(), ",");
    EXPECT_EQ(strSeparadorMiles(), ".");
}

// The digits after the first dropped one have no say: 2,3449 to two decimals looks at the 4 and
// gives 2,34, without first becoming 2,345. Decimals outside 0 to 4 are brought to the nearer
// limit, so 9 leaves 1,2346 as it is and -1 gives 1.
TEST(Rounding, HalfAwayFromZeroDecidedByTheFirstDroppedDigit) {
    struct Case {
        const char* amount;
        int16_t decimals;
        const char* expected;
    } cases[] = {
        {"2,345", 2, "2,35"}, {"2,3449", 2, "2,34"},   {"-2,5", 0, "-3"},
        {"2,5", 0, "3"},      {"1,2346", 4, "1,2346"}, {"1,2346", 9, "1,2346"},
        {"1,2346", -1, "1"},  {"-0,005", 2, "-0,01"},  {"0,0049", 2, "0"},
        {"9,9999", 3, "10"},  {"0", 2, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curRedondear(cur(c.amount), c.decimals), cur(c.expected))
            << c.amount << " to " << c.decimals;
}

// Rounding ...477,5807 to a whole number needs ...478, which a Currency cannot hold. The caller
// gets the amount back with its decimals, and the box is the one sign that it was not rounded.
TEST(Rounding, AtTheTopOfTheRangeGivesTheAmountUnroundedAfterItsBox) {
    ui::ScopedRecordingUi rec;
    Currency top = Currency::fromRaw(INT64_MAX);  // ...477,5807
    EXPECT_EQ(curRedondear(top, 0), top);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "Redondear");
}

// An amount of zero prints as empty unless zeroAsText is set, and then it takes its decimals:
// "0,00" for two, "0" for none. Grouping works on the rounded amount, so 999,5 without decimals
// becomes 1000 and then "1.000".
TEST(PrintText, ByGroupingDecimalsAndZero) {
    struct Case {
        const char* amount;
        bool grouping;
        int16_t decimals;
        bool zeroAsText;
        const char* expected;
    } cases[] = {
        {"1234567,5", true, 1, false, "1.234.567,5"},
        {"1234567,5", false, 1, false, "1234567,5"},
        {"-1234567,5", true, 2, false, "-1.234.567,50"},
        {"0", true, 2, false, ""},
        {"0", true, 2, true, "0,00"},
        {"0", true, 0, true, "0"},
        {"0,004", false, 2, false, "0,00"},  // tested for zero before rounding
        {"0,005", false, 2, false, "0,01"},
        {"-0,005", false, 2, false, "-0,01"},
        {"1,23456", false, 7, false, "1,2346"},
        {"2,5", false, -1, false, "3"},
        {"999,5", true, 0, false, "1.000"},
        {"123", true, 0, false, "123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strMemPan_Currency(cur(c.amount), c.grouping, c.decimals, c.zeroAsText),
                  c.expected)
            << c.amount << " grouping " << c.grouping << " decimals " << c.decimals;
}

// An exact zero gives an empty text, but an amount that rounds to zero gives "0.00", and a
// negative one loses its sign on the way: -0,004 is "0.00", while -0,005 is "-0.01".
TEST(FileText, PlainWithDecimalPointAndZeroEmpty) {
    struct Case {
        const char* amount;
        int32_t decimals;
        const char* expected;
    } cases[] = {
        {"-1234,5", 2, "-1234.50"},
        {"0", 2, ""},
        {"7", 0, "7"},
        {"1234567,891", 2, "1234567.89"},
        {"0,5", 0, "1"},
        // rounded half away from zero; decimals clamped to 0..4; amounts small
        // and large (these go another way through the function)
        {"-0,005", 2, "-0.01"},
        {"0,004", 2, "0.00"},
        {"-0,004", 2, "0.00"},
        {"2,5", -3, "3"},
        {"1,23456", 9, "1.2346"},
        {"9999999999999,995", 2, "10000000000000.00"},
        {"-922337203685477,5807", 4, "-922337203685477.5807"},
    };
    // Both functions are held to the same table, so a change to one of them alone shows up here.
    for (const auto& c : cases) {
        EXPECT_EQ(strMemFic_Currency(cur(c.amount), c.decimals), c.expected) << c.amount;
        EXPECT_EQ(strMemBas_Currency(cur(c.amount), c.decimals), c.expected) << c.amount;
    }
}

// Clamping covers counts such as 9 or -3, but 70000 does not fit in 16 bits and fails before an
// amount is formed. The two titles tell which function failed.
TEST(FileText, DecimalsBeyondSixteenBitsFailWithTheFunctionsBox) {
    ui::ScopedRecordingUi rec;
    EXPECT_EQ(strMemFic_Currency(cur("12"), 70000), "");
    EXPECT_EQ(strMemBas_Currency(cur("12"), -70000), "");
    ASSERT_EQ(rec->messages.size(), 2u);
    EXPECT_EQ(rec->messages[0].title, "MEM->FIC (currency)");
    EXPECT_EQ(rec->messages[1].title, "MEM->BAS (currency)");
}

// A minus goes behind the digits, a plus is dropped, and a sign with no digits gives an empty
// text.
TEST(ThousandsSeparators, GroupsFromTheRightAndMovesTheMinusToTheEnd) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"123", "123"},
        {"1234", "1.234"},
        {"-1234567", "1.234.567-"},
        {"+1234", "1.234"},
        {" 123456 ", "123.456"},
        {"", ""},
        {"-", ""},
        {"12", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(strPonerSeparadoresMiles(c.in), c.out) << c.in;
}

// A missing whole part or fraction comes out as "0", not as empty. The limit cuts without
// rounding, so "23456" with 2 gives "23"; a limit of 0 means no cut. Thousands points are skipped
// when the separator is the comma.
TEST(NumberParts, SignDigitsAndFraction) {
    struct Case {
        const char* number;
        const char* separator;
        int16_t max;
        const char *sign, *whole, *fraction;
    } cases[] = {
        {"-1.234,5", ",", 4, "-", "1234", "5"},
        {"", ",", 4, "", "0", "0"},
        {"1,23456", ",", 2, "", "1", "23"},
        {"1,23456", ",", 0, "", "1", "23456"},
        {"+12", ",", 4, "", "12", "0"},
        {",5", ",", 4, "", "0", "5"},
        {"1,2,3", ",", 4, "", "1", "23"},  // a second separator changes nothing
        {"12.50", ".", 4, "", "12", "50"},
        {" 1 2-3 ", ",", 4, "", "123", "0"},  // blanks and inner signs skipped
    };
    for (const auto& c : cases) {
        // The "x" would survive in a part that the function failed to write.
        std::string sign = "x", whole = "x", fraction = "x";
        SepararNumeroEnPartes(c.number, c.separator, sign, whole, fraction, c.max);
        EXPECT_EQ(sign, c.sign) << c.number;
        EXPECT_EQ(whole, c.whole) << c.number;
        EXPECT_EQ(fraction, c.fraction) << c.number;
    }
}

// The fraction is read by position, so its leading zeros count: "05" is five hundredths and "5" is
// five tenths. Empty parts count as zero, and blanks around the sign are ignored.
TEST(FormCurrency, FromSignWholeAndFractionDigits) {
    struct Case {
        const char *sign, *whole, *fraction, *expected;
    } cases[] = {
        {"-", "12", "05", "-12,05"},
        {"", "", "", "0"},
        {"", "7", "", "7"},
        {" - ", "1", "5", "-1,5"},
        {"", "0", "1234", "0,1234"},
        {"", "922337203685477", "5807", "922337203685477,5807"},
        {"-", "922337203685477", "5807", "-922337203685477,5807"},
    };
    for (const auto& c : cases) {
        // It starts false, so the function itself has to report success.
        bool ok = false;
        EXPECT_EQ(curFormarCurrency(c.sign, c.whole, c.fraction, &ok), cur(c.expected))
            << c.sign << c.whole << "," << c.fraction;
        EXPECT_TRUE(ok);
    }
}

// Regression: an integer part too large for a Currency used to count as 0,
// so a huge amount loaded as its fraction and passed the amount limits.
// A caller that asks to be told gets no box (an amount of the data file
// put one on screen): it reports the fault itself.
TEST(FormCurrency, TooLargeAnAmountFailsInsteadOfLoadingAsItsFraction) {
    ui::ScopedRecordingUi rec;
    bool ok = true;
    // One more than the largest whole part, 922337203685477. The result is a plain zero, which "0"
    // would give as well, so a caller must read the flag to tell them apart.
    EXPECT_EQ(curFormarCurrency("", "922337203685478", "25", &ok), Currency());
    EXPECT_FALSE(ok);
    EXPECT_EQ(curFormarCurrency("", "999999999999999", "", &ok), Currency());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(rec->messages.empty());
    // With no flag passed, the fault is shown in a box, and that box has an empty title.
    EXPECT_EQ(curFormarCurrency("-", "99999999999999999999", "5"), Currency());
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, "Importe demasiado grande");
    EXPECT_EQ(rec->messages[0].title, "");
}

// Each division of the fraction went back to Currency on the exact binary
// value of the double, so a decimal half never went to even: "00005" gave 0,0001.
TEST(FormCurrency, FractionHalvesGoToTheEvenNeighbour) {
    // 0,00005 lies halfway between 0,0000 and 0,0001 and goes to the even 0; 0,00015 and 0,00025
    // both go to 0,0002. This differs from curRedondear, which takes halves away from zero.
    EXPECT_EQ(curFormarCurrency("", "0", "00005"), Currency());
    EXPECT_EQ(curFormarCurrency("", "0", "00015"), cur("0,0002"));
    EXPECT_EQ(curFormarCurrency("", "0", "00025"), cur("0,0002"));
}

// The whole part fits by itself; adding 0,9 passes the limit of ,5807. Unlike a whole part that is
// too large, this failure shows a box even when the caller passes a flag.
TEST(FormCurrency, ASumBeyondTheRangeFailsWithItsBox) {
    ui::ScopedRecordingUi rec;
    bool ok = true;
    EXPECT_EQ(curFormarCurrency("", "922337203685477", "9", &ok), Currency());
    EXPECT_FALSE(ok);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "Formar Currency");
}

// A text without a point gives an empty result, not the text itself, so whole numbers need their
// decimals before they come here.
TEST(RemoveDecimalPoint, RemovesTheFirstPointOrGivesEmpty) {
    struct Case {
        const char *in, *out;
    } cases[] = {{"1234.56", "123456"}, {"1.2.3", "12.3"}, {"1234", ""}, {"", ""}, {".5", "5"}};
    for (const auto& c : cases) EXPECT_EQ(strQuitarPuntoDecimal(c.in), c.out) << c.in;
}

// Reading stops at the first character that cannot belong to a number, and inner blanks are
// skipped: "12AB" gives 12 and "1 000" gives 1000. The decimal mark is the point, and a half goes
// to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
TEST(LeadingWholeNumber, RoundsHalvesToEven) {
    struct Case {
        const char* in;
        int32_t out;
    } cases[] = {
        {"00042", 42},   {"12AB", 12}, {"", 0},    {"2.5", 2},    {"3.5", 4},
        {"1 000", 1000}, {"-7", -7},   {"abc", 0}, {" -2.5", -2}, {"2147483647", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(lngPanMem_Long(c.in), c.out) << c.in;
}

// One above the largest value in the table before. "abc" gives 0 too, without being a range fault,
// so the box is what marks this one.
TEST(LeadingWholeNumber, OutsideThirtyTwoBitsGivesZeroAfterItsBox) {
    ui::ScopedRecordingUi rec;
    EXPECT_EQ(lngPanMem_Long("2147483648"), 0);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "PAN->MEM (long)");
}
