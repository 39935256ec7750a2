/*
 * Loads the dictionary of clsgestorObjetos from lines held in memory or in test data and checks
 * what is left in the manager. The load asks the storage for the objects first and then for the
 * properties, because a property line must find its object already defined. A fault in a line
 * stops the load there and keeps what was defined before it; there is no rollback. The tests
 * follow this through the calls the storage recorded, the boxes shown and the lists of names.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/text.h"

using namespace orv;
using namespace orv::test;
using namespace orv::literals;

namespace {

// The names keep the order of the list, so the comparisons below check the order of loading as
// well as the content.
std::vector<std::string> names(const CollectionPtr& list) {
    std::vector<std::string> out;
    for (const auto& e : *list) out.push_back(e.value.toString());
    return out;
}

// The manager fills a list that the caller supplies; a new one on each call keeps the names of
// different objects apart.
std::vector<std::string> propertiesOf(clsgestorObjetos& m, const std::string& object) {
    auto list = newCollection();
    m.ObtenerListaPropiedades(object, list);
    return names(list);
}

// Lets a case require just the file, the line and the value in a box text, leaving the rest of the
// wording free.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The storage records what it was asked for, so the test covers the request (fields, order,
// origin) as well as the result. A change to the column list shows here before it shifts values
// into the wrong property attribute.
TEST(DictionaryLoad, ReadsBothFilesThroughTheStorageInFileOrder) {
    ui::ScopedRecordingUi rec;
    FakeStorage storage;
    storage.objectLines = dataLines("OBJ_OBJ.TXT");
    storage.propertyLines = dataLines("OBJ_PRO.TXT");
    clsgestorObjetos m;
    ASSERT_TRUE(m.booCargarGestorObjetos(&storage));
    EXPECT_TRUE(rec->messages.empty());

    // The object file is asked for with one field, the property file with 22.
    ASSERT_EQ(storage.calls.size(), 2u);
    EXPECT_EQ(storage.calls[0].fields, std::vector<std::string>{"OBJETO"});
    EXPECT_EQ(storage.calls[0].order, std::vector<std::string>{"OBJETO"});
    EXPECT_EQ(storage.calls[0].origin, std::vector<std::string>{"OBJETOS"});
    EXPECT_EQ(storage.calls[0].options, 0);
    ASSERT_EQ(storage.calls[1].fields.size(), 22u);
    // Counted from 0, so index 11 is the twelfth field, the one that propertyLine sets under
    // number 12 in the tests below.
    EXPECT_EQ(storage.calls[1].fields[11], "PARTIDA");
    EXPECT_EQ(storage.calls[1].fields[20], "CONTADOR_ALTERNATIVO");
    // Properties are requested by object and then by ORDEN, which decides the order of the lists
    // that a caller later gets.
    EXPECT_EQ(storage.calls[1].order, (std::vector<std::string>{"OBJETO", "ORDEN"}));

    ASSERT_EQ(m.Objetos->count(), 3);
    // Keys are counted from 1: with three objects, 3 is the last.
    EXPECT_EQ(m.Objetos->keyAt(1), "DECLARANTE");
    EXPECT_EQ(m.Objetos->keyAt(3), "VACIO");
    // Lines of two objects alternate in the file; each keeps its own order.
    EXPECT_EQ(propertiesOf(m, "DECLARANTE"),
              (std::vector<std::string>{"NIF_DECTE", "EJERCICIO", "TOT_DECDOS", "TOT_IMP_OP_DEC",
                                        "COMPLEMENTARIA", "FECHA_FIRMA"}));
    EXPECT_EQ(propertiesOf(m, "DECLARADO"),
              (std::vector<std::string>{"NIF_DECDO", "CLAVE", "IMP_OP", "PROVINCIA"}));
    // An object with no property lines is still defined, with an empty list.
    EXPECT_TRUE(propertiesOf(m, "VACIO").empty());
}

// The last two columns pin down what a failed load leaves behind. With "nif" repeated in the fifth
// line, A keeps NIF, P2 and P3, and P5 is not reached. With "a" repeated in the third object line,
// A and B stay, C is missing, and A has no properties because the second file was not read.
TEST(DictionaryLoad, EachFaultNamesItsFileAndLineAndStopsTheLoad) {
    // Fields are numbered from 1: 6 is the memory type and 12 the box number, where an empty text
    // means none.
    auto prop = [](const std::string& o, const std::string& c, const std::string& partida = "") {
        return propertyLine(o, c, {{6, "STR"}, {12, partida}});
    };
    struct Case {
        const char* what;
        std::vector<std::string> objects, properties;
        const char* title;
        std::vector<std::string> textParts;
        int objectsDefined;
        std::vector<std::string> propertiesOfA;
    } cases[] = {
        {"object repeated, letter case ignored",
         {"A", "B", "a", "C"},
         {prop("A", "X")},
         "Crear Definicion Objeto",
         {"OBJ_OBJ.TXT, línea 3"_a, "'a'"},
         2,
         {}},
        {"object line without a name",
         {"A", "  "},
         {prop("A", "X")},
         "Crear Definicion Objeto",
         {"OBJ_OBJ.TXT, línea 2"_a},
         1,
         {}},
        {"property of an object the object file lacks",
         {"A"},
         {prop("A", "X"), prop("B", "Y")},
         "Cargar Gestor Objetos",
         {"OBJ_PRO.TXT, línea 2"_a, "'B'", "OBJ_OBJ.TXT"},
         1,
         {"X"}},
        {"CAMPO repeated in the fifth line, letter case ignored",
         {"A", "B"},
         {prop("A", "NIF"), prop("B", "NIF"), prop("A", "P2"), prop("A", "P3"), prop("a", "nif"),
          prop("A", "P5")},
         "Cargar Propiedad",
         {"OBJ_PRO.TXT, línea 5"_a, "'nif'"},
         2,
         {"NIF", "P2", "P3"}},
        {"CAMPO blank",
         {"A"},
         {prop("A", "X"), prop("A", " ")},
         "Cargar Propiedad",
         {"OBJ_PRO.TXT, línea 2"_a, "CAMPO"},
         1,
         {"X"}},
        // A default its memory type cannot hold left a text in a number
        // property, and the records were still made.
        {"LNG default beyond 32 bits",
         {"A"},
         {prop("A", "X"), propertyLine("A", "Y", {{6, "LNG"}, {8, "3000000000"}})},
         "Cargar Propiedad",
         {"OBJ_PRO.TXT, línea 2"_a, "'3000000000'", "'Y'", "LNG"},
         1,
         {"X"}},
        {"CUR default beyond the range of an amount",
         {"A"},
         {propertyLine("A", "Y", {{6, " cur "}, {8, "1E300"}})},
         "Cargar Propiedad",
         {"OBJ_PRO.TXT, línea 1"_a, "'1E300'", "CUR"},
         1,
         {}},
        {"box number repeated across objects",
         {"A", "B"},
         {prop("A", "X", "012"), prop("B", "Y", "12")},
         "Agregar Indice",
         {"Hay dos propiedades con el mismo número de partida '12'"_a},
         2,
         {"X"}},
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi rec;
        // Starts true, so the false expected below has to come from the load.
        bool loaded = true;
        auto m = loadManager(c.objects, c.properties, &loaded);
        EXPECT_FALSE(loaded) << c.what;
        // One box per fault: the routine that finds it shows it, and those above just pass the
        // failure on. Being an ASSERT, it also protects the reads of the first message.
        ASSERT_EQ(rec->messages.size(), 1u) << c.what;
        EXPECT_EQ(rec->messages[0].title, c.title) << c.what;
        EXPECT_EQ(rec->messages[0].icon, ui::Icon::Information) << c.what;
        for (const auto& part : c.textParts)
            EXPECT_TRUE(contains(rec->messages[0].text, part))
                << c.what << ": " << text::toUtf8(rec->messages[0].text);
        EXPECT_EQ(m->Objetos->count(), c.objectsDefined) << c.what;
        // The first object line is A in all the cases, so A can be asked for once at least one
        // object is defined.
        if (c.objectsDefined > 0) {
            EXPECT_EQ(propertiesOf(*m, "A"), c.propertiesOfA) << c.what;
        }
    }
}

// Box numbers are compared as numbers, so "012" and "12" clash, and they must be unique across
// objects, not just within one. This text carries no file or line, unlike the other faults of the
// table above.
TEST(DictionaryLoad, ARepeatedBoxNumberTextIsExact) {
    ui::ScopedRecordingUi rec;
    loadManager({"A", "B"},
                {propertyLine("A", "X", {{12, "012"}}), propertyLine("B", "Y", {{12, "12"}})});
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, "Hay dos propiedades con el mismo número de partida '12'"_a);
}

// Just one call is recorded: after a fault among the objects the properties are not even
// requested.
TEST(DictionaryLoad, AFaultInTheObjectFileLeavesThePropertyFileUnread) {
    ui::ScopedRecordingUi rec;
    FakeStorage storage;
    storage.objectLines = {"A", "A"};
    storage.propertyLines = {propertyLine("A", "X")};
    clsgestorObjetos m;
    EXPECT_FALSE(m.booCargarGestorObjetos(&storage));
    EXPECT_EQ(storage.calls.size(), 1u);
}

// When the storage answers false, the manager defines nothing, asks for nothing more and shows no
// box, so the returned false is all that a caller gets from it.
TEST(DictionaryLoad, AStorageFailureFailsTheLoadWithoutABoxOfItsOwn) {
    ui::ScopedRecordingUi rec;
    FakeStorage storage;
    storage.answer = false;
    storage.objectLines = {"A"};
    clsgestorObjetos m;
    EXPECT_FALSE(m.booCargarGestorObjetos(&storage));
    EXPECT_EQ(m.Objetos->count(), 0);
    EXPECT_EQ(storage.calls.size(), 1u);
    EXPECT_TRUE(rec->messages.empty());
}

TEST(DictionaryLoad, NoStorageOrShortRowsFailWithABox) {
    {
        ui::ScopedRecordingUi rec;
        clsgestorObjetos m;
        EXPECT_FALSE(m.booCargarGestorObjetos(nullptr));
        // A null storage is caught by the load itself and reported in a box like other faults.
        EXPECT_EQ(titles(*rec), std::vector<std::string>{"Cargar Gestor Objetos"});
    }
    {
        // A storage that does not pad its rows: the property row is refused
        // with its line rather than read out of range.
        ui::ScopedRecordingUi rec;
        FakeStorage storage;
        storage.pad = false;
        storage.objectLines = {"A"};
        // Six fields where 22 are asked for. The same kind of line loads when the storage fills it
        // up with empty fields, as a later test shows.
        storage.propertyLines = {"A|1|X|d|e|STR"};
        clsgestorObjetos m;
        EXPECT_FALSE(m.booCargarGestorObjetos(&storage));
        ASSERT_EQ(rec->messages.size(), 1u);
        EXPECT_EQ(rec->messages[0].title, "Cargar Propiedad");
        EXPECT_TRUE(contains(rec->messages[0].text, "OBJ_PRO.TXT, línea 1"_a));
    }
}

// A bad box number is the mild fault: "A1" gets a box naming its file and line, but the load goes
// on and succeeds. "0" and an empty field mean no box number and give no message, while -3 is
// accepted and can be looked up.
TEST(DictionaryLoad, ABoxNumberThatIsNoNumberLeavesThePropertyWithoutBox) {
    ui::ScopedRecordingUi rec;
    bool loaded = false;
    auto m =
        loadManager({"A"},
                    {propertyLine("A", "X", {{12, "A1"}}), propertyLine("A", "Y", {{12, "-3"}}),
                     propertyLine("A", "Z", {{12, "0"}}), propertyLine("A", "W")},
                    &loaded);
    EXPECT_TRUE(loaded);
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].title, "Partida");
    EXPECT_TRUE(contains(rec->messages[0].text, "OBJ_PRO.TXT, línea 1"_a));
    EXPECT_TRUE(contains(rec->messages[0].text, "'A1'"));
    EXPECT_EQ(propertiesOf(*m, "A"), (std::vector<std::string>{"X", "Y", "Z", "W"}));

    // The "?" shows that the lookup writes both names, also when it finds nothing: it then leaves
    // them empty, not with the names of the previous search.
    std::string object = "?", property = "?";
    EXPECT_TRUE(m->booObtenerObjetoyPropiedadPorPartida(-3, object, property));
    EXPECT_EQ(object + "." + property, "A.Y");
    EXPECT_FALSE(m->booObtenerObjetoyPropiedadPorPartida(0, object, property));
    EXPECT_EQ(object + property, "");
    EXPECT_FALSE(m->booExisteNumeroPartida(0));
}

TEST(DictionaryLoad, EmptyFilesShortLinesAndExtraFields) {
    ui::ScopedRecordingUi rec;
    bool loaded = false;
    // Files without lines are no fault: the load succeeds and the manager stays empty.
    auto empty = loadManager({}, {}, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(empty->Objetos->count(), 0);

    // Only the first field of an object line names the object; a property
    // line with fewer than 22 fields reads its missing fields as empty; its
    // OBJETO finds the object whatever its letter case.
    auto m = loadManager({"A|ignored|fields"}, {"a|1|X|d|e| str "}, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(m->Objetos->keyAt(1), "A");
    // The field was " str ": the memory type is trimmed and put in capitals when it is loaded, so
    // later comparisons can use the plain code.
    EXPECT_EQ(m->strTipoMemoria("A", "X"), "STR");
    EXPECT_EQ(m->strTag("A", "X"), "");
    EXPECT_TRUE(rec->messages.empty());
}

// A load adds to what the manager holds and does not clear it first. The second one therefore
// meets A again and fails as it would for an object repeated in the file.
TEST(DictionaryLoad, ASecondLoadFailsAtItsFirstObject) {
    ui::ScopedRecordingUi rec;
    FakeStorage storage;
    storage.objectLines = {"A"};
    clsgestorObjetos m;
    ASSERT_TRUE(m.booCargarGestorObjetos(&storage));
    EXPECT_FALSE(m.booCargarGestorObjetos(&storage));
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"Crear Definicion Objeto"});
}

// A public name list replaced by a null pointer crashed the load.
TEST(DictionaryLoad, AMissingNameListFailsTheLoadWithItsBox) {
    // Both lists are public and can be replaced from outside. Each turn takes a new manager and
    // removes one list; the load must fail with a box whose text names the list that is missing.
    for (const char* lista : {"Objetos", "Campos"}) {
        ui::ScopedRecordingUi rec;
        FakeStorage storage;
        storage.objectLines = {"A"};
        storage.propertyLines = {propertyLine("A", "X", {{6, "STR"}})};
        clsgestorObjetos m;
        (std::string(lista) == "Objetos" ? m.Objetos : m.Campos) = nullptr;
        EXPECT_FALSE(m.booCargarGestorObjetos(&storage)) << lista;
        EXPECT_EQ(titles(*rec), std::vector<std::string>{"Cargar Gestor Objetos"}) << lista;
        EXPECT_TRUE(contains(rec->messages[0].text, lista)) << lista;
    }
}
