/*
 * Runs tables of texts through the value conversions and the path shortening, and compares each
 * result with the one written beside it. Expected amounts are written with a decimal comma and
 * parsed by one helper, whatever form the input has. The faster readings of padded fields and of
 * cents are also held to the general ones, so the two must change together. Bad decimals are
 * reported in a message box, which a recording UI must be in place to catch, while bad arguments
 * to the shortening throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/ConversionTextos.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/variant.h"

using namespace orv;

namespace {
// A text that does not parse fails the running test but does not stop it.
Currency cur(const char* text) {
    Currency c;
    EXPECT_TRUE(regional::parseCurrency(text, c)) << text;
    return c;
}
}  // namespace

TEST(TextValues, CommaTextsToCurrencyRoundHalfAwayFromZero) {
    ui::ScopedRecordingUi ui;
    struct Case {
        std::string texto;
        int32_t n;
        const char* valor;
    } cases[] = {
        {"  ", 2, "0"}, {"12,345", 2, "12,35"}, {"-12,345", 2, "-12,35"}, {"1.234,5", 2, "1234,5"},
        {"+7", 0, "7"}, {"2,5", 0, "3"},        {"1,23456", 4, "1,2345"}, {" 0,004 ", 2, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curPanMem_Currency(c.texto, c.n), cur(c.valor)) << c.texto << " " << c.n;
    EXPECT_TRUE(ui->messages.empty());
}

// 40000 does not fit in a signed 16-bit integer, whose top is 32767. The caller still gets the
// amount, and the error shows as a box.
TEST(TextValues, DecimalsOutside16BitsLeaveTheValueUnrounded) {
    ui::ScopedRecordingUi ui;
    EXPECT_EQ(curPanMem_Currency("12,345", 40000), cur("12,345"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "PAN->MEM (currency)");
}

TEST(TextValues, DataFileFieldsByMemoryType) {
    struct Amount {
        std::string texto;
        const char* valor;
    } amounts[] = {
        {"000000012345", "12345"}, {"12.5", "12,5"},    {"", "0"},
        {"-0000100", "-100"},      {"12.345", "12,35"}, {" 1.2.3 ", "1,23"},
    };
    // Here the point is the decimal sign and a second one ends the number: " 1.2.3 " gives 1,23.
    // Halves go away from zero at two decimals, so 12.345 gives 12,35.
    for (const auto& a : amounts) EXPECT_EQ(curBasMem_Currency(a.texto), cur(a.valor)) << a.texto;

    struct Long {
        std::string texto;
        int32_t valor;
    } longs[] = {{"00042", 42}, {"12AB", 12},    {"", 0},    {"2.5", 2},
                 {"3.5", 4},    {"1 000", 1000}, {"-7", -7}, {"AB12", 0}};
    // Halves go to the even number, unlike the amounts: 2.5 gives 2 and 3.5 gives 4. Blanks
    // between digits are skipped, and reading stops at the first letter.
    for (const auto& l : longs) EXPECT_EQ(lngBasMem_Long(l.texto), l.valor) << l.texto;

    // One letter, S or X in either case, means true once the blanks around it are cut; "SI" is
    // false.
    for (const char* t : {"s", "S", " X ", "x"}) EXPECT_TRUE(booBasMem_Boolean(t)) << t;
    for (const char* t : {"N", "SI", "", " ", "XX"}) EXPECT_FALSE(booBasMem_Boolean(t)) << t;

    EXPECT_EQ(strBasMem_String("  ACME  SA "), "ACME  SA");
}

// The quick trimming of padded fields must cut exactly the blanks that
// text::trim cuts, whatever their number against its eight at a time.
TEST(TextValues, PaddedFieldsTrimmedAsText) {
    std::vector<std::string> textos = {"", "A", "\tA\t", " A B "};
    // The counts lie on and beside multiples of eight, where a step of eight could cut one blank
    // too many or too few. The empty text gives fields of blanks alone, and the final "Z" puts the
    // blanks inside the text, where they must stay.
    for (std::size_t blancos : {1, 7, 8, 9, 15, 16, 17, 40}) {
        const std::string b(blancos, ' ');
        for (const std::string& t : {std::string(), std::string("ACME  SA"), std::string("X"),
                                     std::string("1234567 8")})
            textos.insert(textos.end(), {t + b, b + t, b + t + b, t + b + "Z"});
    }
    for (const std::string& t : textos) {
        EXPECT_EQ(vistaBasMem_String(t), text::trimView(t)) << "[" << t << "]";
        EXPECT_EQ(strBasMem_String(t), text::trim(t)) << "[" << t << "]";
    }
}

// The amount read straight from a field's bytes must be what the general
// reading divided by 100 gives, and every other text must be left to it.
TEST(TextValues, AmountInCentsReadFromTheBytesAsTheGeneralReading) {
    ui::ScopedRecordingUi ui;
    for (const char* t : {"000000000012345", "  -00012 ", "+5", "-0", "99999999999999",
                          "-99999999999999", "000000000000000123", "7", "000000000000000"}) {
        // No text here yields raw -1, so the value shows whether the function wrote its result;
        // after a refusal it must still be there.
        Currency c = Currency::fromRaw(-1);
        ASSERT_TRUE(booBasMem_Centimos(t, c)) << t;
        EXPECT_EQ(c, curBasMem_Currency(t) / Currency::fromInt(100)) << t;
    }
    // Fourteen digits are the limit, leading zeros not counted: 99999999999999 is read above,
    // 100000000000000 is refused.
    for (const char* t : {"", "   ", "-", "+ 5", "12.5", "12,5", "1 2", "12A", "100000000000000",
                          "--5", "5-"}) {
        Currency c = Currency::fromRaw(-1);
        EXPECT_FALSE(booBasMem_Centimos(t, c)) << t;
        EXPECT_EQ(c, Currency::fromRaw(-1)) << t;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST(ShortenedPath, FollowsTheShorteningRules) {
    struct Case {
        std::string ruta;
        int32_t n;
        std::string corta;
    } cases[] = {
        // a path with a head before its first "/"
        {"C:/dir/file.txt", 20, "C:/dir/file.txt"},
        {"C:/dir/file.txt", 15, "C:/.../file.txt"},  // exactly n long is still shortened
        {"C:/dir/file.txt", 14, "C:/...file.txt"},
        {"C:/dir/file.txt", 12, "file.txt"},
        // an absolute path: empty head
        {"/home/ana/file.txt", 19, "/home/ana/file.txt"},
        {"/home/ana/file.txt", 16, "/...ana/file.txt"},
        {"/home/ana/file.txt", 12, "/...file.txt"},
        {"/home/ana/file.txt", 11, "file.txt"},
        {"file.txt", 8, "file.txt"},
        {"/srv/orvalde/declaraciones/2003/presentacion.347", 30, "/...ones/2003/presentacion.347"},
    };
    // The result is the head up to the first "/", three dots and as much of the end as fits. With
    // 16 for "/home/ana/file.txt", "/..." takes 4 and leaves 12 for "ana/file.txt". When the whole
    // name does not fit after the dots, it stands alone.
    for (const auto& c : cases) {
        std::string r = strAbreviarRuta(c.ruta, c.n);
        EXPECT_EQ(r, c.corta) << c.ruta << " " << c.n;
        EXPECT_LE(r.size(), static_cast<std::size_t>(c.n)) << c.ruta << " " << c.n;
    }
}

// The dots take three places, so a room of 5 leaves two characters, "xt". A room of 3 drops the
// dots and gives "txt".
TEST(ShortenedPath, NameLongerThanTheRoomKeepsItsEndReadable) {
    // never a run of filler characters: the end of the name, extension included
    EXPECT_EQ(strAbreviarRuta("C:/dir/file.txt", 5), "...xt");
    EXPECT_EQ(strAbreviarRuta("/home/ana/presentacion.347", 10), "...ion.347");
    EXPECT_EQ(strAbreviarRuta("/home/ana/file.txt", 3), "txt");
    EXPECT_EQ(strAbreviarRuta("/home/ana/file.txt", 0), "");
}

// A length of 0 is valid and gives an empty text, but a negative one throws, as does one beyond 16
// bits.
TEST(ShortenedPath, EmptyPathAndBadLengthsGoToTheCaller) {
    EXPECT_THROW(strAbreviarRuta("", 10), RuntimeError);
    EXPECT_THROW(strAbreviarRuta("/a/b.txt", 40000), RuntimeError);
    EXPECT_THROW(strAbreviarRuta("/a/b.txt", -1), RuntimeError);
}
