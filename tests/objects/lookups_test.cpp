/*
 * Checks what the manager and its object definitions return for each field of a property, and
 * which message box a failed lookup shows. Most tests list their cases as Lookup entries and pass
 * them to check, which runs each one under its own box recorder. The manager comes from the
 * fixture files, or from lines written in the test where odd field texts are needed. The later
 * tests cover the property list, the box-number index, the version and the dump of a record to a
 * file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"
#include "objects/clsDefinicionObjeto.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "test_support.h"

using namespace orv;
using namespace orv::test;
using namespace orv::literals;

namespace {

// The str overloads turn numbers and Booleans into text, so getters of different result types fit
// the one `expected` field of Lookup.
std::string str(int32_t n) {
    return std::to_string(n);
}
std::string str(bool b) {
    return b ? "True" : "False";
}

// One getter call with its expected outcome. The call is kept as a function so that it runs inside
// check, while the recorder is in place, and not when the table is built.
struct Lookup {
    const char* what;
    std::function<std::string()> ask;
    std::string expected;
    std::string boxTitle;  // "": no box
};

// Each case gets a new recorder, so a box from one case cannot count for the next. The whole list
// of titles is compared: a second box fails the case just as a missing one does.
void check(const std::vector<Lookup>& cases) {
    for (const auto& c : cases) {
        ui::ScopedRecordingUi rec;
        EXPECT_EQ(c.ask(), c.expected) << c.what;
        if (!c.boxTitle.empty())
            EXPECT_EQ(titles(*rec), std::vector<std::string>{c.boxTitle}) << c.what;
        else
            EXPECT_TRUE(rec->messages.empty()) << c.what;
    }
}

}  // namespace

// Reads a field of each kind through the manager from the fixture files. Object and property names
// match in any case, but a trailing blank in a property name makes the lookup fail with a box.
TEST(Lookups, EachGetterReadsAndNormalisesItsField) {
    auto m = fixtureManager();
    const std::string A = "DECLARANTE", D = "DECLARADO";
    // A language of "e", trimmed and in either case, selects the Basque description; "EUS" and the
    // empty text both fall back to Spanish. A blank box number gives 0 with no box, while "012"
    // gives 12.
    check({
        {"memory type", [&] { return m->strTipoMemoria(A, "TOT_IMP_OP_DEC"); }, "CUR", ""},
        {"external type upper-cased", [&] { return m->strTipoExterno(A, "NIF_DECTE"); }, "AN", ""},
        {"output type", [&] { return m->strTipoSalida(A, "NIF_DECTE"); }, "A", ""},
        {"modality", [&] { return m->strModalidad(A, "NIF_DECTE"); }, "M1", ""},
        {"tag", [&] { return m->strTag(D, "IMP_OP"); }, "2", ""},
        {"sub-box x", [&] { return str(m->booSubPartida(A, "TOT_IMP_OP_DEC")); }, "True", ""},
        {"sub-box blank", [&] { return str(m->booSubPartida(A, "NIF_DECTE")); }, "False", ""},
        {"counter", [&] { return str(m->lngContador(A, "COMPLEMENTARIA")); }, "5", ""},
        {"alternative counter", [&] { return str(m->lngContadorAlternativo(A, "TOT_IMP_OP_DEC")); },
         "7", ""},
        {"box 012", [&] { return str(m->lngPartida(D, "IMP_OP")); }, "12", ""},
        {"box blank", [&] { return str(m->lngPartida(D, "CLAVE")); }, "0", ""},
        {"decimals", [&] { return str(m->intDecimales(D, "IMP_OP")); }, "2", ""},
        {"data type, names in any case", [&] { return m->strTipoDato("declarado", "imp_op"); },
         "IMPORTE", ""},
        {"length", [&] { return str(m->lngNumero(D, "IMP_OP")); }, "15", ""},
        {"external length", [&] { return str(m->lngLongitudExterna(A, "NIF_DECTE")); }, "9", ""},
        {"output length", [&] { return str(m->lngLongitudSalida(A, "NIF_DECTE")); }, "9", ""},
        {"admits negatives", [&] { return str(m->booAdmiteNegativo(D, "IMP_OP")); }, "True", ""},
        {"Basque for e", [&] { return m->strDescripcion(D, "CLAVE", "e"); }, "Eragiketa gakoa", ""},
        {"Basque for ' E '", [&] { return m->strDescripcion(D, "CLAVE", " E "); },
         "Eragiketa gakoa", ""},
        {"Spanish for EUS", [&] { return m->strDescripcion(D, "CLAVE", "EUS"); },
         "Clave de operacion", ""},
        {"Spanish for empty", [&] { return m->strDescripcion(D, "CLAVE", ""); },
         "Clave de operacion", ""},
        // Names are compared as passed: a blank makes another name.
        {"name with a blank", [&] { return m->strTipoDato(D, "IMP_OP "); }, "", "Tipo Dato"},
        {"length blank", [&] { return str(m->lngNumero(A, "NOPE")); }, "0", "Longitud del campo"},
    });
}

// Puts awkward texts into single fields to pin down how each getter reads them: which ones trim,
// which accept a blank and which show a box.
TEST(Lookups, FieldTextsAreReadByTheirOwnRules) {
    // The keys are field positions: 6 is the memory type, 7 mandatory, 9 NUM, 11 CONTADOR, 12
    // PARTIDA, 15 DECIMALES and 20 admits negatives. A position that is not given stays empty, so
    // P4 has blank decimals.
    auto m = loadManager(
        {"A"},
        {propertyLine(
             "A", "P1",
             {{6, " cur"}, {7, "s"}, {9, ""}, {11, " 7 "}, {12, " 012 "}, {13, "x"}, {15, "2.5"}}),
         propertyLine("A", "P2", {{7, " S "}, {9, "12a"}, {11, ""}, {15, "3.5"}, {20, "SI"}}),
         propertyLine("A", "P3", {{7, "SI"}, {9, "-4"}, {11, "99999999999"}, {15, "x"}, {20, "s"}}),
         propertyLine("A", "P4", {{7, "N"}, {9, "21474836480"}, {11, "-21474836480"}})});
    // The definition is asked directly, so the box titles are its own and not the manager's.
    auto def = m->Objetos->item("A").as<clsDefinicionObjeto>();
    // NUM and CONTADOR must be a whole number that fits 32 bits once trimmed; a blank, "12a" or
    // 99999999999 gives 0 and a box. PARTIDA and DECIMALES give 0 for a blank with no box. The
    // yes/no fields accept a single s in either case, so "SI" counts as False. Property positions
    // run from 1 to 4 here, and 0 and 5 both show a box.
    check({
        {"memory type ' cur'", [&] { return def->strTipoMemoria("P1"); }, "CUR", ""},
        {"mandatory s", [&] { return str(def->booObligatorio("P1")); }, "True", ""},
        {"mandatory ' S '", [&] { return str(def->booObligatorio("P2")); }, "True", ""},
        {"mandatory SI", [&] { return str(def->booObligatorio("P3")); }, "False", ""},
        {"mandatory N", [&] { return str(def->booObligatorio("P4")); }, "False", ""},
        {"mandatory undefined", [&] { return str(def->booObligatorio("NOPE")); }, "False",
         "Obligatorio"},
        {"admits negatives SI", [&] { return str(def->booAdmiteNegativo("P2")); }, "False", ""},
        {"admits negatives s", [&] { return str(def->booAdmiteNegativo("P3")); }, "True", ""},
        {"NUM blank", [&] { return str(def->lngNumero("P1")); }, "0", "Longitud del campo"},
        {"NUM 12a", [&] { return str(def->lngNumero("P2")); }, "0", "Longitud del campo"},
        {"NUM -4", [&] { return str(def->lngNumero("P3")); }, "-4", ""},
        {"CONTADOR ' 7 '", [&] { return str(def->lngContador("P1")); }, "7", ""},
        {"CONTADOR blank", [&] { return str(def->lngContador("P2")); }, "0", "Contador"},
        {"CONTADOR beyond 32 bits", [&] { return str(def->lngContador("P3")); }, "0", "Contador"},
        // The first ten digits of -21474836480 read as -2147483648 with no box.
        {"CONTADOR -21474836480", [&] { return str(def->lngContador("P4")); }, "0", "Contador"},
        {"NUM 21474836480", [&] { return str(def->lngNumero("P4")); }, "0", "Longitud del campo"},
        {"PARTIDA ' 012 '", [&] { return str(def->lngPartida("P1")); }, "12", ""},
        {"PARTIDA blank", [&] { return str(def->lngPartida("P2")); }, "0", ""},
        {"DECIMALES 2.5 (halves to even)", [&] { return str(def->intDecimales("P1")); }, "2", ""},
        {"DECIMALES 3.5", [&] { return str(def->intDecimales("P2")); }, "4", ""},
        {"DECIMALES x (no leading number)", [&] { return str(def->intDecimales("P3")); }, "0", ""},
        {"DECIMALES blank", [&] { return str(def->intDecimales("P4")); }, "0", ""},
        {"property at position 2", [&] { return def->strPropiedad(2); }, "P2", ""},
        {"property at position 5", [&] { return def->strPropiedad(5); }, "", "Propiedad"},
        {"property at position 0", [&] { return def->strPropiedad(0); }, "", "Propiedad"},
    });
}

// With an unknown object the manager answers itself: one box, and then an empty text, 0 or False.
// Its titles can differ from those the definition uses for an unknown property, such as "Tipo"
// against "Tipo Memoria" and "TAG" against "Tag".
TEST(Lookups, AnUndefinedObjectShowsTheMembersBoxAndGivesTheEmptyValue) {
    auto m = fixtureManager();
    auto list = newCollection();
    // This entry shows that a list is left alone when the object is unknown: the property-list
    // case below expects a count of 1, not 0.
    list->add(Variant("kept"));
    const std::string X = "NO_OBJETO", P = "NIF";
    check({
        {"memory type", [&] { return m->strTipoMemoria(X, P); }, "", "Tipo"},
        {"external type", [&] { return m->strTipoExterno(X, P); }, "", "Tipo externo"},
        {"output type", [&] { return m->strTipoSalida(X, P); }, "", "Tipo salida"},
        {"modality", [&] { return m->strModalidad(X, P); }, "", "Modalidad"},
        {"tag", [&] { return m->strTag(X, P); }, "", "TAG"},
        {"sub-box", [&] { return str(m->booSubPartida(X, P)); }, "False", "SubPartida"},
        {"counter", [&] { return str(m->lngContador(X, P)); }, "0", "Contador"},
        {"box", [&] { return str(m->lngPartida(X, P)); }, "0", "Partida"},
        {"decimals", [&] { return str(m->intDecimales(X, P)); }, "0", "Decimales"},
        {"data type", [&] { return m->strTipoDato(X, P); }, "", "Tipo Dato"},
        {"length", [&] { return str(m->lngNumero(X, P)); }, "0", "Numero"},
        {"external length", [&] { return str(m->lngLongitudExterna(X, P)); }, "0",
         "Longitud externa"},
        {"output length", [&] { return str(m->lngLongitudSalida(X, P)); }, "0", "Longitud salida"},
        {"description", [&] { return m->strDescripcion(X, P, "E"); }, "", "Obtener Descripción"_a},
        {"property list",
         [&] {
             m->ObtenerListaPropiedades(X, list);
             return std::to_string(list->count());
         },
         "1", "Obtener Lista Propiedades"},
        {"MAC_IMP", [&] { return str(m->booObtenerMAC_IMP(newCollection(), X, newCollection())); },
         "False", "Obtener MAC_IMP"},
        {"MAC_FIC", [&] { return str(m->booObtenerMAC_FIC(newCollection(), X, newCollection())); },
         "False", "Obtener MAC_FIC"},
        {"box table",
         [&] { return str(m->booObtenerTablaPartidas(newCollection(), X, newCollection())); },
         "False", "Obtener Tabla de Partidas"},
    });
}

// The object exists here, so the manager passes the call on and the box title comes from the
// definition.
TEST(Lookups, AnUndefinedPropertyShowsTheDefinitionsBox) {
    auto m = fixtureManager();
    const std::string A = "DECLARANTE", P = "NOPE";
    check({
        {"memory type", [&] { return m->strTipoMemoria(A, P); }, "", "Tipo Memoria"},
        {"tag", [&] { return m->strTag(A, P); }, "", "Tag"},
        {"sub-box", [&] { return str(m->booSubPartida(A, P)); }, "False", "SubPartida"},
        {"box", [&] { return str(m->lngPartida(A, P)); }, "0", "Partida"},
        {"external length", [&] { return str(m->lngLongitudExterna(A, P)); }, "0",
         "Longitud externa del campo"},
        {"description", [&] { return m->strDescripcion(A, P, ""); }, "", "Descripcion"},
    });
    // check compares titles only, so the call is repeated under a new recorder to see that the
    // text names the property.
    ui::ScopedRecordingUi rec;
    m->strTag(A, P);
    // Stops the test unless there is exactly one box, since the next line reads messages[0].
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_NE(rec->messages[0].text.find("'NOPE'"), std::string::npos);
}

// A known object's list loses its old content first: "old" is gone and the count is 4, not 5. The
// object name is given in lower case and still matches.
TEST(Lookups, PropertyListIsEmptiedThenFilledInDefinitionOrder) {
    auto m = fixtureManager();
    auto list = newCollection();
    list->add(Variant("old"));
    m->ObtenerListaPropiedades("declarado", list);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1).toString(), "NIF_DECDO");
    EXPECT_EQ(list->item(4).toString(), "PROVINCIA");
}

// A manager that was never loaded must answer without failing. The box-number test is silent and
// the tag lookup shows the box of an unknown object, so one title is recorded in all. Campos
// already holds its 22 entries after construction.
TEST(Lookups, BeforeTheLoadEveryLookupFails) {
    ui::ScopedRecordingUi rec;
    clsgestorObjetos m;
    EXPECT_FALSE(m.booExisteNumeroPartida(12));
    EXPECT_EQ(m.strTag("DECLARADO", "NIF"), "");
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"TAG"});
    EXPECT_EQ(m.Campos->count(), 22);
}

// Goes from a box number back to its property: 12 leads to DECLARADO.IMP_OP, whose field reads
// "012" and is therefore indexed by its value.
TEST(Lookups, BoxNumberIndex) {
    auto m = fixtureManager();
    std::string o, p;
    EXPECT_TRUE(m->booObtenerObjetoyPropiedadPorPartida(12, o, p));
    EXPECT_EQ(o + "." + p, "DECLARADO.IMP_OP");
    EXPECT_TRUE(m->booExisteNumeroPartida(2));
    EXPECT_FALSE(m->booExisteNumeroPartida(3));
    // Both names still hold the result for 12 at this point, so the empty texts below show that a
    // failed lookup clears them. The index shows no box for an unused number; it just returns
    // false.
    EXPECT_FALSE(m->booObtenerObjetoyPropiedadPorPartida(3, o, p));
    EXPECT_EQ(o + p, "");
}

// The version and path are available without a load.
TEST(Lookups, VersionOfTheLibrary) {
    clsgestorObjetos m;
    EXPECT_EQ(m.VersionMajor(), 1);
    EXPECT_EQ(m.VersionMinor(), 0);
    EXPECT_EQ(m.VersionRevision(), 0);
    EXPECT_EQ(m.VersionPath(), fs::programFolder());
}

// The dump writes one NAME=value line for each property in definition order, each ended by CR LF,
// into QKA_ plus the object name plus .TXT. It stops silently at the first property the record
// does not hold.
TEST(Lookups, DumpOfAValueRecordStopsAtTheFirstMissingValue) {
    auto m = fixtureManager();
    TempDir dir;
    auto record = newCollection();
    record->add(Variant("B12345678"), "NIF_DECDO");
    record->add(Variant("A"), "CLAVE");
    // The raw value counts ten-thousandths, so 12345 is 1.2345 and is written as "1,2345" with a
    // decimal comma.
    record->add(Variant(Currency::fromRaw(12345)), "IMP_OP");  // PROVINCIA missing
    ui::ScopedRecordingUi rec;
    m->MostrarValoresObjeto(dir.path(), record, "DECLARADO");
    EXPECT_EQ(readAll(dir.file("QKA_DECLARADO.TXT")),
              "NIF_DECDO=B12345678\r\nCLAVE=A\r\nIMP_OP=1,2345\r\n");
    EXPECT_TRUE(rec->messages.empty());

    // An unknown object still leaves a file behind, with no content, and the only box is the one
    // from reading the property list.
    m->MostrarValoresObjeto(dir.path(), record, "NO_OBJETO");
    EXPECT_TRUE(fs::exists(dir.file("QKA_NO_OBJETO.TXT")));
    EXPECT_EQ(readAll(dir.file("QKA_NO_OBJETO.TXT")), "");
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"Obtener Lista Propiedades"});

    // An object name cannot lead the file out of the folder.
    ASSERT_TRUE(fs::createDirectory(dir.file("inner")));
    // With this folder in place, inner/QKA_a/../../escaped.TXT would resolve to escaped.TXT in the
    // outer folder. Without it the path could fail to open for lack of a folder, and the check
    // below would prove nothing.
    ASSERT_TRUE(fs::createDirectory(dir.file("inner/QKA_a")));
    m->MostrarValoresObjeto(dir.file("inner"), record, "a/../../escaped");
    EXPECT_FALSE(fs::exists(dir.file("escaped.TXT")));
    m->MostrarValoresObjeto(dir.path() + "/missing-folder", record, "DECLARADO");  // silent
    // The count is still the 1 left by NO_OBJETO, so neither the name with slashes nor the missing
    // folder shows a box.
    EXPECT_EQ(rec->messages.size(), 1u);
}
