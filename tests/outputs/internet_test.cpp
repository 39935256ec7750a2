// The electronic filing: the entries handed to the generator, their filing
// values, the generator's refusals and the receipt sheet.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "salidas_fixture.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Campos;
using test::GestorXMLGrabador;
using test::SalidasFixture;
using test::Valores;

// Files the loaded presentation to `fichero` in the program folder.
bool presentar(SalidasFixture& run, const std::string& parametro = "ENVIO.347") {
    // The receipt sheet goes to run.bintor and a refusal to run.colErrores; the caller gets
    // booObtenerInternet's own answer.
    run.parametro("F_INTERNET", parametro);
    return run.presentacion->booObtenerInternet(run.progreso, run.bintor, run.colErrores);
}

// What the generator received for a property in an entry.
std::string enEntrada(SalidasFixture& run, std::size_t entrada, const char* propiedad) {
    return run.valor(run.xml.entradas.at(entrada).valores, "INTERNET", propiedad);
}

// The value of the INTERNET record behind an entry (print texts are
// trimmed; the record keeps what was written).
std::string enRegistro(SalidasFixture& run, std::size_t entrada, const char* propiedad) {
    // This map was taken at the AddDeclaracion call and is keyed by property name, not by K_ print
    // keys. The fallback text tells a missing property from an empty one.
    const Valores& registro = run.xml.entradas.at(entrada).registro;
    auto it = registro.find(propiedad);
    return it == registro.end() ? "<ninguno>" : it->second;
}

TEST(Internet, ACollectiveFilingHandsThePresenterFirstThenEveryDeclaration) {
    SalidasFixture run(true);
    run.cargar(true, 2, 2);
    fs::setProgramFolder(run.programa.path());
    EXPECT_TRUE(presentar(run, run.programa.file("ENVIO.347")));
    ASSERT_EQ(run.xml.entradas.size(), 3u);
    // The flag is False in the presenter's entry too; its XML_MARCAP and XML_MARCAD values are
    // what mark it as the presenter's.
    for (const auto& e : run.xml.entradas) EXPECT_FALSE(e.presentador);

    // The presenter's entry: its "0" line filed by Internet.
    std::string linea = run.presentacion->objPresentador->colRegistros.front();
    linea.replace(201, 15, "YIQKA 1234567AB");
    EXPECT_EQ(run.xml.entradas[0].lineas, std::vector<std::string>{linea});
    EXPECT_EQ(enEntrada(run, 0, "XML_PRESPRESENT"), "X");
    EXPECT_EQ(enEntrada(run, 0, "XML_MARCAP"), "X");
    EXPECT_EQ(enEntrada(run, 0, "XML_MARCAD"), "");
    EXPECT_EQ(enEntrada(run, 0, "XML_NIF"), "12345678Z");
    EXPECT_EQ(enEntrada(run, 0, "XML_NUM005"), "2");

    // Each declaration's entry: its disk copy, the declarant line filed by
    // Internet, the other lines as they are.
    for (std::size_t i = 1; i <= 2; ++i) {
        // Entry 0 is the presenter's and the collection counts from 1, so entry i belongs to
        // declaration i.
        const clsDeclaracion& d = run.presentacion->colDeclaraciones.item(static_cast<int32_t>(i));
        auto copia = textfile::splitLines(test::parteDisco(d));
        ASSERT_EQ(copia.size(), 3u);
        // Offset 157 is column 158 of the declarant line, the one character in which the entry
        // differs from the disk copy.
        copia[0][157] = 'I';
        EXPECT_EQ(run.xml.entradas[i].lineas, copia) << i;
        EXPECT_EQ(enEntrada(run, i, "XML_NOM"), "EMPRESA " + std::to_string(i));
        EXPECT_EQ(enEntrada(run, i, "XML_PRESRET"), "X");
        EXPECT_EQ(enEntrada(run, i, "XML_PRESIND"), "");
        EXPECT_EQ(enEntrada(run, i, "XML_MARCAD"), "X");
        EXPECT_EQ(enEntrada(run, i, "XML_NUM001"), "2");
        EXPECT_EQ(enEntrada(run, i, "XML_TOTAL_DECTES"), "2");
    }
    // The header is the presenter's throughout.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(enEntrada(run, i, "XML_IDENTIFICADOR"), "AURKEZLEA / PRESENTADOR");
        EXPECT_EQ(enEntrada(run, i, "DESCTIPODECL_INTER"), "Taldekakoa / Colectiva");
        EXPECT_EQ(enEntrada(run, i, "XML_NIF_HOJA"), "12345678Z");
        EXPECT_EQ(enEntrada(run, i, "XML_NOM_HOJA"), "GESTORIA EJEMPLO");
        EXPECT_EQ(enEntrada(run, i, "XML_EJERCICIO"), "2003");
    }
    // The whole map is compared: the generator must receive these three keys and no other.
    EXPECT_EQ(run.xml.datos, (Valores{{"K_122", ""}, {"K_101", "347"}, {"K_102", "2003"}}));
    EXPECT_TRUE(run.titulos().empty()) << run.titulos().front();
}

