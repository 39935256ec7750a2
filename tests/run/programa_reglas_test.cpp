// The rules of form 347 at their edges, on the built program: a
// presentation that holds no declaration, the home country, the province
// of a declarant, the form number, the date of signature and negative
// amounts through the reading loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "anfitrion.h"
#include "instalacion.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "proceso.h"

namespace orv::test {
namespace {

namespace stdfs = std::filesystem;
using namespace orv::literals;

using Lineas = std::vector<std::string>;

// The lines of an example as they stand.
Lineas lineasDe(const char* ejemplo) {
    return textfile::readLines(sourceDir() + "/examples/" + ejemplo + "/DATOS.TXT");
}

// `texto` written over line `linea` (from 1) from position `posicion`
// (from 1), as `sed 'Ns/^\(.\{P-1\}\).../\1TEXTO/'` does.
Lineas conCambio(Lineas lineas, std::size_t linea, std::size_t posicion, const std::string& texto) {
    lineas.at(linea - 1).replace(posicion - 1, texto.size(), texto);
    return lineas;
}

// One run of an example folder with these data lines.
struct Ejecucion {
    Anfitrion a;
    Resultado r;
    Ejecucion(const char* ejemplo, const Lineas& lineas) {
        a.ejemplo(ejemplo);
        escribirDatos(a.trabajo.file("DATOS.TXT"), lineas);
        r = a.ejecutar();
    }
    std::string codigos() const { return unir(a.codigos()); }
    // The descriptions of the error file, continuation lines joined.
    std::string descripciones() const {
        std::string todo;
        for (const LineaError& l : leerErrores(a.errores())) todo += l.descripcion + " ";
        return todo;
    }
    // No disk piece, no printed document, no filing file.
    bool booSinSalidas() {
        return stdfs::is_empty(a.trabajo.file("DISCO")) && a.impresos().empty() &&
               !stdfs::exists(a.trabajo.file("DECLARACION.347"));
    }
};

// ------------------------------------------- a presentation without declarations

// The presenter lines alone closed 098 and produced a disk file of the
// presenter line and three copies (on the filing route, 099 with no
// serious entry and three boxes): the presenter is checked as it is with
// declarations, and a data file without one is a serious fault.
TEST(SinDeclaraciones, ThePresenterIsCheckedAndTheRunEndsOnASeriousFaultWithoutOutputs) {
    Datos datos;
    std::string l0 = datos.presentador(5, 7);
    datos.campo(l0, "NIF_PRE", "B4812345A");  // a wrong control character
    datos.campo(l0, "COD_PRO", "00");
    datos.campo(l0, "TFNO_CON", "0");
    const Lineas ejemplo = lineasDe("valid");
    struct Caso {
        const char* nombre;
        Lineas lineas;
        std::string principio, contiene, final;
    } casos[] = {
        {"both presenter lines", {ejemplo[0], ejemplo[1]}, "094", "", "800 801 827 099"},
        // Its rules had never run: they run after its additional record.
        {"the presenter line alone", {ejemplo[0]}, "094 805", "", "800 801 827 099"},
        {"a faulty presenter line alone", {l0}, "094 805", "009 007 831 997", "800 801 827 099"},
    };
    for (const Caso& c : casos) {
        for (const char* ruta : {"valid", "filing"}) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + ruta);
            Ejecucion e(ruta, c.lineas);
            EXPECT_EQ(e.r.estado, 1);
            const std::string codigos = e.codigos();
            EXPECT_TRUE(codigos.starts_with(c.principio + " ")) << codigos;
            EXPECT_NE(codigos.find(c.contiene), std::string::npos) << codigos;
            EXPECT_TRUE(codigos.ends_with(" " + c.final)) << codigos;
            EXPECT_TRUE(e.booSinSalidas());
            EXPECT_EQ(e.r.errores, "");  // no box
        }
    }
    // The entry says what is missing, in the run's language.
    Ejecucion e("valid", {ejemplo[0], ejemplo[1]});
    EXPECT_NE(e.descripciones().find("El fichero de datos no tiene ninguna declaración"_a),
              std::string::npos)
        << e.descripciones();
}

// ----------------------------------------------------------------- the rules

