#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <stdexcept>

#include "run/clsReferencia.h"

using namespace orv;

namespace {
clsReferencia::Momento moment(int y, int mo, int d, int h, int mi, int s) {
    return {y, mo, d, h, mi, s};
}

// A source that always draws the same value.
clsReferencia::Azar always(double r) {
    return [r] { return r; };
}

bool codedCharacter(char c) {
    return std::isupper(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c));
}
}  // namespace

TEST(Seal, RealClockAndGeneratorGiveTheFixedShape) {
    clsReferencia ref;
    for (int i = 0; i < 50; ++i) {
        std::string s = ref.strValor();
        ASSERT_EQ(s.size(), 13u) << s;
        EXPECT_EQ(s.substr(0, 4), "QKA ");
        for (char c : s.substr(4)) EXPECT_TRUE(codedCharacter(c)) << s;
    }
}

TEST(Seal, PartsStandInTheirOrder) {
    // Digits code n mod 10; these moments make each part's digit distinct.
    auto clock = [] { return moment(2006, 4, 23, 12, 45, 31); };
    clsReferencia digits(clock, always(0.9));
    // second, hour, day, month, minute, year, then three random characters
    EXPECT_EQ(digits.strValor().substr(0, 10), "QKA 123456");

    clsReferencia letters(clock, always(0.0));
    // letters code n mod 26: 31->F, 12->M, 23->X, 4->E, 45->T, 2006->E
    EXPECT_EQ(letters.strValor().substr(0, 10), "QKA FMXETE");
}

TEST(Seal, ClockWithoutValuesUsesTheFallbackMoment) {
    // 2000-12-01 12:34:10 -> second 0, hour 2, day 1, month 2, minute 4, year 0
    clsReferencia empty([] { return clsReferencia::Momento{}; }, always(0.9));
    EXPECT_EQ(empty.strValor().substr(0, 10), "QKA 021240");

    clsReferencia failing([]() -> clsReferencia::Momento { throw std::runtime_error("clock"); },
                          always(0.9));
    EXPECT_EQ(failing.strValor().substr(0, 10), "QKA 021240");
}

TEST(Seal, ClockIsReadAfreshForEveryPart) {
    // Each read advances one second; the seal codes the year from the first
    // read and the second from the sixth.
    int reads = 0;
    clsReferencia ref(
        [&reads] {
            ++reads;
            return moment(2000 + reads, 1, 1, 1, 1, reads);
        },
        always(0.9));
    std::string s = ref.strValor();
    EXPECT_EQ(reads, 6);
    EXPECT_EQ(s[4], '6');  // second of the sixth read
    EXPECT_EQ(s[9], '1');  // year of the first read: 2001
}

TEST(Seal, LengthAndPrefixSettings) {
    auto clock = [] { return moment(2004, 3, 15, 10, 20, 30); };
    struct Case {
        std::string prefijo;
        int16_t longitud;
        std::string begins;
        std::size_t size;
    } cases[] = {
        {"AB", 13, "AB  ", 13},   {"ABCDEF", 13, "ABCD", 13}, {"", 13, "QKA ", 13},
        {"QKA ", 10, "QKA ", 13}, {"QKA ", 20, "QKA ", 20},   {"QKA ", 11, "QKA ", 11},
    };
    for (const auto& c : cases) {
        clsReferencia ref(clock, always(0.3));
        ref.strPrefijo(c.prefijo);
        ref.intLongitud(c.longitud);
        std::string s = ref.strValor();
        EXPECT_EQ(s.size(), c.size) << c.prefijo << " " << c.longitud;
        EXPECT_EQ(s.substr(0, 4), c.begins) << c.prefijo << " " << c.longitud;
        for (char ch : s.substr(4)) EXPECT_TRUE(codedCharacter(ch)) << s;
    }
}

TEST(Seal, EveryReadMakesANewSealWithinTheSameSecond) {
    // the clock stands still; the seeded generator makes the reads differ
    clsReferencia ref([] { return moment(2004, 3, 15, 10, 20, 30); });
    std::string first = ref.strValor();
    bool differs = false;
    for (int i = 0; i < 20 && !differs; ++i) differs = ref.strValor() != first;
    EXPECT_TRUE(differs);
}

TEST(Seal, StrayRandomValuesStayWithinTheCoding) {
    std::deque<double> draws = {1.0, -0.5, 7.0, 0.99999, 2.0};
    clsReferencia ref([] { return moment(2004, 3, 15, 10, 20, 30); },
                      [&draws] {
                          double r = draws.front();
                          draws.push_back(r);
                          draws.pop_front();
                          return r;
                      });
    std::string s = ref.strValor();
    ASSERT_EQ(s.size(), 13u);
    for (char c : s.substr(4)) EXPECT_TRUE(codedCharacter(c)) << s;
}
