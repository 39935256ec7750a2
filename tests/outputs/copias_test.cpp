// The printed copies of a run filed on disks: documents, pages, titles and
// progress of each copy, and the disk labels.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "salidas_fixture.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Pagina;
using test::SalidasFixture;
using Llamadas = std::vector<std::string>;

const std::string kAdministracion = "Modelo 347. Ejemplar Administración"_a;
const std::string kInteresado = "Modelo 347. Ejemplar Interesado";

// Writes the disk file through the fake disk output (which reports
// `discos` disks) and prints the copies.
bool imprimir(SalidasFixture& run, bool presentador, int16_t discos = 1) {
    // Has to be set before the unit is chosen, as the labels printed later follow this number,
    // down to none for 0.
    run.discos.discos = discos;
    bool aceptado = false;
    // Comes before booObtenerSalidas because the disk output's answer supplies the number of disks
    // to label.
    EXPECT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_TRUE(aceptado);
    return run.presentacion->booObtenerSalidas(run.progreso, run.bintor, presentador);
}

// Progress noted with each page, in printing order. Sheets 34700 and 34701 advance it by 100
// divided by the sheets to print, rounded; 34702 repeats the value of the sheet before it.
std::vector<int> progresos(const SalidasFixture& run) {
    std::vector<int> p;
    for (const Pagina& pagina : run.bintor.paginas) p.push_back(pagina.progreso);
    return p;
}

// The administration copy has three counted sheets, so its step is 33. The two interested copies
// share one count of six sheets, a step of 17, and 6 x 17 = 102 is shown as 100. The labels count
// by themselves.
TEST(Copias, PresenterTwoDeclarationsOneAdministrationTwoInterestedOneDisk) {
    SalidasFixture run;
    run.cargar(true, 2);
    run.parametro("COP_INT", "2");
    EXPECT_TRUE(imprimir(run, true));

    // 34702 follows each 34701 in the administration copy and is left out of the interested ones.
    // The first document has no "inicio" because it is already open.
    EXPECT_EQ(run.bintor.llamadas,
              (Llamadas{"34700", "34701", "34702", "34701", "34702", "fin",  // start-up document
                        "inicio", "34703", "fin",                            // labels
                        "inicio", "34700", "34701", "34701", "fin",          // interested 1
                        "inicio", "34700", "34701", "34701", "fin"}));       // interested 2
    // The window shows at most 100: the last step of a copy passes it.
    EXPECT_EQ(progresos(run), (std::vector<int>{33, 66, 66, 99, 99, 100, 17, 34, 51, 68, 85, 100}));
    const auto& p = run.bintor.paginas;
    // Start and end calls are not pages, so pages 0 to 4 are the administration copy, 5 the label
    // and 6 onwards the interested copies.
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u}) EXPECT_EQ(p[i].titulo, kAdministracion) << i;
    EXPECT_EQ(p[5].titulo, "Etiquetas Modelo 347");
    for (std::size_t i = 6; i < p.size(); ++i) EXPECT_EQ(p[i].titulo, kInteresado) << i;

    // What the window says while each page is prepared.
    EXPECT_EQ(p[0].enCurso, "Imprimiendo el ejemplar para la Administración"_a);
    // The reference follows the sheet being printed: the presenter's first, then that of each
    // declaration, and blank for the labels.
    EXPECT_EQ(p[0].general, "Referencia REFPRESENTA01");
    EXPECT_EQ(p[3].general, "Referencia REFDECL2");
    EXPECT_EQ(p[5].enCurso, "Imprimiendo las etiquetas de los discos");
    EXPECT_EQ(p[5].general, "Referencia ");
    EXPECT_EQ(p[6].enCurso, "Imprimiendo el ejemplar para el interesado");
    EXPECT_EQ(p[7].general, "Referencia REFDECL1");
    EXPECT_TRUE(run.titulos().empty()) << run.titulos().front();
}

