/*
 * Tests a store of texts by language code: the first text of a code wins, codes match in either
 * letter case, texts are trimmed, and an unknown code gives an empty text.
 */
#include <gtest/gtest.h>

#include "common/clsTextoIdioma.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace orv::literals;

TEST(TextoIdioma, FirstTextOfACodeStays) {
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto("es"), "");
    t.Add("es", "  Año de ejercicio  "_a);
    t.Add("ES", "otro");
    t.Add("eu", "Ekitaldia");
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto("Es"), "Año de ejercicio"_a);
    EXPECT_EQ(t.strTexto("EU"), "Ekitaldia");
    EXPECT_EQ(t.strTexto("fr"), "");
}

TEST(TextoIdioma, CodeIsNotTrimmed) {
    clsTextoIdioma t;
    t.Add(" es", "uno");
    EXPECT_EQ(t.strTexto("es"), "");
    EXPECT_EQ(t.strTexto(" ES"), "uno");
    // An empty code is ignored, so the count stays at 1.
    t.Add("", "nada");
    EXPECT_EQ(t.intCount(), 1);
}

}  // namespace
}  // namespace orv
