/*
 * Checks typed reads over a keyed collection: conversion, access by key or position, and the
 * difference between a missing, an empty and a null entry. The recorded message boxes are part of
 * the result, since some reads must fail silently and others must show a box.
 */
#include <gtest/gtest.h>

#include "common/clsColPropiedades.h"
#include "platform/ui.h"

namespace orv {
namespace {

// The collection is filled before it is handed over, with one entry for each kind of value the
// tests tell apart.
class ColPropiedades : public ::testing::Test {
  protected:
    ui::ScopedRecordingUi ui;
    CollectionPtr col = newCollection();
    clsColPropiedades p;
    void SetUp() override {
        col->add(Variant(), "VACIO");
        col->add(Variant::null(), "NULO");
        col->add(12.5, "DOBLE");
        col->add("7", "TEXTO");
        col->add("doce", "PALABRA");
        col->add(Currency::fromRaw(123456), "IMPORTE");
        col->add(int32_t{100000}, "GRANDE");
        p.colPropiedades(col);
    }
};

TEST_F(ColPropiedades, TypedReads) {
    // 12.5 lies midway between 12 and 13 and goes to the even one.
    EXPECT_EQ(p.lngPropiedad("DOBLE"), 12);  // halves to even
    EXPECT_EQ(p.intPropiedad("texto"), 7);
    EXPECT_DOUBLE_EQ(p.dblPropiedad("DOBLE"), 12.5);
    // Text conversion follows the regional decimal comma.
    EXPECT_EQ(p.strPropiedad("DOBLE"), "12,5");
    EXPECT_EQ(p.curPropiedad("IMPORTE"), Currency::fromRaw(123456));
    // Positions count from 1, so 4 is the entry "TEXTO".
    EXPECT_EQ(p.strPropiedad(int32_t{4}), "7");  // by position
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ColPropiedades, EmptyNullAndMissing) {
    // Empty and null entries exist but have no value, and typed reads turn both into 0 or ""
    // without a box.
    for (const char* key : {"VACIO", "NULO"}) {
        EXPECT_TRUE(p.booExiste(key)) << key;
        EXPECT_FALSE(p.booTieneValor(key)) << key;
        EXPECT_EQ(p.lngPropiedad(key), 0) << key;
        EXPECT_EQ(p.strPropiedad(key), "") << key;
    }
    EXPECT_TRUE(p.Propiedad("NULO").isNull());
    EXPECT_FALSE(p.booExiste("FALTA"));
    EXPECT_EQ(p.dblPropiedad("FALTA"), 0.0);
    EXPECT_TRUE(ui->messages.empty());

    // The starting text shows whether the output argument was written: a False result must leave
    // it alone, while booExiste overwrites it even with a null.
    Variant v("sin tocar");
    EXPECT_FALSE(p.booTieneValor("VACIO", &v));
    EXPECT_EQ(v, Variant("sin tocar"));
    EXPECT_TRUE(p.booTieneValor("DOBLE", &v));
    EXPECT_EQ(v, Variant(12.5));
    EXPECT_TRUE(p.booExiste("NULO", &v));
    EXPECT_TRUE(v.isNull());
}

TEST_F(ColPropiedades, FailuresAreShownAndGiveEmptyResults) {
    EXPECT_TRUE(p.Propiedad("FALTA").isEmpty());
    EXPECT_EQ(p.lngPropiedad("PALABRA"), 0);  // not a number
    // 100000 exceeds the 16-bit maximum of 32767.
    EXPECT_EQ(p.intPropiedad("GRANDE"), 0);   // too large for 16 bits
    ASSERT_EQ(ui->messages.size(), 3u);
    for (const auto& m : ui->messages) EXPECT_EQ(m.title, "Tesmun");

    clsColPropiedades none;
    EXPECT_FALSE(none.booExiste("DOBLE"));
    EXPECT_FALSE(none.booTieneValor("DOBLE"));
    EXPECT_TRUE(none.Propiedad("DOBLE").isEmpty());
    // Without a collection the two tests answer False silently; only Propiedad adds a box, the
    // fourth.
    EXPECT_EQ(ui->messages.size(), 4u);
}

}  // namespace
}  // namespace orv
