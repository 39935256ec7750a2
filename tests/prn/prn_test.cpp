// The definition files of _PRN as the program loads them: each file goes
// through the loader that reads it at start-up, and the invariants that tie
// the files together are checked across them (memory types the readers use,
// box numbers and output positions, layout fields against properties,
// message codes in both languages).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "fields/PuenteValores.h"
#include "fields/clsLstDescrip.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "rules/CodigosMensaje.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "services/clsInterfazAlmac.h"
#include "test_support.h"

namespace orv {
namespace {

// The unnamed namespace lets this helper exist beside the one of the same name in the page tests.
std::string prn(const std::string& name) {
    return test::sourceDir() + "/prn/" + name;
}
std::string example(const std::string& folder, const std::string& name) {
    return test::sourceDir() + "/examples/" + folder + "/" + name;
}

// Blanks in a row count as one separator, so no empty word results. The tables of this file can be
// wrapped freely as long as a blank stays between words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Unlike words(), empty fields are kept, since layout columns are found by their number: "A||B"
// gives "A", "" and "B". An empty line gives one empty field, so f[0] exists for every line.
std::vector<std::string> split(const std::string& line, char sep = '|') {
    std::vector<std::string> out;
    std::string field;
    for (char c : line) {
        if (c == sep) {
            out.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it, so it is added once the loop ends. A line that
    // ends in the separator gets an empty last field.
    out.push_back(field);
    return out;
}

// The fields of a layout file, read directly only to list them: the
// layout manager itself loads the files and builds the lines below.
struct LayoutField {
    // objects may name several objects separated by commas. key is the "K_" key that fills the
    // field and is empty where no value does.
    std::string name, type, objects, key;
    int start = 0, width = 0;
};
// Fields are grouped under the last REGISTRO line read, in file order. The columns used are 1
// name, 2 start, 3 width, 4 type, 5 objects and 7 key. Start and width must be numbers, because
// std::stoi throws on other text.
std::map<std::string, std::vector<LayoutField>> listFields(const std::string& path) {
    std::map<std::string, std::vector<LayoutField>> records;
    std::string record;
    for (const std::string& line : textfile::readLines(path)) {
        std::vector<std::string> f = split(line);
        for (std::string& s : f) s = text::trim(s);
        if (f[0] == "REGISTRO") record = f[1];
        if (f[0] == "CAMPO")
            records[record].push_back({f[1], f[4], f[5], f[7], std::stoi(f[2]), std::stoi(f[3])});
    }
    return records;
}

std::string upper(const std::string& s) {
    return text::upper(s);
}

// --------------------------------------------------------------- what the code reads

// Every property the program reads or writes, with the memory type of the
// variable it uses ("NAME:TYPE").
const std::map<std::string, std::string> kPropiedades = {
    {"PRESENTADOR",
     "EJERCICIO:LNG NIF_PRE:STR NOM:STR SIGLAS:STR VIA:STR NUM:LNG ESC:STR PISO:STR MANO:STR "
     "MUNICIPIO:STR COD_POS:LNG COD_PRO:LNG NOM_CON:STR TFNO_CON:LNG TOT_DECTES:LNG TOT_DECDOS:LNG "
     "NOM_PRO:STR SELLO:STR"},
    {"PRESENTADOR_AUX",
     "NIF_PRE:STR REF_DEC:STR MONEDA:STR IDIOMA:STR LETRA:STR E_MAIL:STR NOM_REP:STR CARGO_REP:STR "
     "CARGO:STR CARGO_PRE:STR LOCALIDAD:STR DIA:LNG MES:STR ANO:LNG"},
    {"PRESENTADOR_OT",
     "EJ_ADMON:STR EJ_INTERESADO:STR PRESENTADOR:STR DECLARANTE:STR FIRMA:STR CARGO:STR FECHA:STR "
     "DOMICILIO:STR VERSION:STR"},
    {"DECLARANTE",
     "MODELO:LNG EJERCICIO:LNG NIF_DECTE:STR NOM:STR NOM_CON:STR TFNO_CON:LNG TOT_DECDOS:LNG "
     "TOT_IMP_OP_DEC:CUR NUM_INMU:LNG TOT_IMP_OP_ARR:CUR COMPLEMENTARIA:STR SUSTITUTIVA:STR "
     "SELLO:STR"},
    {"DECLARANTE_AUX",
     "NIF_DECTE:STR REF_DEC:STR MONEDA:STR IDIOMA:STR SIGLAS:STR VIA:STR NUM:STR LET:STR ESC:STR "
     "PISO:STR MANO:STR MUNICIPIO:STR COD_PRO:STR NUM_POS:STR NOM_PRO:STR E_MAIL:STR NOM_REP:STR "
     "CARGO_REP:STR CARGO:STR CARGO_DEC:STR LOCALIDAD:STR DIA:LNG MES:STR ANO:LNG"},
    {"DECLARANTE_OT",
     "COMPLEMENTARIA:STR SUSTITUTIVA:STR FIRMA:STR CARGO:STR DOMICILIO:STR VERSION:STR "
     "EJ_ADMON:STR "
     "EJ_INTERESADO:STR FECHA:STR DECTE_COLECT:STR INDIVIDUAL:STR DECTE_FIRMA:STR COD_POS:STR"},
    {"DECLARADO",
     "EJERCICIO:LNG NIF_DECTE:STR NIF_DECDO:STR NIF_REP:STR NOM_DECDO:STR COD_PAIS_PRO:LNG "
     "CLAVE:STR "
     "IMP_OP:CUR OP_SEGU:STR ARR_LOCAL:STR"},
    {"ARRENDAMIENTO",
     "EJERCICIO:LNG NIF_DECTE:STR NIF_DECDO:STR NIF_REP:STR NOM_DECDO:STR COD_PRO:LNG IMP_OP:CUR"},
    {"OTROS", "ORIGEN_FIC:STR SOPORTE:STR SELLO:STR"},
    {"OTROS_ETIQ", "TOT_REG:LNG SELLO:STR CALLE:STR DISCO_DE_DISCOS:STR"},
    {"PDF347",
     "PDF_BMP_01:STR PDF_BMP_02:STR PDF_BMP_03:STR PDF_BMP_04:STR PDF_BMP_05:STR PDF_BMP_06:STR "
     "PDF_BMP_07:STR PDF_BMP_08:STR"},
    {"INTERNET",
     "XML_IDENTIFICADOR:STR DESCTIPODECL_INTER:STR XML_EJERCICIO:LNG XML_NIF:STR XML_NOM:STR "
     "XML_NIF_HOJA:STR XML_NOM_HOJA:STR XML_DIS:STR XML_VIA:STR XML_NUMERO:STR XML_ELEMS:STR "
     "XML_MUNI:STR XML_CP:STR XML_PROV:STR XML_NOM_CON:STR XML_EMAIL_CON:STR XML_TFNO_CON:STR "
     "XML_FIRMA:STR XML_CARGO:STR XML_PRESIND:STR XML_PRESPRESENT:STR XML_PRESRET:STR "
     "XML_TELEFONO:STR XML_NUM005:LNG XML_NUM006:LNG XML_MARCAD:STR XML_MARCAP:STR "
     "XML_COMPLEMENTARIA:STR XML_SUSTITUTIVA:STR XML_NUM001:LNG XML_PART002:CUR XML_NUM003:LNG "
     "XML_PART004:CUR XML_TOTAL_DECTES:LNG XML_TOTAL_DECDOS:LNG XML_FIC_NOM:STR "
     "XML_NOM_FIC_AJUSTADO:STR XML_FIC_FECHA:STR XML_FIC_TAM:STR VERSION:STR"},
};

// The data-file records: the record type the loaders pass, the form objects
// its raw field set holds, its length.
struct DataRecord {
    // tipo is the type the loaders work with, not always the one written in the line: a lease is
    // "3" here while its TIPO_REG field holds "2".
    std::string tipo;
    std::vector<std::string> objetos;
    size_t longitud;
};
const std::vector<DataRecord> kRegistros = {
    {"0", {"PRESENTADOR"}, 250},         {"6", {"PRESENTADOR_AUX"}, 560},
    {"1", {"DECLARANTE", "OTROS"}, 250}, {"8", {"DECLARANTE_AUX"}, 560},
    {"2", {"DECLARADO"}, 250},           {"3", {"ARRENDAMIENTO"}, 250},
};

// Objects whose print or file texts share one collection of "K_" keys.
struct SharedKeys {
    // A non-empty partidasDe also marks the entry as a barcode record, and the key test then
    // collects file texts instead of print texts.
    std::string donde;
    std::vector<std::string> objetos;
    std::string partidasDe;  // the object whose box amounts join them, or ""
};
// The order matters. The barcode test takes records 1, 2 and 3 from indexes 4, 5 and 6, so an
// entry added or moved before them requires those indexes to change.
const std::vector<SharedKeys> kClaves = {
    {"page 34700", {"PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"}, ""},
    {"pages 34701, 34702",
     {"DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT", "PDF347", "PRESENTADOR"},
     ""},
    {"page 34703", {"PRESENTADOR", "PRESENTADOR_OT", "OTROS_ETIQ"}, ""},
    {"page 34704", {"DECLARANTE", "OTROS_ETIQ"}, ""},
    {"barcode record 1", {"DECLARANTE", "DECLARANTE_AUX", "PRESENTADOR", "OTROS"}, "DECLARANTE"},
    {"barcode record 2", {"DECLARADO"}, "DECLARADO"},
    {"barcode record 3", {"ARRENDAMIENTO"}, "ARRENDAMIENTO"},
};

// Every message code and group that the program passes.
const char* const kMensajes =
    "002:AVI 003:GRV 004:GRV 005:GRV 006:GRV 007:GRV 008:AVI 009:GRV 011:GRV 012:GRV 013:GRV "
    "014:GRV 015:AVI 016:GRV 017:GRV 018:GRV 019:GRV 020:GRV 050:GRV 094:MEN 095:GRV 098:MEN "
    "099:MEN 100:MEN 101:MEN 105:GRV 106:GRV 107:GRV 111:MEN 114:MEN 149:MEN 201:GRV 202:GRV "
    "229:MEN 300:MEN 301:MEN 302:MEN 303:MEN 304:AVI 305:MEN 306:MEN 307:MEN 400:MEN 401:MEN "
    "402:MEN 404:MEN 800:GRV 801:GRV 803:GRV 804:GRV 805:GRV 807:GRV 809:GRV 818:GRV 819:GRV "
    "820:GRV 821:GRV 822:GRV 826:GRV 827:GRV 831:GRV 834:GRV 835:GRV 837:GRV 838:GRV 840:GRV "
    "841:GRV 842:GRV 843:GRV 844:AVI 845:GRV 846:MEN 847:GRV 848:GRV 849:GRV 850:GRV 869:GRV "
    "915:AVI 916:AVI 917:GRV 951:GRV 952:GRV 953:GRV 954:GRV 958:GRV 960:GRV 962:GRV 963:GRV "
    "967:GRV 994:GRV 997:GRV 998:GRV 1000:GRV 1001:GRV";

// The configuration test asks for each of these by name, and a name that is not configured shows
// up as a message box.
const char* const kParametros =
    "F_DATOS F_ERRORES F_INTERNET IDIOMA IMPRESORA TIPO_CARACTERES UNIDAD COP_ADM COP_INT";

// ------------------------------------------------------------------ fixture

class PrnFiles : public ::testing::Test {
protected:
    // Dictionary and layouts are loaded once and shared, so tests must not change them. Records
    // and collections are made anew in each test.
    static void SetUpTestSuite() {
        ui::ScopedRecordingUi cajas;
        almacen = std::make_shared<clsInterfazAlmac>();
        almacen->strFicheroObjetos(prn("OBJ_OBJ.TXT"));
        almacen->strFicheroPropiedades(prn("OBJ_PRO.TXT"));
        gestor = std::make_shared<clsgestorObjetos>();
        cargado = gestor->booCargarGestorObjetos(almacen.get());
        for (const auto& [nombre, lustam] :
             {std::pair{"F_ENT.TXT", &entrada}, {"F_PDF.TXT", &barras}, {"F_LOG.TXT", &errores}}) {
            *lustam = std::make_shared<Lustam>();
            // The load stands to the left of && on purpose. With cargado first, one failure would
            // skip the loads that follow and leave their layouts empty.
            cargado = (*lustam)->booCargarDefinicion(prn(nombre)) && cargado;
        }
        // The local recorder ends with this function, so only the number of boxes is kept for
        // SetUp to check.
        cajasAlCargar = cajas->messages.size();
    }
    static void TearDownTestSuite() {
        gestor.reset();
        almacen.reset();
        entrada.reset();
        barras.reset();
        errores.reset();
    }

    // The result of the load is checked before each test, so a broken definition file is named as
    // such and does not appear as a series of unrelated failures.
    void SetUp() override {
        ASSERT_TRUE(cargado) << "the dictionary or a layout did not load";
        ASSERT_EQ(cajasAlCargar, 0u) << "boxes while loading";
    }

    // The property names of an object, upper-cased, in definition order.
    static std::vector<std::string> propiedades(const std::string& objeto) {
        CollectionPtr lista = newCollection();
        gestor->ObtenerListaPropiedades(objeto, lista);
        std::vector<std::string> out;
        for (const auto& e : *lista) out.push_back(upper(e.value.toString()));
        return out;
    }
    // The record is as booCrearObjeto leaves it, before any line is loaded. A failed creation is
    // reported, but the collection is still returned and the test goes on.
    static CollectionPtr registroVacio(const std::string& objeto) {
        CollectionPtr r = newCollection();
        EXPECT_TRUE(gestor->booCrearObjeto(objeto, r)) << objeto;
        return r;
    }
    // A data-file line of the record with every field blank: what the
    // layout makes of no values (constants and blanks).
    static std::string lineaEnBlanco(const std::string& tipo) {
        return entrada->strFormarRegistroMAC(tipo, newCollection());
    }
    static std::vector<std::string> lineasEjemplo(const std::string& carpeta) {
        return textfile::readLines(example(carpeta, "DATOS.TXT"));
    }

    static inline std::shared_ptr<clsInterfazAlmac> almacen;
    static inline std::shared_ptr<clsgestorObjetos> gestor;
    static inline LustamPtr entrada, barras, errores;
    static inline bool cargado = false;
    static inline size_t cajasAlCargar = 0;

    ui::ScopedRecordingUi cajas;
};

// ----------------------------------------------------------------- the files

TEST(PrnEncoding, EveryFileIsCodePage1252TextWithCrLfAndNoBlankLine) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::sourceDir() + "/prn")) {
        // Subfolders and the build script are passed over: only the definition files have to
        // follow the text rules.
        if (!entry.is_regular_file() || entry.path().filename() == "CMakeLists.txt") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        const std::string bytes = test::readAll(entry.path().string());
        // An empty file must stop here, because size() - 2 below would wrap around to a huge
        // offset and substr would throw.
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name << ": the last line has no CR LF";
        int line = 1;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Where char is signed, accented letters are negative and would look smaller than 0x20
            // in the test below. The cast keeps them in 128 to 255.
            const auto c = static_cast<unsigned char>(bytes[i]);
            const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            if (crlf && (i == 0 || bytes[i - 1] == '\n') && !name.starts_with("F_"))
                ADD_FAILURE() << name << ": blank line " << line;
            if (crlf) {
                ++line;
                // The LF of the pair is stepped over together with its CR. Otherwise the next turn
                // would report it as a lone control character.
                ++i;
                continue;
            }
            // Control characters, a lone CR or LF, and the five bytes that
            // code page 1252 leaves undefined.
            if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
                c == 0x9D)
                ADD_FAILURE() << name << " line " << line << ": byte " << int(c);
        }
    }
    // A wrong or nearly empty folder would pass the loop without checking much, so a minimum
    // number of files is required.
    EXPECT_GE(files, 11);
}

