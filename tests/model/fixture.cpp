#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run/PuenteValores.h"
#include "services/clsInterfazAlmac.h"

namespace orv::test {

std::string linea(const Lustam& layout, const std::string& tipo, Campos campos) {
    bool larga = tipo == "6" || tipo == "8";
    std::string l(larga ? 560 : 250, ' ');
    l[0] = tipo == "3" ? '2' : tipo[0];
    if (tipo == "2") l[1] = 'D';
    if (tipo == "3") l[1] = 'I';
    for (const auto& [campo, valor] : campos) {
        std::string error;
        EXPECT_TRUE(layout.booAsignarCampo(l, valor, campo, "", 0, error))
            << tipo << " " << campo << ": " << error;
    }
    return l;
}

RunFixture::RunFixture(bool qka, const std::string& idioma) {
    const std::string prn = sourceDir() + "/prn/";
    clsInterfazAlmac almacen;
    almacen.strFicheroObjetos(prn + "OBJ_OBJ.TXT");
    almacen.strFicheroPropiedades(prn + "OBJ_PRO.TXT");
    EXPECT_TRUE(gestor.booCargarGestorObjetos(&almacen));
    EXPECT_TRUE(ficheros.booCargarDefinicion(prn + "F_ENT.TXT"));
    EXPECT_TRUE(pdf.booCargarDefinicion(prn + "F_PDF.TXT"));
    mensajes.strFicheroMensajes(prn + "MENSAJES.TXT");
    EXPECT_TRUE(mensajes.booCargarTabla());
    EXPECT_TRUE(errores.booInicializar(prn + "F_LOG.TXT"));
    parametros.strFicheroParametros = dir.write(
        "PARAMETROS.INI", std::string("[Parametros]\r\nQKA=") + (qka ? "S" : "N") + "\r\n");
    std::pair<clsLstDescrip*, const char*> listas[] = {{&meses, "MESES.TXT"},
                                                       {&provincias, "PROVINCIAS.TXT"},
                                                       {&paises, "PAISES.TXT"},
                                                       {&claves, "CLAVES.TXT"}};
    for (auto& [lista, fichero] : listas) {
        lista->strSeparador = "|";
        lista->intNumeroCampos = 2;
        lista->intPosicionClave = 1;
        lista->intPosicionDescripcion = 2;
        EXPECT_TRUE(lista->booCargar_FicDescripciones(prn + fichero)) << fichero;
    }

    presentacion = std::make_unique<clsPresentacion>();
    clsPresentacion& p = *presentacion;
    p.clsProcesadorFicheros = &ficheros;
    p.clsGestorParametros = &parametros;
    p.clsGestorObjetos = &gestor;
    p.clsGestorMensajes = &mensajes;
    p.clsGestorErrores = &errores;
    p.clsProcesadorPDF = &pdf;
    p.clsMeses = &meses;
    p.clsProvincias = &provincias;
    p.clsPaises = &paises;
    p.clsClaves = &claves;
    p.strIdioma = idioma;
    p.objValidaciones->strIdioma = idioma;
    p.strSelloDigital = "QKA 1234567AB";
    for (const char* objeto : {"PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"})
        EXPECT_TRUE(booAgregarObjeto(gestor, objeto, p.objPresentador->colValores));
    EXPECT_TRUE(p.booAsignarValoresPorDefecto());
    EXPECT_TRUE(ui->messages.empty());
}

std::vector<std::string> RunFixture::temporales() const {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
        nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

std::vector<std::string> RunFixture::codigos() const {
    std::vector<std::string> c;
    for (const auto& e : *colErrores)
        c.push_back(e.value.as<Collection>()->item("CODIGO").toString());
    return c;
}

std::string RunFixture::entrada(int posicion, const char* campo) const {
    return colErrores->item(posicion).as<Collection>()->item(campo).toString();
}

std::vector<std::string> RunFixture::titulos() {
    std::vector<std::string> t;
    for (const auto& m : ui->messages) t.push_back(m.title);
    return t;
}

}  // namespace orv::test
