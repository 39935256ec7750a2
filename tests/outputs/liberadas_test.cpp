// Declarations whose lines were released once checked (as the reading loop
// does) give every output as they gave it with their lines.
#include <gtest/gtest.h>

#include "salidas_fixture.h"

namespace orv {
namespace {

using test::SalidasFixture;
using test::Valores;

// What a run's outputs gave: the disk file, every printed page, every
// filing entry, the end-of-run checks.
struct Salidas {
    std::string disco;
    std::vector<std::string> paginas;  // code, title and values of each page
    std::vector<std::string> entradas;  // values and lines of each filing entry
    std::vector<std::string> codigos;
    std::vector<std::string> titulos;
    bool resto = false;
};

// The texts of a page's values, with the files the run made (barcode
// images) named alike.
std::string texto(const Valores& valores, const SalidasFixture& run) {
    std::string t;
    for (const auto& [clave, valor] : valores) {
        std::string v = valor;
        for (const std::string& carpeta : {run.tmp.path(), run.programa.path()})
            if (v.rfind(carpeta + "/", 0) == 0) v = "<fichero>";
        t += clave + "=" + v + "\n";
    }
    return t;
}

// How the declarations are held when the outputs run.
enum class Lineas { Conservadas, LiberadasAlFinal, LiberadasAlLeer };

Salidas salidas(Lineas lineas) {
    SalidasFixture run(true);
    // Released as the reading loop does: each kept as a record once the
    // next one starts.
    run.liberar = lineas == Lineas::LiberadasAlLeer;
    run.cargar(true, 3, 4);
    if (lineas == Lineas::LiberadasAlFinal)
        for (clsDeclaracion& d : run.presentacion->colDeclaraciones) d.LiberarLineas();
    if (lineas == Lineas::LiberadasAlLeer) run.ultima().LiberarLineas();
    EXPECT_EQ(run.presentacion->colDeclaraciones.lngEnMemoria(),
              lineas == Lineas::LiberadasAlLeer ? 1 : 3);
    Salidas s;
    s.resto = run.presentacion->booValidarResto(run.colErrores);
    bool aceptado = false;
    EXPECT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    s.disco = run.discos.contenido;
    EXPECT_TRUE(run.presentacion->booObtenerSalidas(run.progreso, run.bintor, true));
    for (const test::Pagina& p : run.bintor.paginas)
        s.paginas.push_back(p.codigo + " " + p.titulo + "\n" + texto(p.valores, run));
    run.parametro("F_INTERNET", run.programa.file("ENVIO.347"));
    EXPECT_TRUE(run.presentacion->booObtenerInternet(run.progreso, run.bintor, run.colErrores));
    for (const auto& e : run.xml.entradas) {
        std::string t = texto(e.valores, run);
        for (const std::string& l : e.lineas) t += l + "\n";
        s.entradas.push_back(t);
    }
    s.codigos = run.codigos();
    s.titulos = run.titulos();
    return s;
}

void comparar(const Salidas& conLineas, const Salidas& liberadas) {
    EXPECT_EQ(conLineas.disco.size(), 252u * (1 + 3 * 5));
    EXPECT_TRUE(liberadas.disco == conLineas.disco);
    // The administration copy (presenter sheet, form and barcode page of
    // each declaration), the label, the interested party's copy.
    ASSERT_EQ(conLineas.paginas.size(), 12u);
    ASSERT_EQ(liberadas.paginas.size(), conLineas.paginas.size());
    for (std::size_t i = 0; i < conLineas.paginas.size(); ++i)
        EXPECT_TRUE(liberadas.paginas[i] == conLineas.paginas[i]) << "page " << i;
    EXPECT_EQ(conLineas.entradas.size(), 4u);
    EXPECT_TRUE(liberadas.entradas == conLineas.entradas);
    EXPECT_EQ(liberadas.resto, conLineas.resto);
    EXPECT_EQ(liberadas.codigos, conLineas.codigos);
    EXPECT_EQ(liberadas.titulos, conLineas.titulos);
}

TEST(Liberadas, DeclarationsReleasedOnceCheckedGiveTheSameOutputs) {
    const Salidas conLineas = salidas(Lineas::Conservadas);
    for (const Lineas lineas : {Lineas::LiberadasAlFinal, Lineas::LiberadasAlLeer}) {
        SCOPED_TRACE(lineas == Lineas::LiberadasAlFinal ? "released at the end" : "released as read");
        comparar(conLineas, salidas(lineas));
    }
}

}  // namespace
}  // namespace orv
