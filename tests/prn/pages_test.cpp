// The print definitions against the data dictionary: every page field
// names an output position that one of the page's objects gives, every
// value a printed form must show has its field, and values of the full
// length the dictionary allows fit their fields.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "objects/clsgestorObjetos.h"
#include "outside/bintor/Bintor.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "print_check.h"
#include "services/clsInterfazAlmac.h"
#include "test_support.h"

namespace orv {
namespace {

// Paths are built from the source tree, so the tests read the definition files that the sources
// hold and do not depend on the working directory.
std::string prn(const std::string& name) {
    return test::sourceDir() + "/prn/" + name;
}

// One row of expectations per page. The words of muestra are separated by blanks. A word
// "OBJECT.*" asks for the whole image series of that object instead of one text field.
struct Impreso {
    std::string codigo;
    // The objects whose print values the outputs put on the page.
    std::vector<std::string> objetos;
    // What the printed form must show ("OBJECT.PROPERTY").
    std::string muestra;
};
const std::vector<Impreso> kImpresos = {
    {"34700",
     {"PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"},
     "PRESENTADOR.EJERCICIO PRESENTADOR.NIF_PRE PRESENTADOR.NOM PRESENTADOR.NUM PRESENTADOR.ESC "
     "PRESENTADOR.PISO PRESENTADOR.MANO PRESENTADOR.MUNICIPIO PRESENTADOR.COD_POS "
     "PRESENTADOR.NOM_CON PRESENTADOR.TFNO_CON PRESENTADOR.TOT_DECTES PRESENTADOR.TOT_DECDOS "
     "PRESENTADOR.NOM_PRO PRESENTADOR.SELLO PRESENTADOR_AUX.REF_DEC PRESENTADOR_AUX.E_MAIL "
     "PRESENTADOR_OT.EJ_ADMON PRESENTADOR_OT.EJ_INTERESADO PRESENTADOR_OT.PRESENTADOR "
     "PRESENTADOR_OT.DECLARANTE PRESENTADOR_OT.FIRMA PRESENTADOR_OT.CARGO PRESENTADOR_OT.FECHA "
     "PRESENTADOR_OT.DOMICILIO PRESENTADOR_OT.VERSION"},
    {"34701",
     {"DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT", "PDF347", "PRESENTADOR"},
     "DECLARANTE.EJERCICIO DECLARANTE.NIF_DECTE DECLARANTE.NOM DECLARANTE.NOM_CON "
     "DECLARANTE.TFNO_CON DECLARANTE.TOT_DECDOS DECLARANTE.TOT_IMP_OP_DEC DECLARANTE.NUM_INMU "
     "DECLARANTE.TOT_IMP_OP_ARR DECLARANTE.SELLO DECLARANTE_AUX.REF_DEC DECLARANTE_AUX.NUM "
     "DECLARANTE_AUX.LET DECLARANTE_AUX.ESC DECLARANTE_AUX.PISO DECLARANTE_AUX.MANO "
     "DECLARANTE_AUX.MUNICIPIO DECLARANTE_AUX.NOM_PRO DECLARANTE_AUX.E_MAIL "
     "DECLARANTE_OT.COMPLEMENTARIA DECLARANTE_OT.SUSTITUTIVA DECLARANTE_OT.FIRMA "
     "DECLARANTE_OT.CARGO DECLARANTE_OT.DOMICILIO DECLARANTE_OT.VERSION DECLARANTE_OT.EJ_ADMON "
     "DECLARANTE_OT.EJ_INTERESADO DECLARANTE_OT.FECHA DECLARANTE_OT.DECTE_COLECT "
     "DECLARANTE_OT.INDIVIDUAL DECLARANTE_OT.DECTE_FIRMA DECLARANTE_OT.COD_POS "
     "PRESENTADOR.NIF_PRE PRESENTADOR.NOM"},
    {"34702",
     {"DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT", "PDF347", "PRESENTADOR"},
     "DECLARANTE.EJERCICIO DECLARANTE.NIF_DECTE DECLARANTE.NOM DECLARANTE_AUX.REF_DEC "
     "DECLARANTE_OT.EJ_ADMON PDF347.*"},
    {"34703",
     {"PRESENTADOR", "PRESENTADOR_OT", "OTROS_ETIQ"},
     "PRESENTADOR.EJERCICIO PRESENTADOR.NIF_PRE PRESENTADOR.NOM PRESENTADOR.MUNICIPIO "
     "PRESENTADOR.COD_POS PRESENTADOR.NOM_PRO OTROS_ETIQ.TOT_REG OTROS_ETIQ.SELLO "
     "OTROS_ETIQ.CALLE OTROS_ETIQ.DISCO_DE_DISCOS"},
    {"34704",
     {"DECLARANTE", "OTROS_ETIQ"},
     "DECLARANTE.EJERCICIO DECLARANTE.NIF_DECTE DECLARANTE.NOM OTROS_ETIQ.TOT_REG "
     "OTROS_ETIQ.SELLO OTROS_ETIQ.CALLE OTROS_ETIQ.DISCO_DE_DISCOS"},
    {"34706",
     {"INTERNET"},
     "INTERNET.XML_IDENTIFICADOR INTERNET.DESCTIPODECL_INTER INTERNET.XML_EJERCICIO "
     "INTERNET.XML_NIF_HOJA INTERNET.XML_NOM_HOJA INTERNET.XML_NUM005 INTERNET.XML_NUM006 "
     "INTERNET.XML_NOM_FIC_AJUSTADO INTERNET.XML_FIC_FECHA INTERNET.XML_FIC_TAM INTERNET.VERSION"},
};

// The keys of DEF_IMP.TXT by page code: text fields, image fields, and the
// first key of a series of images.
struct Claves {
    // Both sets hold "K_" keys, the form that clave() builds, so the two can be compared as plain
    // text. serie stays empty for a page without a SERIE line.
    std::set<std::string> campos, imagenes;
    std::string serie;
};
// The file is read in order: CAMPO, IMAGEN and SERIE lines belong to the page of the last IMPRESO
// line above them. Moving a line across an IMPRESO line therefore gives it to another page.
std::map<std::string, Claves> clavesDefinidas() {
    std::map<std::string, Claves> out;
    std::string page;
    for (const std::vector<std::string>& f : test::definitionLines("DEF_IMP.TXT")) {
        if (f[0] == "IMPRESO") page = f[1];
        if (f[0] == "CAMPO") out[page].campos.insert(f[1]);
        if (f[0] == "IMAGEN") out[page].imagenes.insert(f[1]);
        if (f[0] == "SERIE") out[page].serie = f[1];
    }
    return out;
}

class PrintedPages : public ::testing::Test {
protected:
    // The dictionary is loaded once for the suite. The recorder has to exist before the load, so
    // that a message raised by it is collected and counts as a failed load. The outcome is kept in
    // cargado, which SetUp checks before each test.
    static void SetUpTestSuite() {
        ui::ScopedRecordingUi cajas;
        almacen = std::make_shared<clsInterfazAlmac>();
        almacen->strFicheroObjetos(prn("OBJ_OBJ.TXT"));
        almacen->strFicheroPropiedades(prn("OBJ_PRO.TXT"));
        gestor = std::make_shared<clsgestorObjetos>();
        cargado = gestor->booCargarGestorObjetos(almacen.get()) && cajas->messages.empty();
    }
    static void TearDownTestSuite() {
        // gestor was given a bare pointer to almacen, which does not keep it alive, so gestor is
        // released first.
        gestor.reset();
        almacen.reset();
    }
    void SetUp() override { ASSERT_TRUE(cargado); }

