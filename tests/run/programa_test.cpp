// The program as a host runs it: the built executable started in a folder
// of its own, with its parameter file on the command line, judged by its
// exit status, its error file and its outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "anfitrion.h"
#include "instalacion.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "proceso.h"

namespace orv::test {
namespace {

namespace stdfs = std::filesystem;

using Codigos = std::vector<std::string>;

TEST(Ejemplos, EachExampleGivesItsEntriesInOrderAndItsExitStatus) {
    struct Caso {
        const char* ejemplo;
        Codigos codigos;
        int estado;
    } casos[] = {
        {"valid", {"094", "098"}, 0},
        {"filing", {"094", "098"}, 0},
        {"totals", {"094", "801", "840", "099"}, 1},
        {"missing-data", {"094", "095", "099"}, 1},
        {"leases", {"094", "841", "099"}, 1},
        {"layout", {"094", "050", "099"}, 1},
        {"internet-extension", {"094", "869", "099"}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ejemplo);
        Anfitrion a;
        a.ejemplo(c.ejemplo);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, c.estado) << r.errores;
        EXPECT_EQ(unir(a.codigos()), unir(c.codigos));
    }
}

TEST(Ejemplos, TheValidExampleGivesItsDiskPiecesAndItsPrintedCopies) {
    Anfitrion a;
    a.ejemplo("valid");
    Resultado r = a.ejecutar();
    ASSERT_EQ(r.estado, 0) << r.errores;
    // One piece: the presenter line and the lines of both declarations but
    // their additional records.
    std::vector<std::string> pieza;
    ASSERT_TRUE(textfile::tryReadLines(a.trabajo.file("DISCO/OP2003"), pieza));
    std::vector<std::string> datos = textfile::readLines(a.trabajo.file("DATOS.TXT"));
    EXPECT_EQ(pieza.size(), datos.size() - 3);  // no "6" and no "8" lines
    // The administration copy, the disk labels and an interested-party
    // copy, each told.
    std::vector<std::string> impresos = a.impresos();
    EXPECT_EQ(impresos.size(), 3u);
    for (const std::string& d : impresos) {
        EXPECT_NE(r.salida.find("Documento impreso: " + d), std::string::npos) << r.salida;
        // A printed copy holds the declarations: readable by its owner alone.
        EXPECT_EQ(std::filesystem::status(d).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << d;
    }
}

TEST(Ejemplos, TheFilingExampleGivesItsFilingFileAndItsReceipt) {
    Anfitrion a;
    a.ejemplo("filing");
    Resultado r = a.ejecutar();
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_GT(stdfs::file_size(a.trabajo.file("DECLARACION.347")), 0u);
    EXPECT_TRUE(stdfs::is_empty(a.trabajo.file("DISCO")));  // no disk file
    std::vector<std::string> impresos = a.impresos();
    ASSERT_EQ(impresos.size(), 1u);  // the receipt sheet
    EXPECT_NE(r.salida.find("Documento impreso: " + impresos[0]), std::string::npos);
}

TEST(Arranque, AParameterFileThatCannotServeEndsTheRunWithStatus2) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> cambios;
        bool existe;
        const char* aviso;  // what stderr tells
    } casos[] = {
        {"missing", {}, false, "No existe el fichero de par"},
        {"no data file named", {"F_DATOS="}, true, "F_DATOS"},
        {"a count that is no number", {"COP_INT=dos"}, true, "COP_INT"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.ejemplo("valid");
        if (c.existe)
            a.parametros(Datos().ejemplo(), c.cambios);
        else
            stdfs::remove(a.trabajo.file("PARAMETROS.INI"));
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 2);
        EXPECT_NE(r.errores.find("Fichero INI"), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find(c.aviso), std::string::npos) << r.errores;
        EXPECT_FALSE(stdfs::exists(a.errores()));
    }
}

TEST(Arranque, AnErrorFileThatCannotBeWrittenGivesStatus2) {
    Anfitrion a;
    a.parametros(Datos().ejemplo(), {"F_ERRORES=" + a.trabajo.file("NINGUNA/ERRORES.TXT")});
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 2) << r.errores;
    EXPECT_NE(r.errores.find("Fichero de Errores"), std::string::npos) << r.errores;
}

TEST(Arranque, WithoutArgumentsOrDisplayTheProgramSaysHowToStartIt) {
    Anfitrion a;
    Resultado r = a.ejecutar({});
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.errores.find("uso: orvalde"), std::string::npos) << r.errores;
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
}

