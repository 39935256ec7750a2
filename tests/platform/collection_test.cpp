#include <gtest/gtest.h>

#include "platform/collection.h"
#include "platform/error.h"
#include "platform/text.h"
#include "test_support.h"

using namespace orv;
using namespace orv::literals;

using orv::test::errorOf;

TEST(Collection, PositionsFromOneAndKeysWithoutCase) {
    Collection c;
    c.add("uno", "K1");
    c.add("dos");
    c.add("tres", "Año"_a);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.item(1).toString(), "uno");
    EXPECT_EQ(c.item("k1").toString(), "uno");
    EXPECT_EQ(c.item("AÑO"_a).toString(), "tres");
    EXPECT_EQ(c.keyAt(2), "");
    EXPECT_EQ(c.positionOf("año"_a), 3);
    EXPECT_EQ(c.item(Variant("K1")).toString(), "uno");
    EXPECT_EQ(c.item(Variant(int32_t{2})).toString(), "dos");
}

TEST(Collection, BlanksInKeysCount) {
    Collection c;
    c.add(1, "A");
    c.add(2, " A");
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.item(" a").toInt32(), 2);
}

TEST(Collection, PresentKeyFailsAndAddsNothing) {
    Collection c;
    c.add(1, "K");
    EXPECT_EQ(errorOf([&] { c.add(2, "k"); }), err::kKeyInUse);
    EXPECT_FALSE(c.tryAdd(3, "K"));
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.item("K").toInt32(), 1);
}

TEST(Collection, MissingPositionOrKeyFails) {
    Collection c;
    c.add(1, "K");
    EXPECT_EQ(errorOf([&] { (void)c.item(0); }), err::kSubscript);
    EXPECT_EQ(errorOf([&] { (void)c.item(2); }), err::kSubscript);
    EXPECT_EQ(errorOf([&] { (void)c.item("X"); }), err::kSubscript);
    EXPECT_EQ(errorOf([&] { c.remove("X"); }), err::kSubscript);
    EXPECT_EQ(c.find("X"), nullptr);
}

TEST(Collection, RemoveClosesTheGapAndKeepsKeys) {
    Collection c;
    c.add("a", "A");
    c.add("b", "B");
    c.add("c", "C");
    c.remove("a");
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.item(1).toString(), "b");
    EXPECT_EQ(c.item("C").toString(), "c");
    EXPECT_EQ(c.positionOf("C"), 2);
    c.remove(1);
    EXPECT_EQ(c.item("c").toString(), "c");
    c.add("a2", "A");  // the removed key is free again
    EXPECT_EQ(c.positionOf("A"), 2);
    std::string order;
    for (const auto& e : c) order += e.value.toString();
    EXPECT_EQ(order, "ca2");
}

TEST(Collection, HoldsObjectsByReference) {
    auto inner = newCollection();
    Collection outer;
    outer.add(inner, "IN");
    inner->add(5, "X");
    EXPECT_EQ(outer.item("IN").as<Collection>()->item("X").toInt32(), 5);
    EXPECT_EQ(outer.item("IN").as<Collection>().get(), inner.get());
}
