/*
 * Checks Currency, the reading and writing of numbers in Spanish form, val() and the conversions
 * of Variant. Currency keeps a whole number of ten-thousandths, its raw value, so 1,5 is 15000 and
 * the tests compare raw values to see each digit. Regional text has a decimal comma and points
 * between thousands, whereas val() reads a decimal point. Failures are read through errorOf, which
 * gives the error number, or 0 when nothing failed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/error.h"
#include "platform/variant.h"
#include "test_support.h"

using namespace orv;

using orv::test::errorOf;

TEST(Currency, FromDoubleRoundsToNearest) {
    // 0.12345678 is 1234.5678 ten-thousandths, which goes up to 1235; -0.12344 is -1234.4, which
    // goes to -1234.
    EXPECT_EQ(Currency::fromDouble(0.12345678).raw(), 1235);
    EXPECT_EQ(Currency::fromDouble(-0.12344).raw(), -1234);
    EXPECT_EQ(Currency::fromDouble(1.5).raw(), 15000);
    EXPECT_EQ(Currency::fromDouble(-2.25).raw(), -22500);
}

TEST(Currency, RoundedAwayDecidedByFirstDroppedDigit) {
    struct Case {
        int64_t raw;
        int decimals;
        int64_t expected;
    } cases[] = {
        {12345, 2, 12300},    // 1,2345 -> 1,23
        {12350, 2, 12400},    // 1,235 -> 1,24
        {-12350, 2, -12400},  // away from zero on the magnitude
        {12349, 1, 12000},    // only the first dropped digit counts: 1,2349 -> 1,2
        {5000, 0, 10000},    {-5000, 0, -10000},
    };
    // The result stays in ten-thousandths. With 2 decimals, 12345 drops the digits 45; the first
    // is 4, so it becomes 12300, while 12350 drops 50 and goes up to 12400. With 0 decimals, 5000
    // (0,5) becomes 10000 (1).
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).roundedAway(c.decimals).raw(), c.expected) << c.raw;
}

TEST(Currency, OverflowIsAFailureNeverAWrap) {
    Currency max = Currency::fromRaw(INT64_MAX);
    EXPECT_EQ(errorOf([&] { (void)(max + Currency::fromRaw(1)); }), err::kOverflow);
    EXPECT_EQ(errorOf([&] { (void)(max * Currency::fromInt(2)); }), err::kOverflow);
    EXPECT_EQ(errorOf([&] { (void)Currency::fromDouble(1e20); }), err::kOverflow);
    // The smallest 64-bit number has no positive counterpart, so even a change of sign can
    // overflow.
    EXPECT_EQ(errorOf([&] { (void)(-Currency::fromRaw(INT64_MIN)); }), err::kOverflow);
    EXPECT_EQ(errorOf([&] { (void)(max / Currency()); }), err::kDivisionByZero);
}

TEST(Currency, ArithmeticAndText) {
    // The product of two raw values carries the scale twice: 15 * 5000 = 75000, divided by 10000
    // is 7.5, which rounds to 8.
    EXPECT_EQ((Currency::fromRaw(15) * Currency::fromRaw(5000)).raw(), 8);  // 0,00075 -> 0,0008
    // Division is the reverse: the dividend has to be scaled up once more, 100000 * 10000 / 40000
    // = 25000, or the decimals would be lost.
    EXPECT_EQ((Currency::fromInt(10) / Currency::fromInt(4)).raw(), 25000);
    EXPECT_EQ(Currency::fromRaw(12345000).toString(), "1234,5");
    EXPECT_EQ(Currency::fromRaw(-2500).toString(), "-0,25");
    EXPECT_EQ(Currency().toString(), "0");
}

TEST(Regional, SpanishNumberGrammar) {
    // Points after a digit are skipped as thousands separators wherever they stand, so "12.5" is
    // 125, but a text may not begin with one. A minus sign may also follow the number. `value` is
    // not compared where `numeric` is false.
    struct Case {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"1.234,5", true, 1234.5}, {"12.5", true, 125}, {" -3 ", true, -3}, {",5", true, 0.5},
        {"5-", true, -5},          {"1E3", true, 1000}, {"", false, 0},     {"abc", false, 0},
        {"1,2,3", false, 0},       {".5", false, 0},    {"12a", false, 0},  {"- ", false, 0},
    };
    for (const auto& c : cases) {
        double d = 0;
        EXPECT_EQ(regional::parse(c.text, d), c.numeric) << c.text;
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        }
    }
    EXPECT_EQ(regional::format(1234.5), "1234,5");
    EXPECT_EQ(regional::format(1e20), "1E+20");
    EXPECT_EQ(regional::format(-0.25), "-0,25");
}

TEST(Regional, CurrencyTextIsExact) {
    Currency c;
    // This is the largest raw value, 9223372036854775807. A double holds about 16 digits, so
    // reading the text through one would change the last ones.
    ASSERT_TRUE(regional::parseCurrency("922337203685477,5807", c));
    EXPECT_EQ(c.raw(), INT64_MAX);
    ASSERT_TRUE(regional::parseCurrency("0,00015", c));
    EXPECT_EQ(c.raw(), 2);  // half to even
    ASSERT_TRUE(regional::parseCurrency("0,00025", c));
    EXPECT_EQ(c.raw(), 2);
    // Overflows only once it is scaled: 9223372036854780000 is just above the largest raw value.
    // The next text is too long for 64 bits even before scaling.
    EXPECT_EQ(errorOf([&] { regional::parseCurrency("922337203685478", c); }), err::kOverflow);
    EXPECT_EQ(errorOf([&] { regional::parseCurrency("99999999999999999999999", c); }),
              err::kOverflow);
}

TEST(Val, LeadingNumberWithDecimalPoint) {
    // Reading stops at the first character that cannot go on with the number, and no number at all
    // gives 0. Blanks are skipped even between digits, and a comma ends the number, so "-4,5" is
    // -4.
    EXPECT_DOUBLE_EQ(val("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(val(" 1 2 3"), 123);
    EXPECT_DOUBLE_EQ(val("-4,5"), -4);
    EXPECT_DOUBLE_EQ(val("abc"), 0);
    EXPECT_DOUBLE_EQ(val("1e2x"), 100);
    EXPECT_DOUBLE_EQ(val("7."), 7);
}

TEST(Variant, ConversionsBetweenTypes) {
    EXPECT_EQ(Variant(12.5).toInt32(), 12);  // halves to even
    EXPECT_EQ(Variant(13.5).toInt32(), 14);
    EXPECT_EQ(Variant("7").toInt16(), 7);
    // The raw value 25000 is 2,5, again a half that goes to the even neighbour, 2.
    EXPECT_EQ(Variant(Currency::fromRaw(25000)).toInt32(), 2);
    // True is -1 as a number, not 1.
    EXPECT_EQ(Variant(true).toInt32(), -1);
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant(int32_t{5}).toString(), "5");
    EXPECT_EQ(Variant(2.5).toString(), "2,5");
    EXPECT_EQ(Variant("1.000,25").toCurrency().raw(), 10002500);
    EXPECT_TRUE(Variant("Verdadero").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_TRUE(Variant("3,5").isNumeric());
    EXPECT_FALSE(Variant("x").isNumeric());
}

TEST(Variant, BadConversionsFail) {
    EXPECT_EQ(errorOf([] { (void)Variant("abc").toDouble(); }), err::kTypeMismatch);
    // 40000 is above 32767 and 3e9 above 2147483647, the largest values of the two integer types.
    EXPECT_EQ(errorOf([] { (void)Variant(40000.0).toInt16(); }), err::kOverflow);
    EXPECT_EQ(errorOf([] { (void)Variant(3e9).toInt32(); }), err::kOverflow);
    // Null is not the same as an empty Variant, which converts to "".
    EXPECT_EQ(errorOf([] { (void)Variant::null().toString(); }), err::kInvalidNull);
    EXPECT_EQ(errorOf([] { (void)Variant("x").toObject(); }), err::kTypeMismatch);
}

// val() read its text's buffer after appending "0" to it: a text ending in
// "." whose append reallocated read as 0 (freed memory for longer texts).
TEST(Val, ATextEndingInAPointIsReadWhateverItsLength) {
    // These texts have 15 characters, which just fill the buffer inside a libstdc++ string; one
    // more character makes it allocate. The text of 200 digits below is on the heap from the
    // start.
    EXPECT_DOUBLE_EQ(val("22222220222067."), 22222220222067.0);
    EXPECT_DOUBLE_EQ(val("02000513321234."),
                     2000513321234.0);  // an account as the bank check reads it
    EXPECT_DOUBLE_EQ(val(std::string(200, '1') + "."), std::stod(std::string(200, '1')));
}

// A value below the range of a double reported overflow ("3E-502" from a
// data-file field); one above it with no exponent, or a negative one, gave 0.
TEST(Regional, OnlyValuesAboveTheRangeOfADoubleOverflow) {
    // 1 followed by 400 zeros, beyond the range of a double by its digits alone. Digits and
    // exponent have to be weighed together: with E-10 it is still 1e390 and overflows, with E-400
    // it is exactly 1. In "0,000" + huge, val() stops at the comma and gives 0, while parse reads
    // 0.0001.
    const std::string huge = "1" + std::string(400, '0');
    struct Case {
        std::string text;
        bool overflow;
    } cases[] = {
        {"3E-502", false},     {"1E-400", false}, {"0,000" + huge, false}, {huge, true},
        {huge + "E-10", true}, {"1E309", true},   {huge + "E-400", false},  // exactly 1
    };
    for (const auto& c : cases) {
        double d = -1;
        int e = errorOf([&] { d = val(c.text); });
        EXPECT_EQ(e, c.overflow ? err::kOverflow : 0) << "val " << c.text;
        if (!c.overflow) {
            EXPECT_LE(d, 1.0) << c.text;
        }
        std::string regional = c.text;
        for (char& ch : regional)
            if (ch == '.') ch = ',';
        e = errorOf([&] { regional::parse(regional, d); });
        EXPECT_EQ(e, c.overflow ? err::kOverflow : 0) << "parse " << regional;
    }
    EXPECT_DOUBLE_EQ(val(huge + "E-400"), 1.0);
    EXPECT_DOUBLE_EQ(val("3E-502"), 0.0);
}

// parseCurrency took the first non-zero dropped digit for the first dropped
// one: "0,000009" gave 0,0001 instead of 0.
TEST(Regional, TheFirstDroppedDigitOfACurrencyTextIsTheOneAfterTheFourthDecimal) {
    struct Case {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"0,000009", 0}, {"0,000006", 0}, {"6E-10", 0},       {"0,00005", 0},
        {"0,000051", 1}, {"0,00006", 1},  {"-0,000009", 0},   {"0,0000500001", 1},
        {"5E-5", 0},     {"15E-5", 2},    {"1,00009", 10001}, {"12345,000049", 123450000},
    };
    for (const auto& c : cases) {
        // Starts from a value that no case expects, so a result of 0 must have been written by the
        // parser.
        Currency v = Currency::fromRaw(-99);
        ASSERT_TRUE(regional::parseCurrency(c.text, v)) << c.text;
        EXPECT_EQ(v.raw(), c.raw) << c.text;
    }
}

// Currency from a double rounded the exact binary value, so no decimal half
// ever went to the even neighbour: 0.00025 gave 0,0003.
TEST(Currency, FromDoubleRoundsTheScaledDoubleHalvesToEven) {
    // Scaled by 10000 these are 1.5, 2.5, 0.5, -2.5 and 3.5, and each goes to its even neighbour:
    // 2, 2, 0, -2 and 4.
    EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2);
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);
    EXPECT_EQ(Currency::fromDouble(-0.00025).raw(), -2);
    EXPECT_EQ(Currency::fromDouble(0.00035).raw(), 4);
}
