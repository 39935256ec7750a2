// Declarations: their declarant lines, their indexes of operations and
// parties, their totals against the declared ones and their share of wrong
// identifiers.
#include <gtest/gtest.h>

#include <tuple>

#include "fixture.h"

namespace orv {
namespace {

using test::RunFixture;
using namespace orv::literals;

// Reads a property of the declarant as text from the declaration that ultima() gives. It goes
// through objDeclarante without a check, so it cannot be used after Terminar, which releases that
// object.
std::string declarante(RunFixture& run, const char* objeto, const char* propiedad) {
    std::string v;
    run.gestor.RecuperarValor(
        objeto, propiedad, v,
        run.ultima().objDeclarante->colValores->item(objeto).as<Collection>());
    return v;
}

TEST(Declarante, TheTwoLinesLoadWithoutPresenterAndSetTheReference) {
    RunFixture run;
    std::string l1 = run.l1(), l8 = run.l8({{"MONEDA", "E"}});
    EXPECT_TRUE(run.declarante(l1));
    clsDeclaracion& d = run.ultima();
    EXPECT_EQ(d.intNumeroDeclaracion, 1);
    EXPECT_EQ(d.objDeclarante->colValores->count(), 3);
    EXPECT_FALSE(d.objDeclarante->booAdicionalCargado);
    EXPECT_EQ(d.strNIFDeclarante(), "11111111H");
    // The reference arrives with the "8" line; after the first line alone it is still empty.
    EXPECT_EQ(d.strReferencia(), "");
    EXPECT_TRUE(run.adicional(l8));
    EXPECT_TRUE(d.objDeclarante->booAdicionalCargado);
    // The raw lines are held unchanged and in the order they came.
    EXPECT_EQ(d.objDeclarante->colRegistros, (std::vector<std::string>{l1, l8}));
    EXPECT_EQ(d.strReferencia(), "REFDECLARA001");
    EXPECT_EQ(declarante(run, "DECLARANTE", "NOM"), "EMPRESA DECLARANTE");
    // Without a presenter the declarant gives the presentation its currency.
    EXPECT_EQ(run.presentacion->strMoneda, "E");
    EXPECT_TRUE(run.colErrores->empty());
    EXPECT_TRUE(run.ui->messages.empty());
}

// The identifier is read again whenever what it was read through changed;
// a read that fails shows its box at every call.
TEST(Declarante, TheIdentifierFollowsItsValuesAndAFailedReadShowsItsBoxEachTime) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    clsDeclaracion& d = run.ultima();
    EXPECT_EQ(d.strNIFDeclarante(), "11111111H");
    EXPECT_EQ(d.strNIFDeclarante(), "11111111H");
    EXPECT_TRUE(run.ui->messages.empty());

    const CollectionPtr valores = d.objDeclarante->colValores;
    // Replaces the whole collection instead of editing a value, so an identifier remembered from
    // the old one must not be given again. Two calls give two boxes: the failure is not remembered
    // either.
    d.objDeclarante->colValores = newCollection();  // without DECLARANTE
    EXPECT_EQ(d.strNIFDeclarante(), "");
    EXPECT_EQ(d.strNIFDeclarante(), "");
    ASSERT_EQ(run.ui->messages.size(), 2u);
    EXPECT_EQ(run.ui->messages[0].title, "NIF Declarante");
    EXPECT_EQ(run.ui->messages[1].title, "NIF Declarante");

    // The first collection comes back, and with it the identifier, without a new box.
    d.objDeclarante->colValores = valores;
    EXPECT_EQ(d.strNIFDeclarante(), "11111111H");
    // A declarant line loaded again into the same values is read anew.
    bool obligatorios = true;
    // Emptied so that the loader finds no line held and takes this one as the first; a line
    // already there would bring error 804.
    d.objDeclarante->colRegistros.clear();
    d.objDeclarante->booCargarRegistro(d, run.l1({{"NIF_DECTE", "33333333P"}}), run.colErrores, "1",
                                       obligatorios);
    // The load's own boxes, if it shows some, are counted out here, so that the next check sees
    // just those of the identifier.
    const std::size_t cajas = run.ui->messages.size();
    EXPECT_EQ(d.strNIFDeclarante(), "33333333P");
    EXPECT_EQ(run.ui->messages.size(), cajas);