// ------------------------------------------------------------- the dictionary

TEST_F(PrnFiles, DictionaryHoldsEveryPropertyWithTheMemoryTypeItsReadersUse) {
    // Only the listed properties are compared. A property that the dictionary has and this table
    // lacks is not noticed here, so a new one used by the program has to be added to the table.
    for (const auto& [objeto, lista] : kPropiedades) {
        for (const std::string& par : words(lista)) {
            const std::string nombre = par.substr(0, par.find(':'));
            EXPECT_EQ(gestor->strTipoMemoria(objeto, nombre), par.substr(par.find(':') + 1))
                << objeto << "." << nombre;
        }
    }
    // GoogleTest evaluates the streamed text only when the check fails, and then there is at least
    // one message, so reading messages[0] is valid. The same form is used further down.
    EXPECT_TRUE(cajas->messages.empty()) << "a property is missing: " << cajas->messages[0].text;

    // The defaults that the run relies on.
    EXPECT_EQ(gestor->varValorDefecto("DECLARANTE_AUX", "MONEDA").toString(), "");
    for (int i = 1; i <= 8; ++i) {
        const std::string nombre = "PDF_BMP_0" + std::to_string(i);
        EXPECT_EQ(gestor->varValorDefecto("PDF347", nombre).toString(), "") << nombre;
    }
    // The receipt sheet shortens the file name to this length.
    EXPECT_GT(gestor->lngNumero("INTERNET", "XML_NOM_FIC_AJUSTADO"), 0);
}

