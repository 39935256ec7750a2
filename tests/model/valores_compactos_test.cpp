// A released declarant's values kept as one text and made again.
#include <gtest/gtest.h>

#include "model/ValoresCompactos.h"

namespace orv {
namespace {

// Every key, position, type and value of two collections of records.
void esperarIguales(const Collection& a, const Collection& b) {
    ASSERT_EQ(a.count(), b.count());
    for (int32_t i = 1; i <= a.count(); ++i) {
        const auto ra = a.item(i).as<Collection>(), rb = b.item(i).as<Collection>();
        ASSERT_TRUE(ra && rb) << i;
        ASSERT_EQ(ra->count(), rb->count()) << i;
        auto ea = ra->begin();
        for (const Collection::Entry& e : *rb) {
            EXPECT_EQ(e.key, ea->key);
            EXPECT_TRUE(e.value == ea->value) << e.key;
            ++ea;
        }
    }
    auto ea = a.begin();
    for (const Collection::Entry& e : b) EXPECT_EQ(e.key, (ea++)->key);
}

CollectionPtr registros() {
    auto valores = newCollection();
    auto d = newCollection();
    d->add(std::string("11111111H"), "NIF_DECTE");
    d->add(std::string(40, 'N') + "\xd1\r\n", "NOM");
    d->add(Currency::fromRaw(-123456789012), "TOT_IMP_OP_DEC");
    d->add(int32_t{-70000}, "TOT_DECDOS");
    d->add(int16_t{7}, "DIA");
    d->add(2.5, "TIPO");
    d->add(true, "MARCA");
    d->add(Variant(), "VACIO");
    d->add(Variant::null(), "NULO");
    d->add(std::string("sin clave"));
    d->remove("TIPO");  // positions moved
    d->add(std::string(), "Tipo");
    valores->add(d, "DECLARANTE");
    valores->add(newCollection(), "DECLARANTE_AUX");
    return valores;
}

TEST(ValoresCompactos, MadeAgainWithTheSameKeysPositionsTypesAndValues) {
    const CollectionPtr original = registros();
    ValoresCompactos v;
    v = registros();
    ASSERT_TRUE(v.Compactar());
    EXPECT_TRUE(v.booCompactado());
    // One value is read without making the collection again, the key's
    // letter case aside, past values of every type.
    for (bool compactado : {true, false}) {
        Variant valor;
        ASSERT_TRUE(v.booLeer("declarante", "tipo", valor)) << compactado;
        EXPECT_TRUE(valor == Variant(std::string())) << compactado;
        EXPECT_FALSE(v.booLeer("DECLARANTE", "OTRA", valor)) << compactado;
        EXPECT_FALSE(v.booLeer("DECLARANTE_OT", "NOM", valor)) << compactado;
        EXPECT_EQ(v.booCompactado(), compactado);
        if (compactado) v.get();
    }
    ASSERT_TRUE(v.Compactar());
    esperarIguales(*original, *v);
    EXPECT_FALSE(v.booCompactado());
    // A change made while in use is kept by the next compaction.
    v->item("DECLARANTE").as<Collection>()->item("NOM") = std::string("OTRO");
    ASSERT_TRUE(v.Compactar());
    EXPECT_EQ(v->item("DECLARANTE").as<Collection>()->item("NOM").toString(), "OTRO");
    EXPECT_EQ(v->item("DECLARANTE").as<Collection>()->item(4).toInt32(), -70000);
}

// Values that someone else holds, or that hold objects of their own, stay
// as they are: a copy would part from them.
TEST(ValoresCompactos, ValuesHeldElsewhereOrHoldingObjectsAreKeptAsTheyAre) {
    ValoresCompactos v;
    v = registros();
    {
        const CollectionPtr otro = v;
        EXPECT_FALSE(v.Compactar());
        const auto registro = v->item("DECLARANTE").as<Collection>();
        EXPECT_FALSE(v.Compactar());
    }
    v->item("DECLARANTE").as<Collection>()->add(newCollection(), "OBJETO");
    const Collection* antes = v.get();
    EXPECT_FALSE(v.Compactar());
    EXPECT_EQ(v.get(), antes);
    v->item("DECLARANTE").as<Collection>()->remove("OBJETO");
    EXPECT_TRUE(v.Compactar());
    v.reset();
    EXPECT_FALSE(v);
    EXPECT_FALSE(v.Compactar());
}

}  // namespace
}  // namespace orv
