// The file and error-entry routines that the model and the outputs share.
#include "model/Principal.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/fs.h"

namespace orv {
namespace {

using test::RunFixture;
using namespace orv::literals;

TEST(AgregarRegistro, AppendsTheLineWithCrLfCreatingTheFile) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    std::string f = dir.file("nuevo.txt");
    EXPECT_TRUE(booAgregarRegistro(f, "UNO"));
    // An empty record still gets its own CR LF, which is the blank line between UNO and DOS in the
    // expected bytes.
    EXPECT_TRUE(booAgregarRegistro(f, ""));
    EXPECT_TRUE(booAgregarRegistro(f, "DOS"));
    EXPECT_EQ(test::readAll(f), "UNO\r\n\r\nDOS\r\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST(AgregarRegistro, AFileThatCannotBeWrittenGivesItsBoxAndFalse) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    // Three ways to be unwritable: an empty name, a file under a folder that does not exist, and a
    // path that is itself a folder.
    for (const std::string& f : {std::string(), dir.file("no/existe/x.txt"), dir.path()}) {
        // Emptied for each path, so the count of one below belongs to this call alone.
        ui->messages.clear();
        EXPECT_FALSE(booAgregarRegistro(f, "X")) << f;
        ASSERT_EQ(ui->messages.size(), 1u) << f;
        EXPECT_EQ(ui->messages[0].title, "Agregar Registro ");
    }
}

TEST(AgregarFichero, AppendsEveryLineInOrder) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    // The source mixes CR LF, a bare LF and a last line with no end. Each comes out ending in CR
    // LF, after the line already in the destination.
    std::string origen = dir.write("origen.txt", "A\r\nB\nC");
    std::string destino = dir.write("destino.txt", "0\r\n");
    EXPECT_TRUE(booAgregarFichero(origen, destino));
    EXPECT_EQ(test::readAll(destino), "0\r\nA\r\nB\r\nC\r\n");

    // More lines than one batch.
    std::string grande;
    for (int i = 0; i < 10000; ++i) grande += std::to_string(i) + "\r\n";
    std::string origenGrande = dir.write("grande.txt", grande);
    std::string destinoGrande = dir.file("destino2.txt");
    EXPECT_TRUE(booAgregarFichero(origenGrande, destinoGrande));
    EXPECT_EQ(test::readAll(destinoGrande), grande);
    EXPECT_TRUE(ui->messages.empty());
}

// The source is read in blocks of 1 MiB: the lines and their ends come out
// as read one by one, whatever falls on a block's edge, and a part of the
// source is read as a file of its own.
TEST(AgregarFichero, TheLinesComeOutWholeWhereverTheSourceBlocksEnd) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    const std::size_t bloque = 1024 * 1024;
    // Builds whole numbered lines until at least `bytes` are reached, so a lost, repeated or
    // swapped line changes the text. With `largo` 498 a line takes 500 bytes with its CR LF. A
    // block of 1048576 bytes then ends 76 bytes into the line numbered 2097 (2097 * 500 =
    // 1048500).
    auto lineas = [](std::size_t bytes, std::size_t largo) {
        std::string t;
        for (int i = 0; t.size() < bytes; ++i) {
            std::string linea = std::to_string(i);
            linea.resize(largo, 'x');
            t += linea + "\r\n";
        }
        return t;
    };
    const std::string crlf = lineas(3 * bloque, 498);
    struct Caso {
        const char* nombre;
        std::string origen, esperado;
        // The part to read runs from `desde` up to but not including `hasta`. UINT64_MAX means up
        // to the end, and the loop replaces it with the source's size.
        uint64_t desde = 0, hasta = UINT64_MAX;
    };
    const std::string largaSinFin = std::string(bloque + 300, 'L');
    const Caso casos[] = {
        {"CR LF lines over several blocks", crlf, crlf},
        {"a part starting and ending inside blocks", crlf, crlf.substr(500, 4300 * 500 - 500),
         500, 4300 * 500},
        // LF alone, CR alone, CR then LF split by a block's edge.
        {"other line ends", std::string(bloque - 1, 'a') + "\r\nb\nc\rd\r\n\n",
         std::string(bloque - 1, 'a') + "\r\nb\r\nc\r\nd\r\n\r\n"},
        {"a line longer than a block, last without its end",
         "x\r\n" + largaSinFin + "\r\n" + largaSinFin, "x\r\n" + largaSinFin + "\r\n" +
         largaSinFin + "\r\n"},
        {"a last line ending in CR alone", "a\r\nb\r", "a\r\nb\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string origen = dir.write("origen.txt", c.origen);
        const std::string destino = dir.write("destino.txt", "0\r\n");
        EscritorRegistros escritor;
        const uint64_t hasta = c.hasta == UINT64_MAX ? c.origen.size() : c.hasta;
        EXPECT_TRUE(booAgregarFichero(origen, c.desde, hasta, escritor, destino));
        // The caller owns the writer here, so it is closed, and its result checked, before the
        // destination is read back.
        EXPECT_TRUE(escritor.booCerrar());
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
        EXPECT_TRUE(test::readAll(destino) == "0\r\n" + c.esperado);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST(AgregarFichero, AnEmptySourceLeavesTheDestinationUntouched) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    std::string destino = dir.file("destino.txt");
    EXPECT_TRUE(booAgregarFichero(dir.write("vacio.txt", ""), destino));
    // With no line to append, the destination is not even created.
    EXPECT_FALSE(fs::exists(destino));
    EXPECT_TRUE(ui->messages.empty());
}

TEST(AgregarFichero, FailuresOfTheSourceAndOfTheDestination) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    EXPECT_FALSE(booAgregarFichero(dir.file("falta.txt"), dir.file("d.txt")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Agregar Fichero");
    // A missing source must not leave an empty destination behind.
    EXPECT_FALSE(fs::exists(dir.file("d.txt")));

    ui->messages.clear();
    EXPECT_FALSE(booAgregarFichero(dir.write("o.txt", "A\r\n"), dir.file("no/d.txt")));
    ASSERT_EQ(ui->messages.size(), 1u);
    // A destination failure shows the box of booAgregarRegistro, so the title tells it apart from
    // a source failure.
    EXPECT_EQ(ui->messages[0].title, "Agregar Registro ");
}

TEST(ColeccionarErrorGrave, EntryCarriesTheDeclarationCountTheTextAndTheReference) {
    RunFixture run;
    clsPresentacion& p = *run.presentacion;
    EXPECT_TRUE(run.presentador(run.l0()));
    EXPECT_TRUE(run.presentador(run.l6()));
    // Recorded before any declaration is added, so its CORRELATIVO is 0. The second error comes
    // after two are added and gets 2.
    ColeccionarErrorGrave(p, "801", run.colErrores, "");
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<clsDeclaracion>();
        d->objPresentacion = &p;
        p.colDeclaraciones.add(std::move(d));
    }
    // The extra text is joined to the message as it stands, so it brings its own full stop and
    // space.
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

TEST(ColeccionarErrorGrave, WithoutItsMessageTheEntryKeepsTheExtraText) {
    RunFixture run;
    // Without the message manager the lookup fails with a box, yet the error must still be
    // recorded under its code, described by the extra text alone.
    run.presentacion->clsGestorMensajes = nullptr;
    ColeccionarErrorGrave(*run.presentacion, "801", run.colErrores, ". Declarante: X");
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Coleccionar Error Grave"});
    ASSERT_EQ(run.codigos(), std::vector<std::string>{"801"});
    EXPECT_EQ(run.entrada(1, "DESCRIPCION"), ". Declarante: X");
}

}  // namespace
}  // namespace orv
