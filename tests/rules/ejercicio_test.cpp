// Fiscal year and amount limits.
#include <gtest/gtest.h>

#include "fixture_reglas.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Reglas;
using V = std::vector<std::string>;

// Each year runs in its own fixture, since colErrores keeps its entries between calls and a second
// year would otherwise see those of the first. The neighbours 2002 and 2004 show that the test is
// an equality and not a range, and 0 stands for a year that is a number but was not filled in.
TEST(ReglaEjercicio, OnlyTheYear2003Passes) {
    for (int32_t ejercicio : {2003, 2002, 2004, 0}) {
        Reglas r;
        // valoresDeclarante assigns its extra values after the defaults, so EJERCICIO replaces the
        // 2003 it sets first and the rest of the record stays correct.
        const bool correcto = r.reglas.booValidarEjercicio(
            "DECLARANTE", r.valoresDeclarante({{"EJERCICIO", ejercicio}}), r.colErrores);
        EXPECT_EQ(correcto, ejercicio == 2003) << ejercicio;
        EXPECT_EQ(r.vistas(), ejercicio == 2003 ? V{} : V{"834 GRV. Declarante: 11111111H"});
    }
}

// A lease line's year that is no number is a fault of the data: the entry,
// without a box.
TEST(ReglaEjercicio, LeaseYearThatIsNoNumberGivesTheEntryWithoutABox) {
    for (const char* ejercicio : {"20A3", "    ", ""}) {
        Reglas r;
        EXPECT_FALSE(r.reglas.booValidarEjercicio(
            "ARRENDAMIENTO", Reglas::lineaArrendamiento({{"EJERCICIO", ejercicio}}), r.colErrores));
        EXPECT_EQ(r.vistas(), V{"834 GRV. Arrendamiento: B12345674"}) << ejercicio;
        EXPECT_TRUE(r.cajas().empty()) << ejercicio;
    }
    // The default line holds the year as the text "2003", so digits in text form pass; the
    // failures above come from the content and not from the field being text.
    Reglas r;
    EXPECT_TRUE(
        r.reglas.booValidarEjercicio("ARRENDAMIENTO", Reglas::lineaArrendamiento(), r.colErrores));
    EXPECT_TRUE(r.vistas().empty());
}

// The year stored in the record is 2003, so passing 2003 agrees with it and passing 2004 does not.
// The message still says 2003 after the second call: its text is fixed and takes nothing from the
// argument. Language "E" selects the Basque text, and no party label follows it.
TEST(ReglaEjercicio, LoadedLineAgainstTheYearPassedTextAloneInThePresentationsLanguage) {
    Reglas r("E");
    r.reglas.strReferencia = "D0001";
    auto datos = r.valoresDeclarado();
    EXPECT_TRUE(r.reglas.booValidarModeloEjercicio(2003, datos, r.colErrores, "DECLARADO", "2"));
    EXPECT_EQ(r.colErrores->count(), 0);
    // This call shares colErrores with the one before, so the count of 0 checked in between is
    // what ties the single entry below to this call.
    EXPECT_FALSE(r.reglas.booValidarModeloEjercicio(2004, datos, r.colErrores, "DECLARADO", "2"));
    ASSERT_EQ(r.codigos(), V{"834"});
    EXPECT_EQ(r.entrada(1, "DESCRIPCION"), "Ekitaldia ez da 2003");
    EXPECT_EQ(r.entrada(1, "REFERENCIA"), "D0001");
}

// ------------------------------------------------------------ amount limits

TEST(ReglaMaxImportes, LimitOfTenToTheFourteenCentsByObject) {
    struct Caso {
        const char* objeto;
        const char* tipo;
        const char* campo;
        const char* texto;
        V vistas;
    };
    const std::string kDecte = ": Importe total de las operaciones";
    const std::string kDecdo = ": Importe de las operaciones";
    // The limit itself passes and one cent more fails: 100000000000000 against 100000000000001,
    // that is 1,000,000,000,000.00 and 0.01 above it. A negative amount is judged by its size, so
    // -100000000000001 fails too, while an empty text gives no entry.
    const Caso casos[] = {
        {"DECLARANTE", "1", "TOT_IMP_OP_DEC", "100000000000000", {}},
        {"DECLARANTE", "1", "TOT_IMP_OP_DEC", "100000000000001", {"1000 GRV" + kDecte}},
        {"DECLARANTE", "1", "TOT_IMP_OP_DEC", "-100000000000001", {"1000 GRV" + kDecte}},
        {"DECLARANTE", "1", "TOT_IMP_OP_DEC", "", {}},
        {"DECLARADO", "2", "IMP_OP", "100000000000000", {}},
        {"DECLARADO", "2", "IMP_OP", "100000000000001", {"1001 GRV" + kDecdo}},
        {"ARRENDAMIENTO",
         "3",
         "IMP_OP",
         "100000000000001",
         {"1001 GRV: Importe del arrendamiento"}},
        // Properties of another record type are not tested.
        {"DECLARANTE", "8", "TOT_IMP_OP_DEC", "999999999999999", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.objeto) + " " + c.texto);
        Reglas r;
        // All three amounts start at "0" because a field missing from the line makes the rule fail
        // with a box. crudo keeps the last text given for a name, so the case's own field, placed
        // last, replaces its "0".
        auto campos = Reglas::crudo(c.objeto, {{"TOT_IMP_OP_DEC", "0"},
                                               {"TOT_IMP_OP_ARR", "0"},
                                               {"IMP_OP", "0"},
                                               {c.campo, c.texto}});
        EXPECT_EQ(r.reglas.booValidarMaxImportes(c.objeto, campos, c.tipo, r.colErrores),
                  c.vistas.empty());
        EXPECT_EQ(r.vistas(), c.vistas);
        EXPECT_TRUE(r.cajas().empty());
    }
}

