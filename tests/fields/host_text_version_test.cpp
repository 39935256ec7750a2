/*
 * Checks the folding of single-byte text into the host's character set and the building of the
 * version label. Folding works in place and gives one character for one, so a line keeps its
 * length and its columns; the tests compare fixed samples, the whole range of 256 codes and random
 * lines against charHost. The label tests pass small parameter sources to strVersionPrograma and
 * compare the finished text.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "fields/TextoHost.h"
#include "fields/VersionPrograma.h"
#include "platform/text.h"
#include "services/clsGestorParametros.h"

using namespace orv;
using namespace orv::literals;

namespace {
// Works on a copy, so a case's input can still be printed after a failure. EXPECT is needed here
// because a fatal ASSERT cannot stand in a function that returns a value.
std::string folded(std::string s) {
    EXPECT_TRUE(booConvertir_Cadena_HOST(s));
    return s;
}
}  // namespace

TEST(HostText, FoldsTheSampleLines) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"año 2004, 'Ñandú' & cía."_a, "AÑO 2004,  ÑANDU  & CIA."_a},
        {"a\tb", "A B"},
        {"[x]", " X "},
        {"\"q\" ^`{|}~\x7F", " Q         "},
        {"C:\\dir_1/x-y+z=(%$#@!?)", "C:\\DIR_1/X-Y+Z=(%$#@!?)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(folded(c.in), c.out) << text::toUtf8(c.in);
}

TEST(HostText, HighCodesFollowTheHostTable) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"€"_a, "E"},
        {"¥ÐÑñ"_a, "ÑÑÑÑ"_a},
        {"ÀÁÂÃÄÅÆàáâãäåæ"_a, "AAAAAAAAAAAAAA"},
        {"ÈÉÊËèéêë"_a, "EEEEEEEE"},
        {"ÌÍÎÏìíîï"_a, "IIIIIIII"},
        {"ÒÓÔÕÖòóôõöð"_a, "OOOOOOOOOOO"},
        {"ÙÚÛÜùúûü"_a, "UUUUUUUU"},
        {"¢©Çç"_a, "CCCC"},
        {"£®×ÝýÿÞþß"_a, "LRXYYYPPB"},
        {"Øø÷"_a, "00/"},
        // neither letters nor listed: blanks
        {"°¿¡ºª«»µ¶·¤§"_a, "            "},
        {"ŠŒŽšœžŸ"_a, "       "},
        {"\x81\x8D\x8F\x90\x9D\xA0", "      "},
    };
    for (const auto& c : cases) EXPECT_EQ(folded(c.in), c.out) << text::toUtf8(c.in);
}

TEST(HostText, EveryCodeFoldsToAHostCharacterAndFoldingIsStable) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::string once = folded(all);
    ASSERT_EQ(once.size(), 256u);
    for (int c = 0; c < 256; ++c) {
        // Where char is signed, 0xD1 would be negative and never match, hence the cast.
        auto h = static_cast<unsigned char>(once[c]);
        // Allowed are 0xD1 (Ñ), codes 32 to 90 without the two quotes (34 and 39), the backslash
        // (92) and the underscore (95). Lower case and square brackets are therefore not host
        // characters.
        bool host = h == 0xD1 || (h >= 32 && h <= 90 && h != 34 && h != 39) || h == 92 || h == 95;
        EXPECT_TRUE(host) << "code " << c << " gave " << int(h);
        if (c >= 192) {
            EXPECT_NE(h, ' ') << "code " << c;
        }
    }
    // Text that was already folded can be folded again without harm.
    EXPECT_EQ(folded(once), once);
}

TEST(HostText, LongLineKeepsItsLength) {
    std::string line(250, 'a');
    line[10] = '\'';
    line[200] = static_cast<char>(0xF1);
    std::string f = folded(line);
    ASSERT_EQ(f.size(), 250u);
    EXPECT_EQ(f[10], ' ');
    EXPECT_EQ(f[200], static_cast<char>(0xD1));
}

// The folding skips runs of characters it leaves unchanged: every code in
// every place of a line still folds as the table says.
TEST(HostText, EachCharacterOfALineFoldsAsItsCodeDoes) {
    std::mt19937 azar(347);
    for (int n = 0; n < 2000; ++n) {
        std::string line(static_cast<std::size_t>(azar() % 40), 'A');
        // About two in three characters are drawn from '0' to 'Z' (48 + 0..42), the rest from the
        // full range, so runs of ordinary characters are broken at varying places. The fixed seed
        // repeats the same lines in each run.
        for (char& c : line)
            c = azar() % 3 ? static_cast<char>('0' + azar() % 43) : static_cast<char>(azar() % 256);
        std::string expected = line;
        for (char& c : expected) c = charHost(c);
        EXPECT_EQ(folded(line), expected) << n;
    }
}

TEST(HostText, OemFormFoldsTheCallersTextAndConverts) {
    // The argument has to be a variable: it is folded in place to "NIÑO", while the returned text
    // holds Ñ as 0xA5.
    std::string s = "niño"_a;
    std::string oem = strConvertir_Cadena_HOST_OEM(s);
    EXPECT_EQ(s, "NIÑO"_a);
    EXPECT_EQ(oem, "NI\xA5O");
    std::string empty;
    EXPECT_EQ(strConvertir_Cadena_HOST_OEM(empty), "");
}

namespace {
struct FakeParameters {
    bool qka = true;
    bool BooQka() const { return qka; }
};
}  // namespace

// The run's parameter manager is what the printed pages pass.
static_assert(requires(clsGestorParametros & g) { strVersionPrograma(g, std::string("2002")); });

TEST(VersionLabel, BuiltFromTheProjectVersionAndTheQkaFlag) {
    FakeParameters on{true}, off{false};
    EXPECT_EQ(strVersionPrograma(on, "2002"), "V1.1 1-2002");
    EXPECT_EQ(strVersionPrograma(off, "2002"), "V1.1 2-2002");
}

TEST(VersionLabel, RevisionAndSuffixParts) {
    // A revision of 0 is left out ("V1.1") and 3 is shown ("V1.1.3"). The flag gives 1 or 2. A
    // blank suffix also drops its dash, but any other suffix is kept untrimmed.
    struct Case {
        VersionNumeros numeros;
        bool qka;
        std::string sufijo, etiqueta;
    } cases[] = {
        {{1, 1, 0}, true, "", "V1.1 1"},
        {{1, 1, 0}, false, "   ", "V1.1 2"},
        {{1, 1, 0}, true, " 2002", "V1.1 1- 2002"},
        {{1, 1, 3}, true, "2002", "V1.1.3 1-2002"},
        {{2, 10, 0}, false, "X", "V2.10 2-X"},
    };
    for (const auto& c : cases) {
        FakeParameters p{c.qka};
        EXPECT_EQ(strVersionPrograma(p, c.sufijo, c.numeros), c.etiqueta) << c.etiqueta;
    }
}

TEST(VersionLabel, FailingFlagReadLeavesOnlyTheDigitOut) {
    // The exception stays inside the label function; the blank and the dash around the missing
    // digit remain.
    auto failing = []() -> bool { throw std::runtime_error("no parameters"); };
    EXPECT_EQ(strVersionPrograma(failing, "2002", {1, 1, 0}), "V1.1 -2002");
}
