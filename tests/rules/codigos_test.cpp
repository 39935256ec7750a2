// Provinces, countries, operation keys and marks, and the lease totals.
#include <gtest/gtest.h>

#include "fixture_reglas.h"
#include "model/clsValidacionArr.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Reglas;
using V = std::vector<std::string>;

// The code packs the province into the thousands and the country into the last three digits: 48000
// is province 48, 99724 is province 99 with country 724. With province 48 the country digits do
// not make the code fail, as 48999 shows.
TEST(ReglaProvinciaPais, DeclaredPartyByProvinceOrByCountryAbroad) {
    struct Caso {
        int32_t codigo;
        V vistas;
    };
    const Caso casos[] = {
        {48000, {}},
        {48999, {}},
        {99724, {}},
        // Abroad, a country the list lacks: the province is not tested.
        {99000, {"835 GRV. Declarado: B12345674"}},
        {99011, {"835 GRV. Declarado: B12345674"}},
        // 5 is "00005": province 0.
        {5, {"831 GRV. Declarado: B12345674"}},
        {53000, {"831 GRV. Declarado: B12345674"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        // The expected verdict comes from the same column as the entries: a row without entries
        // must return true, a row with one must return false.
        EXPECT_EQ(r.reglas.booValidarProvinciaPais(
                      "DECLARADO", r.valoresDeclarado({{"COD_PAIS_PRO", c.codigo}}), r.colErrores),
                  c.vistas.empty())
            << c.codigo;
        EXPECT_EQ(r.vistas(), c.vistas) << c.codigo;
    }
    // With NIF_DECDO empty the entry has to name the party by NIF_REP instead. A new fixture keeps
    // the entries of the loop out of the list.
    Reglas r;
    r.reglas.booValidarProvinciaPais(
        "DECLARADO",
        r.valoresDeclarado(
            {{"COD_PAIS_PRO", int32_t(60000)}, {"NIF_DECDO", ""}, {"NIF_REP", "12345678Z"}}),
        r.colErrores);
    EXPECT_EQ(r.vistas(), V{"831 GRV. Declarado: 12345678Z"});
}

// Leases name the province alone; the countries are never consulted. A
// code that is no number is a fault of the data: the entry, no box.
TEST(ReglaProvinciaPais, LeaseProvinceOfTheLineText) {
    // Province 99 fails here although 99724 passes for a declared party, since a lease carries no
    // country that could justify it.
    const std::pair<const char*, bool> casos[] = {{"48", true},  {"01", true},  {"99", false},
                                                  {"53", false}, {"AB", false}, {"  ", false}};
    for (const auto& [codigo, correcto] : casos) {
        Reglas r;
        EXPECT_EQ(
            r.reglas.booValidarProvinciaPais(
                "ARRENDAMIENTO", Reglas::lineaArrendamiento({{"COD_PRO", codigo}}), r.colErrores),
            correcto)
            << codigo;
        EXPECT_EQ(r.vistas(), correcto ? V{} : V{"831 GRV. Arrendamiento: B12345674"}) << codigo;
        EXPECT_TRUE(r.cajas().empty()) << codigo;
    }
}

// The home country that the generic identifier rule excepts is Spain by
// the numbering of the shipped country list, so the exception can match.
TEST(ReglaProvinciaPais, TheHomeCountryOfTheRulesIsSpainInTheCountryList) {
    Reglas r;
    std::string pais;
    // ASSERT ends the test on a failed lookup, because comparing the description would then say
    // nothing.
    ASSERT_TRUE(r.presentacion->clsPaises->booObtenerDescripcion(
        clsValidaciones347::kCodigoPaisPropio, pais));
    EXPECT_EQ(pais, "ESPAÑA"_a);
}

// The key is accepted in either case, "b" like "B", while the marks are compared exactly, so "x"
// gives 915. The identifier of the declarant matters for D and E alone: the same A58818501 fails
// with D and passes with A.
TEST(ReglaClaveOperacion, KeysPublicDeclarantsAndMarks) {
    struct Caso {
        const char* clave;
        const char* nifDecte;
        const char* seguro;
        const char* arrendamiento;
        V codigos;
    };
    const Caso casos[] = {
        {"A", "11111111H", "", "", {}},
        {"b", "11111111H", "X", "", {}},
        {"C", "11111111H", "", "X", {}},
        {"", "11111111H", "", "", {"818"}},
        {"F", "11111111H", "", "", {"818"}},
        // D and E: entities of letter P, Q, S and the exempt identifier.
        {"D", "P2000000F", "", "", {}},
        {"E", "Q2000000F", "", "", {}},
        {"D", "S2000000F", "", "", {}},
        {"D", " A99999997 ", "", "", {}},
        {"D", "A58818501", "", "", {"819"}},
        {"e", "11111111H", "", "", {"819"}},
        {"A", "A58818501", "", "", {}},
        // Marks: exact "X" or empty.
        {"A", "11111111H", "x", "", {"915"}},
        {"A", "11111111H", "", "S", {"916"}},
        {"B", "11111111H", "X", "X", {"917"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " " + c.nifDecte + " " + c.seguro + c.arrendamiento);
        Reglas r;
        auto datos = r.valoresDeclarado({{"CLAVE", c.clave},
                                         {"NIF_DECTE", c.nifDecte},
                                         {"OP_SEGU", c.seguro},
                                         {"ARR_LOCAL", c.arrendamiento}});
        // 915 and 916 are warnings and leave the verdict true; the other codes make it false.
        // Testing the first code is enough because no row puts a warning before a serious entry:
        // {"917"} expects false, {"915"} expects true. A new row that mixes them in that order
        // needs another test here.
        const bool grave = !c.codigos.empty() && c.codigos[0] != "915" && c.codigos[0] != "916";
        EXPECT_EQ(r.reglas.booValidarClaveOperacion("DECLARADO", datos, r.colErrores), !grave);
        EXPECT_EQ(r.codigos(), c.codigos);
        // The entries name the declared party, which keeps its default identifier, and not the
        // declarant's identifier that the rows vary.
        for (const std::string& v : r.vistas())
            EXPECT_TRUE(v.ends_with(". Declarado: B12345674")) << v;
    }
}

TEST(ReglaClaveOperacion, OneLineGivesEveryFaultInOrder) {
    Reglas r;
    // A key list without D, so that D is both unknown and reserved.
    r.presentacion->clsClaves = r.lista("1|A\r\n2|B\r\n");
    // Both marks are filled but neither is "X", so each gets its own warning and 917 for the pair
    // does not follow. The empty NIF_DECDO makes all four entries fall back on NIF_REP.
    auto datos = r.valoresDeclarado({{"CLAVE", "D"},
                                     {"NIF_DECTE", "A58818501"},
                                     {"OP_SEGU", "S"},
                                     {"ARR_LOCAL", "N"},
                                     {"NIF_DECDO", ""},
                                     {"NIF_REP", "12345678Z"}});
    EXPECT_FALSE(r.reglas.booValidarClaveOperacion("DECLARADO", datos, r.colErrores));
    EXPECT_EQ(r.vistas(), (V{"818 GRV. Declarado: 12345678Z", "819 GRV. Declarado: 12345678Z",
                             "915 AVI. Declarado: 12345678Z", "916 AVI. Declarado: 12345678Z"}));
}

TEST(ReglaClave, KeyIsTheDescriptionOfACodeInAnyCase) {
    Reglas r;
    EXPECT_TRUE(r.reglas.booValidarClave("c", &r.claves));
    EXPECT_TRUE(r.reglas.booValidarClave("E", &r.claves));
    EXPECT_FALSE(r.reglas.booValidarClave("", &r.claves));
    // The key has to equal a whole description; "AB" does not pass because A and B are both in the
    // list.
    EXPECT_FALSE(r.reglas.booValidarClave("AB", &r.claves));
    // Codes beyond the first: 1000 is still searched, 1001 not.
    EXPECT_TRUE(r.reglas.booValidarClave("Z", r.lista("1000|Z\r\n")));
    EXPECT_FALSE(r.reglas.booValidarClave("Z", r.lista("1001|Z\r\n")));
    // A null list is an ordinary failure: false, without a box. The check of the boxes below
    // covers this call and those before it.
    EXPECT_FALSE(r.reglas.booValidarClave("A", nullptr));
    EXPECT_TRUE(r.cajas().empty());
}

TEST(ReglaCodigoMes, TwoDigitCodeOfTheMonthName) {
    Reglas r;
    // The starting "x" shows that the rule writes the code itself.
    std::string codigo = "x";
    EXPECT_TRUE(r.reglas.booObtenerCodigoMes("marzo", &r.meses, codigo));
    EXPECT_EQ(codigo, "03");
    EXPECT_TRUE(r.reglas.booObtenerCodigoMes("Diciembre", &r.meses, codigo));
    EXPECT_EQ(codigo, "12");
    // An unknown month still returns true. The code, left at "12" by the previous call, comes back
    // empty, so a caller has to test the code and not the return value.
    EXPECT_TRUE(r.reglas.booObtenerCodigoMes("BRUMARIO", &r.meses, codigo));
    EXPECT_EQ(codigo, "");
    EXPECT_TRUE(r.cajas().empty());
}

// ------------------------------------------------------------- lease totals

TEST(ReglaArrendamientos, EveryLeasePartyHasLeaseLinesAddingUpToItsDeclaredTotal) {
    // Every party declares 1200, so two lines of 600 match it, while a second line short by 100
    // raw units, or a single line of 600, gives 841.
    const Currency declarado = Currency::fromInt(1200);
    struct Parte {
        const char* nifDecdo;
        const char* nifRep;
        std::vector<Currency> lineas;
    };
    struct Caso {
        std::vector<Parte> partes;
        V vistas;
    };
    const Currency c600 = Currency::fromInt(600);
    const Caso casos[] = {
        {{}, {}},
        {{{"B12345674", "", {c600, c600}}}, {}},
        {{{"B12345674", "", {}}}, {"201 GRV. Aitortua: B12345674"}},
        {{{"B12345674", "", {c600, c600 - Currency::fromRaw(100)}}},
         {"841 GRV. Aitortua: B12345674"}},
        {{{"", "12345678Z", {}}, {"A58818501", "", {c600}}},
         {"201 GRV. Aitortua: 12345678Z", "841 GRV. Aitortua: A58818501"}},
    };
    for (const Caso& c : casos) {
        // The language given to the fixture decides the label in the entries: "Aitortua" here,
        // where the other tests read "Declarado".
        Reglas r("EUS");
        OwnedList<clsDDOArr> partes;
        for (const Parte& p : c.partes) {
            auto parte = std::make_unique<clsDDOArr>();
            parte->booNuevo(p.nifDecdo, p.nifRep, "NOMBRE", "B", declarado);
            // A party without lines gets 201 only; its sum of nothing is not also reported as a
            // wrong total.
            for (const Currency& importe : p.lineas) parte->booAddArrendamiento(importe);
            // The move hands the party to the list and leaves the local pointer empty, so its
            // lines have to be added before this.
            partes.add(std::move(parte));
        }
        // The rule goes on after a faulty party: the last row expects one entry for each of its
        // two parties, in list order.
        EXPECT_EQ(r.reglas.booValidarNumOperacionesArr(partes, r.colErrores), c.vistas.empty());
        EXPECT_EQ(r.vistas(), c.vistas);
    }
}

}  // namespace
}  // namespace orv
