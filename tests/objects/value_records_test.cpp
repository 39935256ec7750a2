/*
 * Runs the record operations of clsgestorObjetos on small dictionaries and compares both the data
 * left behind and the message boxes raised. A test usually loads a dictionary, fills a record with
 * its defaults, then installs a ScopedRecordingUi and calls the operation under test, so that the
 * boxes compared belong to that operation and not to the set-up. Records are collections of typed
 * values keyed by property; the dictionary in the manager decides which type a property takes.
 * Entry order matters in several checks, because a write moves its entry while creation and
 * copying follow the definition order.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/text.h"

using namespace orv;
using namespace orv::test;
using namespace orv::literals;

namespace {

// R: one property of each memory type with its default, one of an unknown
// memory type; Q: four plain properties for the copies.
std::unique_ptr<clsgestorObjetos> recordsManager() {
    // Builds one definition line by field number: 4 and 5 are the two descriptions, 6 the memory
    // type, 7 "S" for a mandatory property, 8 the default and 11 the counter. The tests below
    // depend on these positions, for instance on 5 being the description listed for language "E".
    auto p = [](const std::string& o, const std::string& c, const std::string& tipo,
                const std::string& def, const std::string& oblig = "N",
                const std::string& contador = "0") {
        return propertyLine(
            o, c,
            {{4, "Desc " + c}, {5, "Azal " + c}, {6, tipo}, {7, oblig}, {8, def}, {11, contador}});
    };
    bool ok = false;
    // The defaults are picked for their edge cases: 2.5 and 3.5 show how halves round, "lng" and
    // "s" test letter case in a type and in a value, and the padded "hola" shows trimming. C, L
    // and E are mandatory, and C alone has a counter other than 0. Changing a value here changes
    // expectations in many tests.
    auto m =
        loadManager({"R", "Q"},
                    {p("R", "C", "CUR", "12.5", "S", "7"), p("R", "L", "LNG", "2.5", "S"),
                     p("R", "L2", "lng", "3.5"), p("R", "B", "BOO", "S"), p("R", "B2", "BOO", "s"),
                     p("R", "S", "STR", "  hola  "), p("R", "X", "XYZ", "1"),
                     p("R", "E", "STR", "", "S"), p("R", "C0", "CUR", ""), p("Q", "Q1", "STR", "a"),
                     p("Q", "Q2", "CUR", "1"), p("Q", "Q3", "BOO", ""), p("Q", "Q4", "LNG", "4")},
                    &ok);
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and this
    // one returns the manager.
    EXPECT_TRUE(ok);
    return m;
}

// Gives the keys in stored order and spelling, so a comparison catches a reordered entry as well
// as a lacking one.
std::vector<std::string> keys(const CollectionPtr& c) {
    std::vector<std::string> out;
    for (const auto& e : *c) out.push_back(e.key);
    return out;
}

// Creates a record of defaults under a recorder of its own. Creating "R" raises a box for the
// unknown type XYZ; it is caught here and so stays out of the recorder with which the caller
// checks its own calls.
CollectionPtr created(clsgestorObjetos& m, const std::string& object) {
    auto r = newCollection();
    ui::ScopedRecordingUi quiet;
    EXPECT_TRUE(m.booCrearObjeto(object, r));
    return r;
}

}  // namespace

TEST(ValueRecords, ANewRecordHoldsTypedDefaultsInDefinitionOrder) {
    auto m = recordsManager();
    auto r = newCollection();
    r->add(Variant("left over"), "Q1");  // entries of another object go
    ui::ScopedRecordingUi rec;
    // The lower case "r" finds "R": object names are matched without regard to case.
    ASSERT_TRUE(m->booCrearObjeto("r", r));
    // Nine properties are defined but eight entries result, since X has an unknown type. It is
    // left out with a box and does not make the creation fail.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"C", "L", "L2", "B", "B2", "S", "E", "C0"}));
    struct Case {
        const char* key;
        // Currency counts in ten-thousandths, so 12.5 is raw 125000. Halves round to the even
        // neighbour: 2.5 gives 2 and 3.5 gives 4. A Boolean default is true for an upper case "S",
        // and "s" gives false.
        Variant expected;
    } cases[] = {
        {"C", Currency::fromRaw(125000)},
        {"L", int32_t(2)},
        {"L2", int32_t(4)},
        {"B", true},
        {"B2", false},
        {"S", std::string("hola")},
        {"E", std::string()},
        {"C0", Currency()},
    };
    for (const auto& c : cases) EXPECT_EQ(r->item(c.key), c.expected) << c.key;
    // Fatal on purpose: the next lines index the first message and would read past the end if no
    // box had come.
    ASSERT_EQ(rec->messages.size(), 1u);
    EXPECT_EQ(rec->messages[0].text, "Propiedad de tipo desconocido 'XYZ'");
    EXPECT_EQ(rec->messages[0].title, "Crear Objeto");
}

TEST(ValueRecords, CreatingAnUndefinedObjectOrIntoNoRecordFails) {
    auto m = recordsManager();
    ui::ScopedRecordingUi rec;
    auto r = newCollection();
    r->add(Variant(1), "kept");
    // The object is looked up before the record is emptied, so the entry "kept" outlives the
    // failure.
    EXPECT_FALSE(m->booCrearObjeto("NONE", r));
    EXPECT_EQ(r->count(), 1);
    EXPECT_FALSE(m->booCrearObjeto("Q", nullptr));
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Crear Objeto", "Crear Objeto"}));
}

TEST(ValueRecords, DefaultOfOneProperty) {
    auto m = recordsManager();
    ui::ScopedRecordingUi rec;
    EXPECT_EQ(m->varValorDefecto("R", "L2"), Variant(int32_t(4)));
    // Asking for the default of a property with an unknown type gives an empty text without a box,
    // unlike creating the whole record, which reports the type.
    EXPECT_EQ(m->varValorDefecto("R", "X"), Variant(std::string()));
    EXPECT_TRUE(rec->messages.empty());
    EXPECT_EQ(m->varValorDefecto("NONE", "L2"), Variant(std::string()));
    EXPECT_EQ(m->varValorDefecto("R", "NONE"), Variant(std::string()));
    // Two failing calls leave three boxes between them, so the number of boxes here is not the
    // number of failures.
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Valor Por defecto de una Propiedad",
                                                      "Valor por defecto", "Tipo Memoria"}));
}

TEST(ValueRecords, AWriteMovesItsEntryToTheEndAndIsReadBack) {
    auto m = recordsManager();
    auto r = created(*m, "R");
    ui::ScopedRecordingUi rec;
    // The entry is replaced under the spelling the caller used, "c", and goes last. The count
    // stays at 8, so the old "C" is gone, and the read with "C" still finds the value. Raw -5 is
    // -0.0005, the sign and the last decimal place both surviving.
    ASSERT_TRUE(m->AsignarValor("R", "c", Currency::fromRaw(-5), r));
    EXPECT_EQ(r->keyAt(r->count()), "c");
    EXPECT_EQ(r->count(), 8);
    Currency c;
    ASSERT_TRUE(m->RecuperarValor("R", "C", c, r));
    EXPECT_EQ(c, Currency::fromRaw(-5));
    ASSERT_TRUE(m->AsignarValor("R", "S", std::string("nuevo"), r));
    std::string s;
    int32_t l = 0;
    bool b = false;
    EXPECT_TRUE(m->RecuperarValor("R", "S", s, r));
    EXPECT_TRUE(m->RecuperarValor("R", "L2", l, r));
    EXPECT_TRUE(m->RecuperarValor("R", "B", b, r));
    // L2 and B were not written, so 4 and T are their defaults, read back after two other entries
    // have moved.
    EXPECT_EQ(s + "/" + std::to_string(l) + "/" + (b ? "T" : "F"), "nuevo/4/T");
    EXPECT_TRUE(rec->messages.empty());
}

// Checks that types must match exactly, with no conversion between a typed entry and a caller's
// value. Each wrong value is first offered for writing and then used as the target of a read, and
// neither the record nor the caller's variable may change.
TEST(ValueRecords, AValueOfAnotherTypeIsNeitherWrittenNorRead) {
    auto m = recordsManager();
    auto r = created(*m, "R");
    struct Case {
        const char* property;
        // Close types are refused too: an int16_t is no LNG, an int32_t is no CUR, and text "S" is
        // no BOO although it is the spelling of true in a definition. An empty Variant fits none
        // of the types tried.
        Variant value;
    } cases[] = {
        {"C", int32_t(5)},
        {"C", 5.0},
        {"C", std::string("5")},
        {"C", Variant()},
        {"L", int16_t(5)},
        {"L", Currency()},
        {"L", Variant()},
        {"B", std::string("S")},
        {"B", int32_t(1)},
        {"B", Variant()},
        {"S", true},
        {"S", int32_t(0)},
        {"S", Variant()},
    };
    for (const auto& c : cases) {
        std::string what =
            std::string(c.property) + " with type " + std::to_string(int(c.value.type()));
        ui::ScopedRecordingUi rec;
        auto before = r->item(c.property);
        // Since a successful write moves its entry to the end, comparing the value alone would
        // miss a refused write that had removed and added it again. The position shows that too.
        int32_t position = r->positionOf(c.property);
        EXPECT_FALSE(m->AsignarValor("R", c.property, c.value, r)) << what;
        // The type already held by the variable is what the read checks against the definition, so
        // it starts with the wrong-typed value and must keep it.
        Variant var = c.value;
        EXPECT_FALSE(m->RecuperarValor("R", c.property, var, r)) << what;
        EXPECT_EQ(var, c.value) << what;
        EXPECT_EQ(r->item(c.property), before) << what;
        EXPECT_EQ(r->positionOf(c.property), position) << what;
        EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Asignar Valor", "Recuperar Valor"}))
            << what;
    }
    ui::ScopedRecordingUi rec;
    m->AsignarValor("R", "C", int32_t(5), r);
    // An empty Variant is a type mismatch for a read as well, not a request to take whatever type
    // is stored.
    Variant empty;
    m->RecuperarValor("R", "C", empty, r);
    EXPECT_EQ(texts(*rec),
              (std::vector<std::string>{"Intenta asignar a la propiedad 'C' del objeto 'R' una "
                                        "variable que no es del tipo 'CUR'",
                                        "Intenta recuperar la propiedad 'C' del objeto 'R' una "
                                        "variable que no es del tipo 'CUR'"}));
}

TEST(ValueRecords, AWriteNeverAddsAPropertyAndAnUnknownObjectChangesNothing) {
    auto m = recordsManager();
    auto r = created(*m, "Q");
    ui::ScopedRecordingUi rec;
    // Leaves the definition of Q1 in the dictionary but takes its entry from the record, so the
    // failure comes from the record and not from an unknown name.
    r->remove("Q1");
    EXPECT_FALSE(m->AsignarValor("Q", "Q1", std::string("x"), r));
    EXPECT_EQ(r->count(), 3);
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"Asignar Valor"});

    rec->messages.clear();
    std::string s = "unchanged";
    // Passing Q2 with a matching Currency leaves the object name as the thing that is wrong.
    EXPECT_FALSE(m->AsignarValor("NONE", "Q2", Currency(), r));
    EXPECT_FALSE(m->RecuperarValor("NONE", "Q1", s, r));
    EXPECT_FALSE(m->RecuperarValor("Q", "Q1", s, r));  // the record lacks it
    EXPECT_EQ(s, "unchanged");
    // An unknown object raises two boxes in a write or a read, while an entry lacking from the
    // record raises one: 2 + 2 + 1 gives the five titles.
    EXPECT_EQ(titles(*rec),
              (std::vector<std::string>{"Asignar Valor", "Asignar Valor", "Recuperar Valor",
                                        "Recuperar Valor", "Recuperar Valor"}));
}

// Here the collection holds plain texts, as cut from a line, instead of typed entries. The
// definition and the caller's variable then drive a conversion, which is the exception to the
// exact match of types asked of records.
TEST(ValueRecords, ReadsFromARawFieldSetConvertToTheCallersType) {
    auto m = recordsManager();
    auto fields = newCollection();
    fields->add(Variant("000000012345"), "C");
    fields->add(Variant("  abc "), "S");
    fields->add(Variant("0042"), "L");
    fields->add(Variant("12AB"), "L2");
    ui::ScopedRecordingUi rec;
    Currency c;
    std::string s;
    int32_t l = 0, l2 = 7;
    EXPECT_TRUE(m->RecuperarValor("R", "C", c, fields));
    EXPECT_TRUE(m->RecuperarValor("R", "S", s, fields));
    EXPECT_TRUE(m->RecuperarValor("R", "L", l, fields));
    // The digits are taken as whole units with no implied decimals: "000000012345" is 12345, not
    // 123.45.
    EXPECT_EQ(c, Currency::fromInt(12345));
    // Spaces are kept in a text read, although the default of a text property is trimmed at
    // creation.
    EXPECT_EQ(s, "  abc ");
    EXPECT_EQ(l, 42);
    EXPECT_TRUE(rec->messages.empty());
    // "12AB" is refused as a whole. Its leading 12 is not taken, and the variable keeps 7.
    EXPECT_FALSE(m->RecuperarValor("R", "L2", l2, fields));
    EXPECT_EQ(l2, 7);
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"Recuperar Valor"});
}

TEST(ValueRecords, EmptyAndMandatoryValues) {
    auto m = recordsManager();
    auto r = created(*m, "R");
    struct Case {
        const char* property;
        Variant value;
        // The second flag is true where the value is empty and the property is mandatory. C0 and C
        // both hold zero, yet C alone is an error.
        bool empty, mandatoryError;
    } cases[] = {
        {"C", Currency(), true, true},
        {"C", Currency::fromRaw(10), false, false},  // 0,001
        {"L", int32_t(0), true, true},
        {"L", int32_t(-1), false, false},
        {"B", false, false, false},
        {"S", std::string("   "), true, false},  // not mandatory
        {"E", std::string(""), true, true},
        {"E", std::string(" x "), false, false},
        {"C0", Currency(), true, false},
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi rec;
        // The cases share one record. Each writes its own value just before testing it, so the
        // order of the cases does not matter.
        ASSERT_TRUE(m->AsignarValor("R", c.property, c.value, r)) << c.property;
        // Zero is empty for CUR and LNG, and so is a text of spaces, but false is a real value for
        // BOO. Raw 10 is small yet not empty.
        EXPECT_EQ(m->booVacio("R", c.property, r), c.empty) << c.property;
        EXPECT_EQ(m->booErrorDatoObligatorio("R", c.property, r), c.mandatoryError) << c.property;
        EXPECT_TRUE(rec->messages.empty()) << c.property;
    }
}

TEST(ValueRecords, EmptinessOfWhatCannotBeRead) {
    auto m = recordsManager();
    auto r = created(*m, "R");
    r->remove("E");
    ui::ScopedRecordingUi rec;
    EXPECT_TRUE(m->booErrorDatoObligatorio("R", "E", r));  // lacking counts as empty
    // An unknown type cannot be judged, so the answer is false with a box. It must not be taken to
    // mean that the property holds a value.
    EXPECT_FALSE(m->booVacio("R", "X", r));
    EXPECT_FALSE(m->booErrorDatoObligatorio("NONE", "E", r));
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Recuperar Valor", "Gestor de Objetos",
                                                      "Comprobar campo vacío"_a}));
    EXPECT_EQ(rec->messages[1].text,
              "La propiedad 'X' del objeto 'R' tiene un tipo desconocido 'XYZ'");
}

TEST(ValueRecords, OutputKeyAndFlags) {
    auto m = recordsManager();
    ui::ScopedRecordingUi rec;
    std::string key = "before";
    // The counter of L is 0, which means no counter, and the output key is left untouched.
    EXPECT_FALSE(m->booContador("R", "L", nullptr, key));
    EXPECT_EQ(key, "before");
    EXPECT_TRUE(m->booContador("R", "C", nullptr, key));
    // The key is formed from the counter number in field 11 of C, here 7.
    EXPECT_EQ(key, "K_7");
    EXPECT_TRUE(rec->messages.empty());
    EXPECT_FALSE(m->booAdmiteNegativo("NONE", "C"));
    EXPECT_EQ(m->lngContadorAlternativo("NONE", "C"), 0);
    EXPECT_EQ(titles(*rec),
              (std::vector<std::string>{"Comprobar Admite Negativos", "Contador Alternativo"}));
}

TEST(ValueRecords, ACopyHoldsTheSourcesValuesInDefinitionOrder) {
    auto m = recordsManager();
    auto source = created(*m, "Q");
    ui::ScopedRecordingUi rec;
    // These two writes leave the source in the order Q2, Q3, Q1, Q4. The copy is still expected as
    // Q1 to Q4, which shows that it follows the definition and not the source.
    m->AsignarValor("Q", "Q1", std::string("uno"), source);
    m->AsignarValor("Q", "Q4", int32_t(44), source);
    auto copy = newCollection();
    copy->add(Variant("junk"), "J");
    ASSERT_TRUE(m->booCopiarObjeto("Q", source, copy));
    EXPECT_EQ(keys(copy), (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4"}));
    EXPECT_EQ(copy->item("Q1"), Variant("uno"));
    EXPECT_EQ(copy->item("Q4"), Variant(int32_t(44)));
    EXPECT_EQ(copy->item("Q2"), Variant(Currency::fromInt(1)));
    EXPECT_TRUE(rec->messages.empty());

    // Regression: copying a record onto itself used to empty it first.
    ASSERT_TRUE(m->booCopiarObjeto("Q", source, source));
    // "uno" and not the default "a": the record kept its written value and was not just created
    // again.
    EXPECT_EQ(source->item("Q1"), Variant("uno"));
    EXPECT_EQ(source->count(), 4);
}

TEST(ValueRecords, CopyFailuresAndUntreatableTypes) {
    auto m = recordsManager();
    auto source = created(*m, "R");
    ui::ScopedRecordingUi rec;
    auto copy = newCollection();
    EXPECT_TRUE(m->booCopiarObjeto("R", source, copy));
    // The destination is made afresh (with its own box for X), then X is
    // passed over.
    EXPECT_EQ(texts(*rec),
              (std::vector<std::string>{
                  "Propiedad de tipo desconocido 'XYZ'",
                  "La propiedad 'X' del objeto 'R' tiene un tipo no tratable 'XYZ'."}));
    rec->messages.clear();
    EXPECT_FALSE(m->booCopiarObjeto("NONE", source, copy));
    // Both messages are indexed below, so the count has to be certain first.
    ASSERT_EQ(rec->messages.size(), 2u);
    EXPECT_EQ(rec->messages[0].title, "Copiar Objeto");
    EXPECT_EQ(rec->messages[1].text, "No se encuentra el objeto 'NONE' en la lista de objetos.");
    EXPECT_EQ(rec->messages[1].icon, ui::Icon::None);
}

TEST(ValueRecords, AddingACopyToACollectionOfRecords) {
    auto m = recordsManager();
    auto records = newCollection();
    records->add(Variant(created(*m, "Q")), "Q");
    auto destination = newCollection();
    ui::ScopedRecordingUi rec;
    // The lower case "q" finds the record stored as "Q".
    ASSERT_TRUE(m->booAgregarObjeto_Col("q", records, destination));
    EXPECT_TRUE(rec->messages.empty());
    // Compares the two collections by identity: the destination must hold a copy of its own, or a
    // later write through one would show in the other.
    EXPECT_NE(destination->item("Q").as<Collection>(), records->item("Q").as<Collection>());

    // A second add under the same key is refused and the first copy stays.
    EXPECT_FALSE(m->booAgregarObjeto_Col("Q", records, destination));
    EXPECT_EQ(destination->count(), 1);
    ASSERT_EQ(rec->messages.size(), 2u);
    EXPECT_EQ(rec->messages[0].title, "Agregar Objeto");
    EXPECT_EQ(rec->messages[1].text,
              "No se puedo agregar el objeto 'Q' a la colección destino de objetos.\r\n"
              "Compruebe que no le ha agregado antes."_a);

    rec->messages.clear();
    // "R" is in the dictionary but not among the source records, so being defined is not enough.
    EXPECT_FALSE(m->booAgregarObjeto_Col("R", records, destination));
    ASSERT_EQ(rec->messages.size(), 2u);
    EXPECT_EQ(rec->messages[1].text,
              "No se encuentra el objeto 'R' en la colección origen de objetos.\r\n"
              "Compruebe que lo ha insertado con la clave correspondiente: 'R'"_a);
}

TEST(ValueRecords, ListOfValuesWithDescriptions) {
    auto m = recordsManager();
    auto r = created(*m, "Q");
    // A property without an entry is still listed, with an empty value and one box, so the list
    // keeps four rows.
    r->remove("Q3");
    auto list = newCollection();
    list->add(Variant("old"));
    ui::ScopedRecordingUi rec;
    // The rows go into the list passed in, whose "old" entry is dropped, and the returned value is
    // empty. "E" picks the "Azal" description.
    EXPECT_TRUE(m->ListaValores("Q", r, list, "E").isEmpty());
    ASSERT_EQ(list->count(), 4);
    auto first = list->item(1).as<Collection>();
    EXPECT_EQ(first->item("PROPIEDAD").toString() + "|" + first->item("DESCRIPCION").toString() +
                  "|" + first->item("VALOR").toString(),
              "Q1|Azal Q1|a");
    EXPECT_EQ(list->item(2).as<Collection>()->item("VALOR").toString(), "1");
    EXPECT_EQ(list->item(3).as<Collection>()->item("VALOR").toString(), "");
    EXPECT_EQ(titles(*rec), std::vector<std::string>{"Lista Valores"});
}

// Reads find their definition through the last one found: it must give the
// object asked for while the names alternate, and follow the dictionary when
// it is reloaded or an entry leaves it (also for the same definition left
// at the same place under another name).
TEST(ValueRecords, ReadsFollowTheDictionaryWhileNamesAlternateAndItChanges) {
    // Both objects name their property P but give it different types, so a definition kept from
    // the other object would show up as a failed read.
    auto m = loadManager({"A", "B"}, {propertyLine("A", "P", {{6, "LNG"}, {8, "3"}}),
                                      propertyLine("B", "P", {{6, "STR"}, {8, "x"}})});
    auto a = created(*m, "A"), b = created(*m, "B");
    ui::ScopedRecordingUi rec;
    // The second round starts after a lookup of "a", so the same object is also asked for twice
    // running, in another case.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        int32_t n = 0;
        std::string s;
        EXPECT_TRUE(m->RecuperarValor("A", "P", n, a));
        EXPECT_EQ(n, 3);
        EXPECT_TRUE(m->RecuperarValor("B", "p", s, b));
        EXPECT_EQ(s, "x");
        EXPECT_FALSE(m->booVacio("a", "P", a));
    }
    EXPECT_TRUE(rec->messages.empty());

    // Reloaded into a new list: A's P is now a text.
    FakeStorage storage;
    storage.objectLines = {"A"};
    storage.propertyLines = {propertyLine("A", "P", {{6, "STR"}, {8, "y"}, {7, "S"}})};
    // The manager gets a fresh list before loading; B is not in the new storage and so is no
    // longer defined.
    m->Objetos = newCollection();
    ASSERT_TRUE(m->booCargarGestorObjetos(&storage));
    auto nueva = created(*m, "A");
    int32_t n = 0;
    std::string s;
    EXPECT_FALSE(m->RecuperarValor("A", "P", n, nueva));
    EXPECT_TRUE(m->RecuperarValor("A", "P", s, nueva));
    EXPECT_EQ(s, "y");
    EXPECT_FALSE(m->booErrorDatoObligatorio("A", "P", nueva));
    // Two spaces are accepted as a value of a mandatory text. The write does not enforce the rule;
    // booErrorDatoObligatorio reports it afterwards.
    ASSERT_TRUE(m->AsignarValor("A", "P", std::string("  "), nueva));
    EXPECT_TRUE(m->booErrorDatoObligatorio("A", "P", nueva));
    // The record b still exists, but a read needs the definition, which went with the old list.
    EXPECT_FALSE(m->RecuperarValor("B", "P", s, b));
    EXPECT_EQ(texts(*rec), (std::vector<std::string>{
                               "Intenta recuperar la propiedad 'P' del objeto 'A' una variable "
                               "que no es del tipo 'STR'",
                               "El objeto 'B' no está definido"_a, "Se requiere un objeto"}));

    // The same definition at the same place under another name.
    rec->messages.clear();
    // A is the sole object, so Z takes the first place with the very same definition. Checking the
    // place or the definition alone would wrongly accept "A"; the name has to be compared too.
    auto definicion = m->Objetos->item("A");
    m->Objetos->remove("A");
    m->Objetos->add(definicion, "Z");
    EXPECT_FALSE(m->RecuperarValor("A", "P", s, nueva));
    EXPECT_TRUE(m->RecuperarValor("Z", "P", s, nueva));
    EXPECT_EQ(texts(*rec), (std::vector<std::string>{"El objeto 'A' no está definido"_a,
                                                     "Se requiere un objeto"}));
}
