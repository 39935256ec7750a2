/*
 * Checks the text helpers on literals whose results are known byte by byte. The _a suffix yields
 * code page 1252 bytes, while a plain literal with accents stands for UTF-8, so each expectation
 * depends on which side carries the suffix.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

using namespace orv;
using namespace orv::literals;

TEST(Literal, SpanishLiteralBecomesCp1252Bytes) {
    // 13 letters, a blank and 10 letters make 24 bytes only if ó takes one; in UTF-8 it would take
    // two.
    std::string s = "Inicializando Aplicación"_a;
    EXPECT_EQ(s.size(), 24u);
    EXPECT_EQ(static_cast<unsigned char>(s[22]), 0xF3);  // ó
    EXPECT_EQ("€Ñ"_a, std::string("\x80\xD1"));
}

TEST(Case, Cp1252LettersFoldBothWays) {
    EXPECT_EQ(text::upper("añoñ ÿœ"_a), "AÑOÑ ŸŒ"_a);
    EXPECT_EQ(text::lower("ÀÉÎ÷"_a), "àéî÷"_a);
    EXPECT_TRUE(text::equalsNoCase("Peña"_a, "PEÑA"_a));
    EXPECT_FALSE(text::equalsNoCase("Pena", "Peña"_a));
}

TEST(Trim, OnlyBlanksAreRemoved) {
    EXPECT_EQ(text::trim("  a b  "), "a b");
    EXPECT_EQ(text::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(text::trim("   "), "");
}

TEST(CodePages, OemRoundTripKeepsLengthAndLetters) {
    std::string ansi = "ÑANDÚ ñandú Çç áéíóú ü ºª ¿¡"_a;
    std::string oem = text::ansiToOem(ansi);
    ASSERT_EQ(oem.size(), ansi.size());
    EXPECT_EQ(static_cast<unsigned char>(oem[0]), 0xA5);  // Ñ in code page 850
    EXPECT_EQ(text::oemToAnsi(oem), ansi);
}

TEST(CodePages, CharactersWithoutCounterpartBecomeTheSubstitute) {
    // box drawing of code page 850, and the euro sign of code page 1252
    EXPECT_EQ(text::oemToAnsi("\xC9\xCD"), "??");
    EXPECT_EQ(text::ansiToOem("\x80"), "?");
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "a".
    EXPECT_EQ(text::oemToAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePages, Utf8AtTheEdges) {
    EXPECT_EQ(text::toUtf8("Año €"_a), "Año €");
    EXPECT_EQ(text::fromUtf8("Año €"), "Año €"_a);
    // One substitute per character, not per byte: six UTF-8 bytes give two marks.
    EXPECT_EQ(text::fromUtf8("日本"), "??");
    EXPECT_EQ(text::fromUtf8("a\xC3"), "a?");  // cut sequence
    EXPECT_EQ(text::toUtf8("\x81"), "?");      // undefined in code page 1252
}

TEST(Pieces, BasicStyleFindLeftRightMid) {
    // Positions count from 1 and 0 means not found: the search starts at the second "a", so the
    // "c" at 3 is passed over.
    EXPECT_EQ(text::find("abcabc", "c", 4), 6u);
    EXPECT_EQ(text::find("ABC", "b", 1, false), 2u);
    EXPECT_EQ(text::find("ABC", "b", 1, true), 0u);
    EXPECT_EQ(text::left("abc", 5), "abc");
    EXPECT_EQ(text::right("abc", 2), "bc");
    EXPECT_EQ(text::mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(text::mid("abc", 9), "");
}
