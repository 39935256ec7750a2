/*
 * Checks Collection, an ordered list whose items are reached by position from 1 or by a key
 * compared without case. The first tests pin down single calls and their errors. The later ones
 * make the same changes along two ways and compare the ends: a collection against a plain vector,
 * or a collection written item by item against one written in a batch. In those tests both sides
 * must get each change in the same order, or the comparison means nothing.
 */
#include "platform/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    // A key with a letter outside ASCII: the lookups below by "AÑO" and "año" pass only if Ñ and ñ
    // count as one letter too.
    c.add("tres", "Año"_a);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.item(1).toString(), "uno");
    EXPECT_EQ(c.item("k1").toString(), "uno");
    EXPECT_EQ(c.item("AÑO"_a).toString(), "tres");
    // An item added without a key has the empty text as its key.
    EXPECT_EQ(c.keyAt(2), "");
    EXPECT_EQ(c.positionOf("año"_a), 3);
    // What the Variant holds decides the kind of lookup: text is a key, a number is a position.
    EXPECT_EQ(c.item(Variant("K1")).toString(), "uno");
    EXPECT_EQ(c.item(Variant(int32_t{2})).toString(), "dos");
}

TEST(Collection, BlanksInKeysCount) {
    Collection c;
    c.add(1, "A");
    c.add(2, " A");
    EXPECT_EQ(c.count(), 2);
    // Only case is set aside: " a" finds " A" with its blank, not "A".
    EXPECT_EQ(c.item(" a").toInt32(), 2);
}

TEST(Collection, PresentKeyFailsAndAddsNothing) {
    Collection c;
    c.add(1, "K");
    // add raises an error for a key in use and tryAdd returns false; after both, the first value
    // is still there.
    EXPECT_EQ(errorOf([&] { c.add(2, "k"); }), err::kKeyInUse);
    EXPECT_FALSE(c.tryAdd(3, "K"));
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.item("K").toInt32(), 1);
}

TEST(Collection, MissingPositionOrKeyFails) {
    Collection c;
    c.add(1, "K");
    // Positions run from 1 to count, so with one item both 0 and 2 are outside. Positions and keys
    // fail with the same error, while find answers a missing key with a null pointer.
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
    // The items behind the removed one move up: "b" from 2 to 1 and "c" from 3 to 2, and lookups
    // by key have to follow them.
    c.remove("a");
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.item(1).toString(), "b");
    EXPECT_EQ(c.item("C").toString(), "c");
    EXPECT_EQ(c.positionOf("C"), 2);
    // Takes out "b" by position, which leaves "c" alone at 1; "A" added again therefore lands at
    // 2, and the order read below is "c", "a2".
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
    // Added after `inner` was stored, so it is found through `outer` only if both hold the same
    // object and not a copy.
    inner->add(5, "X");
    EXPECT_EQ(outer.item("IN").as<Collection>()->item("X").toInt32(), 5);
    EXPECT_EQ(outer.item("IN").as<Collection>().get(), inner.get());
}

TEST(Collection, ReplaceAtEndIsRemoveAndAddInOneStep) {
    Collection c;
    c.add(1, "A");
    c.add(2, "B");
    c.add(3, "C");
    // A, B, C becomes B, C, a: the entry leaves position 1, the others move up and the new value
    // goes last. A key that is not there gives false and adds nothing.
    EXPECT_TRUE(c.replaceAtEnd("a", 10));
    EXPECT_EQ(c.keyAt(3), "a");  // under the key as given now
    EXPECT_EQ(c.item("A").toInt32(), 10);
    EXPECT_EQ(c.positionOf("B"), 1);
    EXPECT_FALSE(c.replaceAtEnd("X", 4));
    EXPECT_EQ(c.count(), 3);
    std::string order;
    for (const auto& [key, value] : c) order += key + value.toString();
    EXPECT_EQ(order, "B2C3a10");
}