TEST_F(PrnFiles, AmountsAreCurrencyInCentsAndOnlyAmountsHaveBoxNumbers) {
    for (const auto& [objeto, lista] : kPropiedades) {
        // The names come from the dictionary and not from the table's list, so properties missing
        // from the table are checked as well.
        for (const std::string& nombre : propiedades(objeto)) {
            const std::string tipo = gestor->strTipoMemoria(objeto, nombre);
            const std::string dato = gestor->strTipoDato(objeto, nombre);
            // A box number of 0 means that the property has no box.
            const int32_t partida = gestor->lngPartida(objeto, nombre);
            // The value bridge divides only IMPORTE Currency values by 100:
            // any other Currency would be loaded a hundred times too large.
            EXPECT_EQ(tipo == "CUR", dato == "IMPORTE") << objeto << "." << nombre;
            if (dato == "IMPORTE") {
                EXPECT_EQ(gestor->intDecimales(objeto, nombre), 2) << nombre;
            }
            if (partida != 0) {
                EXPECT_EQ(tipo, "CUR") << objeto << "." << nombre << " has box " << partida;
                std::string o, p;
                EXPECT_TRUE(gestor->booObtenerObjetoyPropiedadPorPartida(partida, o, p));
                // The box number must lead back to the property it came from. If two properties
                // had the same box, the lookup could return only one of them and the other would
                // fail here.
                EXPECT_EQ(upper(o) + "." + upper(p), objeto + "." + nombre);
            }
            // An amount carried by a line reaches its barcode record only as a box.
            if (tipo == "CUR" && !gestor->strTag(objeto, nombre).empty()) {
                EXPECT_GT(partida, 0) << objeto << "." << nombre << " has no box number";
            }
        }
    }
    EXPECT_TRUE(cajas->messages.empty());
}