TEST(Internet, AnIndividualFilingHasNoPresenterEntryAndSkipsBlankLines) {
    SalidasFixture run;
    run.cargar(false, 1, 1);
    clsDeclaracion& d = run.presentacion->colDeclaraciones.first();
    // Taken before the blank lines are added, so it holds the lines expected in the entry.
    const auto lineas = textfile::splitLines(test::parteDisco(d));
    for (const char* blanca : {"   ", ""}) {
        std::string tipo = "9";
        ASSERT_TRUE(d.booGuardarRegistro(blanca, tipo));
    }
    // Closed here so that the added lines are in the file when the filing reads it.
    ASSERT_TRUE(d.booCerrarFicherosTemporales());
    EXPECT_TRUE(presentar(run));
    ASSERT_EQ(run.xml.entradas.size(), 1u);
    // The count is the one from before the blank lines. The declarant line is not compared because
    // the filing changes its column 158.
    EXPECT_EQ(run.xml.entradas[0].lineas.size(), lineas.size());
    EXPECT_EQ(run.xml.entradas[0].lineas[1], lineas[1]);
    EXPECT_EQ(enEntrada(run, 0, "XML_IDENTIFICADOR"), "AITORTZAILEA / DECLARANTE");
    EXPECT_EQ(enEntrada(run, 0, "DESCTIPODECL_INTER"), "Banakoa / Individual");
    EXPECT_EQ(enEntrada(run, 0, "XML_NIF_HOJA"), "11111111H");
    EXPECT_EQ(enEntrada(run, 0, "XML_PRESIND"), "X");
    EXPECT_EQ(enEntrada(run, 0, "XML_PRESRET"), "");
    // The generator writes the file where the trimmed parameter says.
    EXPECT_EQ(run.xml.fichero, "ENVIO.347");
}

TEST(Internet, ProgressOneStepADeclarationPastTheFullBar) {
    SalidasFixture run;
    run.cargar(true, 3);
    EXPECT_TRUE(presentar(run));
    // Message 100 takes the first step; each declaration one more, after
    // its entry.
    std::vector<int> progresos;
    for (const auto& e : run.xml.entradas) progresos.push_back(e.progreso);
    // Three declarations make a step of 100 / 3, cut to 33. The presenter and the first
    // declaration both see 33, as a declaration's step follows its entry; the next two see 66 and
    // 99. The last step then brings 4 x 33 = 132.
    EXPECT_EQ(progresos, (std::vector<int>{33, 33, 66, 99}));
    EXPECT_EQ(run.progreso.curProgreso().truncated(), 100);  // 132 shown as a full bar
    EXPECT_EQ(run.ui->progressWindows.back()->look.process.text,
              "Añadiendo una declaración a la presentación por Internet"_a);
}