TEST(Arranque, APathWithBlanksReachesTheProgramQuotedOrNot) {
    Anfitrion a;
    a.ejemplo("layout");
    stdfs::create_directories(a.trabajo.file("con blancos"));
    stdfs::rename(a.trabajo.file("PARAMETROS.INI"), a.trabajo.file("con blancos/PARAMETROS.INI"));
    for (auto argumentos :
         {std::vector<std::string>{a.trabajo.file("con blancos/PARAMETROS.INI")},
          std::vector<std::string>{a.trabajo.path() + "/con", "blancos/PARAMETROS.INI"}}) {
        Resultado r = a.ejecutar(argumentos);
        EXPECT_EQ(r.estado, 1) << r.errores;
        EXPECT_EQ(unir(a.codigos()), "094 050 099");
    }
}

TEST(Lectura, DataFilesThatHoldNoPresentation) {
    struct Caso {
        const char* nombre;
        std::function<void(Anfitrion&)> datos;
        Codigos codigos;
    } casos[] = {
        {"missing",
         [](Anfitrion& a) { stdfs::remove(a.trabajo.file("DATOS.TXT")); },
         {"094", "826", "099"}},
        {"empty", [](Anfitrion& a) { a.trabajo.write("DATOS.TXT", ""); }, {"094", "826", "099"}},
        {"blank lines only",
         [](Anfitrion& a) { a.trabajo.write("DATOS.TXT", "\r\n   \r\n\r\n"); },
         {"094", "826", "099"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.ejemplo("valid");
        c.datos(a);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1) << r.errores;
        EXPECT_EQ(unir(a.codigos()), unir(c.codigos));
        // The run's copy of a data file, an empty one too.
        if (stdfs::exists(a.trabajo.file("DATOS.TXT"))) {
            EXPECT_EQ(test::readAll(a.programa.carpeta() + "/QKADAT.TXT"),
                      test::readAll(a.trabajo.file("DATOS.TXT")));
        }
    }
}

// An amount of 15 digits that no Currency holds put a box "Importe
// demasiado grande" on screen about the host's data: it is an error entry
// of the amount limit, and nothing is shown.
TEST(Lectura, AnAmountTooLargeToHoldIsAnErrorEntryWithoutABox) {
    constexpr int64_t kEnorme = 999999999999999;
    Datos datos;
    const std::string decte = nif(30554411), parte = cif(7);
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        const char* codigos;
    } casos[] = {
        {"declarant total",
         {datos.declarante(decte, 1, kEnorme), datos.adicionalDeclarante(decte, "D2003000002"),
          datos.declarado(decte, parte, "A", 400000)},
         "094 1000 099"},
        {"declared party",
         {datos.declarante(decte, 1, 400000), datos.adicionalDeclarante(decte, "D2003000002"),
          datos.declarado(decte, parte, "A", kEnorme)},
         "094 1001 099"},
        {"leased premises",
         {datos.declarante(decte, 1, 400000, 1, 400000),
          datos.adicionalDeclarante(decte, "D2003000002"),
          datos.declarado(decte, parte, "B", kEnorme, true)},
         "094 1001 099"},
        {"lease",
         {datos.declarante(decte, 1, 400000, 1, 400000),
          datos.adicionalDeclarante(decte, "D2003000002"),
          datos.declarado(decte, parte, "B", 400000, true),
          datos.arrendamiento(decte, parte, kEnorme)},
         "094 1001 099"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.parametros(c.lineas);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(unir(a.codigos()), c.codigos);
        EXPECT_EQ(r.errores, "");  // the console's boxes
    }
}

TEST(Lectura, ALineOfTheWrongLengthIsTheLastOneRead) {
    // Each line of the valid example in turn, one character longer and one
    // shorter: 005, and nothing read after it.
    Datos datos;
    const std::vector<std::string> lineas = datos.ejemplo();
    const std::size_t cuales[] = {0, 1, 2, 3, 4, 9};  // 0, 6, 1, 8, 2, lease
    for (std::size_t i : cuales) {
        for (int cambio : {+1, -1}) {
            SCOPED_TRACE(lineas[i].substr(0, 2) + (cambio > 0 ? " longer" : " shorter"));
            std::vector<std::string> conFallo = lineas;
            if (cambio > 0)
                conFallo[i] += ' ';
            else
                conFallo[i].pop_back();
            // An unknown record after it would give 809 were it read.
            conFallo.insert(conFallo.begin() + static_cast<long>(i) + 1, std::string(250, '5'));
            Anfitrion a;
            a.parametros(conFallo);
            Resultado r = a.ejecutar();
            EXPECT_EQ(r.estado, 1) << r.errores;
            EXPECT_EQ(unir(a.codigos()), "094 005 099");
        }
    }
}

TEST(Lectura, AFaultOfOrderOrCountEndsTheReadingWithTheDeclarationNumberOfItsLine) {
    Datos datos;
    const std::string decte = nif(30554411), parte = cif(4801122);
    const std::string l1 = datos.declarante(decte, 1, 400000),
                      l8 = datos.adicionalDeclarante(decte, "D2003000002"),
                      l2 = datos.declarado(decte, parte, "A", 400000),
                      l3 = datos.arrendamiento(decte, parte, 400000);
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        const char* codigo;
        int declaracion;
    } casos[] = {
        {"additional record before any declarant", {l8, l1}, "803", 0},
        {"second additional record", {l1, l8, l8}, "803", 1},
        {"party line before any declarant", {l2, l1}, "803", 0},
        {"lease line before any declarant", {l3, l1}, "803", 0},
        {"lease line before any party line", {l1, l8, l3}, "807", 1},
        {"lease line of a party declared with key A", {l1, l8, l2, l3}, "202", 1},
        {"record of no known type", {l1, l8, std::string(250, '5')}, "809", 1},
        // The first declaration is checked before the second one opens.
        {"a declaration of fewer parties than it declares",
         {datos.declarante(decte, 2, 400000), l8, l2, datos.declarante(nif(16077123), 0, 0),
          datos.adicionalDeclarante(nif(16077123), "D2003000003")},
         "801",
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.parametros(c.lineas);
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 1) << r.errores;
        std::vector<LineaError> lineas = leerErrores(a.errores());
        ASSERT_EQ(unir(a.codigos()), std::string("094 ") + c.codigo + " 099");
        EXPECT_EQ(std::stoi(lineas[1].correlativo), c.declaracion);
    }
}

