// The parameter manager: configuration, values, validation, reads.
#include <gtest/gtest.h>

#include "platform/cups/printers.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "services/clsGestorParametros.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

// Runs the parameter manager on small files written to a temporary folder, with a fixed printer
// list and with its message boxes recorded instead of shown. The order is the same throughout: a
// configuration defines the parameters, a parameter file or the window then gives their values,
// and validation or the lookups read them. SetUp loads the shared configuration, so cargar needs
// only INI content. Tests of other configurations build their own manager and recorder for each
// case, which keeps the box counts apart.
class ParametrosTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::setProgramFolder(dir.path());
        ASSERT_TRUE(gestor.booCargar_FicConfiguracion(test::testData("par_entrada.txt")));
    }
    // The program folder is set through a free function and outlives the fixture, so it is reset
    // here; otherwise a later test in the same process would inherit this test's folder.
    void TearDown() override { fs::setProgramFolder(""); }

    // Loads the values from an INI file holding `content`.
    bool cargar(const std::string& content) {
        // Starts as false, so the check below proves that the call itself set it: a file named by
        // the caller counts as accepted without a window.
        bool aceptado = false;
        bool ok = gestor.booCargar_FicParametros(dir.write("p.ini", content), aceptado);
        EXPECT_TRUE(aceptado);
        return ok;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (const auto& m : ui->messages) t.push_back(m.title);
        return t;
    }

    ui::ScopedRecordingUi ui;
    // The default is the second printer, so a lookup that merely took the first of the list would
    // give "Oficina" and be noticed.
    printers::ScopedPrinters impresoras{{"Oficina", "Planta 2"}, "Planta 2"};
    test::TempDir dir;
    clsGestorParametros gestor;
};

TEST_F(ParametrosTest, ValuesComeFromTheIniOrTheirDefaults) {
    // The blank after datos.347 must be trimmed, while "Errores=" is there without a value and has
    // to fall back to its default just as a missing entry does.
    ASSERT_TRUE(
        cargar("[Ficheros]\r\nDatos = /d/datos.347 \r\nErrores=\r\n[General]\r\nIdioma=E\r\n"
               "[Parametros]\r\nQKA=S\r\n"));
    EXPECT_EQ(gestor.strFicheroParametros, dir.file("p.ini"));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/d/datos.347");
    EXPECT_EQ(gestor.strParametro("f_datos"), "/d/datos.347");   // names ignore case
    EXPECT_EQ(gestor.strParametro("F_ERRORES"), "errores.txt");  // present but empty
    EXPECT_EQ(gestor.strParametro("F_INTERNET"), "");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "Planta 2");  // "$(printer)": the default printer
    EXPECT_EQ(gestor.strParametro("COP_INT"), "0");           // a line of eight fields
    EXPECT_EQ(gestor.lngParametro("COP_ADM"), 1);
    // Lookup by position instead of by name; a position with no parameter gives an empty text and,
    // as the last check shows, no box.
    EXPECT_EQ(gestor.strParametroCont(4), "E");
    EXPECT_EQ(gestor.strParametroCont(99), "");
    EXPECT_EQ(gestor.strParametro(" qka "), "S");
    // The text after << is evaluated only when the check fails, that is, when there is a message,
    // so index 0 exists by then.
    EXPECT_TRUE(ui->messages.empty()) << text::toUtf8(ui->messages[0].text);
}

TEST_F(ParametrosTest, WithoutPrintersThePrinterDefaultIsEmptyAndNotAFailure) {
    // Replaces the fixture's list until the test ends. "ghost" is named as default but is not in
    // the empty list, and it must not come through as the parameter's value.
    printers::ScopedPrinters ninguna{{}, "ghost"};
    ASSERT_TRUE(cargar(""));
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "");
    std::string error;
    // Loading accepts the empty printer and validation refuses it; the reason comes back in the
    // string, not in a box.
    EXPECT_FALSE(gestor.booValidarParametros(error));  // IMPRESORA is a required text
    EXPECT_EQ(error,
              "Error en Fichero de Parámetros. Se espera un valor en la entrada "
              "'Impresora' de la sección 'General'"_a);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ParametrosTest, MissingParameterFileIsAFailureNotARunOnDefaults) {
    bool aceptado = false;
    EXPECT_FALSE(gestor.booCargar_FicParametros(dir.file("nada.ini"), aceptado));
    EXPECT_FALSE(gestor.booCargar_FicParametros(dir.path(), aceptado));  // a folder
    EXPECT_EQ(titles(), (std::vector<std::string>{"Fichero INI", "Fichero INI"}));
    EXPECT_NE(ui->messages[0].text.find("nada.ini"), std::string::npos);
    // A failed load leaves no file name behind.
    EXPECT_EQ(gestor.strFicheroParametros, "");
}