TEST(Internet, RefusalsOfTheGeneratorBecomeOneSeriousEntryAndNoReceipt) {
    struct Caso {
        const char* codigo;
        const char* mensaje;
    };
    // E1 and E2 have messages of their own; an unknown code such as E3 and an empty one both fall
    // to 107.
    for (Caso c : {Caso{"E1", "105"}, Caso{"E2", "106"}, Caso{"", "107"}, Caso{"E3", "107"}}) {
        SalidasFixture run;
        run.cargar(true, 2);
        run.xml.aceptar = false;
        run.xml.codigo = c.codigo;
        // Emptied so that entries left from loading cannot count towards the one expected.
        run.colErrores->clear();
        EXPECT_FALSE(presentar(run)) << c.codigo;
        ASSERT_EQ(run.codigos(), std::vector<std::string>{c.mensaje}) << c.codigo;
        EXPECT_EQ(run.entrada(1, "TIPO"), "GRV");
        EXPECT_EQ(run.entrada(1, "CORRELATIVO"), "2");
        EXPECT_EQ(run.entrada(1, "REFERENCIA"), "----------");
        EXPECT_EQ(run.entrada(1, "DESCRIPCION"),
                  text::trim(run.mensajes.strMensaje(c.mensaje, "GRV", "C")));
        EXPECT_TRUE(run.bintor.llamadas.empty());
    }
}