// Both amounts are over the limit, at 2 and 3 times 100000000000000, so the rule must go on after
// the first failure and report the second as well.
TEST(ReglaMaxImportes, EachAmountAboveTheLimitGivesItsOwnEntryInDefinitionOrder) {
    Reglas r("E");
    auto campos = Reglas::crudo("DECLARANTE", {{"TOT_IMP_OP_DEC", "200000000000000"},
                                               {"TOT_IMP_OP_ARR", "300000000000000"}});
    EXPECT_FALSE(r.reglas.booValidarMaxImportes("DECLARANTE", campos, "1", r.colErrores));
    EXPECT_EQ(r.vistas(), (V{"1000 GRV: Eragiketen zenbateko osoa",
                             "1000 GRV: Negozio-lokalen errentamenduen zenbateko osoa"}));
}

// An amount too large to be held at all is above the limit; it is not read
// as 0.
TEST(ReglaMaxImportes, AmountTooLargeToHoldIsAboveTheLimit) {
    Reglas r;
    auto campos = Reglas::crudo("DECLARADO", {{"IMP_OP", "999999999999999"}});
    // The failure must come out as the ordinary 1001 entry, the same one that a single cent above
    // the limit gives.
    EXPECT_FALSE(r.reglas.booValidarMaxImportes("DECLARADO", campos, "2", r.colErrores));
    EXPECT_EQ(r.vistas(), V{"1001 GRV: Importe de las operaciones"});
}

TEST(ReglaMaxImportes, FieldMissingFromTheLineFailsWithTheRulesBox) {
    Reglas r;
    // TOT_IMP_OP_ARR is well within the limit, so the absent TOT_IMP_OP_DEC is the one cause of
    // the False result. It shows as a box and adds no entry, unlike an amount over the limit.
    auto campos = Reglas::crudo("DECLARANTE", {{"TOT_IMP_OP_ARR", "1"}});
    EXPECT_FALSE(r.reglas.booValidarMaxImportes("DECLARANTE", campos, "1", r.colErrores));
    EXPECT_EQ(r.cajas(), V{"Validar Maximo Importes"});
    EXPECT_EQ(r.colErrores->count(), 0);
}

TEST(ReglaImportesDeclarante, TotalsUpToTenToTheTwelvePass) {
    // The limit is stated in whole units here, and fromRaw(100) is one cent, the smallest excess
    // an amount with two decimals can have. Each total is tested on its own: one over the limit
    // gives 958 or 967, both give the two codes in that order.
    const Currency limite = Currency::fromInt(1'000'000'000'000);
    const Currency centimo = Currency::fromRaw(100);
    struct Caso {
        Currency operaciones, arrendamientos;
        V codigos;
    };
    const Caso casos[] = {
        {limite, limite, {}},
        {limite + centimo, limite, {"958"}},
        {limite, limite + centimo, {"967"}},
        {limite + centimo, limite + centimo, {"958", "967"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        r.ponerPresentador();
        // Two declarations are added so that the entries have a count of 2 to show. The record
        // under test is a separate one, built below and handed straight to the rule.
        test::agregarDeclaracion(r, r.valoresDeclarante());
        test::agregarDeclaracion(r, r.valoresDeclarante());
        auto datos = r.valoresDeclarante(
            {{"TOT_IMP_OP_DEC", c.operaciones}, {"TOT_IMP_OP_ARR", c.arrendamientos}});
        EXPECT_EQ(r.reglas.booValidarImportesDeclarante(datos, r.colErrores), c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos);
        // Entries of the presentation: its count of declarations, its
        // reference, the message text alone.
        for (int i = 1; i <= r.colErrores->count(); ++i) {
            EXPECT_EQ(r.entrada(i, "CORRELATIVO"), "2");
            EXPECT_EQ(r.entrada(i, "REFERENCIA"), "REF0001");
            EXPECT_EQ(r.vistas()[i - 1], c.codigos[i - 1] + " GRV");
        }
    }
}

}  // namespace
}  // namespace orv
