// Declared parties: their sums and counts by operation key and the minimum
// amounts of the keys they use.
#include <gtest/gtest.h>

#include "fixture.h"

namespace orv {
namespace {

using test::RunFixture;

// Amounts are text in cents, as a party line carries them: "300506" stands for 3005.06.
struct Linea {
    const char* clave;
    const char* centimos;
};

// The entries that one party of these lines gets.
std::vector<std::string> entradas(RunFixture& run, std::initializer_list<Linea> lineas) {
    // Each line gets the same NIF, and l2() derives the name from it, so several lines fall into
    // one party, which the count of 1 checks. Failures up to here don't stop the run, as EXPECT
    // only records them.
    EXPECT_TRUE(run.declarante(run.l1()));
    for (const Linea& l : lineas)
        EXPECT_TRUE(run.declarado(run.l2("22222222J", l.clave, l.centimos)));
    clsDeclaracion& d = run.ultima();
    EXPECT_EQ(d.colDeclarados.count(), 1);
    // The party is validated directly. The declaration never gets its own checks, because those
    // run only when a further declarant line arrives, so the entries here come from the party
    // alone.
    bool correcto = d.colDeclarados.first().booValidar(run.colErrores);
    std::vector<std::string> textos;
    for (int i = 1; i <= run.colErrores->count(); ++i)
        textos.push_back(run.entrada(i, "CODIGO") + " " + run.entrada(i, "DESCRIPCION"));
    // The result and the entries must agree: false exactly when at least one entry was added.
    EXPECT_EQ(correcto, textos.empty());
    return textos;
}

// The message text is taken from the loaded table, so rewording a message doesn't break the tests;
// the labels and their order are fixed here.
std::string texto(RunFixture& run, const char* codigo, const char* clave) {
    return std::string(codigo) + " " + run.mensajes.strMensaje(codigo, "GRV", "C") +
           ". Declarado: 22222222J. Clave: " + clave;
}

TEST(Declarado, MinimumAmountsOfTheKeysUsed) {
    // The limits are strict: 300506 cents still falls short and 300507 passes, while for key C the
    // step lies between 30051 and 30052. Lines of one key are added before the comparison, so
    // 200000 + 100507 = 300507 passes. With A and B both short a single 963 names A, although B
    // was loaded first, and 963 precedes 962 whatever the order of the lines.
    struct Caso {
        const char* nombre;
        std::initializer_list<Linea> lineas;
        std::vector<std::pair<const char*, const char*>> esperadas;  // code, key named
    } casos[] = {
        {"A at the minimum", {{"A", "300506"}}, {{"963", "A"}}},
        {"A one cent above", {{"A", "300507"}}, {}},
        {"two lines of A add up", {{"A", "200000"}, {"A", "100507"}}, {}},
        {"A and B short: A alone named", {{"B", "100"}, {"A", "100"}}, {{"963", "A"}}},
        {"D and C short", {{"C", "100"}, {"D", "100"}}, {{"963", "D"}, {"962", "C"}}},
        {"E short", {{"E", "300506"}}, {{"963", "E"}}},
        {"C at its minimum", {{"C", "30051"}}, {{"962", "C"}}},
        {"C one cent above", {{"C", "30052"}}, {}},
        {"C above the general minimum", {{"C", "500000"}}, {}},
        {"a zero amount", {{"B", "0"}}, {{"963", "B"}}},
        {"a key outside A to E", {{"F", "1"}, {"X", "1"}}, {}},
        {"key in lower case is not counted", {{"a", "1"}}, {}},
    };
    for (const Caso& c : casos) {
        // A new run for each case, so that neither the party's sums nor the error entries carry
        // over.
        RunFixture run;
        std::vector<std::string> esperadas;
        for (const auto& [codigo, clave] : c.esperadas)
            esperadas.push_back(texto(run, codigo, clave));
        EXPECT_EQ(entradas(run, c.lineas), esperadas) << c.nombre;
        for (int i = 1; i <= run.colErrores->count(); ++i) {
            // CORRELATIVO is 1 in each entry because the run has a single declaration, however
            // many entries the party gets.
            EXPECT_EQ(run.entrada(i, "CORRELATIVO"), "1");
            EXPECT_EQ(run.entrada(i, "TIPO"), "GRV");
        }
        EXPECT_TRUE(run.ui->messages.empty()) << c.nombre;
    }
}

TEST(Declarado, SumsAndCountsByKey) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    for (auto [clave, centimos] : {std::pair{"A", "150"}, {"C", "1"}, {"A", "50"}, {"E", "99"}})
        ASSERT_TRUE(run.declarado(run.l2("22222222J", clave, centimos)));
    clsDeclarado& p = run.ultima().colDeclarados.first();
    // Raw currency units are ten-thousandths: 150 + 50 cents are 2.00, which is 20000 raw, and one
    // cent is 100 raw.
    EXPECT_EQ(p.curImpOpA, Currency::fromRaw(20000));  // 2.00
    EXPECT_EQ(p.intNumOpA, 2);
    EXPECT_EQ(p.curImpOpC, Currency::fromRaw(100));
    EXPECT_EQ(p.intNumOpC, 1);
    EXPECT_EQ(p.curImpOpE, Currency::fromRaw(9900));
    EXPECT_EQ(p.intNumOpB + p.intNumOpD, 0);
    EXPECT_EQ(p.strNifDecdo, "22222222J");
    EXPECT_EQ(p.strNomDecdo, "PARTE 22222222J");
}

// A sum below 0 (the layout admits negative amounts on party lines; the
// run's tests load such lines through the reading loop) falls short.
TEST(Declarado, ANegativeSumFallsShort) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    clsDeclarado p;
    p.objPresentacion = run.presentacion.get();
    p.strNifDecdo = "22222222J";
    // The party is built by hand without booSumarImportes, so the count has to be set along with
    // the sum, as a loaded line would leave them.
    p.intNumOpD = 1;
    p.curImpOpD = Currency::fromInt(-5000);
    EXPECT_FALSE(p.booValidar(run.colErrores));
    EXPECT_EQ(run.codigos(), std::vector<std::string>{"963"});
}