    d.Terminar();
    EXPECT_EQ(d.strNIFDeclarante(), "");
    EXPECT_EQ(d.strNIFDeclarante(), "");
    // One more box for each of the two calls made after Terminar.
    EXPECT_EQ(run.ui->messages.size(), cajas + 2);
}

TEST(Declarante, TheCurrencyOfThePresenterIsKept) {
    RunFixture run;
    ASSERT_TRUE(run.presentador(run.l0()));
    ASSERT_TRUE(run.presentador(run.l6({{"MONEDA", "E"}})));
    ASSERT_TRUE(run.declarante(run.l1()));
    // The declarant's additional line says "P", but the presenter's "E" was there first and is not
    // overwritten.
    ASSERT_TRUE(run.adicional(run.l8({{"MONEDA", "P"}})));
    EXPECT_EQ(run.presentacion->strMoneda, "E");
}

TEST(Declarante, APresenterWithoutItsAdditionalLineGives805) {
    RunFixture run;
    ASSERT_TRUE(run.presentador(run.l0()));
    EXPECT_FALSE(run.declarante(run.l1()));
    // Only 805: the declaration had no line yet, so no 804.
    ASSERT_EQ(run.codigos(), std::vector<std::string>{"805"});
    // Errors found while declarant lines are loaded carry "0" here, whereas those from checking
    // the totals carry the declaration's number.
    EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "0");
    clsDeclaracion& d = run.ultima();
    EXPECT_TRUE(d.objDeclarante->colRegistros.empty());
    EXPECT_EQ(d.objDeclarante->colValores->count(), 3);  // made whether or not the line passed
    EXPECT_EQ(declarante(run, "DECLARANTE", "NIF_DECTE"), "");
}

// An "8" line that fails after it was held leaves the flag clear, so a
// second "8" line reaches the loader and finds two lines already.
TEST(Declarante, ASecondAdditionalLineAfterAFailedOneGives804) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // A Lustam that was given no record formats, so the "8" line cannot be cut into fields. The
    // line is held before it is cut, which is why two lines are counted below although the load
    // failed.
    Lustam sinFormato;
    run.presentacion->clsProcesadorFicheros = &sinFormato;
    EXPECT_FALSE(run.adicional(run.l8()));
    EXPECT_FALSE(run.ultima().objDeclarante->booAdicionalCargado);
    EXPECT_EQ(run.ultima().objDeclarante->colRegistros.size(), 2u);
    // The working object is put back first, so the second failure comes from the number of lines
    // held and not from cutting the line. The earlier failure left no entry in colErrores, hence
    // the single 804.
    run.presentacion->clsProcesadorFicheros = &run.ficheros;
    EXPECT_FALSE(run.adicional(run.l8()));
    ASSERT_EQ(run.codigos(), std::vector<std::string>{"804"});
    EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "0");
    EXPECT_EQ(run.entrada(1, "DESCRIPCION"), run.mensajes.strMensaje("804", "GRV", "C"));
}

TEST(Declaracion, OnlyTheFirstOperationOfKeyBIsFoundByItsFourTexts) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // The first two lines agree in the four texts and differ just in the amount. Both become
    // operations, but the index keeps the first and shows no box for the second. The third line
    // has another key and stays out of the index.
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "100000")));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "200000")));
    ASSERT_TRUE(run.declarado(run.l2("33333333P", "a", "300000")));
    clsDeclaracion& d = run.ultima();
    ASSERT_EQ(d.colOperaciones.count(), 3);
    // The texts are the declarant's identifier, the party's, the representative's and the party's
    // name. Addresses are compared, so the lookup has to give the very object the collection holds
    // and not an equal one.
    EXPECT_EQ(d.objOperacion("11111111H", "22222222J", "", "PARTE 22222222J"),
              &d.colOperaciones.item(1));
    // Found without regard to case, and never for another key.
    EXPECT_EQ(d.objOperacion("11111111h", "22222222j", "", "parte 22222222j"),
              &d.colOperaciones.item(1));
    EXPECT_EQ(d.objOperacion("11111111H", "33333333P", "", "PARTE 33333333P"), nullptr);
    EXPECT_EQ(d.objOperacion("11111111H", "22222222J", "", "OTRO"), nullptr);
    EXPECT_EQ(d.colOperaciones.item(2).intNumeroOperacion, 2);
    EXPECT_TRUE(run.ui->messages.empty());
}

