// A presentation of more lines than a 16-bit counter holds.
#include <gtest/gtest.h>

#include <cstdio>

#include "fixture.h"
#include "platform/textfile.h"

namespace orv {
namespace {

using test::RunFixture;

TEST(Volumen, MoreThan32767PartiesLoadAndAreFoundAgain) {
#if defined(__SANITIZE_ADDRESS__)
    // The same steps run under the sanitizers in the smaller tests; 33,000
    // lines there take minutes.
    GTEST_SKIP() << "a load of this size is measured in the optimised build";
#endif
    constexpr int32_t kPartes = 33000;
    RunFixture run;
    ASSERT_TRUE(
        run.declarante(run.l1Valida({{"TOT_DECDOS", std::to_string(kPartes)},
                                     {"TOT_IMP_OP_DEC", std::to_string(kPartes * 400000LL)}})));
    ASSERT_TRUE(run.adicional(run.l8Valida()));
    // One line, its party's identifier (positions 16-24) and name (34-73)
    // changed for each party.
    const std::string modelo = run.l2("P00000000", "B", "400000");
    char nif[16];
    for (int32_t i = 1; i <= kPartes; ++i) {
        std::snprintf(nif, sizeof nif, "P%08d", i);
        std::string l = modelo;
        l.replace(15, 9, nif);
        l.replace(39, 9, nif);
        ASSERT_TRUE(run.declarado(l)) << i;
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
    EXPECT_EQ(textfile::splitLines(test::partePDF(d)).size(), kPartes + 1u);
    EXPECT_TRUE(run.colErrores->empty());
    EXPECT_TRUE(run.ui->messages.empty());
}

}  // namespace
}  // namespace orv