TEST(Copias, WithoutPresenterEveryCopyTakesOneStepAndTheLabelIsTheSingleOne) {
    SalidasFixture run;
    run.cargar(false, 1);
    EXPECT_TRUE(imprimir(run, false));
    // With no presenter there is no 34700, and the label is 34704 instead of 34703.
    EXPECT_EQ(run.bintor.llamadas, (Llamadas{"34701", "34702", "fin", "inicio", "34704", "fin",
                                             "inicio", "34701", "fin"}));
    EXPECT_EQ(progresos(run), (std::vector<int>{100, 100, 100, 100}));
}

TEST(Copias, CopyCountsChooseTheDocuments) {
    struct Caso {
        const char* adm;
        const char* inter;
        Llamadas llamadas;
    };
    // A count of 3 still gives one administration copy, while 0 or a negative count gives none and
    // drops the labels with it. The interested count is the real number of copies.
    const Caso casos[] = {
        {"3", "0", {"34701", "34702", "fin", "inicio", "34704", "fin"}},
        // No administration copy: the start-up document is not ended here.
        {"0", "1", {"inicio", "34701", "fin"}},
        {"-1", "2", {"inicio", "34701", "fin", "inicio", "34701", "fin"}},
        {"0", "0", {}},
    };
    // A new fixture for each case, since pages and calls pile up in the fake print processor.
    for (const Caso& c : casos) {
        SalidasFixture run;
        run.cargar(false, 1);
        run.parametro("COP_ADM", c.adm);
        run.parametro("COP_INT", c.inter);
        EXPECT_TRUE(imprimir(run, false)) << c.adm << " " << c.inter;
        EXPECT_EQ(run.bintor.llamadas, c.llamadas) << c.adm << " " << c.inter;
    }
}

TEST(Copias, SevenDeclarationsWithPresenterStepTwelve) {
    SalidasFixture run;
    run.cargar(true, 7);
    run.parametro("COP_INT", "0");
    EXPECT_TRUE(imprimir(run, true));
    std::vector<int> formularios;
    // 34702 and the label are left out because they would add repeated or unrelated values. The
    // presenter and seven declarations make eight sheets; 100 / 8 = 12.5 rounds to 12, ending at
    // 96.
    for (const Pagina& p : run.bintor.paginas)
        if (p.codigo == "34700" || p.codigo == "34701") formularios.push_back(p.progreso);
    EXPECT_EQ(formularios, (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96}));
}

// A page that the print processor did not print fails the copies (it said
// why in its own box); the other pages are still printed.
TEST(Copias, APageThePrintProcessorRefusedFailsTheOutput) {
    SalidasFixture run;
    run.cargar(true, 2);
    run.bintor.rechazadas = {"34702"};
    EXPECT_FALSE(imprimir(run, true));
    // A refused page is still listed among the codes, because the attempt is recorded.
    EXPECT_EQ(run.bintor.codigos(), (Llamadas{"34700", "34701", "34702", "34701", "34702", "34703",
                                              "34700", "34701", "34701"}));
}

// A document whose file could not be written was a lost copy reported as
// printed: it fails the copies, and the other documents are still made.
TEST(Copias, ADocumentThatCouldNotBeWrittenFailsTheOutput) {
    SalidasFixture run;
    run.cargar(true, 2);
    run.bintor.finFallido = true;
    EXPECT_FALSE(imprimir(run, true));
    EXPECT_EQ(std::count(run.bintor.llamadas.begin(), run.bintor.llamadas.end(), "fin"), 3);
}

TEST(Copias, ACountThatIsNotANumberOrNoDeclarationFailsWithItsBox) {
    {
        SalidasFixture run;
        run.cargar(false, 1);
        run.parametro("COP_INT", "dos");
        EXPECT_FALSE(imprimir(run, false));
        EXPECT_EQ(run.titulos(), std::vector<std::string>{"Obtener Salidas"});
        // The interested count is read after the administration copy and the labels, so those are
        // already printed when "dos" fails.
        EXPECT_EQ(run.bintor.llamadas,
                  (Llamadas{"34701", "34702", "fin", "inicio", "34704", "fin"}));
    }
    {
        // No presenter and no declaration: the step cannot be computed.
        SalidasFixture run;
        run.parametro("COP_INT", "0");
        // Called directly, without imprimir, since there is no declaration from which to write a
        // disk file.
        EXPECT_FALSE(run.presentacion->booObtenerSalidas(run.progreso, run.bintor, false));
        EXPECT_EQ(run.titulos().front(), "Obtener Salidas");
    }
}