TEST(Declaracion, PartiesAreKeyedByIdentifierRepresentativeAndName) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // The first and third lines agree in identifier, representative and name and share one party,
    // whose count of key A operations reaches 2. The second differs in its representative and
    // makes a party of its own.
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100")));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100", {{"NIF_REP", "33333333P"}})));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100")));
    clsDeclaracion& d = run.ultima();
    ASSERT_EQ(d.colDeclarados.count(), 2);
    EXPECT_EQ(d.objDeclarado("22222222J", "", "PARTE 22222222J"), &d.colDeclarados.item(1));
    EXPECT_EQ(d.objDeclarado("22222222J", "33333333P", "PARTE 22222222J"),
              &d.colDeclarados.item(2));
    EXPECT_EQ(d.colDeclarados.item(1).intNumOpA, 2);
    EXPECT_EQ(d.objDeclarado("44444444A", "", "NADIE"), nullptr);
    EXPECT_TRUE(run.ui->messages.empty());
}

// Identifying texts are joined with a separator no text holds: texts that
// only run together the same way are two parties.
TEST(Declaracion, PartiesWhoseTextsRunTogetherAreNotMerged) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    // Joined with an underscore, both lines would give "A_B_C_N" and be taken for one party.
    ASSERT_TRUE(run.declarado(run.l2("A_B", "A", "100", {{"NIF_REP", "C"}, {"NOM_DECDO", "N"}})));
    ASSERT_TRUE(run.declarado(run.l2("A", "A", "100", {{"NIF_REP", "B_C"}, {"NOM_DECDO", "N"}})));
    clsDeclaracion& d = run.ultima();
    ASSERT_EQ(d.colDeclarados.count(), 2);
    EXPECT_EQ(d.objDeclarado("A", "B_C", "N"), &d.colDeclarados.item(2));
    EXPECT_TRUE(run.ui->messages.empty());
}

TEST(Declaracion, APartyIndexedTwiceKeepsTheFirstAndShowsItsBox) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    clsDeclaracion& d = run.ultima();
    // Calls AgregarDeclarado directly, because loading lines would join the two into one party.
    // The declaration takes over both objects and the collection holds both; just the index
    // refuses the second, with a box.
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<clsDeclarado>();
        p->strNifDecdo = "22222222J";
        p->strNomDecdo = "ANA";
        ASSERT_NE(d.AgregarDeclarado(std::move(p)), nullptr);
    }
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Agregar Nif Nombre"});
    EXPECT_EQ(d.colDeclarados.count(), 2);
    EXPECT_EQ(d.objDeclarado("22222222J", "", "ANA"), &d.colDeclarados.first());
    run.ui->messages.clear();
    // A null pointer is answered with null and a box of the same title as other failures of that
    // method.
    EXPECT_EQ(d.AgregarDeclarado(nullptr), nullptr);
    EXPECT_EQ(d.AgregarOperacion(nullptr), nullptr);
    EXPECT_EQ(run.titulos(), (std::vector<std::string>{"Agregar Nif Nombre", "Agregar Operacion"}));
}

TEST(Declaracion, TheFourTotalsAreComparedInOrderWithTheDeclaredOnes) {
    // The lines loaded below give 2 parties, 150000 + 200000 = 350000 cents, 1 lease and 150000
    // cents of leases. Each case declares other figures: 801 is the number of parties, 840 their
    // amount, 842 the number of leases and 841 the lease amount. The codes are compared in order,
    // and 842 comes before 841.
    struct Caso {
        const char* nombre;
        std::string totDecdos, totImpOpDec, numInmu, totImpOpArr;
        std::vector<std::string> codigos;
    } casos[] = {
        {"all agree", "2", "350000", "1", "150000", {}},
        {"one line less", "3", "350000", "1", "150000", {"801"}},
        {"one cent", "2", "350001", "1", "150000", {"840"}},
        {"leases", "2", "350000", "0", "149999", {"842", "841"}},
        {"all four", "1", "1", "2", "0", {"801", "840", "842", "841"}},
    };
    for (const Caso& c : casos) {
        RunFixture run;
        ASSERT_TRUE(run.declarante(run.l1Valida({{"TOT_DECDOS", c.totDecdos},
                                                 {"TOT_IMP_OP_DEC", c.totImpOpDec},
                                                 {"NUM_INMU", c.numInmu},
                                                 {"TOT_IMP_OP_ARR", c.totImpOpArr}})));
        ASSERT_TRUE(run.adicional(run.l8Valida()));
        ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "150000", {{"ARR_LOCAL", "X"}})));
        ASSERT_TRUE(run.declarado(run.l2("33333333P", "A", "200000")));
        // The lease line brings what the party declared.
        ASSERT_TRUE(run.arrendamiento(run.l3("22222222J", "150000")));
        clsDeclaracion& d = run.ultima();
        EXPECT_EQ(d.booValidar(run.colErrores), c.codigos.empty()) << c.nombre;
        EXPECT_EQ(run.codigos(), c.codigos) << c.nombre;
        // The error collection counts from 1, not from 0.
        for (int i = 1; i <= run.colErrores->count(); ++i) {
            EXPECT_EQ(run.entrada(i, "CORRELATIVO"), "1") << c.nombre;
            EXPECT_EQ(run.entrada(i, "REFERENCIA"), "") << c.nombre;  // the presentation's
            // The expected text is looked up in the same message table, so a change of wording
            // there does not break this test.
            std::string texto = run.mensajes.strMensaje(run.entrada(i, "CODIGO"), "GRV", "C");
            EXPECT_EQ(run.entrada(i, "DESCRIPCION"), texto + ". Declarante: 11111111H");
        }
        EXPECT_TRUE(run.ui->messages.empty()) << c.nombre;
    }
}

