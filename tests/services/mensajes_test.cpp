// The message table: lookup by code, group and language; load faults.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/ui.h"
#include "services/clsGestorMensajes.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

TEST(Mensajes, LookupByCodeGroupAndLanguage) {
    ui::ScopedRecordingUi ui;
    clsGestorMensajes m;
    // This only sets the file name; the table stays empty until booCargarTabla runs.
    m.strFicheroMensajes(test::testData("mensajes.txt"));
    ASSERT_TRUE(m.booCargarTabla());
    // Code, group and language are trimmed, and group and language ignore case. Only E selects the
    // second text: any other language, such as "EUS", falls back to the first one without a
    // warning.
    struct Case {
        std::string code, group, language, text;
    } cases[] = {
        {"801", "GRV", "C", "NIF del declarante incorrecto"},
        {" 801 ", "grv", "C", "NIF del declarante incorrecto"},
        {"801", "GRV", "e", "Aitorlearen IFZ okerra"},
        {"801", "GRV", " E ", "Aitorlearen IFZ okerra"},
        {"801", "GRV", "EUS", "NIF del declarante incorrecto"},
        {"801", "GRV", "", "NIF del declarante incorrecto"},
        {"801", "AVI", "C", "Aviso con blancos"},  // same code, other group; trimmed
        {"801", "AVI", "E", "Oharra"},
        {"094", "MEN", "C", "Inicio del proceso"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.strMensaje(c.code, c.group, c.language), c.text)
            << c.code << "/" << c.group << "/" << c.language;
    // Checked before the miss below, so that the box at index 0 is known to come from it.
    EXPECT_TRUE(ui->messages.empty());

    // A miss returns an empty text and shows a warning that names the group first and then the
    // code.
    EXPECT_EQ(m.strMensaje("802", "GRV", "C"), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Mensaje");
    EXPECT_EQ(ui->messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ui->messages[0].text, "No se encuentra el mensaje Tipo: 'GRV', Código: '802'"_a);
}

TEST(Mensajes, BeforeLoadingEveryMessageIsMissing) {
    ui::ScopedRecordingUi ui;
    clsGestorMensajes m;
    // An unloaded table is treated like one that lacks the key: empty text and one box, with no
    // separate error for a forgotten load.
    EXPECT_EQ(m.strMensaje("801", "GRV", "C"), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Mensaje");
}

TEST(Mensajes, LoadFaultsStopTheLoadWithABoxNamingTheLine) {
    // A record needs exactly four fields. An empty line is not skipped but counts as a record with
    // 0 fields. In the last case " 001 " and "men" become the same key as 001 and MEN once trimmed
    // and compared without case, so the record is refused as a repeat.
    struct Case {
        std::string content, title, where;
    } cases[] = {
        {"001|MEN|a|b\r\n002|MEN|a|b|c\r\n", "Cargar Tabla", "m.txt', línea 2: tiene 5 campos"_a},
        {"001|MEN|a|b\r\n002|MEN|a\r\n", "Cargar Tabla", "línea 2: tiene 3 campos"_a},
        {"001|MEN|a|b\r\n\r\n002|MEN|a|b\r\n", "Cargar Tabla", "línea 2: tiene 0 campos"_a},
        {"001|MEN|a|b\r\n 001 |men|c|d\r\n", "Agregar Mensaje", ""},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        ui::ScopedRecordingUi ui;
        clsGestorMensajes m;
        m.strFicheroMensajes(dir.write("m.txt", c.content));
        EXPECT_FALSE(m.booCargarTabla()) << c.content;
        ASSERT_EQ(ui->messages.size(), 1u) << c.content;
        EXPECT_EQ(ui->messages[0].title, c.title);
        EXPECT_NE(ui->messages[0].text.find(c.where), std::string::npos)
            << text::toUtf8(ui->messages[0].text);
        // The records before the fault stay.
        EXPECT_EQ(m.strMensaje("001", "MEN", "C"), "a");
    }
}

TEST(Mensajes, MissingFileAndReloadingFail) {
    ui::ScopedRecordingUi ui;
    clsGestorMensajes m;
    m.strFicheroMensajes("/no/such/MENSAJES.TXT");
    EXPECT_FALSE(m.booCargarTabla());
    // The same object can load after a failed attempt, because the missing file added nothing to
    // the table.
    m.strFicheroMensajes(test::testData("mensajes.txt"));
    ASSERT_TRUE(m.booCargarTabla());
    EXPECT_FALSE(m.booCargarTabla());  // the table is not emptied: the first key repeats
    // One box from the missing file and one from the reload; the good load between them showed
    // none.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Cargar Tabla");
    EXPECT_EQ(ui->messages[1].title, "Agregar Mensaje");
}

}  // namespace
}  // namespace orv
