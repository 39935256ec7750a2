// The program under what a host does to it while it runs: signals, a
// file-size limit, an endless line, a second run in the same folders, the
// leftovers of a run killed outright. Whatever happens short of kill -9,
// the run ends with its error file, leaves no half output and no taxpayer
// data in the temporary folder or the program folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "../common/scoped_env.h"
#include "anfitrion.h"
#include "instalacion.h"
#include "platform/fs.h"
#include "platform/run_folder.h"
#include "proceso.h"

namespace orv::test {
namespace {

namespace stdfs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// A run started in the background, so that the test can act on it while it
// runs. `enHijo` runs in the child before the program starts (limits).
class Lanzada {
public:
    Lanzada(Anfitrion& a, const std::function<void()>& enHijo = {},
            const std::string& parametros = "") {
        const std::string ini = parametros.empty() ? a.trabajo.file("PARAMETROS.INI") : parametros;
        pid_ = lanzar(a.programa.programa(), {ini}, a.trabajo.path(), a.temporal.path(), "",
                      salidas_.file("stdout"), salidas_.file("stderr"), enHijo);
    }
    ~Lanzada() {
        if (pid_ > 0 && !terminada_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    void senal(int s) { ::kill(pid_, s); }
    // Waits for the end (at most `segundos`, then kills it); the wait
    // status.
    int esperar(int segundos = 120) {
        const int estado = test::esperar(pid_, segundos);
        terminada_ = true;
        return estado;
    }
    bool viva() {
        int estado = 0;
        return !terminada_ && ::waitpid(pid_, &estado, WNOHANG) == 0;
    }
    std::string errores() const { return readAll(salidas_.file("stderr")); }

private:
    TempDir salidas_;
    pid_t pid_ = -1;
    bool terminada_ = false;
};

// The exit status of a run that ended by itself; -1 for one a signal ended.
int salida(int estado) {
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Every file under a folder, at any depth.
std::vector<std::string> ficherosBajo(const std::string& carpeta) {
    std::vector<std::string> f;
    std::error_code ec;
    for (stdfs::recursive_directory_iterator it(carpeta, ec), fin; !ec && it != fin;
         it.increment(ec))
        if (!it->is_directory()) f.push_back(it->path().string());
    return f;
}

// The working files a run leaves in the program folder when it does not
// end: names of mkstemp behind QKA or QKN.
std::vector<std::string> trabajoEnPrograma(const Anfitrion& a) {
    std::vector<std::string> f;
    for (const auto& e : stdfs::directory_iterator(a.programa.carpeta())) {
        const std::string n = e.path().filename().string();
        if (n.size() == 9 && (n.rfind("QKA", 0) == 0 || n.rfind("QKN", 0) == 0)) f.push_back(n);
    }
    return f;
}

// Waits until a file whose name begins with `prefijo` is under the folder
// (the run is then reading); false when the run ended before.
bool esperarFichero(Lanzada& l, const std::string& carpeta, const std::string& prefijo) {
    const auto limite = Reloj::now() + std::chrono::seconds(60);
    while (Reloj::now() < limite && l.viva()) {
        for (const std::string& f : ficherosBajo(carpeta))
            if (stdfs::path(f).filename().string().rfind(prefijo, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// One declaration of `partes` party lines: a data file of 250 bytes a line
// that takes the run a while to read.
void presentacionGrande(Anfitrion& a, int32_t partes) {
    Datos datos;
    const std::string declarante = nif(30554411);
    constexpr int64_t kCentimos = 400000;
    std::string texto = datos.declarante(declarante, partes, partes * kCentimos) + "\r\n" +
                        datos.adicionalDeclarante(declarante, "D2003000002") + "\r\n";
    const std::string parte = datos.declarado(declarante, cif(7), "A", kCentimos) + "\r\n";
    texto.reserve(texto.size() + parte.size() * static_cast<std::size_t>(partes));
    for (int32_t i = 0; i < partes; ++i) texto += parte;
    a.trabajo.write("DATOS.TXT", texto);
    stdfs::create_directories(a.trabajo.file("DISCO"));
    escribirParametros(a.trabajo.file("PARAMETROS.INI"), a.trabajo.file("DATOS.TXT"), a.errores(),
                       {"COP_ADM=0", "COP_INT=0"});
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t kPartesGrande = 40000;  // the sanitizers read slowly enough
#else
constexpr int32_t kPartesGrande = 200000;
#endif

TEST(Anfitrion, AStopSignalEndsTheRunAsACancelWithItsErrorFileAndNothingLeft) {
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(s));
        Anfitrion a;
        presentacionGrande(a, kPartesGrande);
        Lanzada l(a);
        // The declaration's files are there: the reading is under way.
        ASSERT_TRUE(esperarFichero(l, a.temporal.path(), "QKD")) << l.errores();
        l.senal(s);
        const int estado = l.esperar();
        EXPECT_EQ(salida(estado), 1) << l.errores();
        EXPECT_EQ(unir(a.codigos()), "094 111");
        EXPECT_EQ(unir(ficherosBajo(a.temporal.path())), "");
        EXPECT_EQ(unir(trabajoEnPrograma(a)), "");
        EXPECT_TRUE(stdfs::is_empty(a.trabajo.file("DISCO")));  // no disk piece
        // The copies describe the run: its error file among them.
        EXPECT_EQ(readAll(a.programa.carpeta() + "/QKAERR.TXT"), readAll(a.errores()));
    }
}

TEST(Anfitrion, AWritePastTheFileSizeLimitFailsItsStepInsteadOfKillingTheRun) {
    struct Caso {
        const char* ejemplo;
        rlim_t bytes;
    } casos[] = {{"valid", 3 * 1024}, {"filing", 8 * 1024}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ejemplo);
        Anfitrion a;
        a.ejemplo(c.ejemplo);
        const rlim_t bytes = c.bytes;
        Lanzada l(a, [bytes] {
            struct rlimit limite {
                bytes, bytes
            };
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
        const int estado = l.esperar();
        ASSERT_TRUE(WIFEXITED(estado)) << "ended by signal " << WTERMSIG(estado);
        EXPECT_EQ(WEXITSTATUS(estado), 1) << l.errores();
        const std::vector<std::string> codigos = a.codigos();
        ASSERT_FALSE(codigos.empty());
        EXPECT_EQ(codigos.front(), "094");
        EXPECT_EQ(codigos.back(), "099");
        EXPECT_EQ(unir(ficherosBajo(a.temporal.path())), "");
        EXPECT_EQ(unir(trabajoEnPrograma(a)), "");
    }
}

TEST(Anfitrion, TheNextRunRemovesWhatARunKilledOutrightLeftButNotWhatALiveRunUses) {
    Anfitrion a;
    presentacionGrande(a, kPartesGrande);
    // The folder of a live run (this process) in the same temporary folder.
    ScopedEnv tmpdir{"TMPDIR", a.temporal.path()};
    fs::RunFolder viva;
    ASSERT_TRUE(viva.open());
    const std::string enUso = viva.path() + "/QKDenuso";
    std::ofstream(enUso) << "en uso";
    {
        Lanzada l(a);
        ASSERT_TRUE(esperarFichero(l, a.temporal.path(), "QKD")) << l.errores();
        l.senal(SIGKILL);
        l.esperar();
    }
    ASSERT_NE(unir(ficherosBajo(a.temporal.path())), "");  // what it left
    // A half run copy of a killed run in the program folder.
    const std::string mitad = a.programa.carpeta() + "/QKAx1Y2z3";
    std::ofstream(mitad) << "datos de un contribuyente";

    a.ejemplo("valid");
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(unir(ficherosBajo(a.temporal.path())), enUso);
    EXPECT_FALSE(stdfs::exists(mitad));
    viva.close();
    EXPECT_TRUE(stdfs::is_empty(a.temporal.path()));
}

TEST(Anfitrion, AnEndlessLineIsALengthFaultAndNotReadIntoMemory) {
    // The valid example followed by a gigabyte of zero bytes without a line
    // end (a sparse file: nothing is written to disk).
    Anfitrion a;
    a.ejemplo("valid");
    ::truncate(a.trabajo.file("DATOS.TXT").c_str(), 1L << 30);
    const auto inicio = Reloj::now();
    Lanzada l(a, [] {
        // Far less memory than the line would take.
        struct rlimit limite {
            RLIM_INFINITY, RLIM_INFINITY
        };
#if !defined(__SANITIZE_ADDRESS__)
        limite.rlim_cur = limite.rlim_max = 1024L << 20;
#endif
        ::setrlimit(RLIMIT_AS, &limite);
    });
    const int estado = l.esperar();
    EXPECT_EQ(salida(estado), 1) << l.errores();
    EXPECT_EQ(unir(a.codigos()), "094 005 099");
    EXPECT_LT(Reloj::now() - inicio, std::chrono::seconds(30));
}

TEST(Anfitrion, ASecondRunInTheProgramFolderWaitsSoTheCopiesDescribeOneRun) {
    Anfitrion a;
    presentacionGrande(a, kPartesGrande);
    // The second run: the valid example in a work folder of its own, same
    // program folder.
    TempDir trabajo2;
    stdfs::copy(sourceDir() + "/examples/valid", trabajo2.path());
    stdfs::create_directories(trabajo2.file("DISCO"));
    const std::string ini2 = trabajo2.file("PARAMETROS.INI");
    escribirParametros(ini2, trabajo2.file("DATOS.TXT"), trabajo2.file("ERRORES.TXT"),
                       {"UNIDAD=" + trabajo2.file("DISCO")});

    Lanzada primera(a);
    ASSERT_TRUE(esperarFichero(primera, a.temporal.path(), "QKD")) << primera.errores();
    Lanzada segunda(a, {}, ini2);
    // It waits while the first one reads.
    const auto limite = Reloj::now() + std::chrono::seconds(10);
    while (segunda.errores().find("otra ejecución") == std::string::npos && Reloj::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(segunda.errores().find("otra ejecución"), std::string::npos);
    EXPECT_TRUE(segunda.viva());
    primera.senal(SIGTERM);
    EXPECT_EQ(salida(primera.esperar()), 1) << primera.errores();
    EXPECT_EQ(salida(segunda.esperar()), 0) << segunda.errores();

    const std::string p = a.programa.carpeta();
    EXPECT_EQ(readAll(p + "/QKAPAR.TXT"), readAll(ini2));
    EXPECT_EQ(readAll(p + "/QKADAT.TXT"), readAll(trabajo2.file("DATOS.TXT")));
    EXPECT_EQ(readAll(p + "/QKAERR.TXT"), readAll(trabajo2.file("ERRORES.TXT")));
    EXPECT_EQ(unir(codigos(a.errores())), "094 111");
}

TEST(Anfitrion, ADataFileThatIsNoRegularFileIsSaidSoAndNotCalledMissingOrEmpty) {
    struct Caso {
        const char* nombre;
        std::function<std::string(Anfitrion&)> preparar;  // gives the data file's path
    } casos[] = {
        {"folder",
         [](Anfitrion& a) {
             stdfs::create_directory(a.trabajo.file("CARPETA"));
             return a.trabajo.file("CARPETA");
         }},
        {"pipe",
         [](Anfitrion& a) {
             ::mkfifo(a.trabajo.file("TUBERIA").c_str(), 0600);
             return a.trabajo.file("TUBERIA");
         }},
        {"device", [](Anfitrion&) { return std::string("/dev/zero"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        const std::string datos = c.preparar(a);
        escribirParametros(a.trabajo.file("PARAMETROS.INI"), datos, a.errores());
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1) << r.errores;
        EXPECT_EQ(unir(a.codigos()), "094 099");
        EXPECT_NE(r.errores.find("no es un fichero regular"), std::string::npos) << r.errores;
        EXPECT_EQ(r.errores.find("No existe"), std::string::npos) << r.errores;
    }
}

TEST(Anfitrion, AParameterFileBeginningWithAByteOrderMarkIsRead) {
    Anfitrion a;
    a.ejemplo("valid");
    const std::string ini = a.trabajo.file("PARAMETROS.INI");
    a.trabajo.write("PARAMETROS.INI", "\xEF\xBB\xBF" + readAll(ini));
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 098");
}

// A folder where an output goes: the box gives the system's reason in the
// program's language, not "Permiso denegado" nor the system's English.
TEST(Anfitrion, AFolderAtAnOutputNameIsToldAsAFolder) {
    struct Caso {
        const char* ejemplo;
        const char* carpeta;  // in the work folder
    } casos[] = {{"filing", "DECLARACION.347"}, {"valid", "DISCO/OP2003"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ejemplo);
        Anfitrion a;
        a.ejemplo(c.ejemplo);
        stdfs::create_directories(a.trabajo.file(c.carpeta) + "/dentro");
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1) << r.errores;
        EXPECT_EQ(a.codigos().back(), "099");
        EXPECT_NE(r.errores.find("Es un directorio"), std::string::npos) << r.errores;
        EXPECT_EQ(r.errores.find("Permiso denegado"), std::string::npos) << r.errores;
        EXPECT_EQ(r.errores.find("Is a directory"), std::string::npos) << r.errores;
    }
}

// A thousand party lines each at the amount limit add up past what an
// amount holds: the declaration's total cannot match, and says so (the
// run closed 099 with the cause only in a box).
TEST(Anfitrion, ARunningSumPastWhatAnAmountHoldsIsTheDeclarationsTotalFault) {
    constexpr int32_t kPartes = 1000;
    constexpr int64_t kCentimos = 100000000000000;
    Datos datos;
    const std::string decte = nif(30554411);
    for (bool mismaParte : {false, true}) {
        SCOPED_TRACE(mismaParte ? "one party" : "a party a line");
        std::vector<std::string> lineas = {datos.declarante(decte, kPartes, 0),
                                           datos.adicionalDeclarante(decte, "D2003000002")};
        for (int32_t i = 1; i <= kPartes; ++i)
            lineas.push_back(datos.declarado(decte, cif(mismaParte ? 1 : i), "A", kCentimos));
        Anfitrion a;
        a.parametros(lineas);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1) << r.errores;
        EXPECT_EQ(unir(a.codigos()), "094 840 099");
        EXPECT_EQ(r.errores, "");  // no box
    }
}

// The archive's temporary name and the compressor's working copy of it,
// left in the filing folder by a run killed outright, are removed by the
// next run that files there, unless a live run holds that folder.
TEST(Anfitrion, TheFilingFolderLosesTheWorkingFilesOfKilledRunsOnly) {
    const char* restos[] = {"QKNab12cd", "QKNab12cd.Xy34zW"};
    for (bool otraViva : {false, true}) {
        SCOPED_TRACE(otraViva ? "a live run holds the folder" : "no live run");
        Anfitrion a;
        a.ejemplo("filing");
        for (const char* r : restos) a.trabajo.write(r, "datos de un contribuyente");
        a.trabajo.write("QKNnotas.txt", "de otro");
        fs::SharedFolder viva;
        if (otraViva) {
            ASSERT_TRUE(viva.take(a.trabajo.path(), [](const std::string&) { return false; }));
        }
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 0) << r.errores;
        for (const char* resto : restos)
            EXPECT_EQ(stdfs::exists(a.trabajo.file(resto)), otraViva) << resto;
        EXPECT_TRUE(stdfs::exists(a.trabajo.file("QKNnotas.txt")));
    }
}

}  // namespace
}  // namespace orv::test
