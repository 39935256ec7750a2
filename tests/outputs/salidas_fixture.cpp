/*
 * Prepares a declaration run for output tests and reads back what its records hold. The
 * constructor hooks the recording print processor, filing generator and disk output into the
 * presentation, and their callbacks read the progress window and the INTERNET record at the moment
 * of each call. After that, cargar feeds in the lines that the outputs and the lookups of record
 * texts depend on. Print texts are found by output position through the data dictionary, which
 * DiccionarioLugares can rebuild with fewer barcode places.
 */
#include "salidas_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/fs.h"
#include "services/clsInterfazAlmac.h"

namespace orv::test {

SalidasFixture::SalidasFixture(bool qka) : RunFixture(qka) {
    fs::setProgramFolder(programa.path());
    progreso.strIdioma("C");
    progreso.Mostrar();
    // Takes the window shown last, so Mostrar has to come before the first printed page.
    bintor.estado = [this](Pagina& p) {
        p.progreso = static_cast<int>(progreso.curProgreso().truncated());
        const auto& look = ui->progressWindows.back()->look;
        p.enCurso = look.process.text;
        p.general = look.general.text;
    };
    presentacion->clsGestorXML = &xml;
    xml.registro = [this] { return internet(); };
    xml.progreso = [this] { return static_cast<int>(progreso.curProgreso().truncated()); };
    presentacion->fabricaSalidaDiscos = discos.fabrica();
    parametro("COP_ADM", "1");
    parametro("COP_INT", "1");
    parametro("UNIDAD", "");
    parametro("F_INTERNET", "");
}

SalidasFixture::~SalidasFixture() {
    fs::setProgramFolder("");
}

void SalidasFixture::cargar(bool presentador, int declaraciones, int partes, Campos extra1,
                            Campos extra8, Campos extra0, Campos extra6) {
    if (presentador) {
        // The bool parameter hides the inherited method of the same name, hence the qualified
        // calls.
        EXPECT_TRUE(RunFixture::presentador(l0(extra0)));
        RunFixture::presentador(l6(extra6));
    }
    for (int i = 1; i <= declaraciones; ++i) {
        // The total agrees with the party lines added below: two parties give 2 * 400000 = 800000,
        // that is 8.000,00.
        std::string l1 = this->l1({{"NOM", "EMPRESA " + std::to_string(i)},
                                   {"TOT_DECDOS", std::to_string(partes)},
                                   {"TOT_IMP_OP_DEC", std::to_string(partes * 400000)}});
        // Runs after the defaults are set, so a field given in extra1 wins over them.
        for (const auto& [campo, valor] : extra1) {
            std::string fallo;
            EXPECT_TRUE(ficheros.booAsignarCampo(l1, valor, campo, "", 0, fallo)) << fallo;
        }
        std::string l8 = this->l8({{"REF_DEC", "REFDECL" + std::to_string(i)}});
        for (const auto& [campo, valor] : extra8) {
            std::string fallo;
            EXPECT_TRUE(ficheros.booAsignarCampo(l8, valor, campo, "", 0, fallo)) << fallo;
        }
        declarante(l1);
        adicional(l8);
        for (int k = 1; k <= partes; ++k) {
            char nif[16];
            // The letter is picked by the remainder of 23: for k = 1, 10000001 % 23 is 15, giving
            // "10000001S". Numbering restarts with each declaration, so they share the same
            // parties.
            const int numero = 10000000 + k;
            std::snprintf(nif, sizeof nif, "%08d", numero);
            const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
            declarado(l2(std::string(nif) + letras[numero % 23], "A", "400000"));
        }
    }
    if (declaraciones > 0) validar(ultima());
}

Valores SalidasFixture::internet() {
    Valores valores;
    if (!presentacion->colInternet) return valores;
    for (const auto& e : *presentacion->colInternet->item("INTERNET").as<Collection>())
        valores[e.key] = e.value.toString();
    return valores;
}

void SalidasFixture::parametro(const std::string& nombre, const std::string& valor) {
    parametros.strParametro(nombre, valor);
}

std::string SalidasFixture::texto(int declaracion, const char* objeto, const char* propiedad) {
    CollectionPtr col =
        declaracion == 0
            ? presentacion->objPresentador->colValores
            : presentacion->colDeclaraciones.item(declaracion).objDeclarante->colValores;
    return col->item(objeto).as<Collection>()->item(propiedad).toString();
}

std::string SalidasFixture::valor(const Valores& valores, const char* objeto,
                                  const char* propiedad) {
    // Position 102 gives the key "K_102".
    const std::string clave = "K_" + std::to_string(gestor.lngContador(objeto, propiedad));
    auto it = valores.find(clave);
    return it == valores.end() ? "<ninguno>" : it->second;
}

DiccionarioLugares::DiccionarioLugares(std::size_t lugares) {
    const std::string prn = sourceDir() + "/prn/";
    std::string filas;
    std::istringstream todas(readAll(prn + "OBJ_PRO.TXT"));
    // The place number starts after the seven characters of "PDF347|". Rows of other objects pass
    // on the first test, so stoul never sees them.
    for (std::string fila; std::getline(todas, fila);)
        if (fila.rfind("PDF347|", 0) != 0 || std::stoul(fila.substr(7)) <= lugares)
            filas += fila + "\n";
    clsInterfazAlmac almacen;
    almacen.strFicheroObjetos(prn + "OBJ_OBJ.TXT");
    almacen.strFicheroPropiedades(carpeta.write("OBJ_PRO.TXT", filas));
    EXPECT_TRUE(gestor.booCargarGestorObjetos(&almacen));
}

}  // namespace orv::test