TEST(Lectura, NothingAfterASeriousFaultIsRead) {
    // The layout example (a letter in an amount of its first declaration)
    // and a second declaration holding an unknown record, which would give
    // 809 were it read.
    Datos datos;
    std::vector<std::string> lineas =
        textfile::readLines(sourceDir() + "/examples/layout/DATOS.TXT");
    lineas.push_back(datos.declarante(nif(30554411), 1, 420000));
    lineas.push_back(std::string(250, '5'));
    Anfitrion a;
    a.parametros(lineas);
    Resultado r = a.ejecutar();
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(unir(a.codigos()), "094 050 099");
}

TEST(Lectura, APresentationOf40000PartiesIsReadWhole) {
#if defined(__SANITIZE_ADDRESS__)
    // The same steps run under the sanitizers in the smaller cases; this
    // size takes minutes there.
    GTEST_SKIP() << "a run of this size is measured in the optimised build";
#endif
    // Past the 32,767 lines that a 16-bit counter holds.
    constexpr int32_t kPartes = 40000;
    constexpr int64_t kCentimos = 400000;
    Datos datos;
    const std::string declarante = nif(30554411);
    // One declaration, without presenter (a collective presentation needs
    // two declarants).
    std::vector<std::string> lineas = {datos.declarante(declarante, kPartes, kPartes * kCentimos),
                                       datos.adicionalDeclarante(declarante, "D2003000002")};
    for (int32_t i = 1; i <= kPartes; ++i)
        lineas.push_back(datos.declarado(declarante, cif(i), "A", kCentimos));
    Anfitrion a;
    a.parametros(lineas, {"COP_ADM=0", "COP_INT=0"});  // the disk file alone
    Resultado r = a.ejecutar();
    for (const LineaError& l : leerErrores(a.errores()))
        EXPECT_NE(l.tipo, "GRV") << l.codigo << " " << l.descripcion;
    EXPECT_EQ(test::readAll(a.programa.carpeta() + "/QKADAT.TXT"),
              test::readAll(a.trabajo.file("DATOS.TXT")));
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(unir(a.codigos()), "094 098");
    // Pieces of at most 1,400,000 characters, OP2003.001 and on.
    std::size_t enDisco = 0;
    for (const auto& pieza : stdfs::directory_iterator(a.trabajo.file("DISCO"))) {
        EXPECT_EQ(pieza.path().stem().string(), "OP2003");
        enDisco += textfile::readLines(pieza.path().string()).size();
    }
    EXPECT_EQ(enDisco, kPartes + 1u);  // the declarant line and every party line
}

}  // namespace
}  // namespace orv::test
