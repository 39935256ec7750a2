// The run controller in the test's own process, with the recording UI: the
// command line, the creation of the components, the initialisation, the
// run copies, a cancelled run, the conversion from the OEM code page, the
// end of a run whose disk file cannot be built and the console's progress
// line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../common/scoped_env.h"
#include "instalacion.h"
#include "outside/bintor/Bintor.h"
#include "platform/fs.h"
#include "platform/signals.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "run/Arranque.h"
#include "run/CopiarFichero.h"
#include "run/clsMain.h"

namespace orv {

struct clsMainPrueba {
    static const Bintor& impresion(const clsMain& m) { return *m.m_ProcesadorImpresion; }
};

namespace {

using namespace orv::literals;
using test::codigos;
using test::unir;

// One run of the controller in a program folder of its own, on the valid
// example copied into a work folder.
struct Ejecucion {
    ui::ScopedRecordingUi ui;
    test::Instalacion programa;
    test::TempDir trabajo, temporal;
    test::ScopedEnv tmpdir{"TMPDIR", temporal.path()};
    test::Datos datos;
    std::string ficheroDatos = trabajo.file("DATOS.TXT");
    std::string ficheroErrores = trabajo.file("ERRORES.TXT");

    Ejecucion() {
        fs::setProgramFolder(programa.carpeta());
        test::escribirDatos(ficheroDatos, datos.ejemplo());
    }
    ~Ejecucion() { fs::setProgramFolder(""); }