// Each edit of a valid example, as the program gave 098 for it (or a code
// that named the wrong fault), and what it gives now.
TEST(ReglasEnSusBordes, EachEditOfAValidExampleGivesItsCode) {
    const Lineas valido = lineasDe("valid"), filing = lineasDe("filing");
    struct Caso {
        const char* nombre;
        const char* ejemplo;
        Lineas lineas;
        const char* codigos;
        const char* texto;  // in the descriptions
    } casos[] = {
        // The home country is Spain's code of the country list: 724.
        {"X0000000T of country 99724", "valid", conCambio(valido, 9, 74, "99724"), "094 019 099",
         "X0000000T"},
        {"X0000000T of country 99011, a code the list lacks", "valid",
         conCambio(valido, 9, 74, "99011"), "094 835 099", "X0000000T"},
        // A declarant's province is digits only.
        {"province +4", "filing", conCambio(filing, 4, 101, "+4"), "094 831 099", "A48345672"},
        {"province 4.", "filing", conCambio(filing, 4, 101, "4."), "094 831 099", "A48345672"},
        {"province 4,", "filing", conCambio(filing, 4, 101, "4,"), "094 831 099", "A48345672"},
        // A declaration of another form is a fault of its line.
        {"form 1346", "filing", conCambio(filing, 3, 2, "346"), "094 050 099", "Campo MODELO"},
        {"form 999", "filing", conCambio(filing, 3, 2, "999"), "094 050 099", "Campo MODELO"},
        {"form 001", "filing", conCambio(filing, 3, 2, "001"), "094 050 099", "Campo MODELO"},
        // A date of signature that does not exist is a warning.
        {"presenter signing on 31 FOO", "valid", conCambio(valido, 2, 238, "31FOO       "),
         "094 844 098", "Presentador: B48123459"},
        {"declarant signing on day 0", "valid", conCambio(valido, 4, 346, "00"), "094 844 098",
         "Declarante: A48345672"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecucion e(c.ejemplo, c.lineas);
        EXPECT_EQ(e.codigos(), c.codigos);
        EXPECT_EQ(e.r.estado, std::string(c.codigos).ends_with("098") ? 0 : 1) << e.r.errores;
        EXPECT_NE(e.descripciones().find(c.texto), std::string::npos) << e.descripciones();
        if (std::string(c.codigos).ends_with("099")) {
            EXPECT_TRUE(e.booSinSalidas());
        }
    }
}

// ------------------------------------------------------------ negative amounts

// The layout admits a signed amount on party and lease lines: a negative
// line counts, with its sign, in the declared sum (840), in the lease
// totals (841) and in a party's own sum by key (963 below 3,005.06).
TEST(ImportesNegativos, ANegativeLineCountsWithItsSignInEveryTotal) {
    Datos datos;
    const std::string decte = nif(30554411), parte = cif(4801122), local = cif(4807788);
    const std::string l8 = datos.adicionalDeclarante(decte, "D2003000002");
    auto partes = [&](int64_t declarado, int64_t segunda) {
        return Lineas{datos.declarante(decte, 2, declarado), l8,
                      datos.declarado(decte, parte, "A", 500000),
                      datos.declarado(decte, parte, "A", segunda)};
    };
    // A key-B party with the lease mark and two lease lines of 5,000.00 and
    // -1,000.00.
    auto arrendamientos = [&](int64_t parteDeclara, int64_t declaranteDeclara) {
        return Lineas{datos.declarante(decte, 1, parteDeclara, 2, declaranteDeclara), l8,
                      datos.declarado(decte, local, "B", parteDeclara, true),
                      datos.arrendamiento(decte, local, 500000),
                      datos.arrendamiento(decte, local, -100000)};
    };
    struct Caso {
        const char* nombre;
        Lineas lineas;
        const char* codigos;
        std::string texto;  // in the descriptions
    } casos[] = {
        {"parties of 5,000.00 and -1,000.00 declared as 4,000.00", partes(400000, -100000),
         "094 098", ""},
        {"the same declared as 5,000.00", partes(500000, -100000), "094 840 099",
         "Declarante: " + decte},
        {"a party's sum by key of 2,500.00", partes(250000, -250000), "094 963 099",
         "Declarado: " + parte},
        {"leases of 4,000.00 in all, declared so", arrendamientos(400000, 400000), "094 098", ""},
        {"the declarant declaring 5,000.00 of leases", arrendamientos(400000, 500000),
         "094 841 099", "Declarante: " + decte},
        {"the party declaring 5,000.00 of leases", arrendamientos(500000, 400000), "094 841 099",
         "Declarado: " + local},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Anfitrion a;
        a.parametros(c.lineas);
        Resultado r = a.ejecutar();
        EXPECT_EQ(unir(a.codigos()), c.codigos);
        EXPECT_EQ(r.estado, std::string(c.codigos).ends_with("098") ? 0 : 1) << r.errores;
        std::string descripciones;
        for (const LineaError& l : leerErrores(a.errores())) descripciones += l.descripcion + " ";
        EXPECT_NE(descripciones.find(c.texto), std::string::npos) << descripciones;
    }
}

}  // namespace
}  // namespace orv::test