// "EUS" alone gives the Basque label; "E" gives Basque messages with the
// Spanish label.
TEST(Declaracion, TheDeclarantLabelFollowsItsOwnSwitch) {
    for (const char* idioma : {"EUS", "E", "C"}) {
        RunFixture run(false, idioma);
        // No party line follows, so the declared 1 meets a calculated 0. That gives one 801 entry,
        // whose label can then be read.
        ASSERT_TRUE(run.declarante(run.l1Valida({{"TOT_DECDOS", "1"}})));
        ASSERT_TRUE(run.adicional(run.l8Valida()));
        EXPECT_FALSE(run.ultima().booValidar(run.colErrores));
        ASSERT_EQ(run.codigos(), std::vector<std::string>{"801"});
        std::string etiqueta = std::string(idioma) == "EUS" ? ". Aitortzailea: " : ". Declarante: ";
        EXPECT_EQ(run.entrada(1, "DESCRIPCION"),
                  run.mensajes.strMensaje("801", "GRV", idioma) + etiqueta + "11111111H")
            << idioma;
    }
}

TEST(Declaracion, MoreThanTenPerCentOfWrongIdentifiersGives017) {
    // Exactly ten per cent still passes: 1 of 10 is accepted, while 2 of 19 (10.5 per cent) and 11
    // of 100 are not. With nothing counted there is no share to judge and the check passes.
    struct Caso {
        int32_t contados, erroneos;
        bool error;
    } casos[] = {{0, 0, false}, {10, 1, false}, {19, 2, true}, {100, 11, true}, {1, 1, true}};
    for (const Caso& c : casos) {
        RunFixture run(false, "EUS");
        ASSERT_TRUE(run.declarante(run.l1()));
        clsDeclaracion& d = run.ultima();
        // The counters are set by hand, so no party lines are needed to reach a given share.
        d.lngNumNifDecdo = c.contados;
        d.lngNumNifDecdoErr = c.erroneos;
        EXPECT_EQ(d.booValidarNifsErr(run.colErrores), !c.error) << c.contados;
        if (!c.error) {
            EXPECT_TRUE(run.colErrores->empty()) << c.contados;
            continue;
        }
        ASSERT_EQ(run.codigos(), std::vector<std::string>{"017"});
        EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "1");
        EXPECT_EQ(run.entrada(1, "TIPO"), "GRV");
        EXPECT_EQ(run.entrada(1, "DESCRIPCION"),
                  run.mensajes.strMensaje("017", "GRV", "EUS") + ". Aitortzailea: 11111111H");
    }
}

TEST(Operacion, AWrongIdentifierIsTheFirstOneGivenOrNone) {
    // The party's identifier is judged when there is one, otherwise the representative's. With
    // neither, the operation counts as wrong.
    struct Caso {
        const char *nifDecdo, *nifRep;
        bool erroneo;
    } casos[] = {
        {"", "", true},
        {"", "22222222J", false},
        {"22222222X", "22222222J", true},  // the representative's is not looked at
        {"22222222J", "", false},
        {"A48000013", "", true},
    };
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    int32_t erroneos = 0, contados = 0;
    for (const Caso& c : casos) {
        ASSERT_TRUE(run.declarado(
            run.l2(c.nifDecdo, "A", "100", {{"NIF_REP", c.nifRep}, {"NOM_DECDO", "X"}})));
        // The cases share one declaration, so its counters add up: the wrong ones go 1, 1, 2, 2, 3
        // while the lines counted go from 1 to 5.
        erroneos += c.erroneo;
        ++contados;
        EXPECT_EQ(run.ultima().lngNumNifDecdoErr, erroneos) << c.nifDecdo << "/" << c.nifRep;
        EXPECT_EQ(run.ultima().lngNumNifDecdo, contados);
    }
}

