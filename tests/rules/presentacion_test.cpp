// The checks of the presenter and of the whole presentation over a small
// model: the presenter's value records and declarations with their counts.
#include <gtest/gtest.h>

#include "fixture_reglas.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Reglas;
using V = std::vector<std::string>;

TEST(PresentacionValidar, CorrectPresenterPasses) {
    Reglas r;
    r.ponerPresentador();
    EXPECT_TRUE(r.presentacion->booValidar(r.colErrores));
    EXPECT_TRUE(r.vistas().empty());
    EXPECT_TRUE(r.cajas().empty());
}

// Every rule runs, in its order, whatever the ones before found; the
// entries carry no reference.
TEST(PresentacionValidar, PresenterFailingEveryRuleGetsEveryEntryInOrder) {
    Reglas r("EUS");
    r.presentacion->strMoneda = "P";
    r.ponerPresentador({{"EJERCICIO", int32_t(2002)},
                        {"NOM", ""},
                        {"COD_PRO", int32_t(0)},
                        {"TFNO_CON", int32_t(0)},
                        {"NOM_CON", ""},
                        {"TOT_DECTES", int32_t(1)},
                        {"TOT_DECDOS", int32_t(1)}},
                       {{"MONEDA", "P"}, {"NOM_REP", ""}, {"CARGO_REP", ""}, {"LOCALIDAD", ""}});
    // The run sets the language of the presentation; the check hands it on.
    r.reglas.strIdioma = "C";
    EXPECT_FALSE(r.presentacion->booValidar(r.colErrores));
    const std::string p = ". Aurkezlea: A58818501";
    EXPECT_EQ(r.vistas(),
              (V{"834 GRV" + p, "848 GRV" + p, "011 GRV" + p, "831 GRV" + p, "997 GRV" + p,
                 "998 GRV" + p, "014 GRV" + p, "953 GRV" + p, "954 GRV" + p, "847 GRV" + p,
                 "960 GRV" + p, "844 AVI" + p, "844 AVI" + p}));
    for (int i = 1; i <= r.colErrores->count(); ++i) {
        EXPECT_EQ(r.entrada(i, "REFERENCIA"), "");
        EXPECT_EQ(r.entrada(i, "CORRELATIVO"), "0");
    }
    EXPECT_TRUE(r.cajas().empty());
}

TEST(PresentacionValidar, WithoutItsRuleObjectFailsWithItsBox) {
    Reglas r;
    r.ponerPresentador();
    r.presentacion->objValidaciones.reset();
    EXPECT_FALSE(r.presentacion->booValidar(r.colErrores));
    const V cajas = r.cajas();
    ASSERT_EQ(cajas.size(), 10u);
    for (const std::string& t : cajas) EXPECT_EQ(t, "Validar Presentación"_a);
}

struct Declaracion {
    const char* nif;
    int32_t declarados;
    int32_t inmuebles;
};

V Resto(const std::vector<Declaracion>& declaraciones, int32_t totDectes, int32_t totDecdos,
        bool* correcto = nullptr) {
    Reglas r;
    r.ponerPresentador({{"TOT_DECTES", totDectes}, {"TOT_DECDOS", totDecdos}});
    for (const Declaracion& d : declaraciones) {
        clsDeclaracion& declaracion =
            test::agregarDeclaracion(r, r.valoresDeclarante({{"NIF_DECTE", d.nif}}));
        declaracion.lngTotalDeclaradosCalculado = d.declarados;
        declaracion.lngNumInmu = d.inmuebles;
    }
    const bool ok = r.presentacion->booValidarResto(r.colErrores);
    if (correcto) *correcto = ok;
    V v = r.vistas();
    // The counts carry the presentation's reference; the repeated
    // declarants, a rule of the presentation's rule object, none.
    for (int i = 1; i <= r.colErrores->count(); ++i) {
        EXPECT_EQ(r.entrada(i, "REFERENCIA"), r.entrada(i, "CODIGO") == "994" ? "" : "REF0001");
        EXPECT_EQ(r.entrada(i, "CORRELATIVO"), "0");
    }
    EXPECT_TRUE(r.cajas().empty());
    return v;
}

TEST(PresentacionValidarResto, DeclaredCountsAgainstTheDeclarationsRead) {
    const std::vector<Declaracion> dos = {{"11111111H", 5, 1}, {"12345678Z", 3, 0}};
    bool correcto = false;
    EXPECT_EQ(Resto(dos, 2, 9, &correcto), V{});
    EXPECT_TRUE(correcto);
    EXPECT_EQ(Resto(dos, 2, 8, &correcto), V{"801 GRV"});
    EXPECT_FALSE(correcto);
    // Every check runs after a failed one.
    EXPECT_EQ(Resto(dos, 3, 9, &correcto), V{"800 GRV"});
    EXPECT_FALSE(correcto);
    EXPECT_EQ(Resto({{"11111111H", 5, 1}, {"11111111H", 3, 0}}, 3, 8, &correcto),
              (V{"800 GRV", "801 GRV", "994 GRV. Presentador: A58818501"}));
    EXPECT_FALSE(correcto);
    EXPECT_EQ(Resto({{"11111111H", 1, 0}, {"11111111H", 1, 0}}, 2, 2, &correcto),
              V{"994 GRV. Presentador: A58818501"});
    EXPECT_FALSE(correcto);
}

}  // namespace
}  // namespace orv
