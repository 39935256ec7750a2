#include <gtest/gtest.h>

#include <string>

#include "model/owned_list.h"

namespace orv {
namespace {

// Keys are code page 1252 texts ("\xf1" is the small n with tilde, "\xd1"
// its capital). The declaration finds its parties and operations of key B by this index:
// a key lost or confused when the index grows would merge two parties or
// lose a lease line's operation.
TEST(KeyIndex, KeysAreFoundWithoutRegardToCaseAcrossGrowthAndTheFirstPositionStays) {
    KeyIndex index;
    EXPECT_EQ(index.find("ANY"), 0);
    const std::string largo(40000, 'x');  // longer than a block of keys
    struct Caso {
        std::string clave, buscada;
        int32_t posicion;
    } casos[] = {
        {joinKey({"B12345674", "", "N", "Pe\xf1a y C\xeda"}),
         joinKey({"b12345674", "", "n", "PE\xd1A Y C\xcdA"}), 1},
        {"", "", 2},
        {largo, std::string(40000, 'X'), 3},
        {joinKey({"B12345674", "", "N", "PE\xd1A"}), joinKey({"B12345674", "", "N", "pe\xf1a"}), 4},
    };
    for (const Caso& c : casos) EXPECT_TRUE(index.tryAdd(c.clave, c.posicion)) << c.posicion;
    // Thousands more, so that the slots and the blocks of keys grow.
    for (int32_t i = 0; i < 5000; ++i)
        ASSERT_TRUE(index.tryAdd(joinKey({"P" + std::to_string(i), "NOMBRE"}), 100 + i));
    for (const Caso& c : casos) {
        EXPECT_EQ(index.find(c.buscada), c.posicion) << c.posicion;
        EXPECT_FALSE(index.tryAdd(c.buscada, 99)) << c.posicion;
        EXPECT_EQ(index.find(c.clave), c.posicion) << c.posicion;
    }
    for (int32_t i = 0; i < 5000; ++i)
        ASSERT_EQ(index.find(joinKey({"p" + std::to_string(i), "nombre"})), 100 + i);
    EXPECT_EQ(index.find(joinKey({"P5000", "NOMBRE"})), 0);
    EXPECT_EQ(index.find(joinKey({"B12345674", "N", "", "PE\xd1A"})),
              0);  // the parts in another order
    EXPECT_EQ(index.count(), 5004);
    index.clear();
    EXPECT_EQ(index.count(), 0);
    EXPECT_EQ(index.find(casos[0].clave), 0);
    EXPECT_TRUE(index.tryAdd(casos[0].clave, 7));
    EXPECT_EQ(index.find(casos[0].buscada), 7);
}

}  // namespace
}  // namespace orv
