// The presentation object: its construction, defaults, reference, fiscal
// year and end.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/fs.h"

namespace orv {
namespace {

using test::RunFixture;

// Reads one property of the OTROS record through the object manager. The record has to be in
// colOtros, so after a clear this works only once booAsignarValoresPorDefecto has put it back.
std::string otros(RunFixture& run, const char* propiedad) {
    std::string valor;
    run.gestor.RecuperarValor("OTROS", propiedad, valor,
                              run.presentacion->colOtros->item("OTROS").as<Collection>());
    return valor;
}

TEST(Presentacion, OtrosTakesTheOriginMarkOfTheQkaFlagAndTheSeal) {
    // The flag is fixed when the fixture is built, so each value needs a run of its own.
    for (bool qka : {true, false}) {
        RunFixture run(qka);
        EXPECT_EQ(otros(run, "ORIGEN_FIC"), qka ? "Y" : "M");
        EXPECT_EQ(otros(run, "SELLO"), "QKA 1234567AB");
    }
}

TEST(Presentacion, DefaultsThatCannotBeSetFailWithTheirBoxes) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    p.colOtros->clear();
    p.clsGestorParametros = nullptr;  // the flag counts as set
    // The failure does not stop the rest: the call returns false with one box, yet OTROS is made
    // again and its origin mark set to Y.
    EXPECT_TRUE(p.booAsignarValoresPorDefecto() == false);
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Asignar Valores Por Defecto"});
    EXPECT_EQ(otros(run, "ORIGEN_FIC"), "Y");

    // Without both clears, the box and the OTROS record of the first call would spoil the count
    // and the emptiness check below. The parameter manager is still null, so this call lacks both
    // managers.
    run.ui->messages.clear();
    p.colOtros->clear();
    p.clsGestorObjetos = nullptr;
    EXPECT_FALSE(p.booAsignarValoresPorDefecto());
    EXPECT_EQ(run.titulos().size(), 4u);
    EXPECT_TRUE(p.colOtros->empty());
}

TEST(Presentacion, MadeWithItsRulesPointingBackAndAnEmptyDiskFile) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    EXPECT_EQ(p.objValidaciones->objPresentacion, &p);
    EXPECT_EQ(p.clsGestorProgreso, nullptr);
    EXPECT_EQ(p.intEjercicio(), 2003);
    ASSERT_FALSE(p.strFicheroDisco.empty());
    EXPECT_EQ(fs::nameOf(p.strFicheroDisco).substr(0, 3), "QKD");
    EXPECT_EQ(fs::fileSize(p.strFicheroDisco), 0);
}

TEST(Presentacion, TerminarDeletesEveryTemporaryFileAndASecondCallDoesNothing) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    // A declaration's files are closed by the next call, so the twentieth is still open when
    // Terminar runs. Nothing is released here, so no file of records adds to the three.
    for (int i = 0; i < 20; ++i) run.declarante(run.l1());
    ASSERT_EQ(p.colDeclaraciones.count(), 20);
    // The disk file and the two files of the declarations, however many.
    EXPECT_EQ(run.temporales().size(), 3u);
    p.Terminar();
    EXPECT_TRUE(run.temporales().empty());
    EXPECT_FALSE(p.objPresentador);
    EXPECT_FALSE(p.objValidaciones);
    EXPECT_TRUE(p.colDeclaraciones.empty());
    EXPECT_FALSE(p.colOtros);
    // The members checked above are already null, so this call must cope with that and show no
    // box.
    p.Terminar();
    EXPECT_TRUE(run.ui->messages.empty());
}

// A run that stops before Terminar leaves no taxpayer data in the temporary
// folder.
TEST(Presentacion, DestroyedWithoutTerminarLeavesNoTemporaryFile) {
    RunFixture run;
    ASSERT_TRUE(run.declarante(run.l1()));
    EXPECT_EQ(run.temporales().size(), 3u);
    // Only the presentation goes. The fixture and its temporary folder live on, so the folder can
    // still be listed.
    run.presentacion.reset();
    EXPECT_TRUE(run.temporales().empty());
}

TEST(Presentacion, ReferenceIsTheRefDecOfThePresenterAdditionalRecord) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    EXPECT_EQ(p.strReferencia(), "");  // the dictionary default
    // The handle shares the presenter's own collection, so the value assigned through it is what
    // strReferencia reads next.
    auto aux = p.objPresentador->colValores->item("PRESENTADOR_AUX").as<Collection>();
    run.gestor.AsignarValor("PRESENTADOR_AUX", "REF_DEC", std::string("REF0001"), aux);
    EXPECT_EQ(p.strReferencia(), "REF0001");
    // An empty reference has two causes: the blank default gives no box, while a missing record
    // gives the single one titled Referencia.
    p.objPresentador->colValores->remove("PRESENTADOR_AUX");
    EXPECT_EQ(p.strReferencia(), "");
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Referencia"});
}

}  // namespace
}  // namespace orv