    // Names come back in upper case, to compare with the names written in the tables above, and in
    // the order of the dictionary's list. The image series check depends on that order.
    static std::vector<std::string> propiedades(const std::string& objeto) {
        CollectionPtr lista = newCollection();
        gestor->ObtenerListaPropiedades(objeto, lista);
        std::vector<std::string> out;
        for (const auto& e : *lista) out.push_back(text::upper(e.value.toString()));
        return out;
    }
    // An output position of 7 gives "K_7". Position 0 means that the property has none, so callers
    // test for 0 before they trust the key.
    static std::string clave(const std::string& objeto, const std::string& propiedad) {
        return "K_" + std::to_string(gestor->lngContador(objeto, propiedad));
    }

    static inline std::shared_ptr<clsInterfazAlmac> almacen;
    static inline std::shared_ptr<clsgestorObjetos> gestor;
    static inline bool cargado = false;
    ui::ScopedRecordingUi cajas;
};

TEST_F(PrintedPages, EveryFieldNamesAPositionOfThePageObjectsAndEveryShownValueHasItsField) {
    const auto definidas = clavesDefinidas();
    for (const Impreso& i : kImpresos) {
        SCOPED_TRACE(i.codigo);
        // This has to stop the test, because at() on the next line throws for a page that is not
        // in the map.
        ASSERT_TRUE(definidas.count(i.codigo)) << "the page is not defined";
        const Claves& c = definidas.at(i.codigo);
        // The keys the outputs put on the page.
        std::set<std::string> dadas;
        // Properties at position 0 are left out. Otherwise "K_0" would enter the set and a page
        // field with that key would pass.
        for (const std::string& o : i.objetos)
            for (const std::string& p : propiedades(o))
                if (gestor->lngContador(o, p) != 0) dadas.insert(clave(o, p));
        // The check runs one way only. A page may leave out a property that has a position, but a
        // key that no object gives would leave its field without a value.
        for (const std::string& k : c.campos) EXPECT_TRUE(dadas.count(k)) << k << " of no object";
        for (const std::string& k : c.imagenes) EXPECT_TRUE(dadas.count(k)) << k << " of no object";

        std::istringstream muestra(i.muestra);
        for (std::string par; muestra >> par;) {
            // The word is cut at its first point: "PRESENTADOR.NOM" gives object PRESENTADOR and
            // property NOM.
            const std::string o = par.substr(0, par.find('.')), p = par.substr(par.find('.') + 1);
            if (p == "*") {
                // Every image of the object, from consecutive positions.
                const std::vector<std::string> imagenes = propiedades(o);
                ASSERT_FALSE(imagenes.empty());
                EXPECT_EQ(c.serie, clave(o, imagenes.front())) << par;
                // The page names only the first key of the series, so the remaining images must
                // follow without a gap. With the first image at 40, the third has to be at 42.
                for (size_t n = 0; n < imagenes.size(); ++n)
                    EXPECT_EQ(gestor->lngContador(o, imagenes[n]),
                              gestor->lngContador(o, imagenes.front()) + int32_t(n))
                        << imagenes[n];
                continue;
            }
            // Without this stop, a property at position 0 would be looked up as "K_0" and reported
            // as a missing field, which hides the real cause.
            ASSERT_NE(gestor->lngContador(o, p), 0) << par << " has no output position";
            EXPECT_TRUE(c.campos.count(clave(o, p))) << par << " has no field on the page";
        }
    }
    // A dictionary lookup can report trouble through a message box and still return a value. Such
    // boxes are turned into failures here.
    for (const auto& m : cajas->messages) ADD_FAILURE() << m.text;
}

TEST_F(PrintedPages, ValuesAsLongAsTheDictionaryAllowsFitTheirFields) {
    Bintor bintor;
    test::TempDir dir;
    // The output folder is inside the temporary directory. Folder, image path and definitions are
    // set before the document is started, and the document is started before a page is printed.
    bintor.strCarpetaDocumentos(dir.file("IMPRESOS"));
    bintor.strRutaImagenes(prn("_WMF"));
    ASSERT_TRUE(bintor.booCargarDefinicionImpresos(prn("DEF_IMP.TXT")));
    ASSERT_TRUE(bintor.booIniciarDocumento());
    // The widest text a property admits: its whole length of the widest
    // capital. A valid name of 37 "W" and " SA" did not fit the labels.
    const std::string letras = "W";
    for (const Impreso& i : kImpresos) {
        SCOPED_TRACE(i.codigo);
        // One collection per page: the values of its objects are merged here under their "K_" keys
        // and printed together.
        CollectionPtr valores = newCollection();
        for (const std::string& o : i.objetos) {
            if (o == "PDF347") continue;  // image paths: no text on the page
            CollectionPtr r = newCollection();
            ASSERT_TRUE(gestor->booCrearObjeto(o, r));
            for (const std::string& p : propiedades(o)) {
                const int32_t n = gestor->lngNumero(o, p);
                const std::string tipo = gestor->strTipoMemoria(o, p);
                if (tipo == "STR") {
                    // The text grows one letter at a time to exactly n characters, taking the
                    // letters in turn, so letras may hold more than one.
                    std::string s;
                    while (int32_t(s.size()) < n) s += letras[s.size() % letras.size()];
                    gestor->AsignarValor(o, p, s, r);
                } else if (tipo == "LNG") {
                    // The largest number of n digits: n = 5 gives 99999. The limit of 9 digits
                    // keeps the value within int32_t, which cannot hold ten nines.
                    gestor->AsignarValor(o, p, int32_t(std::pow(10.0, std::min(n, 9)) - 1), r);
                } else if (tipo == "CUR") {
                    // The length counts the two decimals, so two digits are taken off the power: n
                    // = 15 gives 10^13 - 0.01, that is 9999999999999.99, which has 15 digits.
                    gestor->AsignarValor(
                        o, p, Currency::fromDouble(std::pow(10.0, std::min(n, 15) - 2) - 0.01), r);
                }
            }
            gestor->booObtenerMAC_IMP(r, o, valores, false);
        }
        EXPECT_TRUE(bintor.booImprimirImpreso(valores, i.codigo, "t"));
    }
    for (const auto& m : cajas->messages) ADD_FAILURE() << m.text;
}

}  // namespace
}  // namespace orv
