// A presentation of more lines than a 16-bit counter holds.
#include <gtest/gtest.h>

#include <cstdio>

#include "fixture.h"
#include "platform/textfile.h"

namespace orv {
namespace {

using test::RunFixture;

TEST(Volumen, MoreThan32767PartiesLoadAndAreFoundAgain) {
    constexpr int32_t kPartes = 33000;
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1({{"TOT_DECDOS", std::to_string(kPartes)},
                                       {"TOT_IMP_OP_DEC", std::to_string(kPartes * 400000LL)}})));
    char nif[16];
    for (int32_t i = 1; i <= kPartes; ++i) {
        std::snprintf(nif, sizeof nif, "P%08d", i);
        ASSERT_TRUE(run.declarado(run.l2(nif, "B", "400000"))) << i;
    }
    clsDeclaracion& d = run.ultima();
    EXPECT_EQ(d.colDeclarados.count(), kPartes);
    EXPECT_EQ(d.colOperaciones.count(), kPartes);
    EXPECT_EQ(d.lngTotalDeclaradosCalculado, kPartes);
    EXPECT_EQ(d.lngNumNifDecdo, kPartes);
    EXPECT_EQ(d.colOperaciones.last().intNumeroOperacion, kPartes);
    // The last ones are found by their texts like the first ones.
    EXPECT_EQ(d.objDeclarado("P00033000", "", "PARTE P00033000"), &d.colDeclarados.last());
    EXPECT_EQ(d.objOperacion("11111111H", "P00033000", "", "PARTE P00033000"),
              &d.colOperaciones.last());
    EXPECT_EQ(d.colDeclarados.last().intNumOpB, 1);
    EXPECT_TRUE(d.booValidar(run.colErrores));
    EXPECT_EQ(textfile::readLines(d.strFicheroPDF).size(), kPartes + 1u);
    EXPECT_TRUE(run.colErrores->empty());
    EXPECT_TRUE(run.ui->messages.empty());
}

}  // namespace
}  // namespace orv
