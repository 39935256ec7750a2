/*
 * Checks a collection that keeps a key and an index number beside each item. Positions close up
 * after a removal but index numbers do not, so the tests read strClave, lngIndice and lngCount
 * together to pin down where they part.
 */
#include <gtest/gtest.h>

#include "common/clsColeccion.h"

namespace orv {
namespace {

struct Thing : Object {
    int n = 0;
};

// Three items cover the cases: a keyed text, a number without a key and a keyed object.
class Coleccion : public ::testing::Test {
  protected:
    clsColeccion c;
    std::shared_ptr<Thing> third = std::make_shared<Thing>();
    void SetUp() override {
        c.Add("uno", "K1");
        c.Add(int32_t{2});
        c.Add(third, "K2");
    }
};

TEST_F(Coleccion, KeysPositionsAndItems) {
    EXPECT_EQ(c.lngCount(), 3);
    EXPECT_EQ(c.strClave(1), "K1");
    EXPECT_EQ(c.strClave(2), "");
    EXPECT_EQ(c.strClave(3), "K2");
    EXPECT_EQ(c.strClave(0), "");
    EXPECT_EQ(c.strClave(4), "");
    EXPECT_EQ(c.lngIndice("K2"), 3);
    EXPECT_EQ(c.lngIndice("k2"), 3);
    EXPECT_EQ(c.lngIndice("K1"), 1);
    EXPECT_EQ(c.lngIndice("3"), 0);  // a key lookup, never a position
    // Compares pointers: the stored object must be the same instance, not a copy.
    EXPECT_EQ(c.Item("K2").as<Thing>(), third);
    EXPECT_EQ(c.Item(int32_t{3}).as<Thing>(), third);
    EXPECT_EQ(c.Item(int32_t{2}), Variant(int32_t{2}));
    EXPECT_EQ(c.Item("k1"), Variant("uno"));
    EXPECT_TRUE(c.Item(int32_t{0}).isEmpty());
    EXPECT_TRUE(c.Item("NADA").isEmpty());
}

TEST_F(Coleccion, KeyInUseOrBlankKey) {
    // Keys ignore case, so "k1" collides with "K1"; the add is dropped and the first item stays.
    c.Add("otro", "k1");
    EXPECT_EQ(c.lngCount(), 3);
    EXPECT_EQ(c.Item("K1"), Variant("uno"));

    c.Add("sin clave", "   ");
    EXPECT_EQ(c.lngCount(), 4);
    EXPECT_EQ(c.strClave(4), "");
    // A key of blanks counts as no key, so the item is reachable by position only.
    EXPECT_EQ(c.lngIndice("   "), 0);

    // the key is kept as passed, blanks included
    c.Add("espacios", " K3 ");
    EXPECT_EQ(c.strClave(5), " K3 ");
    EXPECT_EQ(c.lngIndice(" k3 "), 5);
    EXPECT_EQ(c.lngIndice("K3"), 0);
}

TEST_F(Coleccion, RemoveKeepsTheListsParallel) {
    c.Remove("K1");
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.strClave(1), "");
    EXPECT_EQ(c.strClave(2), "K2");
    // K2 now stands at position 2 but still reports 3, the number it got when added. The result of
    // lngIndice is therefore no valid position after a removal.
    EXPECT_EQ(c.lngIndice("K2"), 3);  // not renumbered
    EXPECT_EQ(c.lngIndice("K1"), 0);
    c.Add("de nuevo", "K1");  // the key is free again
    // Two items were left, so the new one gets 3.
    EXPECT_EQ(c.lngIndice("K1"), 3);

    // Removal by number goes by current position: 2 is K2, although its index number is 3. K1 then
    // moves up to position 2.
    c.Remove(int32_t{2});
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.lngIndice("K2"), 0);
    EXPECT_EQ(c.strClave(2), "K1");

    // Unknown keys and positions past the end remove nothing.
    c.Remove("NADA");
    c.Remove(int32_t{9});
    EXPECT_EQ(c.lngCount(), 2);
}

TEST_F(Coleccion, EnumerationAndClear) {
    std::vector<Variant> items = c.NewEnum();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], Variant("uno"));
    EXPECT_EQ(items[1], Variant(int32_t{2}));
    EXPECT_EQ(items[2].as<Thing>(), third);

    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    EXPECT_TRUE(c.NewEnum().empty());
    EXPECT_EQ(c.lngIndice("K1"), 0);
    // Clearing frees the keys and restarts the numbering at 1.
    c.Add("x", "K1");
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.lngIndice("K1"), 1);

    // A collection never added to answers like an emptied one.
    clsColeccion fresh;
    EXPECT_EQ(fresh.lngCount(), 0);
    EXPECT_TRUE(fresh.Item(int32_t{1}).isEmpty());
    EXPECT_EQ(fresh.strClave(1), "");
}

}  // namespace
}  // namespace orv