TEST_F(PrnFiles, ObjectsPrintedOnOnePageOrPackedInOneRecordHaveDistinctKeys) {
    for (const SharedKeys& s : kClaves) {
        CollectionPtr valores = newCollection();
        CollectionPtr registros = newCollection();
        // Barcode records are packed from the file texts and pages from the print texts. Both go
        // into one collection for the whole group, so a position used by two objects collides.
        const bool barras = !s.partidasDe.empty();
        for (const std::string& objeto : s.objetos) {
            ASSERT_TRUE(booAgregarObjeto(*gestor, objeto, registros)) << objeto;
            CollectionPtr r = registros->item(objeto).as<Collection>();
            const bool ok = barras ? gestor->booObtenerMAC_FIC(r, objeto, valores)
                                   : gestor->booObtenerMAC_IMP(r, objeto, valores);
            EXPECT_TRUE(ok) << s.donde << ": an output position of " << objeto << " repeats";
        }
        if (barras) {
            // Box amounts are added last, to the collection that already holds the output
            // positions. Both kinds of number become "K_" keys, so box 12 and position 12 could
            // not stand together in one record.
            EXPECT_TRUE(booObtenerImportesPartidas(*gestor, registros, s.partidasDe, valores))
                << s.donde << ": a box number equals an output position";
        }
        EXPECT_TRUE(cajas->messages.empty()) << s.donde << ": " << cajas->messages[0].text;
        // Emptied for each group, so that a box raised by one is not charged to the next.
        cajas->messages.clear();
    }
    // The presenter's filing entry holds both the output positions and the
    // alternative ones of INTERNET.
    CollectionPtr internet = registroVacio("INTERNET");
    CollectionPtr valores = newCollection();
    EXPECT_TRUE(gestor->booObtenerMAC_IMP(internet, "INTERNET", valores, false));
    // The second call adds to the collection filled by the first, which makes an overlap between
    // the two sets of positions visible.
    EXPECT_TRUE(gestor->booObtenerMAC_IMP(internet, "INTERNET", valores, true))
        << "an alternative position of INTERNET equals an output position";
    EXPECT_TRUE(cajas->messages.empty());
}

TEST_F(PrnFiles, MandatoryDataAreTheIdentifiersAndNamesOfTheParties) {
    const std::vector<std::pair<std::string, std::string>> obligatorios = {
        {"PRESENTADOR", "NIF_PRE"},     {"PRESENTADOR", "NOM"},
        {"PRESENTADOR_AUX", "NIF_PRE"}, {"DECLARANTE", "NIF_DECTE"},
        {"DECLARANTE", "NOM"},          {"DECLARANTE_AUX", "NIF_DECTE"},
        {"DECLARADO", "NIF_DECTE"},     {"DECLARADO", "NOM_DECDO"},
        {"DECLARADO", "CLAVE"},         {"ARRENDAMIENTO", "NIF_DECTE"},
        {"ARRENDAMIENTO", "NOM_DECDO"},
    };
    // A record without loaded values must be refused for each of these properties. This fails if
    // the dictionary stops marking one as mandatory.
    for (const auto& [objeto, nombre] : obligatorios)
        EXPECT_TRUE(gestor->booErrorDatoObligatorio(objeto, nombre, registroVacio(objeto)))
            << objeto << "." << nombre;
    // A mandatory property that no line carries could never be filled.
    for (const auto& [objeto, lista] : kPropiedades) {
        // This loop looks the other way: it goes through all properties of the listed objects, so
        // one newly marked as mandatory must also have a tag, that is, a line that brings its
        // value.
        for (const std::string& nombre : propiedades(objeto)) {
            if (gestor->booErrorDatoObligatorio(objeto, nombre, registroVacio(objeto))) {
                EXPECT_FALSE(gestor->strTag(objeto, nombre).empty()) << objeto << "." << nombre;
            }
        }
    }
    EXPECT_TRUE(cajas->messages.empty());
}

// ---------------------------------------------------------------- the layouts

