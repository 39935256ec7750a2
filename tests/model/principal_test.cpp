// The file and error-entry routines that the model and the outputs share.
#include "model/Principal.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/fs.h"

namespace orv {
namespace {

using test::RunFixture;
using namespace orv::literals;

// The file is read back whole, so the line ends are checked too: the empty text in the middle must
// still leave a CR LF of its own. The first call finds no file and has to create it.
TEST(AgregarRegistro, AppendsTheLineWithCrLfCreatingTheFile) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    std::string f = dir.file("nuevo.txt");
    EXPECT_TRUE(booAgregarRegistro(f, "UNO"));
    EXPECT_TRUE(booAgregarRegistro(f, ""));
    EXPECT_TRUE(booAgregarRegistro(f, "DOS"));
    EXPECT_EQ(test::readAll(f), "UNO\r\n\r\nDOS\r\n");
    EXPECT_TRUE(ui->messages.empty());
}

// The three paths cannot be written for different reasons: an empty name, a folder that does not
// exist, and a path that is itself a folder. The boxes are cleared on each turn, so one failure
// must show exactly one.
TEST(AgregarRegistro, AFileThatCannotBeWrittenGivesItsBoxAndFalse) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    for (const std::string& f : {std::string(), dir.file("no/existe/x.txt"), dir.path()}) {
        ui->messages.clear();
        EXPECT_FALSE(booAgregarRegistro(f, "X")) << f;
        ASSERT_EQ(ui->messages.size(), 1u) << f;
        // The title ends in a blank and is compared exactly, so trimming it breaks this test.
        EXPECT_EQ(ui->messages[0].title, "Agregar Registro ");
    }
}

TEST(AgregarFichero, AppendsEveryLineInOrder) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    // The source ends its lines with CR LF, with LF and with nothing; all three must arrive with
    // CR LF. The line "0" already in the destination shows that the copy is appended.
    std::string origen = dir.write("origen.txt", "A\r\nB\nC");
    std::string destino = dir.write("destino.txt", "0\r\n");
    EXPECT_TRUE(booAgregarFichero(origen, destino));
    EXPECT_EQ(test::readAll(destino), "0\r\nA\r\nB\r\nC\r\n");

    // More lines than one batch.
    std::string grande;
    // The lines are numbered, so one that is lost, repeated or swapped where two batches meet
    // changes the text.
    for (int i = 0; i < 10000; ++i) grande += std::to_string(i) + "\r\n";
    std::string origenGrande = dir.write("grande.txt", grande);
    std::string destinoGrande = dir.file("destino2.txt");
    EXPECT_TRUE(booAgregarFichero(origenGrande, destinoGrande));
    EXPECT_EQ(test::readAll(destinoGrande), grande);
    EXPECT_TRUE(ui->messages.empty());
}

// True does not mean that the destination exists: with nothing to copy it is not even created.
TEST(AgregarFichero, AnEmptySourceLeavesTheDestinationUntouched) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    std::string destino = dir.file("destino.txt");
    EXPECT_TRUE(booAgregarFichero(dir.write("vacio.txt", ""), destino));
    EXPECT_FALSE(fs::exists(destino));
    EXPECT_TRUE(ui->messages.empty());
}

// The title tells which side failed. A missing source gives "Agregar Fichero" before the
// destination is created; a destination that cannot be written gives the title that
// booAgregarRegistro uses.
TEST(AgregarFichero, FailuresOfTheSourceAndOfTheDestination) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    EXPECT_FALSE(booAgregarFichero(dir.file("falta.txt"), dir.file("d.txt")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Agregar Fichero");
    EXPECT_FALSE(fs::exists(dir.file("d.txt")));

    ui->messages.clear();
    EXPECT_FALSE(booAgregarFichero(dir.write("o.txt", "A\r\n"), dir.file("no/d.txt")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Agregar Registro ");
}

TEST(ColeccionarErrorGrave, EntryCarriesTheDeclarationCountTheTextAndTheReference) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    // Both presenter lines are needed: the reference expected below comes with the second one.
    EXPECT_TRUE(run.presentador(run.l0()));
    EXPECT_TRUE(run.presentador(run.l6()));
    // Collected before any declaration exists, so its CORRELATIVO is "0"; the 840 entry, made
    // after two are added, gets "2". The count is taken when the entry is made.
    ColeccionarErrorGrave(p, "801", run.colErrores, "");
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<clsDeclaracion>();
        d->objPresentacion = &p;
        p.colDeclaraciones.add(std::move(d));
    }
    // The extra text is joined straight to the message, so it has to bring its own ". ".
    ColeccionarErrorGrave(p, "840", run.colErrores, ". Declarante: 11111111H");
    ASSERT_EQ(run.codigos(), (std::vector<std::string>{"801", "840"}));
    EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "0");
    EXPECT_EQ(run.entrada(1, "TIPO"), "GRV");
    EXPECT_EQ(run.entrada(1, "DESCRIPCION"),
              "El número de registros de declarados no es el total declarado"_a);
    EXPECT_EQ(run.entrada(1, "REFERENCIA"), "REFPRESENTA01");
    EXPECT_EQ(run.entrada(2, "CORRELATIVO"), "2");
    EXPECT_EQ(run.entrada(2, "DESCRIPCION"),
              "La suma de los importes de los declarados no es el importe total declarado. "
              "Declarante: 11111111H");
    EXPECT_TRUE(run.ui->messages.empty());
}

// The missing message costs a box but not the entry: the code is still collected, with the extra
// text as its whole description.
TEST(ColeccionarErrorGrave, WithoutItsMessageTheEntryKeepsTheExtraText) {
    RunFixture run;
    run.presentacion->clsGestorMensajes = nullptr;
    ColeccionarErrorGrave(*run.presentacion, "801", run.colErrores, ". Declarante: X");
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Coleccionar Error Grave"});
    ASSERT_EQ(run.codigos(), std::vector<std::string>{"801"});
    EXPECT_EQ(run.entrada(1, "DESCRIPCION"), ". Declarante: X");
}

}  // namespace
}  // namespace orv
