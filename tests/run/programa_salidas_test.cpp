// The outcome of a run as a host reads it: a run that closes with "098"
// has produced every output its parameters ask for, each complete; one that
// closes with "099" (or stops at the start) leaves no output of its own and
// no file of an earlier run under a name this run writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "anfitrion.h"
#include "instalacion.h"
#include "platform/textfile.h"
#include "proceso.h"

namespace orv::test {
namespace {

namespace stdfs = std::filesystem;

// The names in a folder (none when it is missing).
std::set<std::string> nombresEn(const std::string& carpeta) {
    std::set<std::string> nombres;
    std::error_code ec;
    for (const auto& e : stdfs::directory_iterator(carpeta, ec))
        nombres.insert(e.path().filename().string());
    return nombres;
}

// A file where the printed copies' folder would be made: no copy can be
// written.
void bloquearImpresos(const Anfitrion& a) {
    std::ofstream(a.programa.carpeta() + "/IMPRESOS") << "x\r\n";
}

// The number of pages of a PDF file, as poppler's pdfinfo tells it (0
// when it cannot).
int paginasDe(const std::string& pdf) {
    std::string salida;
    if (FILE* p = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char bloque[4096];
        while (std::size_t n = std::fread(bloque, 1, sizeof bloque, p)) salida.append(bloque, n);
        ::pclose(p);
    }
    const std::size_t en = salida.find("Pages:");
    return en == std::string::npos ? 0 : std::atoi(salida.c_str() + en + 6);
}

// One declaration without presenter with `partes` party lines: a data file
// of about 250 bytes a line, cut into pieces of 1,400,000 characters.
std::vector<std::string> unaDeclaracion(const Datos& datos, int32_t partes,
                                        const std::string& declarante = nif(30554411)) {
    constexpr int64_t kCentimos = 400000;
    std::vector<std::string> lineas = {datos.declarante(declarante, partes, partes * kCentimos),
                                       datos.adicionalDeclarante(declarante, "D2003000002")};
    for (int32_t i = 1; i <= partes; ++i)
        lineas.push_back(datos.declarado(declarante, cif(i), "A", kCentimos));
    return lineas;
}

// No disk piece, no printed copy, no filing file: nothing of this run was
// produced.
void SinSalidas(const Anfitrion& a) {
    EXPECT_TRUE(nombresEn(a.trabajo.file("DISCO")).empty());
    EXPECT_TRUE(a.impresos().empty());
    EXPECT_FALSE(stdfs::exists(a.trabajo.file("DECLARACION.347")));
}

// A run stopped at its start: not even the run copies were made.
void ParadaAlInicio(const Anfitrion& a) {
    SinSalidas(a);
    EXPECT_FALSE(stdfs::exists(a.programa.carpeta() + "/QKAPAR.TXT"));
}

// An error file that cannot be created let the run produce every output
// and then lose its outcome: the start finds out and ends with nothing made.
TEST(ErrorFile, OneThatCannotBeCreatedStopsTheRunBeforeAnythingIsProduced) {
    Anfitrion a;
    a.ejemplo("valid");
    a.parametros(Datos().ejemplo(), {"F_ERRORES=" + a.trabajo.file("nodir/ERR.TXT")});
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 2) << r.errores;
    EXPECT_NE(r.errores.find("Fichero de Errores"), std::string::npos) << r.errores;
    EXPECT_EQ(r.errores.find("Grabar Error"), std::string::npos) << r.errores;
    ParadaAlInicio(a);
}

// A start that fails after the error file was made leaves none behind.
TEST(ErrorFile, AStartThatFailsLaterLeavesNoEmptyErrorFile) {
    Anfitrion a;
    a.parametros(Datos().ejemplo());
    stdfs::remove(a.programa.prn("DEF_IMP.TXT"));
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 2) << r.errores;
    EXPECT_FALSE(stdfs::exists(a.errores()));
    ParadaAlInicio(a);
}

