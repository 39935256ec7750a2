/*
 * Tests the members of General that share names with the basic functions for their default
 * arguments and their answer on overflow, and adds the range and window checks.
 */
#include "common/General.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(General, OptionalArgumentsHaveTheirDefaults) {
    EXPECT_EQ(General::strAlinNumeroDer("7", 3), "007");
    EXPECT_EQ(General::strAlinNumeroIzq("-7", 3), "-70");
    EXPECT_EQ(General::strAlinCadenaIzq("ab", 4), "ab  ");
    EXPECT_EQ(General::strAlinCadenaDer("ab", 4), "  ab");
    EXPECT_EQ(General::strAlinCadenaCen("ab", 5), " ab  ");
    EXPECT_DOUBLE_EQ(General::dblRound(2.5).toDouble(), 3.0);
    // Without a count one replacement is made; -1 lifts that limit.
    EXPECT_EQ(General::strSustituirString("aAa", "a", "x"), "xAa");
    EXPECT_EQ(General::strSustituirString("aAa", "a", "x", false, -1), "xxx");
}

// The basic function throws on this same input, while this one answers with an empty text.
TEST(General, SustituirOverflowGivesEmptyText) {
    EXPECT_EQ(General::strSustituirString("a", "a", "aa", true, -1), "");
}

// Both ends belong to the range, and a reversed range such as 5..3 holds nothing, not even 4.
TEST(General, BooBetween) {
    struct Case {
        int16_t value, start, end;
        bool expected;
    };
    const Case cases[] = {
        {5, 5, 5, true},  {4, 5, 3, false}, {-3, -5, -1, true},
        {0, 1, 9, false}, {9, 1, 9, true},  {-32768, -32768, 32767, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(General::booBetween(c.value, c.start, c.end), c.expected)
            << c.value << " in " << c.start << ".." << c.end;
}

TEST(General, NoWindowOfAnotherProcessIsFound) {
    EXPECT_FALSE(General::booIsAppRunning(1));
    EXPECT_EQ(General::lngGetWinHandle(1), 0);
}

}  // namespace
}  // namespace orv
