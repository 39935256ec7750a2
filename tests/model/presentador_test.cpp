// Presenter lines: their order, their values and what they hand on to the
// presentation.
#include <gtest/gtest.h>

#include "fixture.h"

namespace orv {
namespace {

using test::RunFixture;

std::string valor(RunFixture& run, const char* objeto, const char* propiedad) {
    std::string v;
    run.gestor.RecuperarValor(
        objeto, propiedad, v,
        run.presentacion->objPresentador->colValores->item(objeto).as<Collection>());
    return v;
}

TEST(Presentador, TheTwoLinesLoadInOrderAndSetCurrencyAndLanguage) {
    RunFixture run;
    clsPresentador& p = *run.presentacion->objPresentador;
    std::string l0 = run.l0(), l6 = run.l6({{"MONEDA", "E"}, {"IDIOMA", "E"}});
    EXPECT_TRUE(run.presentador(l0));
    EXPECT_EQ(valor(run, "PRESENTADOR", "NIF_PRE"), "12345678Z");
    EXPECT_EQ(run.presentacion->strMoneda, "");
    EXPECT_TRUE(run.presentador(l6));
    EXPECT_EQ(p.colRegistros, (std::vector<std::string>{l0, l6}));
    EXPECT_EQ(valor(run, "PRESENTADOR_AUX", "REF_DEC"), "REFPRESENTA01");
    EXPECT_EQ(run.presentacion->strReferencia(), "REFPRESENTA01");
    EXPECT_EQ(run.presentacion->strMoneda, "E");
    EXPECT_EQ(p.strIdiomaRegPres, "E");
    EXPECT_TRUE(run.colErrores->empty());
    EXPECT_TRUE(run.ui->messages.empty());
}

// Every line out of order gives 805 with number 0 and the bare message, is
// not held and changes nothing.
TEST(Presentador, LinesOutOfOrderGive805AndAreDropped) {
    struct Caso {
        const char* nombre;
        std::vector<const char*> antes;  // lines loaded first
        const char* tipo;                // the line refused
    } casos[] = {
        {"6 first", {}, "6"},
        {"a second 0", {"0"}, "0"},
        {"a third line (0)", {"0", "6"}, "0"},
        {"a third line (6)", {"0", "6"}, "6"},
    };
    for (const Caso& c : casos) {
        RunFixture run;
        clsPresentador& p = *run.presentacion->objPresentador;
        for (const char* tipo : c.antes)
            ASSERT_TRUE(run.presentador(*tipo == '0' ? run.l0() : run.l6())) << c.nombre;
        auto registros = p.colRegistros;
        std::string moneda = run.presentacion->strMoneda;
        std::string l = *c.tipo == '0' ? run.l0({{"NIF_PRE", "00000000T"}})
                                       : run.l6({{"MONEDA", "X"}, {"IDIOMA", "X"}});
        EXPECT_FALSE(run.presentador(l)) << c.nombre;
        ASSERT_EQ(run.codigos(), std::vector<std::string>{"805"}) << c.nombre;
        EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "0");
        EXPECT_EQ(run.entrada(1, "TIPO"), "GRV");
        EXPECT_EQ(run.entrada(1, "DESCRIPCION"), run.mensajes.strMensaje("805", "GRV", "C"));
        EXPECT_EQ(run.entrada(1, "REFERENCIA"), c.antes.size() == 2 ? "REFPRESENTA01" : "");
        EXPECT_EQ(p.colRegistros, registros) << c.nombre;
        EXPECT_EQ(run.presentacion->strMoneda, moneda) << c.nombre;
        EXPECT_NE(p.strIdiomaRegPres, "X") << c.nombre;
        EXPECT_EQ(valor(run, "PRESENTADOR", "NIF_PRE"), c.antes.empty() ? "" : "12345678Z");
        EXPECT_TRUE(run.obligatorios) << c.nombre;
    }
}

// A line the layout manager cannot split stays held with the record's
// defaults, fails, and still counts for the order of the next line (no
// 805); that line's year check reads the presenter's default year.
TEST(Presentador, ALineThatCannotBeSplitIsHeldAndFails) {
    RunFixture run;
    Lustam sinFormato;
    run.presentacion->clsProcesadorFicheros = &sinFormato;
    EXPECT_FALSE(run.presentador(run.l0()));
    EXPECT_EQ(run.presentacion->objPresentador->colRegistros.size(), 1u);
    EXPECT_EQ(valor(run, "PRESENTADOR", "NIF_PRE"), "");
    run.presentacion->clsProcesadorFicheros = &run.ficheros;
    EXPECT_FALSE(run.presentador(run.l6()));
    EXPECT_EQ(run.presentacion->objPresentador->colRegistros.size(), 2u);
    EXPECT_EQ(run.codigos(), std::vector<std::string>{"834"});
}

}  // namespace
}  // namespace orv
