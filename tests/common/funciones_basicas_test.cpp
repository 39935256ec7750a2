/*
 * Checks the text, rounding, file, code page, collection and INI helpers, mostly through tables of
 * inputs and expected results that a loop feeds to the function under test. Several helpers answer
 * through an argument as well as their return value, so the tests often give that argument old
 * contents and then compare both results. The file tests work in temporary folders, and the INI
 * tests share a fixture that writes one parameter file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "common/basicas/FuncionesBasicas.h"
#include "common/basicas/WinApiGetWinHandle.h"
#include "platform/error.h"
#include "platform/text.h"
#include "scoped_env.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;
using Align = std::function<std::string(const std::string&, int16_t, const std::string&)>;

// Number alignment sets a leading sign aside and fills or cuts the digits in the width that is
// left: "-12" in 5 with "0" becomes "-" plus "0012". When a text is too long, right alignment
// keeps its end and left alignment its start. The negative widths tried here return the text
// unchanged.
TEST(FuncionesBasicas, AlignmentTable) {
    struct Case {
        const char* fn;
        Align f;
        std::string text;
        int16_t width;
        std::string fill, expected;
    };
    const Align numDer = strAlinNumeroDer, numIzq = strAlinNumeroIzq;
    const Align cadIzq = strAlinCadenaIzq, cadDer = strAlinCadenaDer, cadCen = strAlinCadenaCen;
    // Centring puts half the padding, rounded to the even number, on the right and the rest on the
    // left. "ab" in 5 has 3 places to fill, so 1.5 gives 2 on the right; in 7 it has 5, and 2.5
    // also gives 2.
    const Case cases[] = {
        {"NumeroDer", numDer, "-12", 5, "0", "-0012"},
        {"NumeroDer", numDer, "12345", 3, "0", "345"},
        {"NumeroDer", numDer, "+1234", 3, "0", "+34"},  // sign kept, field cut to width - 1
        {"NumeroDer", numDer, "7", 3, "#x", "##7"},     // only the first fill character
        {"NumeroDer", numDer, "ab", 4, "0", "00ab"},    // digits are not checked
        {"NumeroDer", numDer, "-5", 0, "0", "-5"},      // no room even for the sign
        {"NumeroDer", numDer, "5", 0, "0", ""},
        {"NumeroDer", numDer, "5", -1, "0", "5"},
        {"NumeroDer", numDer, "5", 3, "", "5"},      // padding without a fill
        {"NumeroDer", numDer, "123", 3, "", "123"},  // no padding needed: no fill needed
        {"NumeroIzq", numIzq, "+7", 4, "0", "+700"},
        {"NumeroIzq", numIzq, "-98765", 4, "0", "-987"},
        {"CadenaIzq", cadIzq, "ab", 4, " ", "ab  "},
        {"CadenaIzq", cadIzq, "abcdef", 3, " ", "abc"},
        {"CadenaIzq", cadIzq, "-1", 3, "0", "-10"},  // no sign handling
        {"CadenaDer", cadDer, "abcdef", 3, " ", "def"},
        {"CadenaDer", cadDer, "ab", 4, "*", "**ab"},
        {"CadenaDer", cadDer, "ab", -2, "*", "ab"},
        {"CadenaCen", cadCen, "ab", 3, "*", "*ab"},
        {"CadenaCen", cadCen, "ab", 5, "*", "*ab**"},
        {"CadenaCen", cadCen, "ab", 7, "*", "***ab**"},
        {"CadenaCen", cadCen, "ab", 9, "*", "***ab****"},
        {"CadenaCen", cadCen, "ab", 4, "*", "*ab*"},
        {"CadenaCen", cadCen, "abcdef", 3, "*", "abc"},
        {"CadenaCen", cadCen, "ab", 5, "", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.f(c.text, c.width, c.fill), c.expected)
            << c.fn << "(\"" << c.text << "\", " << c.width << ", \"" << c.fill << "\")";
}

TEST(FuncionesBasicas, DblRoundHalvesGoUpwards) {
    struct Case {
        double x;
        int16_t decimals;
        double expected;
    };
    // The results match floor(x * 10^decimals + 0.5), so a half moves towards plus infinity: -1.25
    // to one place is -12.5 + 0.5 = -12, hence -1.2. Negative decimals round left of the point:
    // 1250 with -2 is 12.5, then 13, hence 1300.
    const Case cases[] = {
        {2.25, 1, 2.3},   {-1.25, 1, -1.2}, {-2.5, 0, -2.0},      {2.5, 0, 3.0},
        {1250, -2, 1300}, {1249, -2, 1200}, {-1250, -2, -1200},   {0.125, 2, 0.13},
        {7, 2, 7},        {1.4999, 0, 1.0}, {123.456, 2, 123.46},
    };
    for (const auto& c : cases) {
        Variant r = dblRound(c.x, c.decimals);
        ASSERT_EQ(r.type(), VarType::Double) << c.x << " to " << c.decimals;
        EXPECT_DOUBLE_EQ(r.toDouble(), c.expected) << c.x << " to " << c.decimals;
    }
}

// 10^400 is beyond a double, while 1.9 * 10^308 passes the limit of about 1.797 * 10^308 in the
// product. The early return does not cover negative decimals: 1e300 is whole, yet with -400 it
// gives Empty.
TEST(FuncionesBasicas, DblRoundOverflowGivesEmpty) {
    EXPECT_TRUE(dblRound(1.5, 400).isEmpty());
    EXPECT_TRUE(dblRound(1e300, -400).isEmpty());
    EXPECT_TRUE(dblRound(1.9, 308).isEmpty());  // the scale fits, the product does not
    // a whole number is returned before any scaling
    EXPECT_DOUBLE_EQ(dblRound(1e300, 400).toDouble(), 1e300);
}

TEST(FuncionesBasicas, MaxAndMinGiveTheFirstOnATie) {
    EXPECT_EQ(dblMax(3, 2), 3);
    EXPECT_EQ(dblMax(2, 3), 3);
    EXPECT_EQ(dblMin(3, 2), 2);
    EXPECT_EQ(dblMin(2, 3), 2);
    // 0.0 and -0.0 compare equal but can be told apart by their sign
    EXPECT_TRUE(std::signbit(dblMax(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(dblMin(0.0, -0.0)));
}

// A separator at the end closes the last field and opens no new one, so "a,b," gives two fields
// and "," one empty field. The row with NULs passes an explicit length because a plain literal
// would end at the first NUL.
TEST(FuncionesBasicas, TrocearTable) {
    struct Case {
        std::string line, sep;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b,", ",", {"a", "b"}},
        {",a,,b", ",", {"", "a", "", "b"}},
        {"a", ",", {"a"}},
        {",", ",", {""}},
        {"uno<>dos<><>tres", "<>", {"uno", "dos", "", "tres"}},
        {"a.b", "", {"a.b"}},  // an empty separator does not split
        {std::string("k1\0k2\0", 6), std::string(1, '\0'), {"k1", "k2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out{"old"};
        EXPECT_EQ(intTrocear(c.line, c.sep, out), static_cast<int16_t>(c.fields.size())) << c.line;
        EXPECT_EQ(out, c.fields) << c.line;
    }
}

// A return of 0 leaves two different outputs: an empty line gives one empty field, while a line
// above 32767 characters leaves the vector untouched. The limit keeps the field count within
// int16_t.
TEST(FuncionesBasicas, TrocearEmptyAndOverlongLines) {
    std::vector<std::string> out{"x", "y"};
    EXPECT_EQ(intTrocear("", ",", out), 0);
    EXPECT_EQ(out, std::vector<std::string>{""});

    out = {"kept"};
    EXPECT_EQ(intTrocear(std::string(32768, 'a'), ",", out), 0);
    EXPECT_EQ(out, std::vector<std::string>{"kept"});

    // the longest line splits into the most fields
    EXPECT_EQ(intTrocear(std::string(32767, ','), ",", out), 32767);
    EXPECT_EQ(out.size(), 32767u);
}

// The count is input and output: it falls by one for each hit and by one more for a search that
// finds nothing. Starting at -1 there is no limit, and "a  b   c" ends at -5 after three hits and
// a miss. Inserted text is searched again, which is how three blanks shrink to one. An empty text,
// an empty search or a count of 0 changes neither text nor count.
TEST(FuncionesBasicas, SustituirTable) {
    struct Case {
        std::string text, searched, replacement;
        bool caseSensitive;
        int16_t count;
        std::string expected;
        int16_t countAfter;
    };
    const Case cases[] = {
        {"a  b   c", "  ", " ", true, -1, "a b c", -5},
        {"a  b   c", "  ", " ", true, 1, "a b   c", 0},
        {"ABC", "b", "x", false, 1, "AxC", 0},
        {"ABC", "b", "x", true, 1, "ABC", 0},
        {"ababab", "ab", "x", true, 2, "xxab", 0},
        {"ababab", "ab", "x", true, 5, "xxx", 1},  // three hits and one miss
        {"abc", "c", "", true, -1, "ab", -3},
        {"", "a", "b", true, 3, "", 3},
        {"abc", "", "x", true, 3, "abc", 3},
        {"abc", "a", "x", true, 0, "abc", 0},
        {"camión"_a, "ÓN"_a, "on", false, 1, "camion", 0},
    };
    for (const auto& c : cases) {
        int16_t count = c.count;
        EXPECT_EQ(strSustituirString(c.text, c.searched, c.replacement, c.caseSensitive, count),
                  c.expected)
            << c.text << " / " << c.searched << " / " << c.count;
        EXPECT_EQ(count, c.countAfter) << c.text << " / " << c.searched << " / " << c.count;
    }
}

// Each pass finds an "a" that was just inserted, so the search has no natural end. The count falls
// from -1 to -32768, the lowest int16_t, and the next decrement cannot be held.
TEST(FuncionesBasicas, SustituirEndsWithOverflowWhenItFindsItsOwnInsertion) {
    int16_t count = -1;
    try {
        strSustituirString("a", "a", "aa", true, count);
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::kOverflow);
    }
    EXPECT_EQ(count, -32768);
}

// strAddBS trims outer blanks and adds a slash when the end has none, so an empty path becomes the
// root. booExisteFile accepts folders too. strGetShortFileName gives Empty for a blank name and
// here returns a real one unchanged, leading blank included.
TEST(FuncionesBasicas, BlankTestsAndPaths) {
    EXPECT_TRUE(booStrVacio("   "));
    EXPECT_TRUE(booStrVacio(""));
    EXPECT_FALSE(booStrVacio(" x "));
    EXPECT_FALSE(booStrVacio("\t"));  // only blanks count

    // the letter case of a path is kept
    EXPECT_EQ(strAddBS(" /tmp/Datos "), "/tmp/Datos/");
    EXPECT_EQ(strAddBS("/tmp/"), "/tmp/");
    EXPECT_EQ(strAddBS(""), "/");

    test::TempDir dir;
    std::string file = dir.write("a.txt", "x");
    EXPECT_TRUE(booExisteFile(file));
    EXPECT_TRUE(booExisteFile(dir.path()));
    EXPECT_FALSE(booExisteFile(dir.file("missing")));
    EXPECT_FALSE(booExisteFile("   "));

    EXPECT_TRUE(strGetShortFileName("  ").isEmpty());
    Variant shortName = strGetShortFileName(" " + file);
    ASSERT_TRUE(shortName.isString());
    EXPECT_EQ(shortName.toString(), " " + file);
}

// strGetTempPath takes TMPDIR when that folder exists and falls back to /tmp/ when it does not;
// both answers end with a slash.
TEST(FuncionesBasicas, FoldersAndMachine) {
    test::TempDir dir;
    {
        test::ScopedEnv tmp("TMPDIR", dir.path());
        EXPECT_EQ(strGetTempPath(), dir.path() + "/");
    }
    {
        test::ScopedEnv tmp("TMPDIR", dir.file("missing"));
        EXPECT_EQ(strGetTempPath(), "/tmp/");
    }

    EXPECT_EQ(strGetWindowsDirectory(), "/");
    EXPECT_EQ(strGetSystemDirectory(), "/usr/lib");
    EXPECT_FALSE(strGetComputerName().empty());
    EXPECT_EQ(lngGetWinHandle(1), 0);
    EXPECT_EQ(lngGetProcesoVentana(1), 0);
}

TEST(FuncionesBasicas, CodePagesKeepTheLength) {
    const std::string oem = "\xA4\xA5\x82 A";  // ñ Ñ é in code page 850
    EXPECT_EQ(strOemToAnsi(oem), "ñÑé A"_a);
    EXPECT_EQ(strAnsiToOem("ñÑé A"_a), oem);
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(strOemToAnsi(all).size(), all.size());
    EXPECT_EQ(strAnsiToOem(all).size(), all.size());
}

// Both functions return the number of items removed, and 0 for a null pointer. lngClearColeccion
// keeps the caller's pointer, while lngBorrarColeccion also resets it; the second holder still
// points to the emptied collection.
TEST(FuncionesBasicas, ClearAndBorrarColeccion) {
    CollectionPtr none;
    EXPECT_EQ(lngClearColeccion(none), 0);
    EXPECT_EQ(lngBorrarColeccion(none), 0);

    CollectionPtr col = newCollection();
    col->add(1, "a");
    col->add("dos");
    col->add(3.0, "c");
    CollectionPtr other = col;
    EXPECT_EQ(lngClearColeccion(col), 3);
    ASSERT_TRUE(col);
    EXPECT_EQ(col->count(), 0);
    col->add(1, "a");  // the keys went with their items

    EXPECT_EQ(lngBorrarColeccion(col), 1);
    EXPECT_FALSE(col);
    EXPECT_EQ(other->count(), 0);  // emptied for every holder

    // a large keyed collection is emptied without delay
    CollectionPtr big = newCollection();
    for (int32_t i = 0; i < 200000; ++i) big->add(i, "K" + std::to_string(i));
    EXPECT_EQ(lngClearColeccion(big), 200000);
    EXPECT_EQ(big->count(), 0);
    big->add(1, "K0");
}

// dir must stay declared before ini: members are built in declaration order, and ini's initialiser
// writes into that folder. Two section names differ in letter case alone, on purpose.
class IniFiles : public ::testing::Test {
  protected:
    test::TempDir dir;
    std::string ini = dir.write("p.ini",
                                "; parameters\r\n"
                                "[Entrada]\r\n"
                                "F_DATOS = /datos/ent.txt \r\n"
                                "idioma=\"E\"\r\n"
                                ";COMENTADA=1\r\n"
                                "[Salida]\r\n"
                                "F_ERRORES=err.txt\r\n"
                                "[entrada]\r\n"
                                "TARDE=no\r\n");
};

// Names keep the letter case of the file. When nothing is found the count is 0 but the vector
// holds one empty string, so callers must go by the count, not by the vector's size.
TEST_F(IniFiles, SectionKeysInFileOrder) {
    std::vector<std::string> keys;
    EXPECT_EQ(INI_intLeerSeccion(ini, "ENTRADA", keys), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"F_DATOS", "idioma"}));

    EXPECT_EQ(INI_intLeerSeccion(ini, "Nada", keys), 0);
    EXPECT_EQ(keys, std::vector<std::string>{""});
    keys = {"x"};
    EXPECT_EQ(INI_intLeerSeccion(dir.file("missing.ini"), "Entrada", keys), 0);
    EXPECT_EQ(keys, std::vector<std::string>{""});
}

TEST_F(IniFiles, SectionListStopsAtItsBuffer) {
    // 500 names of 10 characters: 372 fit whole in the list (11 places
    // each, 4,092 in all) and two characters of the next one.
    std::string content = "[Muchas]\r\n";
    for (int i = 0; i < 500; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "CLAVE%05d", i);
        content += std::string(name) + "=1\r\n";
    }
    std::string big = dir.write("big.ini", content);
    std::vector<std::string> keys;
    // The cut name counts as a key, 372 + 1 = 373, so the last entry may be a name the file does
    // not contain.
    ASSERT_EQ(INI_intLeerSeccion(big, "Muchas", keys), 373);
    EXPECT_EQ(keys[0], "CLAVE00000");
    EXPECT_EQ(keys[371], "CLAVE00371");
    EXPECT_EQ(keys[372], "CL");
}

// Section and key match in either letter case, and the value loses outer blanks and quotes. A
// default loses its trailing blanks too, and it is also the answer when the file is missing.
TEST_F(IniFiles, ReadString) {
    struct Case {
        std::string section, key, defaultValue, expected;
    };
    const Case cases[] = {
        {"Entrada", "f_datos", "", "/datos/ent.txt"},
        {"entrada", "IDIOMA", "C", "E"},
        {"Entrada", "TARDE", "def", "def"},  // only the first section of a name counts
        {"Entrada", "COMENTADA", "def", "def"},
        {"Salida", "F_ERRORES", "", "err.txt"},
        {"Salida", "NADA", "por defecto  ", "por defecto"},
        {"Nada", "F_DATOS", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(INI_strLeerString(ini, c.section, c.key, c.defaultValue), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(INI_strLeerString(dir.file("missing.ini"), "Entrada", "F_DATOS", "d"), "d");
}

TEST_F(IniFiles, LongValuesAreCutTo254) {
    std::string longValue(300, 'v');
    std::string f = dir.write("long.ini", "[S]\r\nK=" + longValue + "\r\n");
    EXPECT_EQ(INI_strLeerString(f, "S", "K", ""), std::string(254, 'v'));
    EXPECT_EQ(INI_strLeerString(f, "S", "OTRA", longValue), std::string(254, 'v'));
}

// A write replaces the value of an existing key, matched without regard to case, or creates the
// file. It returns 1 when written and 0 when refused or when the folder does not exist.
TEST_F(IniFiles, WriteString) {
    EXPECT_EQ(INI_intEscribirString(ini, "salida", "f_errores", "nuevo.txt"), 1);
    EXPECT_EQ(INI_strLeerString(ini, "Salida", "F_ERRORES", ""), "nuevo.txt");
    EXPECT_EQ(INI_strLeerString(ini, "Entrada", "F_DATOS", ""), "/datos/ent.txt");

    std::string created = dir.file("new.ini");
    EXPECT_EQ(INI_intEscribirString(created, "Parametros", "QKA", "S"), 1);
    EXPECT_EQ(INI_strLeerString(created, "Parametros", "QKA", ""), "S");

    // a line break in the value could add keys of its own
    EXPECT_EQ(INI_intEscribirString(ini, "Salida", "F_ERRORES", "x\r\nQKA=S"), 0);
    EXPECT_EQ(INI_strLeerString(ini, "Salida", "QKA", "none"), "none");
    EXPECT_EQ(INI_intEscribirString(dir.file("no/such/folder.ini"), "S", "K", "v"), 0);
}

}  // namespace
}  // namespace orv