TEST_F(ParametrosTest, ValidationTextsNameTheKeyAndSection) {
    const std::string A =
        "Error en Fichero de Parámetros. No hay un dato numérico en la entrada "_a;
    const std::string B =
        "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada "_a;
    const std::string C = "Error en Fichero de Parámetros. Se espera un valor en la entrada "_a;
    // A copy count beyond what the outputs hold is refused before anything
    // is written.
    const std::string D = "Error en Fichero de Parámetros. Hay un número fuera del intervalo de "
                          "-32.768 a 32.767 en la entrada "_a;
    const std::string where = "'Clave' de la sección 'Sec'"_a;
    // The rows also fix the order of the checks. An empty required number gives B, not A; "12abc"
    // gives A, so being numeric is tested before being above 0; 99999999999999 is above 0 and
    // gives D. The limits are inclusive: 32767 passes and 32768 fails. In " 1.234,5 " the point
    // groups thousands and the comma marks decimals.
    struct Case {
        std::string required, type, value, error;
    } cases[] = {
        {"S", "NUM", "7", ""},    {"S", "NUM", "0", B},
        {"S", "NUM", "-5", B},    {"S", "NUM", "", B},
        {"S", "NUM", "12abc", A}, {"S", "NUM", " 1.234,5 ", ""},  // regional number
        {"N", "NUM", "", ""},     {"N", "NUM", "x", A},
        {"s", "NUM", "", ""},   // only "S" makes it required
        {"S", " num ", "", B},  // the type is trimmed and upper-cased
        {"S", "NUM", "99999999999999", D}, {"N", "NUM", "32768", D},
        {"N", "NUM", "-32769", D},         {"S", "NUM", "32767", ""},
        {"S", "TXT", "", C},      {"S", "TXT", "x", ""},
        {"N", "TXT", "", ""},     {"S", "FEC", "", ""},  // other types are not tested
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi boxes;
        clsGestorParametros g;
        ASSERT_TRUE(g.booCargar_FicConfiguracion(
            dir.write("conf.txt", c.required + "|" + c.type + "|Sec|Clave|P|1|||TXT\r\n")));
        bool aceptado;
        ASSERT_TRUE(
            g.booCargar_FicParametros(dir.write("v.ini", "[Sec]\r\nClave=" + c.value), aceptado));
        // Holds a text beforehand to prove that a successful validation clears it.
        std::string error = "old";
        EXPECT_EQ(g.booValidarParametros(error), c.error.empty()) << c.type << " " << c.value;
        EXPECT_EQ(error, c.error.empty() ? "" : c.error + where)
            << c.type << " '" << c.value << "'";
    }
}

TEST_F(ParametrosTest, ValidationStopsAtTheFirstFailure) {
    ASSERT_TRUE(cargar("[Copias]\r\nAdministracion=x\r\nInteresado=y\r\n"));
    std::string error;
    EXPECT_FALSE(gestor.booValidarParametros(error));
    EXPECT_NE(error.find("'Administracion'"), std::string::npos);
}

// The first case repeats a name in another case. The second defines a name that, trimmed and
// upper-cased, is QKA, which the manager answers without any definition; its box has a different
// title.
TEST_F(ParametrosTest, ConfigurationFaults) {
    struct Case {
        std::string content, title;
    } cases[] = {
        {"S|TXT|A|B|F_DATOS\r\nS|TXT|A|C|f_datos\r\n", "Cargar Configuración"_a},
        {"S|TXT|A|B| qka \r\n", "Dravun"},
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi boxes;
        clsGestorParametros g;
        EXPECT_FALSE(g.booCargar_FicConfiguracion(dir.write("c.txt", c.content)));
        ASSERT_EQ(boxes->messages.size(), 1u) << c.content;
        EXPECT_EQ(boxes->messages[0].title, c.title);
    }
    // This recorder takes over from the fixture's, so only the box of the missing file is counted.
    ui::ScopedRecordingUi boxes;
    EXPECT_FALSE(gestor.booCargar_FicConfiguracion(dir.file("missing.txt")));
    ASSERT_EQ(boxes->messages.size(), 1u);
    EXPECT_EQ(boxes->messages[0].title, "Cargar Configuración"_a);
}

