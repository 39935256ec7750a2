/*
 * Checks clsValNumFijo, whose codes are seven digits and a control letter, optionally preceded by
 * "X". The first test covers single assignments with and without zero-filling, the second what
 * remains after the empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/clsValNumFijo.h"

using namespace orv;

TEST(ValNumFijo, CodesAreCheckedAgainstTheirControlLetter) {
    // The codes separate the faults: 1 too long, 2 too short, 5 a letter among the digits. A wrong
    // control letter keeps code 0 and only val turns false.
    struct Caso {
        const char* texto;
        bool autoFormato;
        const char* guardado;
        bool fmt, val;
        int error;
        // The letter worked out from the digits, so "9999999T" still expects "S".
        const char* letra;
        const char* tipo;
    };
    const Caso casos[] = {
        {"9999999S", false, "9999999S", true, true, 0, "S", ""},
        {" x1111111x ", false, "X1111111X", true, true, 0, "X", "X"},
        {"9999999T", false, "9999999T", true, false, 0, "S", ""},
        {"99999999S", false, "99999999S", false, false, 1, "", ""},
        {"999999S", false, "999999S", false, false, 2, "", ""},
        {"X999999S", false, "X999999S", false, false, 2, "", ""},
        {"99K9999S", false, "99K9999S", false, false, 5, "", ""},
        {"XK999999S", false, "XK999999S", false, false, 5, "", ""},
        {"X", false, "X", false, false, 2, "", ""},
        // zero-filling
        {"123N", true, "0000123N", true, true, 0, "N", ""},
        {"123", true, "0000123", false, false, 2, "", ""},
        {"123N", false, "123N", false, false, 2, "", ""},
        {"x123n", true, "X0000123N", true, true, 0, "N", "X"},
        // only codes of up to seven characters are filled
        {"X999999S", true, "X999999S", false, false, 2, "", ""},
        {"9999999S", true, "9999999S", true, true, 0, "S", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        clsValNumFijo v;
        // Filling happens during the assignment, so the setting must precede it.
        v.booAutoFormato(c.autoFormato);
        v.strValor(c.texto);
        EXPECT_EQ(v.strValor(), c.guardado);
        EXPECT_EQ(v.booFmtCorrecto(), c.fmt);
        EXPECT_EQ(v.booValCorrecto(), c.val);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetraControl(), c.letra);
        EXPECT_EQ(v.strTipo(), Variant(c.tipo));
    }
}

// The type still reads "X" with no code held, so it cannot be used to tell whether a code is
// present.
TEST(ValNumFijo, EmptyTextKeepsOnlyTheTypeOfThePreviousCode) {
    clsValNumFijo v;
    v.strValor("X1111111X");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), "");
    EXPECT_EQ(v.strTipo(), Variant("X"));
}
