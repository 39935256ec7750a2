// The electronic-filing format F_XML.TXT against the data dictionary: every
// element takes a value that the presentation really hands the generator,
// and every filing value of an entry reaches the envelope.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "fields/PuenteValores.h"
#include "objects/clsgestorObjetos.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "services/clsInterfazAlmac.h"
#include "test_support.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {
namespace {

// Resolves names against the source tree, so the tests read the format and dictionary files kept
// there and an edit to one of them is checked at the next run.
std::string prn(const std::string& name) {
    return test::sourceDir() + "/prn/" + name;
}

// The INTERNET values of one filing entry: every one that the presentation
// writes before it hands the entry over. The file's name, date, size and the
// version are written afterwards, for the receipt sheet only.
const char* const kValoresEntrada =
    "XML_IDENTIFICADOR DESCTIPODECL_INTER XML_EJERCICIO XML_NIF XML_NOM XML_NIF_HOJA "
    "XML_NOM_HOJA XML_DIS XML_VIA XML_NUMERO XML_ELEMS XML_MUNI XML_CP XML_PROV XML_NOM_CON "
    "XML_EMAIL_CON XML_TFNO_CON XML_FIRMA XML_CARGO XML_PRESIND XML_PRESPRESENT XML_PRESRET "
    "XML_TELEFONO XML_NUM005 XML_NUM006 XML_MARCAD XML_MARCAP XML_COMPLEMENTARIA "
    "XML_SUSTITUTIVA XML_NUM001 XML_PART002 XML_NUM003 XML_PART004 XML_TOTAL_DECTES "
    "XML_TOTAL_DECDOS";
// None of these may be a property of an RP element; the first test looks for each by name.
const char* const kSoloHoja = "XML_FIC_NOM XML_NOM_FIC_AJUSTADO XML_FIC_FECHA XML_FIC_TAM VERSION";

// Cuts at whitespace, so each piece of a list split over several literals has to end in a space:
// without it the last name of one piece and the first of the next would become one word. As a set,
// order and repeats do not count.
std::set<std::string> palabras(const char* s) {
    std::istringstream in(s);
    std::set<std::string> out;
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// One line of F_XML.TXT, from its columns 0, 1, 4 and 5, with the output position from column 2.
struct Elemento {
    std::string seccion, nombre, objeto, propiedad;
    int32_t posicion = 0;
};

std::vector<Elemento> elementos() {
    std::vector<Elemento> out;
    for (const std::string& linea : textfile::readLines(prn("F_XML.TXT"))) {
        std::vector<std::string> f;
        std::string campo;
        // The added "|" closes the last field, which would otherwise stay in campo: "RP|X" gives
        // "RP" and "X".
        for (char c : linea + "|") {
            if (c == '|') {
                f.push_back(text::trim(campo));
                campo.clear();
            } else {
                campo += c;
            }
        }
        EXPECT_EQ(f.size(), 10u) << linea;
        // The check above does not stop the run, so a short line is filled up with empty fields to
        // keep the indexes below in range.
        f.resize(10);
        // An empty position reads as 0; text that is no number makes std::stoi throw, which fails
        // the test.
        out.push_back({f[0], f[1], f[4], f[5], std::stoi(f[2].empty() ? "0" : f[2])});
    }
    return out;
}

// Loads the real dictionary anew for each test. Both file names must be set before the load, and a
// failed load keeps the test body from running.
class FormatoFiling : public ::testing::Test {
protected:
    void SetUp() override {
        almacen.strFicheroObjetos(prn("OBJ_OBJ.TXT"));
        almacen.strFicheroPropiedades(prn("OBJ_PRO.TXT"));
        ASSERT_TRUE(gestor.booCargarGestorObjetos(&almacen));
    }
    ui::ScopedRecordingUi cajas;
    clsInterfazAlmac almacen;
    clsgestorObjetos gestor;
};

TEST_F(FormatoFiling, EveryElementTakesAValueTheGeneratorIsGiven) {
    const std::vector<Elemento> todos = elementos();
    std::vector<std::string> orden;
    std::map<std::string, std::set<std::string>> propiedades;  // section -> INTERNET properties
    for (const Elemento& e : todos) {
        // A section is noted only when it differs from the line before, so one split in two places
        // would appear twice and break the expected order below.
        if (orden.empty() || orden.back() != e.seccion) orden.push_back(e.seccion);
        SCOPED_TRACE(e.seccion + " " + e.nombre);
        if (e.seccion == "RC") {
            EXPECT_TRUE(e.nombre == "FCREAC" || e.nombre == "HCREAC" || e.nombre == "HASH");
        } else if (e.seccion == "R0") {
            // The header values of the presentation: model, year and K_122.
            EXPECT_TRUE(e.posicion == 101 || e.posicion == 102 || e.posicion == 122);
        } else {
            // An entry's values are the print texts of INTERNET by output position.
            EXPECT_EQ(e.objeto, "INTERNET");
            EXPECT_EQ(gestor.lngContador("INTERNET", e.propiedad), e.posicion);
            // Needed beside the equality: an empty position column reads as 0 and would agree with
            // a counter of 0.
            EXPECT_GT(e.posicion, 0);
            propiedades[e.seccion].insert(e.propiedad);
        }
    }
    EXPECT_EQ(orden, (std::vector<std::string>{"RC", "R0", "RI", "RP"}));
    // Equal in both directions: a value missing from RP fails, and so does one that the list does
    // not have. RI may use just a part of them.
    EXPECT_EQ(propiedades["RP"], palabras(kValoresEntrada));
    for (const std::string& p : propiedades["RI"]) EXPECT_TRUE(propiedades["RP"].count(p)) << p;
    // Guards the list itself: VERSION added to both the format and kValoresEntrada would pass the
    // equality above but fails here.
    for (const std::string& p : palabras(kSoloHoja)) EXPECT_FALSE(propiedades["RP"].count(p)) << p;
    EXPECT_TRUE(cajas->messages.empty()) << cajas->messages[0].text;
}

// Fills each INTERNET property the dictionary lists, turns them into texts by position, generates
// the envelope and looks there for each RI and RP element.
TEST_F(FormatoFiling, EntryOfTheDictionarysValuesIsWrittenWholeWithoutABox) {
    test::TempDir dir;
    CollectionPtr registros = newCollection();
    ASSERT_TRUE(booAgregarObjeto(gestor, "INTERNET", registros));
    CollectionPtr internet = registros->item("INTERNET").as<Collection>();
    // A value of its own in every property, of the property's memory type.
    CollectionPtr lista = newCollection();
    gestor.ObtenerListaPropiedades("INTERNET", lista);
    int32_t n = 1;
    for (const auto& e : *lista) {
        const std::string p = e.value.toString();
        const std::string tipo = gestor.strTipoMemoria("INTERNET", p);
        // n grows with each property whatever its type, so no text repeats: the first gets "V1",
        // 1001 or 1000001 and the second "V2", 1002 or 1000002. Types other than STR and LNG take
        // a Currency.
        const Variant v = tipo == "STR"   ? Variant("V" + std::to_string(n))
                          : tipo == "LNG" ? Variant(int32_t{1000 + n})
                                          : Variant(Currency::fromInt(1000000 + n));
        ASSERT_TRUE(gestor.AsignarValor("INTERNET", p, v, internet)) << p;
        ++n;
    }
    // The presenter's entry: output positions and alternative ones.
    CollectionPtr valores = newCollection();
    // Both calls fill the same collection, where the checks below find each text under "K_" and
    // its position.
    ASSERT_TRUE(gestor.booObtenerMAC_IMP(internet, "INTERNET", valores, false));
    ASSERT_TRUE(gestor.booObtenerMAC_IMP(internet, "INTERNET", valores, true));

    clsGestor_XML gen;
    gen.strQKANET = dir.file("QKANET.TXT");
    ASSERT_TRUE(gen.booCargarFormato(prn("F_XML.TXT")));
    CollectionPtr linea = newCollection();
    linea->add(std::string(250, '0'));
    gen.AddDeclaracion(valores, linea, false);
    CollectionPtr cabecera = newCollection();
    // The keys are the three positions allowed in R0. The empty text is expected as the
    // self-closed RESERVADO, 347 as MODELO and 2003 as EJERCICIO.
    cabecera->add(std::string(), "K_122");
    cabecera->add(int32_t{347}, "K_101");
    cabecera->add(int32_t{2003}, "K_102");
    ASSERT_TRUE(gen.booGenerarFichero(dir.file("DECLARA.347"), cabecera, false));
    EXPECT_TRUE(cajas->messages.empty())
        << cajas->messages[0].title << ": " << cajas->messages[0].text;

    // The envelope is read from the path given in strQKANET, not from the DECLARA.347 passed to
    // the generator.
    const std::string sobre = test::readAll(gen.strQKANET);
    EXPECT_NE(sobre.find("<MODELO>347</MODELO>\r\n<EJERCICIO>2003</EJERCICIO>\r\n<RESERVADO />"),
              std::string::npos);
    for (const Elemento& e : elementos()) {
        // RC and R0 take nothing from valores, so they have no text to look up there.
        if (e.seccion != "RI" && e.seccion != "RP") continue;
        const std::string texto = valores->item("K_" + std::to_string(e.posicion)).toString();
        // Stops here because an empty text would make the searches below match an element without
        // a value.
        ASSERT_FALSE(texto.empty()) << e.propiedad;
        // RI elements carry the name as their tag, RP ones as the ID of a CMP. The RP search ends
        // after the ID, leaving the rest of the tag open, so its value is looked for separately.
        const std::string buscado = e.seccion == "RI"
                                        ? "<" + e.nombre + ">" + texto + "</" + e.nombre + ">"
                                        : "<CMP ID='" + e.nombre + "' ";
        EXPECT_NE(sobre.find(buscado), std::string::npos) << buscado;
        if (e.seccion == "RP") {
            // The delimiters on both sides make the match exact: "V1" is not found inside "V12".
            EXPECT_NE(sobre.find("'>" + texto + "</CMP>"), std::string::npos) << e.propiedad;
        }
    }
}

}  // namespace
}  // namespace orv
