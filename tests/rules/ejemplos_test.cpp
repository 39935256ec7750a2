// The bundled example presentations through the model's loaders, the
// rules and the presentation checks, in the order of the reading loop:
// each gives the entries its description promises.
#include <gtest/gtest.h>

#include "fixture_reglas.h"
#include "platform/textfile.h"

namespace orv {
namespace {

using test::Reglas;
using V = std::vector<std::string>;

// The codes of the entries of a run over the example's data file. The
// reading stops after the first line that finds a serious fault.
V Ejecutar(const std::string& carpeta) {
    Reglas r;
    const auto lineas =
        textfile::readLines(test::sourceDir() + "/examples/" + carpeta + "/DATOS.TXT");
    bool correcto = true, presentador = false;
    for (const std::string& l : lineas) {
        switch (l[0]) {
            case '0':
                correcto = r.presentador(l);
                presentador = true;
                break;
            case '6':
                correcto = r.presentador(l) && r.presentacion->booValidar(r.colErrores);
                break;
            case '1':
                correcto = r.declarante(l);
                break;
            case '8':
                correcto = r.adicional(l);
                break;
            default:
                correcto = l[1] == 'D' ? r.declarado(l) : r.arrendamiento(l);
        }
        if (!correcto) break;
    }
    if (correcto && r.actual() > 0) {
        correcto = r.validar(r.ultima());
        if (correcto && presentador) r.presentacion->booValidarResto(r.colErrores);
    }
    EXPECT_TRUE(r.cajas().empty()) << carpeta;
    return r.codigos();
}

TEST(ReglasEjemplos, EachExampleGivesTheEntriesItShows) {
    EXPECT_EQ(Ejecutar("valid"), V{});
    EXPECT_EQ(Ejecutar("totals"), (V{"801", "840"}));
    EXPECT_EQ(Ejecutar("missing-data"), V{"095"});
    EXPECT_EQ(Ejecutar("leases"), V{"841"});
}

}  // namespace
}  // namespace orv
