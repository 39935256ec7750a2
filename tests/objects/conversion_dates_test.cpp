/*
 * Runs the date conversions over tables of texts, from free typing to the eight digits of a file.
 * strNormalizarFecha and strFormatoFecha refuse what is no calendar date by giving an empty text,
 * while DescomponerFecha just splits and leaves the calendar unchecked. None of these three may
 * show a box, so a caller has to look at the result.
 */
#include <gtest/gtest.h>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/ui.h"

using namespace orv;

// Years of two digits fall in 1951 to 2050: "50" gives 2050 and "51" gives 1951. A missing year
// counts as 0 and so gives 2000.
TEST(NormaliseDate, ReadsEveryFormAndRefusesWhatIsNoCalendarDate) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"31122003", "31-12-2003"},
        {"311203", "31-12-2003"},
        {"31/12/03", "31-12-2003"},
        {"31.12.2003", "31-12-2003"},
        {"1-2-1999", "01-02-1999"},
        {" 5/3/50 ", "05-03-2050"},
        {"1-1-51", "01-01-1951"},
        {"1-1-1950", "01-01-1950"},
        {"5-3-0", "05-03-2000"},
        {"5-3-00", "05-03-2000"},
        {"5-3", "05-03-2000"},
        {"29-02-2004", "29-02-2004"},
        {"29-02-2000", "29-02-2000"},
        {"29-02-1900", ""},
        {"29-02-2003", ""},
        {"31-04-2003", ""},
        {"32-01-2003", ""},
        {"00-01-2003", ""},
        {"12345678", ""},
        {"3112203", ""},
        {"", ""},
        {"   ", ""},
        {"31-12-2003-5", ""},
        {"1-13-2003", ""},
        {"31 dic 2003", ""},
        {"99999999999-1-1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strNormalizarFecha(c.in), c.out) << "'" << c.in << "'";
}

TEST(NormaliseDate, ShowsNoBox) {
    ui::ScopedRecordingUi rec;
    strNormalizarFecha("99999999999-1-1");
    strFormatoFecha("x");
    // This day does not fit in 32 bits, which takes the split through its failure path.
    int32_t d, m, y;
    DescomponerFecha("99999999999", d, m, y);
    EXPECT_TRUE(rec->messages.empty());
}

// What follows a second separator joins the year, so "2003-5" gives 20035; letters are skipped,
// and a missing month stays 0.
TEST(SplitDate, PartsSeparatorsAndYearWindow) {
    struct Case {
        const char* in;
        int32_t d, m, y;
    } cases[] = {
        {"31-12-2003-5", 31, 12, 20035}, {"311203", 31, 12, 2003},
        {"31122003", 31, 12, 2003},      {"7", 7, 0, 2000},
        {"1/2/99", 1, 2, 1999},          {"a1b-2c-3", 1, 2, 2003},
        {"99999999999-1-1", 0, 0, 0},  // a part beyond 32 bits: all parts 0
    };
    for (const auto& c : cases) {
        // Starting at -1 proves that all three parts are written, even when the split fails and
        // gives zeros.
        int32_t d = -1, m = -1, y = -1;
        DescomponerFecha(c.in, d, m, y);
        EXPECT_EQ(d, c.d) << c.in;
        EXPECT_EQ(m, c.m) << c.in;
        EXPECT_EQ(y, c.y) << c.in;
    }
}

TEST(FileDate, ReordersEightCharacters) {
    EXPECT_EQ(strFechaAAAAMMDD("31122003"), "20031231");
    EXPECT_EQ(strFechaAAAAMMDD("  31122003 "), "20031231");
    EXPECT_EQ(strFechaAAAAMMDD("3112203"), "");
    EXPECT_EQ(strFechaAAAAMMDD(""), "");
}

// Both separators are required here: "31122003" is refused, though strNormalizarFecha reads it.
TEST(FormatDate, DayMonthYearWithSeparators) {
    EXPECT_EQ(strFormatoFecha("31/12/2003"), "31-12-2003");
    EXPECT_EQ(strFormatoFecha("1.2.03"), "01-02-2003");
    EXPECT_EQ(strFormatoFecha("30/02/2003"), "");
    EXPECT_EQ(strFormatoFecha("31122003"), "");
    EXPECT_EQ(strFormatoFecha("31/12"), "");
}