// A definition with an empty name was taken and silently switched off the
// required check of its parameter; a repeated name did not say in which file.
TEST_F(ParametrosTest, AnEmptyOrRepeatedNameFailsTheLoadNamingFileAndLine) {
    struct Case {
        std::string content, line, part;
    } cases[] = {
        {"S|TXT|A|B|F_DATOS\r\n\r\nS|TXT|A|C|   |2\r\n", "línea 3"_a, "nombre"},
        {"S|TXT|A|B|F_DATOS\r\nS|TXT|A|C\r\n", "línea 2"_a, "nombre"},
        {"S|TXT|A|B|F_DATOS\r\nS|TXT|A|C|f_datos\r\n", "línea 2"_a, "'f_datos'"},
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi boxes;
        clsGestorParametros g;
        const std::string fichero = dir.write("conf.txt", c.content);
        EXPECT_FALSE(g.booCargar_FicConfiguracion(fichero)) << c.content;
        ASSERT_EQ(boxes->messages.size(), 1u) << c.content;
        EXPECT_EQ(boxes->messages[0].title, "Cargar Configuración"_a);
        const std::string& text = boxes->messages[0].text;
        for (const std::string& part : {fichero, c.line, c.part})
            EXPECT_NE(text.find(part), std::string::npos) << text::toUtf8(text);
    }
}

// A value that reached the 254-character limit was cut silently, and a cut
// F_ERRORES could name (and have the run delete) another existing file.
TEST_F(ParametrosTest, AValueLongerThanTheLimitIsReadWholeAndFailsTheValidation) {
    // 5 + 250 = 255, one above the limit. Further down, substr(1) drops the leading slash to give
    // exactly 254; only the length matters there.
    const std::string largo = "/tmp/" + std::string(250, 'x');  // 255 characters
    ASSERT_TRUE(cargar("[Ficheros]\r\nDatos=/d/datos\r\nErrores=" + largo + "\r\n"));
    // The load succeeds and keeps the whole value; only the validation refuses it.
    EXPECT_EQ(gestor.strParametro("F_ERRORES"), largo);
    std::string error;
    EXPECT_FALSE(gestor.booValidarParametros(error));
    EXPECT_EQ(error,
              "Error en Fichero de Parámetros. Hay un valor de más de 254 caracteres en la "
              "entrada 'Errores' de la sección 'Ficheros'"_a);
    // 254 characters are a value.
    ASSERT_TRUE(cargar("[Ficheros]\r\nDatos=/d/datos\r\nErrores=" + largo.substr(1) + "\r\n"));
    EXPECT_TRUE(gestor.booValidarParametros(error)) << text::toUtf8(error);
}

TEST_F(ParametrosTest, UnknownNameGivesEmptyAfterItsBox) {
    ASSERT_TRUE(cargar(""));
    EXPECT_EQ(gestor.strParametro("NO_HAY"), "");
    EXPECT_EQ(gestor.lngParametro("F_DATOS"), 0);  // "datos.txt" is no number
    EXPECT_EQ(titles(), (std::vector<std::string>{"strParametro", "lngParametro"}));
    // With a second argument the call stores a value, even under a name the configuration lacks,
    // and lngParametro then finds it in any case.
    gestor.strParametro("NO_HAY", "12");
    EXPECT_EQ(gestor.lngParametro("no_hay"), 12);
}

TEST_F(ParametrosTest, QkaIsReadFromTheFileAtEveryCall) {
    ASSERT_TRUE(cargar("[Parametros]\r\nQKA= s \r\n"));
    EXPECT_TRUE(gestor.BooQka());
    // The file is rewritten under the same path with no new load, so a changed answer can only
    // come from reading it again. An absent entry counts as no.
    dir.write("p.ini", "[parametros]\r\nqka=N\r\n");
    EXPECT_FALSE(gestor.BooQka());
    dir.write("p.ini", "");
    EXPECT_FALSE(gestor.BooQka());
    EXPECT_TRUE(ui->messages.empty());

    // Before any parameter file: a warning, then the default "N".
    clsGestorParametros nuevo;
    EXPECT_EQ(nuevo.strParametro("QKA"), "N");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].icon, ui::Icon::Warning);
}

TEST_F(ParametrosTest, EmptyCommandLineAsksThroughTheWindow) {
    // Cancel: the values still come from ~FicPar.ini.
    dir.write("~FicPar.ini", "[Ficheros]\r\nDatos=/d/anterior.347\r\n");
    // Starts as true to prove that Cancel sets it to false. The call still returns true, so a
    // caller has to test both results to tell a cancelled window from a failed load.
    bool aceptado = true;
    EXPECT_TRUE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/d/anterior.347");
    ASSERT_EQ(ui->forms.size(), 1u);
    EXPECT_EQ(ui->forms[0].rows.size(), 6u);  // COP_INT has no window control

    // OK: the texts entered are written and read back.
    ui->formAnswer = true;
    // The texts go by parameter name. The empty COP_ADM is written as an empty entry, and reading
    // it back gives the default "1".
    ui->formTexts = {{"F_DATOS", "/d/nuevo.347"}, {"COP_ADM", ""}};
    EXPECT_TRUE(gestor.booCargar_FicParametros("", aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(gestor.strFicheroParametros, dir.file("~FicPar.ini"));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/d/nuevo.347");
    EXPECT_EQ(gestor.strParametro("COP_ADM"), "1");  // written empty: the default
}

}  // namespace
}  // namespace orv