TEST_F(PrnFiles, DataRecordsCarryExactlyThePropertiesTaggedWithTheirType) {
    const auto campos = listFields(prn("F_ENT.TXT"));
    // The type is part of the key because the tag says which line carries the property: those of
    // PRESENTADOR tagged "0" are collected under "PRESENTADOR|0".
    std::map<std::string, std::set<std::string>> etiquetados;  // "OBJ|TIPO" -> properties
    for (const auto& [objeto, lista] : kPropiedades)
        for (const std::string& nombre : propiedades(objeto)) {
            const std::string tag = gestor->strTag(objeto, nombre);
            if (!tag.empty()) etiquetados[objeto + "|" + tag].insert(nombre);
        }

    for (const DataRecord& r : kRegistros) {
        SCOPED_TRACE("record " + r.tipo);
        const std::string linea = lineaEnBlanco(r.tipo);
        EXPECT_EQ(linea.size(), r.longitud);
        CollectionPtr faltas = newCollection();
        EXPECT_TRUE(entrada->booValidarRegistro(linea, faltas)) << "a blank line breaks the layout";
        EXPECT_EQ(entrada->strObtenerCampo(linea, "TIPO_REG"), r.tipo == "3" ? "2" : r.tipo);

        CollectionPtr crudo = newCollection();
        // The type goes in as the line has it and is corrected by the split. A lease enters as "2"
        // and must come out as "3", which the blank lease line allows because its constants tell
        // it apart from a declared party.
        std::string tipo = r.tipo == "3" ? "2" : r.tipo;
        ASSERT_TRUE(entrada->booObtenerCamposRegistro(linea, crudo, tipo));
        EXPECT_EQ(tipo, r.tipo) << "the split gives another record type";
        ASSERT_EQ(crudo->count(), static_cast<int32_t>(r.objetos.size()));
        for (const std::string& objeto : r.objetos) {
            ASSERT_TRUE(crudo->contains(objeto)) << objeto;
            std::set<std::string> enLinea;
            for (const auto& e : *crudo->item(objeto).as<Collection>())
                enLinea.insert(upper(e.key));
            // Equality catches both errors: a field without a tagged property and a tagged
            // property without a field. If nothing is tagged, operator[] gives an empty set and
            // the comparison fails without an exception.
            EXPECT_EQ(enLinea, etiquetados[objeto + "|" + r.tipo]) << objeto;
            // NUM is the field's width, and the field's type suits the
            // memory type (a number in a text field would read as 0).
            for (const std::string& nombre : enLinea) {
                EXPECT_EQ(gestor->lngNumero(objeto, nombre),
                          entrada->lngLongitudCampo(r.tipo, objeto, nombre))
                    << objeto << "." << nombre;
                auto f =
                    std::find_if(campos.at(r.tipo).begin(), campos.at(r.tipo).end(),
                                 [&](const LayoutField& c) { return upper(c.name) == nombre; });
                // The iterator is read on the next line, so a field that is not found has to stop
                // the test.
                ASSERT_NE(f, campos.at(r.tipo).end());
                // The two conditions must agree in both directions: a text property needs a field
                // of type A, and a number or an amount must not have one.
                EXPECT_EQ(f->type == "A", gestor->strTipoMemoria(objeto, nombre) == "STR")
                    << objeto << "." << nombre << " in a field of type " << f->type;
            }
        }
    }
    // The fields the program reads and sets by name.
    for (const char* tipo : {"0", "1"}) {
        std::string linea = lineaEnBlanco(tipo);
        for (const char* campo : {"ORIGEN_FIC", "SOPORTE"})
            EXPECT_TRUE(entrada->booAsignarCampo(linea, "D", campo)) << tipo << " " << campo;
        EXPECT_TRUE(entrada->booAsignarCampo(linea, "QKA 1A2B3C4D5", "SELLO")) << tipo;
    }
    std::string declarante = lineaEnBlanco("1");
    EXPECT_TRUE(entrada->booAsignarCampo(declarante, "C", "COMPLEMENTARIA"));
    EXPECT_TRUE(entrada->booAsignarCampo(declarante, "S", "SUSTITUTIVA"));
    // Declared parties and leases have the same TIPO_REG, so the constant in TIPO_HOJA is what
    // separates them. It must be D for one and something else for the other.
    EXPECT_EQ(entrada->strObtenerCampo(lineaEnBlanco("2"), "TIPO_HOJA"), "D");
    EXPECT_NE(entrada->strObtenerCampo(lineaEnBlanco("3"), "TIPO_HOJA"), "D");
    EXPECT_TRUE(cajas->messages.empty());
}