    std::string parametros(const std::vector<std::string>& cambios = {}) {
        return test::escribirParametros(trabajo.file("PARAMETROS.INI"), ficheroDatos,
                                        ficheroErrores, cambios);
    }
    std::string copia(const char* nombre) const { return programa.carpeta() + "/" + nombre; }
    std::vector<std::string> titulos() {
        std::vector<std::string> t;
        for (const auto& m : ui->messages) t.push_back(m.title);
        return t;
    }
};

int modo(const std::string& fichero) {
    struct stat st {};
    return ::stat(fichero.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(LineaComandos, ArgumentsAreJoinedBySingleBlanks) {
    struct Caso {
        std::vector<const char*> argumentos;
        std::string linea;
    } casos[] = {
        {{"orvalde"}, ""},
        {{"orvalde", "/datos/PARAMETROS.INI"}, "/datos/PARAMETROS.INI"},
        {{"orvalde", "/mis datos/PARAMETROS.INI"}, "/mis datos/PARAMETROS.INI"},  // quoted
        {{"orvalde", "/mis", "datos/PARAMETROS.INI"}, "/mis datos/PARAMETROS.INI"},
        {{"orvalde", "/año/P.INI"}, "/a\xF1o/P.INI"},  // UTF-8 in, code page 1252 inside
    };
    for (const Caso& c : casos)
        EXPECT_EQ(strLineaComandos(static_cast<int>(c.argumentos.size()), c.argumentos.data()),
                  c.linea);
}

TEST(Creacion, ComponentsAreMadeInTheirOrder) {
    Ejecucion e;
    std::vector<int> orden;
    clsMain principal({{}, [&](int n) { orden.push_back(n); }});
    EXPECT_EQ(orden, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(Creacion, AComponentThatCannotBeMadeEndsTheRunOnStderrWithStatus2) {
    Ejecucion e;
    clsMain::Opciones opciones;
    opciones.antesDeCrear = [](int n) {
        if (n == 5) throw std::bad_alloc();
    };
    testing::internal::CaptureStderr();
    int estado = Main(e.parametros(), opciones);
    std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(estado, kSalidaSinFicheroErrores);
    EXPECT_NE(salida.find("gestor de objetos"), std::string::npos) << salida;
    EXPECT_FALSE(fs::exists(e.ficheroErrores));
    EXPECT_FALSE(fs::exists(e.copia("QKAPAR.TXT")));
}

TEST(Creacion, ThePrintProcessorHasTheWatermarkOnlyFromRevision1) {
    Ejecucion e;
    clsMain revision0({{1, 1, 0}, {}});
    EXPECT_EQ(clsMainPrueba::impresion(revision0).strMarcaAgua(), "");
    clsMain revision1({{1, 1, 1}, {}});
    EXPECT_EQ(clsMainPrueba::impresion(revision1).strMarcaAgua(),
              e.programa.carpeta() + "/_WMF/Kw347BOR.BMP");
}

TEST(Inicializacion, AFailedStepEndsTheRunWithoutErrorFileOrCopies) {
    struct Caso {
        const char* nombre;
        std::function<void(Ejecucion&)> preparar;
        std::function<std::string(Ejecucion&)> lineaComandos;
        std::string titulo;  // the box that tells why; "" for none
    } casos[] = {
        {"missing configuration file",
         [](Ejecucion& e) { std::filesystem::remove(e.programa.prn("PAR_ENTRADA.TXT")); },
         [](Ejecucion& e) { return e.parametros(); }, "Cargar Configuración"_a},
        {"parameter file missing", [](Ejecucion&) {},
         [](Ejecucion& e) { return e.trabajo.file("NINGUNO.INI"); }, "Fichero INI"},
        {"parameter window cancelled", [](Ejecucion&) {}, [](Ejecucion&) { return ""; }, ""},
        {"required parameter empty", [](Ejecucion&) {},
         [](Ejecucion& e) { return e.parametros({"F_ERRORES="}); }, "Fichero INI"},
        {"print definitions missing",
         [](Ejecucion& e) { std::filesystem::remove(e.programa.prn("DEF_IMP.TXT")); },
         [](Ejecucion& e) { return e.parametros(); }, "Cargar Definición Impresos"_a},
        {"operation keys missing",
         [](Ejecucion& e) { std::filesystem::remove(e.programa.prn("CLAVES.TXT")); },
         [](Ejecucion& e) { return e.parametros(); }, "Cargar Fichero Descripciones"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecucion e;
        c.preparar(e);
        // An error file and copies of an earlier run.
        e.trabajo.write("ERRORES.TXT", "old\r\n");
        for (const char* copia : {"QKAPAR.TXT", "QKADAT.TXT", "QKAERR.TXT"})
            std::ofstream(e.copia(copia)) << "earlier run\r\n";
        EXPECT_EQ(Main(c.lineaComandos(e)), kSalidaSinFicheroErrores);
        for (const char* copia : {"QKAPAR.TXT", "QKADAT.TXT", "QKAERR.TXT"})
            EXPECT_FALSE(fs::exists(e.copia(copia))) << copia;
        std::vector<std::string> titulos = e.titulos();
        if (!c.titulo.empty()) {
            EXPECT_NE(std::find(titulos.begin(), titulos.end(), c.titulo), titulos.end())
                << unir(titulos);
        }
        EXPECT_EQ(std::find(titulos.begin(), titulos.end(), "Inicializando Aplicación"_a),
                  titulos.end());
        if (std::string(c.nombre) == "required parameter empty") {
            EXPECT_EQ(e.ui->messages.back().icon, ui::Icon::Warning);
        }
        // The old error file goes at its step, even when a later one fails.
        const bool borrado = std::string(c.nombre) == "print definitions missing" ||
                             std::string(c.nombre) == "operation keys missing";
        EXPECT_EQ(fs::exists(e.ficheroErrores), !borrado);
        if (std::string(c.nombre) == "parameter window cancelled") {
            EXPECT_EQ(e.ui->forms.size(), 1u);
        } else {
            EXPECT_TRUE(e.ui->forms.empty());
        }
    }
}

TEST(CopiasEjecucion, TheRunLeavesItsThreeCopiesReadableByItsUserAlone) {
    Ejecucion e;
    std::string parametros = e.parametros();
    int estado = Main(parametros);
    EXPECT_NE(estado, kSalidaSinFicheroErrores);
    std::pair<const char*, std::string> copias[] = {{"QKAPAR.TXT", parametros},
                                                    {"QKADAT.TXT", e.ficheroDatos},
                                                    {"QKAERR.TXT", e.ficheroErrores}};
    for (const auto& [copia, origen] : copias) {
        EXPECT_EQ(test::readAll(e.copia(copia)), test::readAll(origen)) << copia;
        EXPECT_EQ(modo(e.copia(copia)), 0600) << copia;
    }
}

TEST(CopiasEjecucion, AnInputNamedLikeItsCopyIsNeitherRemovedNorEmptied) {
    Ejecucion e;
    // The host hands the program the copies of its folder as its input.
    const std::string datos = e.copia("QKADAT.TXT");
    std::filesystem::copy_file(e.ficheroDatos, datos);
    const std::string contenido = test::readAll(datos);
    e.ficheroDatos = datos;
    std::string parametros = e.parametros();
    std::filesystem::rename(parametros, e.copia("QKAPAR.TXT"));
    const std::string textoParametros = test::readAll(e.copia("QKAPAR.TXT"));
    EXPECT_NE(Main(e.copia("QKAPAR.TXT")), kSalidaSinFicheroErrores);
    EXPECT_EQ(test::readAll(datos), contenido);
    EXPECT_EQ(test::readAll(e.copia("QKAPAR.TXT")), textoParametros);
    EXPECT_EQ(codigos(e.ficheroErrores).front(), "094");
}

TEST(Lectura, ACancelConfirmedAtTheNextDeclarationEndsTheRunWith111) {
    Ejecucion e;
    clsMain principal;
    clsGestorProgreso progreso;
    principal.strLineaComandos = e.parametros();
    progreso.strTituloProceso("");  // the window is made
    ASSERT_EQ(e.ui->progressWindows.size(), 1u);
    e.ui->progressWindows[0]->userClicksCancel();
    // The user's click reaches the window when the second declaration starts.
    EXPECT_TRUE(principal.booRealizarDeclaraciones(progreso));
    EXPECT_EQ(principal.strCodigoCierre(), "111");
    EXPECT_EQ(codigos(e.ficheroErrores), (std::vector<std::string>{"094", "111"}));
    EXPECT_EQ(test::readAll(e.copia("QKAERR.TXT")), test::readAll(e.ficheroErrores));
}

TEST(Lectura, LinesAreConvertedFromTheOemCodePageForAsciiInAnyCase) {
    // The OEM code of "Ø" (0x9D) is a blank in code page 1252 but becomes
    // the digit 0 as host text once converted: a presenter line when it
    // is converted, an unknown record (809) when it is not.
    struct Caso {
        const char* tipo;
        bool convertida;
    } casos[] = {{"ASCII", true}, {"ascii", true}, {"\" ASCII\"", false}, {"ANSI", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Ejecucion e;
        std::vector<std::string> lineas = e.datos.ejemplo();
        lineas[0][0] = '\x9D';
        test::escribirDatos(e.ficheroDatos, lineas);
        Main(e.parametros({std::string("TIPO_CARACTERES=") + c.tipo}));
        std::vector<std::string> leidos = codigos(e.ficheroErrores);
        EXPECT_EQ(std::count(leidos.begin(), leidos.end(), "809"), c.convertida ? 0 : 1)
            << unir(leidos);
    }
}

TEST(Lectura, AnElectronicFilingNameOfBlanksChoosesNoFiling) {
    Ejecucion sinNombre, blancos;
    Main(sinNombre.parametros());
    Main(blancos.parametros({"F_INTERNET=\"   \""}));
    EXPECT_EQ(codigos(blancos.ficheroErrores), codigos(sinNombre.ficheroErrores));
}

// The recording UI that, at the first round of events (when the first
// declaration is complete), puts a folder in the place of every disk file
// of the run made so far, so that the disk file cannot be built.
class UiSinFicheroDisco : public ui::RecordingUi {
public:
    void processEvents() override {
        if (eventRounds == 0) {
            std::vector<std::filesystem::path> discos;
            // The run's own folder under the temporary folder.
            for (const auto& e : std::filesystem::directory_iterator(fs::tempFolder()))
                if (e.path().filename().string().rfind("QKD", 0) == 0) discos.push_back(e.path());
            for (const auto& disco : discos) {
                std::filesystem::remove(disco);
                std::filesystem::create_directory(disco);
            }
            rotos = static_cast<int>(discos.size());
        }
        RecordingUi::processEvents();
    }
    int rotos = 0;
};

// The recording UI that, at the first round of events (when the first
// declaration is complete), lets no file grow past `p_lngTope` bytes until
// it is destroyed: the lines of the declarations stay in the buffers of
// their files until the last declaration's files are closed, where they
// cannot all be written.
class UiConTope : public ui::RecordingUi {
public:
    explicit UiConTope(rlim_t p_lngTope) : tope_(p_lngTope) { ::getrlimit(RLIMIT_FSIZE, &previo_); }
    ~UiConTope() override {
        ::setrlimit(RLIMIT_FSIZE, &previo_);
        if (puesto_) std::signal(SIGXFSZ, senal_);
    }
    void processEvents() override {
        if (eventRounds == 0) {
            senal_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tope = previo_;
            tope.rlim_cur = tope_;
            ::setrlimit(RLIMIT_FSIZE, &tope);
            puesto_ = true;
        }
        RecordingUi::processEvents();
    }

private:
    rlim_t tope_;
    rlimit previo_{};
    bool puesto_ = false;
    void (*senal_)(int) = SIG_DFL;
};

// The last declaration's files are closed before the checks and the
// outputs: a line that did not reach them is told in the box of its append
// and the run ends as after a line that could not be saved.
TEST(FinEjecucion, LinesThatDoNotReachTheLastDeclarationsFilesEndTheRunWith099) {
    Ejecucion e;
    {
        auto propia = std::make_unique<UiConTope>(500);  // the error file is smaller
        auto anterior = ui::install(std::move(propia));
        const int estado = Main(e.parametros());
        const auto devuelta = ui::install(std::move(anterior));
        const auto& conTope = static_cast<const UiConTope&>(*devuelta);
        EXPECT_EQ(estado, 1);
        // The disk copy and the barcode-data file the declarations share.
        ASSERT_EQ(conTope.messages.size(), 2u);
        const char* prefijos[] = {"/QKD", "/QKP"};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(text::trim(conTope.messages[i].title), "Agregar Registro");
            // In the run's own folder under the temporary folder.
            const std::string& texto = conTope.messages[i].text;
            EXPECT_NE(texto.find(e.temporal.path() + "/orvalde-"), std::string::npos) << texto;
            EXPECT_NE(texto.find(prefijos[i]), std::string::npos) << texto;
        }
    }
    EXPECT_EQ(unir(codigos(e.ficheroErrores)), "094 099");
}

// A disk file that could not be built also gave the warning 304, which says
// that the user declined the disks.
TEST(FinEjecucion, ADiskFileThatCannotBeBuiltEndsWith099WithoutThe304OfDeclinedDisks) {
    Ejecucion e;
    auto propia = std::make_unique<UiSinFicheroDisco>();
    UiSinFicheroDisco& sinDisco = *propia;
    auto anterior = ui::install(std::move(propia));
    const int estado = Main(e.parametros());
    const auto devuelta = ui::install(std::move(anterior));  // sinDisco, to be read
    EXPECT_GT(sinDisco.rotos, 0);
    EXPECT_EQ(estado, 1);
    EXPECT_EQ(unir(codigos(e.ficheroErrores)), "094 099");
    // The failure was told in its box.
    ASSERT_EQ(sinDisco.messages.size(), 1u);
    EXPECT_EQ(text::trim(sinDisco.messages[0].title), "Agregar Registro");

    // Declined disks still give it.
    Ejecucion declinado;
    Main(declinado.parametros({"UNIDAD="}));
    EXPECT_EQ(unir(codigos(declinado.ficheroErrores)), "094 304 098");
}

TEST(ProgresoConsola, OneLineRewrittenOnATerminalAndNothingElsewhere) {
    ui::ProgressLook look;
    look.caption = "Lurbeltzeko Ogasuna";
    look.process.text = "Leyendo la declaración 3"_a;
    look.percent.text = "45%";
    look.general.text = "Referencia D1";
    EXPECT_EQ(ui::ConsoleProgressView::lineOf(look),
              "Lurbeltzeko Ogasuna: Leyendo la declaración 3 45% - Referencia D1"_a);
    look.bar.visible = false;  // no percentage without the bar
    look.general.text.clear();
    EXPECT_EQ(ui::ConsoleProgressView::lineOf(look),
              "Lurbeltzeko Ogasuna: Leyendo la declaración 3"_a);

    for (bool terminal : {false, true}) {
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        {
            ui::ConsoleProgressView vista(f, terminal);
            vista.paint(look);  // not shown yet
            vista.show(look);
            vista.paint(look);  // unchanged: not written again
            look.process.text = "Fin";
            vista.paint(look);
        }
        std::rewind(f);
        char texto[512] = {};
        std::size_t n = std::fread(texto, 1, sizeof texto - 1, f);
        std::fclose(f);
        look.process.text = "Leyendo la declaración 3"_a;
        EXPECT_EQ(std::string(texto, n),
                  terminal ? "\rLurbeltzeko Ogasuna: Leyendo la declaración 3\x1b[K"
                             "\rLurbeltzeko Ogasuna: Fin\x1b[K\n"
                           : "")
            << terminal;
    }
}

// A stop signal during the copy of a large data file left a half copy in
// the program folder.
TEST(CopiasEjecucion, AnInterruptibleCopyStopsAtAStopSignalAndLeavesNothing) {
    test::TempDir d;
    const std::string origen = d.write("DATOS.TXT", std::string(3 << 20, 'x'));
    const std::string destino = d.file("QKADAT.TXT");
    signals::requestStop();
    EXPECT_FALSE(booCopiarFichero(origen, destino, true));
    std::size_t ficheros = 0;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) (void)e, ++ficheros;
    EXPECT_EQ(ficheros, 1u);  // the source alone
    // The copies that describe the run's end are made all the same.
    EXPECT_TRUE(booCopiarFichero(origen, destino));
    signals::resetStop();
    EXPECT_EQ(test::readAll(destino), test::readAll(origen));
}

}  // namespace
}  // namespace orv