// Without a first declaration the header cannot be read: one box a read
// (the filer's record counted no box of its own), and nothing is filed.
TEST(Internet, WithoutDeclarationsTheHeaderFailsOnceAReadAndNothingIsFiled) {
    // Nothing is loaded, so the filing fails before an entry is added and the generator is not
    // asked for a file.
    SalidasFixture run;
    EXPECT_FALSE(presentar(run));
    EXPECT_EQ(run.titulos(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(run.xml.entradas.empty());
    EXPECT_EQ(run.xml.generaciones, 0);
    EXPECT_TRUE(run.bintor.llamadas.empty());
    EXPECT_EQ(run.presentacion->colInternet, nullptr);
}

TEST(HojaInternet, TheReceiptShowsTheFileAsWrittenAndTheParameterAsGiven) {
    struct Caso {
        int64_t tamano;
        const char* texto;
    };
    // The fake writes a file of tamano bytes and the sheet shows its size with points between
    // thousands; 999 needs none, and an empty file shows 0.
    for (Caso c : {Caso{1000000, "1.000.000"}, Caso{999, "999"}, Caso{0, "0"}}) {
        SalidasFixture run;
        run.cargar(false, 1, 1, {{"TOT_DECDOS", "7"}});
        run.xml.tamano = c.tamano;
        // The host wrote blanks around the name: the file is where the
        // trimmed name says, the sheet shows the name as given.
        const std::string parametro = "  " + run.programa.file("ENVIO.347") + " ";
        test::Valores registro;
        // The record is taken while the sheet is being printed, because the page's own texts are
        // trimmed and would not show the blanks around the name.
        run.bintor.estado = [&](test::Pagina&) { registro = run.internet(); };
        EXPECT_TRUE(presentar(run, parametro)) << run.titulos().front();
        EXPECT_EQ(registro.at("XML_FIC_NOM"), parametro);
        const std::string ajustado = registro.at("XML_NOM_FIC_AJUSTADO");
        // The adjusted name has at most 60 characters and keeps the end of the path: its last ten
        // are the nine of ENVIO.347 and the blank given after it.
        EXPECT_LE(ajustado.size(), 60u);
        EXPECT_EQ(ajustado.substr(ajustado.size() - 10), "ENVIO.347 ");
        // The sheet goes into the document already open, so there is a fin but no inicio.
        ASSERT_EQ(run.bintor.llamadas, (std::vector<std::string>{"34706", "fin"}));
        const test::Pagina& hoja = run.bintor.paginas.front();
        EXPECT_EQ(hoja.titulo, "Modelo 347 - Hoja Internet");
        EXPECT_EQ(run.enPagina(hoja, "INTERNET", "XML_FIC_TAM"), c.texto);
        // One declaration filed, then its 7 parties as TOT_DECDOS states them, although a single
        // party was loaded.
        EXPECT_EQ(run.enPagina(hoja, "INTERNET", "XML_NUM005"), "1");
        EXPECT_EQ(run.enPagina(hoja, "INTERNET", "XML_NUM006"), "7");
        const std::time_t ahora = std::time(nullptr);
        char hoy[16];
        std::strftime(hoy, sizeof hoy, "%d/%m/%Y", std::localtime(&ahora));
        EXPECT_EQ(run.enPagina(hoja, "INTERNET", "XML_FIC_FECHA"), hoy);
        EXPECT_EQ(run.enPagina(hoja, "INTERNET", "VERSION").substr(0, 1), "V");
        EXPECT_TRUE(run.titulos().empty());
    }
}

TEST(HojaInternet, ACollectiveReceiptCountsThePresentersPartiesAndACancelPrintsNothing) {
    SalidasFixture run;
    // TOT_DECDOS is set among the presenter's fields, so the 9 on the sheet comes from there and
    // not from the parties loaded, one for each declaration.
    run.cargar(true, 2, 1, {}, {}, {{"TOT_DECDOS", "9"}});
    EXPECT_TRUE(presentar(run, run.programa.file("ENVIO.347")));
    EXPECT_EQ(run.enPagina(run.bintor.paginas.at(0), "INTERNET", "XML_NUM006"), "9");
    EXPECT_EQ(run.enPagina(run.bintor.paginas.at(0), "INTERNET", "XML_NUM005"), "2");

    SalidasFixture cancelada;
    cancelada.cargar(false, 1);
    // The answer is queued before the click so that it is there when processEvents deals with the
    // cancel.
    cancelada.ui->scriptedAnswers.push_back(ui::Answer::Yes);
    cancelada.ui->progressWindows.back()->userClicksCancel();
    cancelada.ui->processEvents();
    ASSERT_TRUE(cancelada.progreso.booCancelado());
    // A cancel made before the filing still lets the generator write its file and gives True; the
    // sheet alone is left out.
    EXPECT_TRUE(presentar(cancelada, cancelada.programa.file("ENVIO.347")));
    EXPECT_EQ(cancelada.xml.generaciones, 1);
    EXPECT_TRUE(cancelada.bintor.llamadas.empty());
}

TEST(HojaInternet, AFileThatCannotBeExaminedStillGivesTheSheetAndFails) {
    SalidasFixture run;
    run.cargar(false, 1);
    run.xml.tamano = 0;
    run.parametro("F_INTERNET", run.programa.file("no/existe/ENVIO.347"));
    // The generator fake writes nothing there: the folder is missing.
    EXPECT_FALSE(run.presentacion->booObtenerInternet(run.progreso, run.bintor, run.colErrores));
    // Two boxes with the same title; the sheet is printed regardless, with its size left empty.
    EXPECT_EQ(run.titulos(),
              (std::vector<std::string>{"Imprimir Hoja Internet", "Imprimir Hoja Internet"}));
    EXPECT_EQ(run.enPagina(run.bintor.paginas.at(0), "INTERNET", "XML_FIC_TAM"), "");
}

// Filing values of a declarant, case by case.
struct Dato {
    const char* caso;
    // Fields for cargar's two declarant arguments; what a case leaves out keeps the loaded
    // default, such as the name EMPRESA 1.
    Campos linea1, linea8;
    const char* propiedad;
    const char* esperado;
};

// XML_TELEFONO is filled when the contact's name equals the filer's, capitals or not: empresa 1
// matches EMPRESA 1. XML_TFNO_CON does not need the name and pads with zeros to five digits, 123
// becoming 00123; nine digits stay as they are and no number stays empty. A mark that is not set
// is one blank, not an empty text, and setting both marks blanks both, unlike the printed form,
// where the substitute wins.
TEST(DatosInternet, DeclarantValues) {
    // XML_ELEMS joins its parts with one blank and a missing part leaves no gap, but XML_VIA keeps
    // the blank before a street without SIGLAS. A NUM of 0 is dropped and the letter stays alone.
    // CARGO_REP counts when a representative signs; otherwise CARGO_DEC goes before CARGO. A
    // province name without its code is left out. The amount is in hundredths: 123456 is written
    // 1234,56, with no point for thousands.
    const Dato casos[] = {
        {"contact is the filer",
         {{"NOM_CON", "empresa 1"}, {"TFNO_CON", "123"}},
         {},
         "XML_TELEFONO",
         "123"},
        {"contact padded",
         {{"NOM_CON", "empresa 1"}, {"TFNO_CON", "123"}},
         {},
         "XML_TFNO_CON",
         "00123"},
        {"nine digits", {{"TFNO_CON", "944123456"}}, {}, "XML_TFNO_CON", "944123456"},
        {"other contact",
         {{"NOM_CON", "OTRA PERSONA"}, {"TFNO_CON", "123"}},
         {},
         "XML_TELEFONO",
         ""},
        {"no telephone", {{"NOM_CON", "EMPRESA 1"}}, {}, "XML_TELEFONO", ""},
        {"no telephone padded", {}, {}, "XML_TFNO_CON", ""},
        {"floor and door", {}, {{"PISO", "3"}, {"MANO", "IZ"}}, "XML_ELEMS", "3 IZ"},
        {"staircase alone", {}, {{"ESC", "B"}}, "XML_ELEMS", "B"},
        {"all three", {}, {{"ESC", "B"}, {"PISO", "3"}, {"MANO", "IZ"}}, "XML_ELEMS", "B 3 IZ"},
        {"no elements", {}, {}, "XML_ELEMS", ""},
        {"street without type", {}, {{"VIA", "MAYOR"}}, "XML_VIA", " MAYOR"},
        {"street with type", {}, {{"SIGLAS", "CL"}, {"VIA", "MAYOR"}}, "XML_VIA", "CL MAYOR"},
        {"number 0 with letter", {}, {{"NUM", "0"}, {"LET", "B"}}, "XML_NUMERO", "B"},
        {"number and letter", {}, {{"NUM", "12"}, {"LET", "B"}}, "XML_NUMERO", "12B"},
        {"complementary", {{"COMPLEMENTARIA", "c"}}, {}, "XML_COMPLEMENTARIA", "X"},
        {"complementary only", {{"COMPLEMENTARIA", "c"}}, {}, "XML_SUSTITUTIVA", " "},
        {"substitute", {{"SUSTITUTIVA", "S"}}, {}, "XML_SUSTITUTIVA", "X"},
        {"both marks",
         {{"COMPLEMENTARIA", "C"}, {"SUSTITUTIVA", "S"}},
         {},
         "XML_COMPLEMENTARIA",
         " "},
        {"both marks too",
         {{"COMPLEMENTARIA", "C"}, {"SUSTITUTIVA", "S"}},
         {},
         "XML_SUSTITUTIVA",
         " "},
        {"representative signs",
         {},
         {{"NOM_REP", "LEGAL UNO DOS"}, {"CARGO_REP", "APODERADO"}, {"CARGO_DEC", "GERENTE"}},
         "XML_CARGO",
         "APODERADO"},
        {"own position", {}, {{"CARGO_DEC", "GERENTE"}, {"CARGO", "OTRO"}}, "XML_CARGO", "GERENTE"},
        {"own signature", {}, {}, "XML_FIRMA", "EMPRESA 1"},
        {"province named", {}, {{"COD_PRO", "48"}, {"NOM_PRO", "BIZKAIA"}}, "XML_PROV", "BIZKAIA"},
        {"no province code", {}, {{"NOM_PRO", "BIZKAIA"}}, "XML_PROV", ""},
        {"amount", {{"TOT_IMP_OP_DEC", "123456"}}, {}, "XML_PART002", "1234,56"},
    };
    for (const Dato& c : casos) {
        SalidasFixture run;
        run.cargar(false, 1, 1, c.linea1, c.linea8);
        EXPECT_TRUE(presentar(run)) << c.caso;
        ASSERT_EQ(run.xml.entradas.size(), 1u) << c.caso;
        // Read from the record because the entry's print texts are trimmed, which would turn the
        // single blank of an unset mark into an empty text.
        EXPECT_EQ(enRegistro(run, 0, c.propiedad), c.esperado) << c.caso;
    }
}

TEST(DatosInternet, PostalCodesAndMarksSetOnTheRecords) {
    SalidasFixture run;
    // The presenter's postal code is filled up to five digits, 1005 becoming 01005; a telephone of
    // 0 counts as none.
    run.cargar(true, 2, 1, {}, {}, {{"COD_POS", "1005"}, {"COD_PRO", "99"}, {"TFNO_CON", "0"}});
    // Writes a property straight into the loaded record of a declaration, counted from 1. It must
    // run before presentar, which reads these records.
    auto poner = [&](int declaracion, const char* objeto, const char* propiedad,
                     const std::string& valor) {
        auto col = run.presentacion->colDeclaraciones.item(declaracion).objDeclarante->colValores;
        EXPECT_TRUE(
            run.gestor.AsignarValor(objeto, propiedad, valor, col->item(objeto).as<Collection>()));
    };
    poner(1, "DECLARANTE_OT", "COD_POS", "48001");
    // A postal code of 0 counts as none and is not padded to 00000.
    poner(2, "DECLARANTE_OT", "COD_POS", "0");
    // A mark with a leading blank is not a mark.
    poner(1, "DECLARANTE", "COMPLEMENTARIA", " C");
    EXPECT_TRUE(presentar(run));
    ASSERT_EQ(run.xml.entradas.size(), 3u);
    EXPECT_EQ(enEntrada(run, 0, "XML_CP"), "01005");
    EXPECT_EQ(enEntrada(run, 0, "XML_PROV"), "");  // not in the list, and no box
    EXPECT_EQ(enEntrada(run, 0, "XML_TFNO_CON"), "");
    EXPECT_EQ(enEntrada(run, 1, "XML_CP"), "48001");
    EXPECT_EQ(enEntrada(run, 2, "XML_CP"), "");
    EXPECT_EQ(enRegistro(run, 1, "XML_COMPLEMENTARIA"), " ");
    // The presenter's entry, filled first, keeps the record's defaults.
    auto nuevo = newCollection();
    auto impresion = newCollection();
    run.gestor.booCrearObjeto("INTERNET", nuevo);
    run.gestor.booObtenerMAC_IMP(nuevo, "INTERNET", impresion);
    // A newly created INTERNET record, turned into print values, gives the defaults, so both sides
    // of the comparison below are print texts.
    const Valores defecto = test::copiar(impresion);
    for (const char* propiedad : {"XML_COMPLEMENTARIA", "XML_SUSTITUTIVA", "XML_NUM001",
                                  "XML_PART002", "XML_NUM003", "XML_PART004"})
        EXPECT_EQ(enEntrada(run, 0, propiedad), run.valor(defecto, "INTERNET", propiedad))
            << propiedad;
    EXPECT_TRUE(run.titulos().empty()) << run.titulos().front();
}

TEST(DatosInternet, ADeclarantProvinceCodeThatIsNoNumberStopsTheFiling) {
    SalidasFixture run;
    // The presenter's code 99 above is merely not found and files with an empty province; XX is
    // not a number, and the filing stops with one box before the first entry.
    run.cargar(false, 1, 1, {}, {{"COD_PRO", "XX"}});
    EXPECT_FALSE(presentar(run));
    EXPECT_TRUE(run.xml.entradas.empty());
    EXPECT_EQ(run.xml.generaciones, 0);
    EXPECT_EQ(run.titulos().size(), 1u);
}

}  // namespace
}  // namespace orv