TEST_F(PrnFiles, BarcodeRecordsTakeEveryFieldFromAPropertyOfTheirLine) {
    const auto campos = listFields(prn("F_PDF.TXT"));
    const auto lineas = lineasEjemplo("valid");
    // Finds the first example line of a type. The second character tells the sheet within type 2,
    // and hoja = 0 accepts any. The line is returned as a copy, so fields set on it do not reach
    // the other uses.
    auto linea = [&](const std::string& tipo, char hoja = 0) {
        auto l = std::find_if(lineas.begin(), lineas.end(), [&](const std::string& s) {
            return s.substr(0, 1) == tipo && (hoja == 0 || s[1] == hoja);
        });
        EXPECT_NE(l, lineas.end());
        return *l;
    };
    // The values of one barcode record, filled from example lines as the
    // declarations fill them.
    auto valores = [&](const std::string& tipoPdf) {
        CollectionPtr registros = newCollection();
        CollectionPtr salida = newCollection();
        // The type is taken by value because the split may change it, as it does for leases. The
        // split gives raw texts by object, and booCargarValoresObjeto then turns them into the
        // typed values of the records.
        auto cargar = [&](std::string l, std::string tipo,
                          const std::vector<std::string>& objetos) {
            CollectionPtr crudo = newCollection();
            EXPECT_TRUE(entrada->booObtenerCamposRegistro(l, crudo, tipo));
            for (const std::string& o : objetos) {
                if (!registros->contains(o)) booAgregarObjeto(*gestor, o, registros);
                EXPECT_TRUE(booCargarValoresObjeto(*gestor, crudo, registros, o)) << o;
            }
        };
        // Indexes 4, 5 and 6 are the barcode entries of kClaves. The loop below picks them the
        // same way.
        const SharedKeys& s = kClaves[tipoPdf == "1" ? 4 : tipoPdf == "2" ? 5 : 6];
        for (const std::string& o : s.objetos) booAgregarObjeto(*gestor, o, registros);
        if (tipoPdf == "1") {
            std::string l = linea("1");
            EXPECT_TRUE(entrada->booAsignarCampo(l, "M", "ORIGEN_FIC"));
            EXPECT_TRUE(entrada->booAsignarCampo(l, "D", "SOPORTE"));
            EXPECT_TRUE(entrada->booAsignarCampo(l, "QKA 1A2B3C4D5", "SELLO"));
            cargar(l, "1", {"DECLARANTE", "OTROS"});
            // Barcode record 1 also has values of PRESENTADOR, which come from the type 0 line, so
            // two lines have to be loaded before it can be filled.
            cargar(linea("0"), "0", {"PRESENTADOR"});
        } else {
            cargar(linea("2", tipoPdf == "2" ? 'D' : 'I'), "2", s.objetos);
        }
        for (const std::string& o : s.objetos)
            gestor->booObtenerMAC_FIC(registros->item(o).as<Collection>(), o, salida);
        // The box amounts are taken from the loaded records, so this comes after the lines have
        // been read. The layout finds them under "K_" keys in the same collection as the texts.
        EXPECT_TRUE(booObtenerImportesPartidas(*gestor, registros, s.partidasDe, salida));
        return salida;
    };

    for (const char* tipo : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("barcode record ") + tipo);
        const SharedKeys& s = kClaves[tipo[0] == '1' ? 4 : tipo[0] == '2' ? 5 : 6];
        CollectionPtr v = valores(tipo);
        size_t longitud = 0;
        for (const LayoutField& f : campos.at(tipo)) {
            longitud += f.width;
            // Fields without a key take no value from the collection, but their width still counts
            // towards the length of the record.
            if (f.key.empty()) continue;
            // The property behind the key, among the record's objects.
            const int32_t n = std::stoi(f.key.substr(2));
            std::string objeto, nombre;
            // The number behind a key can be a box or an output position. For "K_57" box 57 is
            // tried first, and it counts only if it belongs to the object whose amounts join this
            // record. Otherwise the output positions of the record's objects are searched.
            if (!gestor->booObtenerObjetoyPropiedadPorPartida(n, objeto, nombre) ||
                upper(objeto) != s.partidasDe) {
                // The lookup may have left the name of an object outside this record. It is
                // cleared so that the check below sees whether the search found anything.
                objeto.clear();
                for (const std::string& o : s.objetos)
                    for (const std::string& p : propiedades(o))
                        if (gestor->lngContador(o, p) == n) objeto = o, nombre = p;
            }
            ASSERT_FALSE(objeto.empty()) << f.name << ": no property of the record has " << f.key;
            ASSERT_TRUE(v->contains(f.key)) << f.name;
            // Whatever the data file can hold fits the field: text cut
            // silently, so the width must reach the property's length.
            EXPECT_GE(f.width, gestor->lngNumero(objeto, nombre)) << f.name;
            EXPECT_EQ(f.type == "A", gestor->strTipoMemoria(objeto, nombre) == "STR") << f.name;
        }
        std::string registro;
        EXPECT_NO_THROW(registro = barras->strFormarRegistroMAC(tipo, v));
        // The widths must add up to the length of the record built, so its fields fill it without
        // gaps or overlaps.
        EXPECT_EQ(registro.size(), longitud);
        EXPECT_EQ(registro.substr(0, 1), tipo);
    }
    EXPECT_TRUE(cajas->messages.empty()) << cajas->messages[0].text;
}

TEST_F(PrnFiles, ErrorFileLinesCarryEveryValueOfAnEntry) {
    test::TempDir dir;
    ClsGestorErrores gestorErrores;
    gestorErrores.strFicheroErrores = dir.file("ERRORES.TXT");
    ASSERT_TRUE(gestorErrores.booInicializar(prn("F_LOG.TXT")));
    // A reference as long as the data file lets it be.
    const std::string referencia(entrada->lngLongitudCampo("6", "", "REF_DEC"), 'R');
    std::string descripcion;
    // The words are numbered, "palabra0 palabra1" and so on, so that a lost, repeated or swapped
    // piece changes the joined text. The loop stops once 300 characters are reached, more than one
    // line holds.
    for (int i = 0; descripcion.size() < 300; ++i)
        descripcion += "palabra" + std::to_string(i) + " ";
    descripcion = text::trim(descripcion);
    CollectionPtr entradas = newCollection();
    // 32767 is the largest declaration number an int16_t can hold.
    ASSERT_TRUE(gestorErrores.booActualizarColeccionErrores(32767, "1001", "GRV", descripcion,
                                                            referencia, entradas));
    ASSERT_TRUE(gestorErrores.booGrabarError(entradas->item(1).as<Collection>()));

    const auto lineas = textfile::readLines(gestorErrores.strFicheroErrores);
    ASSERT_GE(lineas.size(), 2u) << "a long description is cut into lines";
    std::string juntas;
    for (size_t i = 0; i < lineas.size(); ++i) {
        const std::vector<std::string> w = words(lineas[i]);
        // Each line starts with declaration number, reference, code and group, and the words after
        // them belong to the description.
        ASSERT_GE(w.size(), 4u);
        EXPECT_EQ(w[0], "032767");
        EXPECT_EQ(w[1], referencia);
        // Only the first line of an entry has its code and group. Continuation lines have "000"
        // and "-----" there, while number and reference are repeated.
        EXPECT_EQ(w[2], i == 0 ? "1001" : "000");
        EXPECT_EQ(w[3], i == 0 ? "GRV" : "-----");
        // The pieces are joined with one blank, so the comparison below holds only if lines are
        // cut between words.
        for (size_t k = 4; k < w.size(); ++k) juntas += (juntas.empty() ? "" : " ") + w[k];
    }
    EXPECT_EQ(juntas, descripcion) << "nothing of the description is lost";

    // Every declaration number an entry can carry has room, its sign too.
    for (int16_t n : {int16_t{-1}, int16_t{-32768}, int16_t{0}}) {
        CollectionPtr una = newCollection();
        gestorErrores.booActualizarColeccionErrores(n, "050", "GRV", "x", "", una);
        ASSERT_TRUE(gestorErrores.booGrabarError(una->item(1).as<Collection>())) << n;
    }
    const auto todas = textfile::readLines(gestorErrores.strFicheroErrores);
    // The error file is added to: the three short entries follow the lines already written, one
    // line each.
    ASSERT_EQ(todas.size(), lineas.size() + 3);
    // Only the first word is compared. These entries have an empty reference, so the words after
    // the number do not stand in the places checked above.
    EXPECT_EQ(words(todas[lineas.size()])[0], "-00001");
    EXPECT_EQ(words(todas[lineas.size() + 1])[0], "-32768");
    EXPECT_EQ(words(todas[lineas.size() + 2])[0], "000000");
    EXPECT_TRUE(cajas->messages.empty());
}