TEST(Declarado, LabelsOfTheRunLanguageAndThePartyNamedByItsRepresentative) {
    for (const char* idioma : {"EUS", "E"}) {
        RunFixture run(false, idioma);
        ASSERT_TRUE(run.declarante(run.l1()));
        // With the party's own NIF empty, the entry must name it by the representative's NIF.
        ASSERT_TRUE(run.declarado(run.l2("", "B", "100", {{"NIF_REP", "33333333P"}})));
        EXPECT_FALSE(run.ultima().colDeclarados.first().booValidar(run.colErrores));
        bool eus = std::string(idioma) == "EUS";
        EXPECT_EQ(run.entrada(1, "DESCRIPCION"), run.mensajes.strMensaje("963", "GRV", idioma) +
                                                     (eus ? ". Aitortua: 33333333P. Kodea: B"
                                                          : ". Declarado: 33333333P. Clave: B"));
    }
}

TEST(Declarado, EntriesCarryTheDeclarationCountAndThePresentationReference) {
    RunFixture run;
    ASSERT_TRUE(run.presentador(run.l0()));
    ASSERT_TRUE(run.presentador(run.l6()));
    // A first declaration that passes its checks.
    ASSERT_TRUE(run.declarante(run.l1Valida({{"TOT_DECDOS", "1"}, {"TOT_IMP_OP_DEC", "400000"}})));
    ASSERT_TRUE(run.adicional(run.l8Valida()));
    ASSERT_TRUE(run.declarado(run.l2("B12345674", "A", "400000")));
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100")));
    // Drops whatever was collected while loading, so that entry 1 comes from the validation below.
    run.colErrores->clear();
    EXPECT_FALSE(run.ultima().colDeclarados.first().booValidar(run.colErrores));
    EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "2");
    // The reference is the REF_DEC that l6() puts in the presenter's additional line.
    EXPECT_EQ(run.entrada(1, "REFERENCIA"), "REFPRESENTA01");
}

}  // namespace
}  // namespace orv
