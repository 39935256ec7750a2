// Lease lines and lease parties: attached to their key-B operation, their
// totals held against the declared amount of their party.
#include <gtest/gtest.h>

#include "fixture.h"

namespace orv {
namespace {

using test::RunFixture;

// The mark that makes a key-B line register its party in objValidacionArr. Without it the
// operation is still created, but there is no declared lease total to compare with.
const test::Campos kLocal = {{"ARR_LOCAL", "X"}};

TEST(Arrendamiento, LeaseLinesAttachToTheirOperationAndAddUp) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // Amounts in the lines are texts in cents: "100000" is 1000.00, which the two lease lines
    // reach as 600.00 + 400.00.
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "100000", kLocal)));
    std::string l3a = run.l3("22222222J", "60000"), l3b = run.l3("22222222J", "40000");
    ASSERT_TRUE(run.arrendamiento(l3a));
    ASSERT_TRUE(run.arrendamiento(l3b));
    clsDeclaracion& d = run.ultima();
    // Each lease line is counted and summed twice, in the declaration and in its operation, and
    // both places must agree.
    EXPECT_EQ(d.lngNumInmu, 2);
    EXPECT_EQ(d.curTotImpOpArr, Currency::fromInt(1000));
    clsOperacion& op = d.colOperaciones.first();
    EXPECT_EQ(op.lngNumInmu, 2);
    EXPECT_EQ(op.curTotImpOpArr, Currency::fromInt(1000));
    ASSERT_EQ(op.colArrendamientos.size(), 2u);
    // The raw fields of the line, untrimmed.
    EXPECT_EQ(op.colArrendamientos[0]
                  ->item("ARRENDAMIENTO")
                  .as<Collection>()
                  ->item("NOM_DECDO")
                  .toString(),
              "PARTE 22222222J                         ");
    // The group carries the numbers of its declaration and of its operation, both counted from 1.
    EXPECT_EQ(op.objGrupoArrend->intNumeroDeclaracion, 1);
    EXPECT_EQ(op.objGrupoArrend->intNumeroOperacion, 1);
    ASSERT_EQ(d.objValidacionArr->colDeclarados.count(), 1);
    clsDDOArr& parte = d.objValidacionArr->colDeclarados.first();
    EXPECT_EQ(parte.strNifDecdo, "22222222J");
    // Going by the cases here, booHayDeclarado tells whether lease lines arrived for the party,
    // not whether the party was declared.
    EXPECT_TRUE(parte.booHayDeclarado());
    EXPECT_TRUE(parte.booImporteIgual());
    EXPECT_TRUE(run.colErrores->empty());
    EXPECT_TRUE(run.ui->messages.empty());
}

TEST(Arrendamiento, DeclaredLinesOfOneLeasePartyAddUp) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "100000", kLocal)));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "50000", kLocal)));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "70000")));  // no lease mark
    // Only the marked lines count: 100000 + 50000 = 150000 cents. Had the unmarked 70000 been
    // added, the total would be 220000 and the comparison would fail.
    ASSERT_TRUE(run.arrendamiento(run.l3("22222222J", "150000")));
    auto& partes = run.ultima().objValidacionArr->colDeclarados;
    ASSERT_EQ(partes.count(), 1);
    EXPECT_TRUE(partes.first().booImporteIgual());
}

TEST(Arrendamiento, ALeasePartyWithoutLeaseLinesHasNone) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "0", kLocal)));
    clsDDOArr& parte = run.ultima().objValidacionArr->colDeclarados.first();
    EXPECT_FALSE(parte.booHayDeclarado());
    // With no lease lines the sum is 0, and so is the declared amount, so the totals agree. Equal
    // totals alone therefore do not show that lease lines exist, which is why the two questions
    // are separate.
    EXPECT_TRUE(parte.booImporteIgual());
}

// Lease lines that add up to 0 are still lease lines: their total is
// compared with the declared one instead of counting as none.
TEST(Arrendamiento, LeaseLinesOfZeroStillCount) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "100000", kLocal)));
    ASSERT_TRUE(run.arrendamiento(run.l3("22222222J", "0")));
    clsDDOArr& parte = run.ultima().objValidacionArr->colDeclarados.first();
    EXPECT_TRUE(parte.booHayDeclarado());
    // 0 was leased against 1000.00 declared. Presence has to come from the arrival of a line,
    // since a test for a sum other than 0 would take this party for one without leases.
    EXPECT_FALSE(parte.booImporteIgual());
}

TEST(Arrendamiento, ALeaseOfAPartyWithoutTheLeaseMarkIsAttachedWith202) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "100000")));
    // The false result reports the 202 entry and does not mean that the line was dropped: it is
    // still attached to the operation and counted in lngNumInmu.
    EXPECT_FALSE(run.arrendamiento(run.l3("22222222J", "100000")));
    EXPECT_EQ(run.codigos(), std::vector<std::string>{"202"});
    EXPECT_TRUE(run.ultima().objValidacionArr->colDeclarados.empty());
    EXPECT_EQ(run.ultima().lngNumInmu, 1);
    EXPECT_EQ(run.ultima().colOperaciones.first().colArrendamientos.size(), 1u);
}

TEST(Arrendamiento, ALeaseWithoutAKeyBOperationIsNotAttached) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // The lease mark is set but the key is A. The mark does not replace key B, so no operation is
    // found for the lease and the count stays at 0.
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100000", kLocal)));
    EXPECT_FALSE(run.arrendamiento(run.l3("22222222J", "100000")));
    EXPECT_EQ(run.codigos(), std::vector<std::string>{"202"});
    EXPECT_EQ(run.ultima().lngNumInmu, 0);
}

// The lease-party key joins its texts with a separator no text holds, so
// two parties never merge their totals.
TEST(Arrendamiento, PartiesWhoseTextsRunTogetherKeepTheirOwnTotals) {
    clsValidacionArr arr;
    // Joined without a separator, the four texts of all three parties would read 12345678ZANAB.
    // One shared key would then add 100, 200 and 300 into a single total.
    ASSERT_TRUE(arr.booAddDeclarado("12345678Z", "", "ANA", "B", Currency::fromInt(100)));
    ASSERT_TRUE(arr.booAddDeclarado("12345678", "Z", "ANA", "B", Currency::fromInt(200)));
    ASSERT_TRUE(arr.booAddDeclarado("12345678Z", "", "AN", "AB", Currency::fromInt(300)));
    EXPECT_EQ(arr.colDeclarados.count(), 3);
    // The lease of 200 must reach the second party alone, which the next two checks confirm: the
    // first has no lease lines and the second has equal totals.
    EXPECT_TRUE(arr.booAddArrendamiento("12345678", "Z", "ANA", "B", Currency::fromInt(200)));
    EXPECT_FALSE(arr.colDeclarados.item(1).booHayDeclarado());
    EXPECT_TRUE(arr.colDeclarados.item(2).booImporteIgual());
    // Keys compare without regard to case.
    EXPECT_TRUE(arr.booExisteDeclarado("12345678z", "", "ana", "b"));
    // A lease for a party that was not declared returns false; it does not create the party.
    EXPECT_FALSE(arr.booAddArrendamiento("99999999R", "", "ANA", "B", Currency::fromInt(1)));
}

}  // namespace
}  // namespace orv