// The error file was made at its first write, at the end of the run, by
// name: a link planted at that name meanwhile took the run's error lines
// into its target. Made at the start, the name is taken for the whole run.
TEST(ErrorFile, ALinkPlantedDuringTheRunIsNotFollowed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a run of this size is measured in the optimised build";
#endif
    Anfitrion a;
    a.parametros(unaDeclaracion(Datos(), 300000), {"COP_ADM=0", "COP_INT=0"});
    const std::string victima = a.trabajo.write("victim", "VICTIM\r\n");
    std::atomic<bool> terminado{false};
    Resultado r;
    std::thread ejecucion([&] {
        r = a.ejecutar();
        terminado = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const bool plantado = ::symlink(victima.c_str(), a.errores().c_str()) == 0;
    const bool enMarcha = !terminado;
    ejecucion.join();
    ASSERT_TRUE(enMarcha) << "the run ended before the link could be planted";
    EXPECT_FALSE(plantado);
    EXPECT_EQ(test::readAll(victima), "VICTIM\r\n");
    EXPECT_EQ(r.estado, 0) << r.errores;
    struct stat st;
    ASSERT_EQ(::lstat(a.errores().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(unir(a.codigos()), "094 098");
}

// Values that would make the run write some outputs and then fail at
// another, or write the error lines into an output or a run copy, are
// refused by the parameter validation, before anything is written.
TEST(Parameters, ValuesThatCannotServeEveryOutputAreRefusedBeforeAnythingIsWritten) {
    struct Caso {
        const char* nombre;
        std::function<std::vector<std::string>(const Anfitrion&)> cambios;
        const char* aviso;
    } casos[] = {
        {"an administration copy count beyond 16 bits",
         [](const Anfitrion&) { return std::vector<std::string>{"COP_ADM=99999999999999"}; },
         "COP_ADM"},
        {"an interested-party copy count beyond 16 bits",
         [](const Anfitrion&) { return std::vector<std::string>{"COP_INT=40000"}; }, "COP_INT"},
        {"the error file as the filing file",
         [](const Anfitrion& a) {
             return std::vector<std::string>{"F_INTERNET=" + a.errores()};
         },
         "Internet"},
        {"the error file as a disk piece",
         [](const Anfitrion& a) {
             return std::vector<std::string>{"F_ERRORES=" + a.trabajo.file("DISCO/OP2003")};
         },
         "pieza"},
        {"the error file as a numbered disk piece under another name of the folder",
         [](const Anfitrion& a) {
             return std::vector<std::string>{"F_ERRORES=" + a.trabajo.file("DISCO/../DISCO/op2003.002")};
         },
         "pieza"},
        {"the error file as a run copy",
         [](const Anfitrion& a) {
             return std::vector<std::string>{"F_ERRORES=" + a.programa.carpeta() + "/QKADAT.TXT"};
         },
         "QKADAT.TXT"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.parametros(Datos().ejemplo(), c.cambios(a));
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 2) << r.errores;
        EXPECT_NE(r.errores.find("Fichero INI"), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find(c.aviso), std::string::npos) << r.errores;
        ParadaAlInicio(a);
        EXPECT_FALSE(stdfs::exists(a.errores()));
    }
}

// Printed copies that could not be written were lost while the run closed
// "098": the run fails, and what it wrote of its outputs goes.
TEST(PrintedCopies, CopiesThatCannotBeWrittenFailTheRunAndLeaveNoOutput) {
    Anfitrion a;
    a.ejemplo("valid");
    bloquearImpresos(a);
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 099");
    EXPECT_NE(r.errores.find("Finalizar Documento"), std::string::npos) << r.errores;
    EXPECT_TRUE(nombresEn(a.trabajo.file("DISCO")).empty());  // the pieces went
    EXPECT_EQ(r.salida.find("Documento impreso"), std::string::npos) << r.salida;
}

// The same with the receipt sheet of a filing: the filing file goes too.
TEST(PrintedCopies, AReceiptSheetThatCannotBeWrittenFailsTheFiling) {
    Anfitrion a;
    a.ejemplo("filing");
    bloquearImpresos(a);
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 099");
    EXPECT_FALSE(stdfs::exists(a.trabajo.file("DECLARACION.347")));
    EXPECT_FALSE(stdfs::exists(a.programa.carpeta() + "/QKANET.TXT"));
}

// An image box of no width in the print definitions left the rest of its
// page undrawn while the page counted as printed: the definitions are
// refused at the start, naming the line.
TEST(PrintedCopies, AnImageBoxOfNoWidthIsRefusedAtTheStart) {
    Anfitrion a;
    a.ejemplo("valid");
    {
        std::ofstream def(a.programa.prn("DEF_IMP.TXT"), std::ios::binary | std::ios::app);
        def << "IMPRESO|P1|210|297|prueba\r\nTEXTO|10|10|100|12|I|N|ANTES DE LA FIGURA\r\n"
               "FIGURA|K347ESC.BMP|10|20|0|12\r\n";
    }
    const std::size_t lineas = textfile::readLines(a.programa.prn("DEF_IMP.TXT")).size();
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 2) << r.errores;
    EXPECT_NE(r.errores.find("línea " + std::to_string(lineas)), std::string::npos) << r.errores;
    ParadaAlInicio(a);
    EXPECT_FALSE(stdfs::exists(a.errores()));
}

// A valid name of 40 characters did not fit the disk label: the run wrote
// the disk file and the copies, then closed "099 ... no output".
TEST(PrintedCopies, TheWidestValidNameFitsTheLabels) {
    const std::string nombre = std::string(37, 'W') + " SA";
    Datos datos;
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
    } casos[] = {
        {"presenter", datos.ejemplo()},
        {"single declarant", unaDeclaracion(datos, 3, cif(4444444))},  // a company
    };
    datos.campo(casos[0].lineas[0], "NOM", nombre);
    datos.campo(casos[1].lineas[0], "NOM", nombre);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.parametros(c.lineas);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 0) << r.errores;
        EXPECT_EQ(unir(a.codigos()), "094 098");
        EXPECT_EQ(a.impresos().size(), 3u);
    }
}