// A host could not write a negative operation: every amount field was
// digits or blanks, so a "-" gave 050, while the dictionary and the rules
// admit negative amounts.
TEST_F(PrnFiles, AmountsThatAdmitNegativesAreSignedFromTheDataFileToTheBarcodeRecord) {
    const auto datos = listFields(prn("F_ENT.TXT"));
    int firmados = 0;
    for (const DataRecord& r : kRegistros)
        for (const LayoutField& f : datos.at(r.tipo)) {
            // Fields that belong to no object have no property in the dictionary to compare with.
            if (f.objects.empty()) continue;
            // When a field serves several objects, the first one named decides.
            const std::string objeto = f.objects.substr(0, f.objects.find(','));
            const bool negativos = gestor->booAdmiteNegativo(objeto, f.name);
            // The layout and the dictionary must agree both ways: type NS if the property admits
            // negatives, another type if it does not.
            EXPECT_EQ(f.type == "NS", negativos) << r.tipo << " " << f.name;
            firmados += negativos;
        }
    EXPECT_EQ(firmados, 2) << "the amounts of the declared-party and lease lines";

    // A declared party of -123.45 from its line to its barcode record.
    std::string linea = lineaEnBlanco("2");
    // The value is in cents without a decimal point: -123.45 is passed as "-12345". The field has
    // 15 places, so the sign stands first and 14 digits follow, padded with zeros.
    ASSERT_TRUE(entrada->booAsignarCampo(linea, "-12345", "IMP_OP"));
    EXPECT_EQ(entrada->strObtenerCampo(linea, "IMP_OP"), "-00000000012345");
    CollectionPtr faltas = newCollection();
    EXPECT_TRUE(entrada->booValidarRegistro(linea, faltas));
    CollectionPtr crudo = newCollection(), registros = newCollection();
    std::string tipo = "2";
    ASSERT_TRUE(entrada->booObtenerCamposRegistro(linea, crudo, tipo));
    ASSERT_TRUE(booAgregarObjeto(*gestor, "DECLARADO", registros));
    ASSERT_TRUE(booCargarValoresObjeto(*gestor, crudo, registros, "DECLARADO"));
    Currency importe;
    ASSERT_TRUE(gestor->RecuperarValor("DECLARADO", "IMP_OP", importe,
                                       registros->item("DECLARADO").as<Collection>()));
    // Currency keeps ten-thousandths. The line's -12345 is divided by 100 to give -123.45, which
    // is -1234500 in raw units.
    EXPECT_EQ(importe, Currency::fromRaw(-1234500));
    CollectionPtr valores = newCollection();
    ASSERT_TRUE(booObtenerImportesPartidas(*gestor, registros, "DECLARADO", valores));
    const std::string barras2 = barras->strFormarRegistroMAC("2", valores);
    // The barcode record must show the same 15 characters as the data line, with the sign in front
    // of the zeros.
    EXPECT_NE(barras2.find("-00000000012345"), std::string::npos) << barras2;

    // A sign on an amount that admits none is a fault of the line.
    std::string declarante = lineaEnBlanco("1");
    std::string error;
    EXPECT_FALSE(entrada->booAsignarCampo(declarante, "-12345", "TOT_IMP_OP_DEC", "", 0, error));
    // The setter has just refused the value, so it is written straight into the text: 15
    // characters from offset 115, counted from 0. The next check confirms that this is where
    // TOT_IMP_OP_DEC lies. If the layout moves the field, the offset has to follow.
    declarante.replace(115, 15, "-00000000012345");
    ASSERT_EQ(entrada->strObtenerCampo(declarante, "TOT_IMP_OP_DEC"), "-00000000012345");
    faltas = newCollection();
    EXPECT_FALSE(entrada->booValidarRegistro(declarante, faltas));
    // Exactly one fault is expected, so the blank fields around the amount must not be reported
    // with it.
    ASSERT_EQ(faltas->count(), 1);
    EXPECT_NE(faltas->item(1).toString().find("TOT_IMP_OP_DEC"), std::string::npos);
    EXPECT_TRUE(cajas->messages.empty()) << cajas->messages[0].text;
}

// ---------------------------------------------------------------- the messages

TEST_F(PrnFiles, EveryMessageTheProgramUsesHasASpanishAndABasqueText) {
    clsGestorMensajes mensajes;
    mensajes.strFicheroMensajes(prn("MENSAJES.TXT"));
    ASSERT_TRUE(mensajes.booCargarTabla());
    std::vector<std::pair<std::string, std::string>> pares;
    for (const std::string& par : words(kMensajes))
        pares.emplace_back(par.substr(0, par.find(':')), par.substr(par.find(':') + 1));
    // The codes of the form 347 rules, from the list the rules are written with.
    for (const CodigoMensaje& c : kCodigosReglas) pares.emplace_back(c.codigo, c.grupo);
    for (const auto& [codigo, grupo] : pares) {
        const std::string par = codigo + ":" + grupo;
        // "C" asks for the Spanish text and "E" for the Basque one.
        const std::string cas = mensajes.strMensaje(codigo, grupo, "C");
        const std::string eus = mensajes.strMensaje(codigo, grupo, "E");
        EXPECT_FALSE(cas.empty()) << par;
        EXPECT_FALSE(eus.empty()) << par;
        EXPECT_NE(cas, eus) << par << ": the Basque text is the Spanish one";
        // The program appends ". Declarante: " and the like to the text.
        EXPECT_FALSE(cas.ends_with(".") || eus.ends_with(".")) << par;
    }
    EXPECT_TRUE(cajas->messages.empty()) << cajas->messages[0].text;
}

// --------------------------------------------------------------- the parameters

