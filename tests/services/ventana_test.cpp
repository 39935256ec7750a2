// The parameter window: rows and their places, OK and Cancel, the file.
#include <gtest/gtest.h>

#include "common/basicas/FuncionesBasicas.h"
#include "platform/cups/printers.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "services/frmCargarParametros.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

// Builds a definition as the configuration reader would have it, in the order of the line's nine
// fields. The window takes the values by position, so section, key, name and control must stay in
// the third, fourth, fifth and last place.
CollectionPtr definicion(const std::string& seccion, const std::string& clave,
                         const std::string& nombre, const std::string& control) {
    auto d = newCollection();
    // The constants are wrapped in std::string because the loop can deduce its list only when the
    // elements all have one type.
    for (const std::string& f : {std::string("S"), std::string("TXT"), seccion, clave, nombre,
                                 std::string("1"), std::string(), std::string(), control})
        d->add(f);
    return d;
}

// The program folder, set to a folder of the test for the life of the object.
struct CarpetaPrograma {
    explicit CarpetaPrograma(const std::string& carpeta) { fs::setProgramFolder(carpeta); }
    ~CarpetaPrograma() { fs::setProgramFolder(""); }
};

// The order of the members matters: the folder exists first, then it becomes the program folder,
// then the window is built and takes its file name from it. Destruction runs backwards, so the
// program folder is reset before the temporary one is removed.
class VentanaTest : public ::testing::Test {
protected:
    void add(const std::string& clave, const std::string& control) {
        // The parameter name is both a field of the definition and the key of the item, as it is
        // in the tag of the row.
        ventana.colPlantillaForm->add(definicion("Sec", clave, "P_" + clave, control),
                                      "P_" + clave);
    }
    std::string ini(const std::string& clave) {
        return INI_strLeerString(ventana.strFicheroINI, "Sec", clave, "<none>");
    }

    ui::ScopedRecordingUi ui;
    printers::ScopedPrinters impresoras{{"Oficina", "Planta 2"}, "Oficina"};
    test::TempDir dir;
    CarpetaPrograma carpeta{dir.path()};
    frmCargarParametros ventana;  // made after the program folder is set
};

TEST_F(VentanaTest, RowsStandEveryFiveHundredTwipsWithTheButtonsBesideTheLast) {
    dir.write("~FicPar.ini", "[Sec]\r\nDatos=/d/a.347\r\n");
    // Two of the four definitions make rows. Those without one take no space: Impresora stands at
    // 200 + 500 = 700, directly after Datos. The height is 700 plus 500 for each row, here 1700.
    add("Datos", "SFC");
    add("Nada", "txt");  // kinds are compared exactly: no row
    add("Vacio", "");
    add("Impresora", "PRI");
    ASSERT_TRUE(ventana.booCrearControles());
    const auto& f = ventana.formulario();
    EXPECT_EQ(ventana.strFicheroINI, dir.file("~FicPar.ini"));
    EXPECT_EQ(f.title, "Cargar Parámetros"_a);
    EXPECT_EQ(f.width, 10035);
    EXPECT_EQ(f.height, 1700);
    EXPECT_EQ(f.okTop, 250);
    EXPECT_EQ(f.cancelTop, 700);
    EXPECT_EQ(f.okBox.left, 8640);
    EXPECT_EQ(f.okBox.top, 250);
    EXPECT_EQ(f.cancelBox.top, 700);
    EXPECT_EQ(f.fileDialogTitle, "Seleccione un Archivo");
    EXPECT_EQ(f.fileFilter, "*.*");
    ASSERT_EQ(f.rows.size(), 2u);

    const auto& datos = f.rows[0];
    EXPECT_EQ(datos.kind, ui::FormRow::Kind::TextWithFile);
    EXPECT_EQ(datos.label, "Datos:");
    EXPECT_EQ(datos.tag, "P_Datos");
    EXPECT_EQ(datos.text, "/d/a.347");
    EXPECT_EQ(datos.top, 200);
    // A label stands 50 lower than the entry beside it, in both rows.
    EXPECT_EQ(datos.labelBox.top, 250);
    EXPECT_EQ(datos.labelBox.left, 180);
    EXPECT_EQ(datos.entryBox.left, 3360);
    EXPECT_EQ(datos.entryBox.top, 200);
    EXPECT_EQ(datos.buttonBox.left, 7980);
    EXPECT_EQ(datos.buttonBox.top, 200);

    const auto& impresora = f.rows[1];
    EXPECT_EQ(impresora.kind, ui::FormRow::Kind::List);
    EXPECT_EQ(impresora.top, 700);
    EXPECT_EQ(impresora.labelBox.top, 750);
    EXPECT_EQ(impresora.choices, (std::vector<std::string>{"Oficina", "Planta 2"}));
    // The file has no value for the printer, and the window does not choose the default "Oficina"
    // by itself.
    EXPECT_EQ(impresora.text, "");
    EXPECT_EQ(impresora.buttonBox.width, 0);  // only a file row has the button
}