// Small and large collections find keys by different means; both must keep
// keys, positions and order through every change, as a plain list does.
TEST(Collection, LargeAndSmallCollectionsBehaveAlike) {
    for (int size : {5, 16, 17, 300}) {
        Collection c;
        std::vector<std::pair<std::string, int>> model;
        // Compares every entry by position, by key in two spellings and by iteration. A failed
        // ASSERT returns from this lambda alone: it skips the loops, which rely on equal counts,
        // but the test goes on with its next change.
        auto check = [&](const char* after) {
            ASSERT_EQ(c.count(), static_cast<int32_t>(model.size())) << size << " " << after;
            int p = 1;
            for (const auto& [k, v] : model) {
                EXPECT_EQ(c.positionOf(text::lower(k)), p) << size << " " << after << " " << k;
                EXPECT_EQ(c.keyAt(p), k);
                EXPECT_EQ(c.item(p).toInt32(), v);
                EXPECT_EQ(c.item(k).toInt32(), v);
                ++p;
            }
            auto it = model.begin();
            for (const auto& e : c) {
                EXPECT_EQ(e.key, it->first);
                ++it;
            }
        };
        for (int i = 0; i < size; ++i) {
            model.push_back({"Clave" + std::to_string(i), i});
            c.add(i, model.back().first);
        }
        check("adding");
        EXPECT_FALSE(c.tryAdd(0, "CLAVE0"));
        // For size 5 the entries 0 and 3 move, which gives 1, 2, 4, 0, 3 with the values 1000 and
        // 1003 at the end. The key is now in lower case, and the model expects that new spelling
        // to be kept.
        for (int i = 0; i < size; i += 3) {  // writes move entries to the end
            std::string k = "clave" + std::to_string(i);
            auto at = std::find_if(model.begin(), model.end(),
                                   [&](const auto& e) { return text::equalsNoCase(e.first, k); });
            model.erase(at);
            model.push_back({k, i + 1000});
            ASSERT_TRUE(c.replaceAtEnd(k, i + 1000));
        }
        check("writing");
        // For size 5 this removes Clave1 alone and leaves 2, 4, 0, 3; the removal by position
        // after the loop then takes Clave2.
        for (int i = 1; i < size; i += 4) {
            std::string k = "CLAVE" + std::to_string(i);
            auto at = std::find_if(model.begin(), model.end(),
                                   [&](const auto& e) { return text::equalsNoCase(e.first, k); });
            model.erase(at);
            c.remove(k);
        }
        c.remove(1);
        model.erase(model.begin());
        check("removing");
        // For size 5 three entries are left, so Nueva0, Nueva2 and Nueva4 take the positions 4 to
        // 6.
        for (int i = 0; i < size; i += 2) {  // freed keys are free again
            std::string k = "Nueva" + std::to_string(i);
            model.push_back({k, -i});
            c.add(-i, k);
        }
        check("adding again");
        c.clear();
        model.clear();
        check("clearing");
        // A cleared collection must still take and find items.
        c.add(1, "x");
        EXPECT_EQ(c.item("X").toInt32(), 1);
    }
}

// Writes of one value under each key.
static std::vector<Collection::Write> writesOf(const std::vector<const Collection::Key*>& keys,
                                               const std::string& value) {
    std::vector<Collection::Write> writes(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A write holds a pointer to its key, so the keys must live until the writes have been
        // made.
        writes[i].key = keys[i];
        writes[i].item = Variant(value + std::to_string(i));
    }
    return writes;
}

// Two collections of the same `size` items "K0", "K1"... (value = position - 1).
static void fillBoth(Collection& one, Collection& all, int size) {
    for (int i = 0; i < size; ++i) {
        one.add(i, "K" + std::to_string(i));
        all.add(i, "K" + std::to_string(i));
    }
}

// Writes "w0", "w1"... under the keys: one after another into `one`, all at
// once into `all`; gives the result of the writes at once.
static bool writeBoth(Collection& one, Collection& all, const std::vector<Collection::Key>& keys) {
    std::vector<const Collection::Key*> pointers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The result is not looked at here; the callers see a write that failed when they compare
        // the two collections.
        one.replaceAtEnd(keys[i].text, "w" + std::to_string(i));
        pointers.push_back(&keys[i]);
    }
    auto writes = writesOf(pointers, "w");
    return all.replaceAtEnd(writes);
}