TEST(Declaracion, TerminarLetsGoOfItsFilesAndReleasesItsParts) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100")));
    clsDeclaracion& d = run.ultima();
    EXPECT_EQ(run.temporales().size(), 3u);
    d.Terminar();
    // The declarations' files are the presentation's, which still holds them.
    EXPECT_EQ(run.temporales().size(), 3u);
    EXPECT_EQ(d.strFicheroDisco(), "");
    EXPECT_EQ(d.strFicheroPDF(), "");
    EXPECT_EQ(d.objPresentacion, nullptr);
    EXPECT_FALSE(d.objDeclarante);
    EXPECT_TRUE(d.colOperaciones.empty());
    EXPECT_TRUE(d.colDeclarados.empty());
    // A lookup after the release finds nothing and shows no box, unlike the declarant's
    // identifier, which reports its failed read.
    EXPECT_EQ(d.objDeclarado("22222222J", "", "PARTE 22222222J"), nullptr);
    // A second call has to do no harm, and the year can still be read after it.
    d.Terminar();
    EXPECT_EQ(d.intEjercicio(), 2003);
    EXPECT_TRUE(run.ui->messages.empty());
}

// Once checked, a declaration gives up its lines (operations, parties,
// lease parties, their indexes) and keeps what the end of the run and the
// outputs read of it.
TEST(Declaracion, ReleasedLinesLeaveWhatTheEndOfTheRunAndTheOutputsRead) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1Valida({{"TOT_DECDOS", "2"}})));
    ASSERT_TRUE(run.adicional(run.l8Valida()));
    ASSERT_TRUE(run.declarado(run.l2("22222222J", "B", "500000", {{"ARR_LOCAL", "X"}})));
    ASSERT_TRUE(run.arrendamiento(run.l3("22222222J", "500000")));
    ASSERT_TRUE(run.declarado(run.l2("33333333P", "A", "700000")));
    clsDeclaracion& d = run.ultima();
    // The temporary files are closed before the checks and before estado() reads this
    // declaration's parts of the disk file and the PDF.
    ASSERT_TRUE(d.booCerrarFicherosTemporales());
    run.validar(d);
    // Gathers what must outlive the lines, so that one comparison covers it. The checks further
    // down read elements 3 and 5 by position: a value put in before them shifts those numbers.
    auto estado = [&] {
        return std::make_tuple(d.strReferencia(), d.strNIFDeclarante(), d.intNumeroDeclaracion,
                               d.lngTotalDeclaradosCalculado, d.curTotImpOpDecCalculado,
                               d.lngNumInmu, d.curTotImpOpArr, d.lngNumNifDecdo,
                               d.lngNumNifDecdoErr, test::parteDisco(d), test::partePDF(d),
                               declarante(run, "DECLARANTE", "NOM"));
    };
    // The end of the run counts the lines of every declaration.
    auto resto = [&] {
        const std::size_t antes = run.codigos().size();
        run.presentacion->booValidarResto(run.colErrores);
        auto c = run.codigos();
        return std::vector<std::string>(c.begin() + std::ptrdiff_t(antes), c.end());
    };
    const auto antes = estado();
    const auto restoAntes = resto();
    // Makes sure there are lines to release; otherwise the empty collections below would prove
    // nothing.
    ASSERT_EQ(d.colOperaciones.count(), 2);
    ASSERT_EQ(d.objValidacionArr->colDeclarados.count(), 1);

    // Goes less far than Terminar: the link to the presentation and the declarant's values stay,
    // while the lines, their indexes and the validation objects go.
    d.LiberarLineas();
    EXPECT_TRUE(d.colOperaciones.empty());
    EXPECT_TRUE(d.colDeclarados.empty());
    EXPECT_FALSE(d.objValidacionArr);
    EXPECT_FALSE(d.objValidaciones);
    EXPECT_TRUE(d.objDeclarante->colRegistros.empty());
    EXPECT_EQ(d.objOperacion("11111111H", "22222222J", "", "PARTE 22222222J"), nullptr);
    EXPECT_EQ(d.objDeclarado("33333333P", "", "PARTE 33333333P"), nullptr);
    EXPECT_EQ(estado(), antes);
    // Two parties and one lease: the equality above must not hold just because both states were
    // zero.
    EXPECT_EQ(std::get<3>(antes), 2);
    EXPECT_EQ(std::get<5>(antes), 1);
    EXPECT_EQ(d.objPresentacion, run.presentacion.get());
    EXPECT_EQ(d.objDeclarante->colValores->count(), 3);
    EXPECT_EQ(resto(), restoAntes);
    EXPECT_TRUE(run.ui->messages.empty());
}

}  // namespace
}  // namespace orv