TEST_F(PrnFiles, ConfigurationDefinesTheParametersWithTheirDefaults) {
    test::TempDir dir;
    // The file has the section heading and no parameter, so the values read below are the defaults
    // of the configuration.
    const std::string vacio = dir.write("VACIO.INI", "[Parametros]\r\n");
    clsGestorParametros parametros;
    ASSERT_TRUE(parametros.booCargar_FicConfiguracion(prn("PAR_ENTRADA.TXT")));
    bool aceptado = false;
    ASSERT_TRUE(parametros.booCargar_FicParametros(vacio, aceptado));
    // The values are not used. Each call is made for its effect, since asking for a parameter that
    // is not configured raises a box.
    for (const std::string& nombre : words(kParametros)) parametros.strParametro(nombre);
    EXPECT_TRUE(cajas->messages.empty())
        << "a parameter is not configured: " << cajas->messages[0].text;
    EXPECT_EQ(parametros.strParametro("IDIOMA"), "C");
    EXPECT_EQ(parametros.strParametro("TIPO_CARACTERES"), "ANSI");
    EXPECT_EQ(parametros.strParametro("COP_ADM"), "1");
    EXPECT_EQ(parametros.strParametro("COP_INT"), "1");
    EXPECT_EQ(parametros.strParametro("F_INTERNET"), "");
    std::string error;
    // F_DATOS has no default, so with the empty file the validation must fail and name it.
    EXPECT_FALSE(parametros.booValidarParametros(error)) << "the data file is required";
    EXPECT_NE(error.find("'F_DATOS'"), std::string::npos) << error;

    // Every example's parameter file passes the checks.
    for (const char* carpeta :
         {"valid", "totals", "missing-data", "leases", "layout", "internet-extension"}) {
        // The same object is loaded again for each folder, after the configuration has been read
        // once.
        ASSERT_TRUE(
            parametros.booCargar_FicParametros(example(carpeta, "PARAMETROS.INI"), aceptado));
        EXPECT_TRUE(parametros.booValidarParametros(error)) << carpeta << ": " << error;
        EXPECT_EQ(parametros.strParametro("F_DATOS"), "DATOS.TXT") << carpeta;
    }
    EXPECT_TRUE(cajas->messages.empty());
}

// ---------------------------------------------------------- the description lists

TEST_F(PrnFiles, DescriptionListsHoldTheCodesTheRulesLookUp) {
    // Each list has two fields per line, the code first and its text second, separated by "|". The
    // load is only expected and not asserted, so a file that fails is named and its empty list
    // then fails the checks that follow.
    auto cargar = [](const std::string& nombre) {
        clsLstDescrip lista;
        lista.strSeparador = "|";
        lista.intNumeroCampos = 2;
        lista.intPosicionClave = 1;
        lista.intPosicionDescripcion = 2;
        EXPECT_TRUE(lista.booCargar_FicDescripciones(prn(nombre))) << nombre;
        return lista;
    };
    // d starts empty, so a code without a description gives an empty text, which the checks use to
    // tell known codes from unknown ones.
    auto texto = [](const clsLstDescrip& lista, int32_t codigo) {
        std::string d;
        lista.booObtenerDescripcion(codigo, d);
        return d;
    };
    const clsLstDescrip meses = cargar("MESES.TXT");
    for (int32_t m = 1; m <= 12; ++m) EXPECT_FALSE(texto(meses, m).empty()) << "month " << m;
    EXPECT_EQ(texto(meses, 2), "FEBRERO") << "the examples sign in February";

    // Provinces 1 to 52; none at 0 or 99, which stand for a missing code and abroad.
    const clsLstDescrip provincias = cargar("PROVINCIAS.TXT");
    for (int32_t p = 1; p <= 52; ++p)
        EXPECT_FALSE(texto(provincias, p).empty()) << "province " << p;
    EXPECT_TRUE(texto(provincias, 0).empty());
    EXPECT_TRUE(texto(provincias, 99).empty());

    // Countries by three-digit codes (the last three digits of COD_PAIS_PRO).
    const clsLstDescrip paises = cargar("PAISES.TXT");
    for (int32_t c : {250, 276, 380, 620, 826, 840}) EXPECT_FALSE(texto(paises, c).empty()) << c;
    // The separator at offset 3 means that each code has exactly three characters, so a code below
    // 100 has to be padded.
    for (const std::string& l : textfile::readLines(prn("PAISES.TXT")))
        EXPECT_EQ(l.find('|'), 3u) << l;

    // The rules find a key by its letter among the codes 1 to 1000.
    const clsLstDescrip claves = cargar("CLAVES.TXT");
    std::set<std::string> letras;
    // Codes without an entry add the empty text to the set, which is then removed. The comparison
    // is exact, so a sixth letter fails as well as a missing one, whatever codes the letters have.
    for (int32_t c = 1; c <= 1000; ++c) letras.insert(texto(claves, c));
    letras.erase("");
    EXPECT_EQ(letras, (std::set<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(cajas->messages.empty());
}

// ------------------------------------------------------------------ the examples

TEST_F(PrnFiles, ExampleDataFilesFollowTheLayout) {
    for (const char* carpeta : {"valid", "totals", "missing-data", "leases", "layout"}) {
        int faltas = 0;
        for (const std::string& l : lineasEjemplo(carpeta)) {
            const std::string tipo = entrada->strObtenerCampo(l, "TIPO_REG");
            // The auxiliary records, types 6 and 8, are 560 characters long and the others 250,
            // the same lengths as in kRegistros.
            EXPECT_EQ(l.size(), tipo == "6" || tipo == "8" ? 560u : 250u) << carpeta << " " << tipo;
            CollectionPtr f = newCollection();
            if (!entrada->booValidarRegistro(l, f)) {
                ++faltas;
                EXPECT_EQ(f->count(), 1);
                // A line that breaks the layout must have a single fault, and it must concern the
                // amount.
                EXPECT_NE(f->item(1).toString().find("IMP_OP"), std::string::npos);
            }
        }
        // The layout example is meant to have one broken line. The other folders must have none,
        // since their cases concern the content and not the form of the lines.
        EXPECT_EQ(faltas, std::string(carpeta) == "layout" ? 1 : 0) << carpeta;
    }
    EXPECT_TRUE(cajas->messages.empty());
}

}  // namespace
}  // namespace orv