TEST_F(VentanaTest, SixtyFourRowsFitSixtyFiveDoNot) {
    // With 700 plus 500 a row, 64 rows make a window 32700 high and 65 would make it 33200. The
    // limit lies between these two.
    for (int i = 0; i < 64; ++i) add("K" + std::to_string(i), "TXT");
    ASSERT_TRUE(ventana.booCrearControles());
    EXPECT_EQ(ventana.formulario().rows.back().top, 200 + 500 * 63);
    add("K64", "TXT");
    // The controls are built again from the whole template, so the call fails for all 65 and does
    // not just leave out the last one.
    EXPECT_FALSE(ventana.booCrearControles());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "booCrearControles");
    EXPECT_EQ(ui->messages[0].buttons, ui::Buttons::OkCancel);
}

TEST_F(VentanaTest, NoRowsStillMakeAWindow) {
    add("X", "OTRO");
    ASSERT_TRUE(ventana.booCrearControles());
    EXPECT_EQ(ventana.formulario().height, 700);
    ui->formAnswer = true;
    ventana.Show();
    // OK with no rows still counts as accepted, but as nothing is written the file is not created.
    EXPECT_TRUE(ventana.booAceptar);
    EXPECT_FALSE(fs::exists(ventana.strFicheroINI));
}

TEST_F(VentanaTest, OkWritesEveryRowCancelNothing) {
    dir.write("~FicPar.ini", "[Sec]\r\nA=old\r\nB=keep\r\n");
    add("A", "TXT");
    add("B", "SFC");
    ASSERT_TRUE(ventana.booCrearControles());

    // Show returns after the answer, and the result is read from booAceptar. The same window can
    // be shown again, and each Show sets the flag anew.
    ventana.Show();  // the recording UI cancels
    EXPECT_FALSE(ventana.booAceptar);
    EXPECT_EQ(ini("A"), "old");

    ui->formAnswer = true;
    // Only P_A gets a new text. P_B keeps the one read from the file when the controls were built,
    // and is written back with it.
    ui->formTexts = {{"P_A", ""}};
    ventana.Show();
    EXPECT_TRUE(ventana.booAceptar);
    EXPECT_EQ(ini("A"), "");  // an emptied row is written empty
    EXPECT_EQ(ini("B"), "keep");
    EXPECT_EQ(ventana.colValores->item("P_B").toString(), "keep");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(VentanaTest, AFailedWriteIsReportedAndNotTakenAsOk) {
    // The fixture's window already took its file name from the valid folder, so a second window
    // has to be made after this change. The fixture still resets the program folder at the end.
    fs::setProgramFolder(dir.file("no/such/folder"));
    frmCargarParametros sinCarpeta;
    sinCarpeta.colPlantillaForm->add(definicion("Sec", "A", "P_A", "TXT"), "P_A");
    // Building the controls only reads, so a folder that does not exist is no failure yet. It
    // shows when OK tries to write.
    ASSERT_TRUE(sinCarpeta.booCrearControles());
    ui->formAnswer = true;
    sinCarpeta.Show();
    // The user pressed OK, but the flag stays false because the values did not reach the file. The
    // box names the entry as section and key, and the folder.
    EXPECT_FALSE(sinCarpeta.booAceptar);
    EXPECT_EQ(ui->forms.size(), 1u);  // nobody could answer a second time
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& texto = ui->messages[0].text;
    EXPECT_NE(texto.find("[Sec] A"), std::string::npos);
    EXPECT_NE(texto.find("no/such/folder' no admite escritura"), std::string::npos)
        << text::toUtf8(texto);
}

}  // namespace
}  // namespace orv