// A declaration needing more than 32,767 barcode images got its form with no
// barcode page, and the run closed "099" with no entry giving the cause.
TEST(PrintedCopies, ADeclarationOfMoreThan32767BarcodeImagesIsPrintedWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a run of this size is measured in the optimised build";
#endif
    Anfitrion a;
    a.parametros(unaDeclaracion(Datos(), 230000), {"COP_INT=0"});
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 098");
    EXPECT_EQ(r.errores.find("32767"), std::string::npos) << r.errores;
    // The administration copy and the labels; the copy holds the form and
    // barcode sheets of eight images for more than 32,767 images.
    std::vector<std::string> impresos = a.impresos();
    ASSERT_EQ(impresos.size(), 2u);
    int paginas = 0;
    for (const std::string& d : impresos) paginas = std::max(paginas, paginasDe(d));
    EXPECT_GT(paginas, 32767 / 8);
}

// A folder destination kept the pieces of an earlier run beside the new
// set; the pieces were made with mode 0644.
TEST(DiskOutput, NoPieceOfAnEarlierRunStaysBesideTheNewSet) {
    Anfitrion a;
    a.ejemplo("valid");
    a.trabajo.write("DISCO/OP2003.001", "OLD\r\n");
    a.trabajo.write("DISCO/OP2003.003", "OLD\r\n");
    Resultado r = a.ejecutar();
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 098");
    EXPECT_EQ(nombresEn(a.trabajo.file("DISCO")), std::set<std::string>{"OP2003"});
    struct stat st;
    ASSERT_EQ(::stat(a.trabajo.file("DISCO/OP2003").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A run with serious faults left the pieces of an earlier run in the
// destination, under the names a host reads after this run.
TEST(DiskOutput, ARunWithSeriousFaultsLeavesNoPieceOfAnEarlierRun) {
    Anfitrion a;
    a.ejemplo("totals");
    a.trabajo.write("DISCO/OP2003", "OLD\r\n");
    a.trabajo.write("DISCO/OP2003.002", "OLD\r\n");
    a.trabajo.write("DISCO/OTRO.TXT", "OTHER\r\n");
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 801 840 099");
    EXPECT_EQ(nombresEn(a.trabajo.file("DISCO")), std::set<std::string>{"OTRO.TXT"});

    // The data file of the run stays, however named.
    Anfitrion b;
    b.ejemplo("totals");
    const std::string datos = b.trabajo.file("DISCO/OP2003.001");
    stdfs::rename(b.trabajo.file("DATOS.TXT"), datos);
    b.parametros(textfile::readLines(datos), {"F_DATOS=" + datos});
    stdfs::remove(b.trabajo.file("DATOS.TXT"));
    EXPECT_EQ(b.ejecutar().estado, 1);
    EXPECT_EQ(nombresEn(b.trabajo.file("DISCO")), std::set<std::string>{"OP2003.001"});
}

// A copy that failed midway left its first pieces under their final names
// while the run closed "099 ... no output".
TEST(DiskOutput, ACopyThatFailsMidwayLeavesNoPieceOfItsSet) {
    Anfitrion a;
    a.parametros(unaDeclaracion(Datos(), 12000), {"COP_ADM=0", "COP_INT=0"});  // 3 pieces
    // The third piece cannot take its name: a folder with a file in it.
    stdfs::create_directories(a.trabajo.file("DISCO/OP2003.003"));
    a.trabajo.write("DISCO/OP2003.003/x", "x");
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 304 099");
    EXPECT_EQ(nombresEn(a.trabajo.file("DISCO")), std::set<std::string>{"OP2003.003"});
}

// With no destination and nobody to choose one in the drive window, the run
// wrote nothing and still closed "098".
TEST(DiskOutput, WithoutADestinationAndNobodyToChooseOneTheRunFails) {
    Anfitrion a;
    a.ejemplo("valid");
    a.parametros(Datos().ejemplo(), {"UNIDAD="});
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 308 099");
    SinSalidas(a);
}

// A refused or failed filing left the filing file of another presentation
// under the filing name, and its plain copy of the envelope.
TEST(Filing, AFailedFilingLeavesNothingUnderTheFilingName) {
    Anfitrion a;
    a.ejemplo("filing");
    ASSERT_EQ(a.ejecutar().estado, 0);
    ASSERT_TRUE(stdfs::exists(a.trabajo.file("DECLARACION.347")));
    ASSERT_TRUE(stdfs::exists(a.programa.carpeta() + "/QKANET.TXT"));

    // 26 declarations: more than a filing file takes.
    Datos datos;
    std::vector<std::string> lineas = {datos.presentador(26, 26), datos.adicionalPresentador()};
    for (int32_t i = 1; i <= 26; ++i) {
        const std::string declarante = nif(30554400 + i);
        lineas.push_back(datos.declarante(declarante, 1, 400000));
        char referencia[16];
        std::snprintf(referencia, sizeof referencia, "D20030000%02d", i);
        lineas.push_back(datos.adicionalDeclarante(declarante, referencia));
        lineas.push_back(datos.declarado(declarante, cif(i), "A", 400000));
    }
    a.parametros(lineas, {"F_INTERNET=" + a.trabajo.file("DECLARACION.347")});
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1) << r.errores;
    const std::vector<std::string> c = a.codigos();
    EXPECT_NE(std::find(c.begin(), c.end(), "105"), c.end()) << unir(c);
    EXPECT_FALSE(stdfs::exists(a.trabajo.file("DECLARACION.347")));
    EXPECT_FALSE(stdfs::exists(a.programa.carpeta() + "/QKANET.TXT"));
    EXPECT_TRUE(a.impresos().size() == 1u) << "only the receipt sheet of the first run";

    // What is deleted is never one of the run's inputs, however named.
    Anfitrion b;
    b.ejemplo("totals");
    stdfs::rename(b.trabajo.file("DATOS.TXT"), b.trabajo.file("DATOS.347"));
    b.parametros(textfile::readLines(b.trabajo.file("DATOS.347")),
                 {"F_DATOS=" + b.trabajo.file("DATOS.347"),
                  "F_INTERNET=" + b.trabajo.file("DATOS.347")});
    stdfs::remove(b.trabajo.file("DATOS.TXT"));
    EXPECT_EQ(b.ejecutar().estado, 1);
    EXPECT_TRUE(stdfs::exists(b.trabajo.file("DATOS.347")));
}

}  // namespace
}  // namespace orv::test