TEST(Etiquetas, OneLabelADiskWithItsNumberAndTheDeclaredLineCount) {
    SalidasFixture run;
    run.cargar(true, 2, 1, {}, {},
               {{"TOT_DECTES", "2"},
                {"TOT_DECDOS", "40"},
                {"SIGLAS", "CL"},
                {"VIA", "MAYOR"},
                {"NUM", "5"}});
    run.parametro("COP_INT", "0");
    // Three disks give a step of 33, so the last label stands at 99 and not at 100.
    EXPECT_TRUE(imprimir(run, true, 3));
    std::vector<std::string> discos;
    std::vector<int> pasos;
    for (const Pagina& p : run.bintor.paginas) {
        if (p.codigo != "34703") continue;
        discos.push_back(run.enPagina(p, "OTROS_ETIQ", "DISCO_DE_DISCOS"));
        pasos.push_back(p.progreso);
        // 40 declared lines, 2 declarations and one more: 43.
        EXPECT_EQ(run.enPagina(p, "OTROS_ETIQ", "TOT_REG"), "43");
        EXPECT_EQ(run.enPagina(p, "OTROS_ETIQ", "SELLO"), "QKA 1234567AB");
        // The presenter sheet, printed before, left its seal and province.
        EXPECT_EQ(run.enPagina(p, "PRESENTADOR", "SELLO"), "QKA 1234567AB");
        EXPECT_EQ(run.enPagina(p, "PRESENTADOR", "NOM_PRO"), "BIZKAIA");
        EXPECT_EQ(run.enPagina(p, "PRESENTADOR", "NOM"), "GESTORIA EJEMPLO");
        // The printed field is padded to its width, hence the trim before comparing.
        EXPECT_EQ(text::rtrim(run.enPagina(p, "OTROS_ETIQ", "CALLE")), "CL MAYOR 5");
    }
    EXPECT_EQ(discos, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(pasos, (std::vector<int>{33, 66, 99}));
}

TEST(Etiquetas, ASingleDeclarationCountsItsPartiesAndLeasesAndNoDiskPrintsNoLabel) {
    SalidasFixture run;
    run.cargar(false, 1, 1, {{"TOT_DECDOS", "10"}, {"NUM_INMU", "2"}});
    run.parametro("COP_INT", "0");
    EXPECT_TRUE(imprimir(run, false));
    // The last page is the label because COP_INT is 0; an interested copy would be printed after
    // it.
    const Pagina& etiqueta = run.bintor.paginas.back();
    ASSERT_EQ(etiqueta.codigo, "34704");
    // 10 parties, 2 leases and one more: 13.
    EXPECT_EQ(run.enPagina(etiqueta, "OTROS_ETIQ", "TOT_REG"), "13");
    EXPECT_EQ(run.enPagina(etiqueta, "DECLARANTE", "NOM"), "EMPRESA 1");
    EXPECT_EQ(run.enPagina(etiqueta, "OTROS_ETIQ", "DISCO_DE_DISCOS"), "1/1");

    SalidasFixture ninguno;
    ninguno.cargar(false, 1);
    ninguno.parametro("COP_INT", "0");
    EXPECT_TRUE(imprimir(ninguno, false, 0));
    // With no disks the label document is still opened and closed, but holds no page.
    EXPECT_EQ(ninguno.bintor.llamadas, (Llamadas{"34701", "34702", "fin", "inicio", "fin"}));
}

}  // namespace
}  // namespace orv