// Writes of the last items in their order leave the order as it is; any
// other writes of them move them. Both end as the writes one after another.
TEST(Collection, WritesOfTheLastItemsEndAsTheWritesOneAfterAnother) {
    // Each list names items of K0 to K5 in the order of writing. {3, 4, 5} and the full list
    // already stand at the end in that order; {5, 4, 3} and {4, 5, 3} are the last items in
    // another order; {3, 5} has a gap and must end as K0 K1 K2 K4 k3 k5; {4} is a single item that
    // is not the last.
    const std::vector<std::vector<int>> casos = {
        {3, 4, 5}, {0, 1, 2, 3, 4, 5}, {5, 4, 3}, {4, 5, 3}, {3, 5}, {5}, {4}};
    for (const auto& caso : casos) {
        Collection one, all;
        fillBoth(one, all, 6);
        std::vector<Collection::Key> keys;
        // Lower case, while the items were added as "K0" and so on: the comparison of keyAt also
        // shows whether the batch takes over the spelling of the write, as the single writes do.
        for (int k : caso) keys.emplace_back("k" + std::to_string(k));
        ASSERT_TRUE(writeBoth(one, all, keys));
        std::string esperado, dado;
        for (int p = 1; p <= 6; ++p) {
            esperado += one.keyAt(p) + "=" + one.item(p).toString() + " ";
            dado += all.keyAt(p) + "=" + all.item(p).toString() + " ";
            EXPECT_EQ(all.positionOf(one.keyAt(p)), p);
        }
        EXPECT_EQ(dado, esperado) << caso.size();
    }
    // The last item written twice changes nothing.
    Collection c;
    for (int i = 0; i < 3; ++i) c.add(i, "K" + std::to_string(i));
    Collection::Key k1("K1"), k2("K2");
    auto twice = writesOf({&k2, &k2}, "t");
    EXPECT_FALSE(c.replaceAtEnd(twice));
    // The write of K1 would be good by itself, but the repeated K2 makes the whole batch fail.
    auto again = writesOf({&k1, &k2, &k2}, "t");
    EXPECT_FALSE(c.replaceAtEnd(again));
    EXPECT_EQ(c.item("K2").toInt32(), 2);
    EXPECT_EQ(c.keyAt(3), "K2");
}

TEST(Collection, ManyWritesAtOnceEndAsTheWritesOneAfterAnother) {
    for (int size : {6, 40}) {
        Collection one, all;
        fillBoth(one, all, size);
        // Moves k3 to the end first, so the batch starts from a collection whose order is no
        // longer that of adding. For size 6 that is K0 K1 K2 K4 K5 k3, and the batch must end as
        // K2 K5 k1 K4 k0 k3.
        one.replaceAtEnd("k3", 300);
        all.replaceAtEnd("k3", 300);
        std::vector<Collection::Key> keys = {Collection::Key("k1"), Collection::Key("K4"),
                                             Collection::Key("k0"), Collection::Key("k3")};
        ASSERT_TRUE(writeBoth(one, all, keys));
        ASSERT_EQ(all.count(), one.count());
        for (int p = 1; p <= one.count(); ++p) {
            EXPECT_EQ(all.keyAt(p), one.keyAt(p)) << size << " " << p;
            EXPECT_EQ(all.item(p), one.item(p));
            EXPECT_EQ(all.positionOf(one.keyAt(p)), p);
        }
        // A missing or repeated key changes nothing.
        Collection::Key missing("X"), again("K5");
        // The good key comes before the missing one: K5 must still be 5 afterwards, so a batch may
        // not leave behind the writes that precede the bad one.
        auto bad = writesOf({&again, &missing}, "b");
        EXPECT_FALSE(all.replaceAtEnd(bad));
        auto twice = writesOf({&again, &again}, "t");
        EXPECT_FALSE(all.replaceAtEnd(twice));
        EXPECT_EQ(all.item("K5").toInt32(), 5);
        EXPECT_EQ(all.keyAt(all.count()), "k3");
    }
}
