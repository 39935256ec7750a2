/*
 * Follows field texts into typed value records and back out as texts for boxes and address labels.
 * The fixture loads an object dictionary into a clsgestorObjetos; booAgregarObjeto then makes a
 * record of defaults in valores, and booCargarValoresObjeto fills it from raw fields, so the
 * record has to be added before the load. The later tests read such records through
 * booObtenerImportesPartidas and strCalcularDireccionEtiquetas. Boxes are recorded, and their
 * titles tell which step reported a failure.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "fields/PuenteValores.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "services/clsInterfazAlmac.h"
#include "test_support.h"

using namespace orv;
using namespace orv::literals;

namespace {

// A raw field set of one object, as the record-layout manager cuts a line.
CollectionPtr rawFields(const std::string& objeto,
                        std::initializer_list<std::pair<const char*, const char*>> campos) {
    // Two levels: the outer collection is keyed by object name, the inner one by field name, and
    // the values are still untrimmed text.
    auto fields = newCollection();
    for (const auto& [name, value] : campos) fields->add(std::string(value), name);
    auto raw = newCollection();
    raw->add(fields, objeto);
    return raw;
}

// The text uses a decimal comma, as in "123,45". A text that cannot be parsed fails the test but
// still returns c, so the test goes on.
Currency cur(const char* text) {
    Currency c;
    EXPECT_TRUE(regional::parseCurrency(text, c)) << text;
    return c;
}

struct ValueBridge : ::testing::Test {
    ui::ScopedRecordingUi ui;
    clsgestorObjetos gestor;
    CollectionPtr valores = newCollection();

    ValueBridge() {
        // This object ends with the constructor, so the manager can use it during the load and not
        // later.
        clsInterfazAlmac storage;
        storage.strFicheroObjetos(test::testData("OBJ_OBJ.TXT"));
        storage.strFicheroPropiedades(test::testData("OBJ_PRO.TXT"));
        EXPECT_TRUE(gestor.booCargarGestorObjetos(&storage));
        // Boxes shown while the dictionary loads must not count in a test's own expectations.
        ui->messages.clear();
    }
    // Gives the shared record itself and not a copy: a value assigned through it is seen in
    // valores too.
    CollectionPtr record(const std::string& objeto) {
        return valores->item(objeto).as<Collection>();
    }
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (const auto& m : ui->messages) t.push_back(m.title);
        return t;
    }
};

}  // namespace

TEST_F(ValueBridge, AddedRecordIsKeyedByTheCleanNameWithItsDefaults) {
    // The name is trimmed and put in upper case before it becomes the key, and the lookup below
    // shows that keys are found in any case.
    ASSERT_TRUE(booAgregarObjeto(gestor, " declarado ", valores));
    ASSERT_EQ(valores->keyAt(1), "DECLARADO");
    auto r = valores->item("Declarado").as<Collection>();
    ASSERT_TRUE(r);
    // The eight are NIF_DECDO, NOM_DECDO, IMP_OP, NUM_OP, ARR_LOCAL, EJERCICIO, IMP_NEG and
    // IMP_ALT; a property added to DECLARADO in the test dictionary changes this count.
    EXPECT_EQ(r->count(), 8);
    EXPECT_EQ(r->item("IMP_ALT").toCurrency(), cur("5"));
    EXPECT_EQ(r->item("ARR_LOCAL"), Variant(false));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, AddingTheSameObjectTwiceKeepsTheFirstRecord) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    auto first = record("DECLARADO");
    // A value that differs from the default shows that the refused second add did not reset the
    // record.
    gestor.AsignarValor("DECLARADO", "EJERCICIO", Variant(int32_t{2003}), first);
    EXPECT_FALSE(booAgregarObjeto(gestor, "declarado", valores));
    EXPECT_EQ(titles(), std::vector<std::string>{"Agregar Objeto"});
    EXPECT_EQ(valores->count(), 1);
    EXPECT_EQ(record("DECLARADO"), first);
    EXPECT_EQ(first->item("EJERCICIO"), Variant(int32_t{2003}));
}

TEST_F(ValueBridge, UnknownObjectAddsNothingWithoutABoxOfItsOwn) {
    EXPECT_FALSE(booAgregarObjeto(gestor, "NO_EXISTE", valores));
    EXPECT_EQ(valores->count(), 0);
    // The manager may report the unknown name itself; what is ruled out is a second box from the
    // adding function.
    for (const auto& t : titles()) EXPECT_NE(t, "Agregar Objeto");
}

TEST_F(ValueBridge, RawFieldsBecomeTypedValues) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    // IMP_OP and NUM_OP get the same text on purpose: 12345 becomes 123,45 in the first and stays
    // 12345 in the second, so the scale comes from the property and not from the text. Blanks
    // inside a name are kept, those around it are cut.
    auto raw = rawFields("DECLARADO", {{"NIF_DECDO", " 12345678Z "},
                                       {"NOM_DECDO", "ACME  SA   "},
                                       {"IMP_OP", "000000012345"},
                                       {"NUM_OP", "000000012345"},
                                       {"ARR_LOCAL", " x "},
                                       {"EJERCICIO", "2003"},
                                       {"IMP_NEG", "-0000000250"},
                                       {"NOT_IN_DICTIONARY", "ignored"}});
    ASSERT_TRUE(booCargarValoresObjeto(gestor, raw, valores, "DECLARADO"));
    auto r = record("DECLARADO");
    EXPECT_EQ(r->item("NIF_DECDO"), Variant("12345678Z"));
    EXPECT_EQ(r->item("NOM_DECDO"), Variant("ACME  SA"));
    // an IMPORTE amount comes in whole cents; another amount as it stands
    EXPECT_EQ(r->item("IMP_OP"), Variant(cur("123,45")));
    EXPECT_EQ(r->item("NUM_OP"), Variant(cur("12345")));
    EXPECT_EQ(r->item("IMP_NEG"), Variant(cur("-2,5")));
    EXPECT_EQ(r->item("ARR_LOCAL"), Variant(true));
    EXPECT_EQ(r->item("EJERCICIO"), Variant(int32_t{2003}));
    // no field in the line: the default stays
    EXPECT_EQ(r->item("IMP_ALT"), Variant(cur("5")));
    EXPECT_FALSE(r->contains("NOT_IN_DICTIONARY"));
    EXPECT_TRUE(ui->messages.empty());
}

// A load leaves the record in the order that writes one after the other
// give (each written item moved to the end): a line with every field, one
// with some, and one whose record was written before.
TEST_F(ValueBridge, LoadedRecordKeepsTheOrderOfWritesOneAfterTheOther) {
    auto lista = newCollection();
    gestor.ObtenerListaPropiedades("DECLARADO", lista);
    std::vector<std::string> todas;
    for (const auto& e : *lista) todas.push_back(e.value.toString());
    // The cases below take entries 1 and 3 of this list, so a shorter dictionary has to stop the
    // test here.
    ASSERT_GT(todas.size(), 3u);
    auto claves = [](const Collection& c) {
        std::vector<std::string> k;
        for (const auto& e : c) k.push_back(e.key);
        return k;
    };
    struct Case {
        const char* nombre;
        std::vector<std::string> campos;
        std::string escritaAntes;  // written before the load ("": none)
    } cases[] = {
        {"every field", todas, ""},
        {"some fields", {todas[1], todas[3]}, ""},
        {"every field, the record written before", todas, todas[0]},
    };
    for (const auto& c : cases) {
        auto valoresLinea = newCollection();
        ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valoresLinea));
        auto registro = valoresLinea->item("DECLARADO").as<Collection>();
        // A separate collection, so the writes replayed on it do not reorder the loaded record.
        auto esperado = std::make_shared<Collection>(*registro);
        // Both records get the same earlier write, so they start the load in the same order.
        if (!c.escritaAntes.empty()) {
            auto v = registro->item(c.escritaAntes);
            ASSERT_TRUE(registro->replaceAtEnd(c.escritaAntes, v));
            ASSERT_TRUE(esperado->replaceAtEnd(c.escritaAntes, v));
        }
        auto fields = newCollection();
        // "1" is a text that the properties of DECLARADO, whatever their type, can take without
        // failing the load.
        for (const std::string& campo : c.campos) fields->add(std::string("1"), campo);
        auto raw = newCollection();
        raw->add(fields, "DECLARADO");
        ASSERT_TRUE(booCargarValoresObjeto(gestor, raw, valoresLinea, "DECLARADO")) << c.nombre;
        // Replays the writes singly with the values the load produced. Just the order of the keys
        // is then compared.
        for (const std::string& campo : c.campos)
            ASSERT_TRUE(esperado->replaceAtEnd(campo, registro->item(campo))) << c.nombre;
        EXPECT_EQ(claves(*registro), claves(*esperado)) << c.nombre;
    }
    EXPECT_TRUE(ui->messages.empty());
}

// A huge amount once loaded as 0 and passed every amount check. No box:
// the amount limit of its line, checked before its values are loaded,
// gives its error entry.
TEST_F(ValueBridge, AmountTooLargeForCurrencyFailsTheLineAndIsNotLoaded) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    // EJERCICIO comes after the amount that fails and is still loaded, so one bad field fails the
    // result without ending the loop over the others.
    auto raw = rawFields("DECLARADO", {{"IMP_OP", "999999999999999999999"}, {"EJERCICIO", "2003"}});
    EXPECT_FALSE(booCargarValoresObjeto(gestor, raw, valores, "DECLARADO"));
    EXPECT_EQ(record("DECLARADO")->item("IMP_OP"), Variant(Currency()));
    EXPECT_EQ(record("DECLARADO")->item("EJERCICIO"), Variant(int32_t{2003}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, BooleanFieldsAreTrueOnlyForSOrX) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    // The first element names the pair type and the plain braces after it rely on that. "N"
    // follows a true value, which shows that false is really written; "SI" shows that the whole
    // trimmed text has to be the single letter.
    for (auto [text, expected] :
         {std::pair{" x ", true}, {"S", true}, {"N", false}, {"", false}, {"SI", false}}) {
        auto raw = rawFields("DECLARADO", {{"ARR_LOCAL", text}});
        ASSERT_TRUE(booCargarValoresObjeto(gestor, raw, valores, "DECLARADO"));
        EXPECT_EQ(record("DECLARADO")->item("ARR_LOCAL"), Variant(expected)) << text;
    }
}

TEST_F(ValueBridge, ObjectOutsideTheRawSetKeepsItsValuesSilently) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    auto raw = rawFields("ARRENDAMIENTO", {{"IMP_OP", "000000099999"}});
    EXPECT_TRUE(booCargarValoresObjeto(gestor, raw, valores, "DECLARADO"));
    EXPECT_EQ(record("DECLARADO")->item("IMP_OP"), Variant(Currency()));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, MissingValueRecordFailsOncePerPresentField) {
    // No record was added to valores. Three fields give three boxes, so the load goes on after a
    // failure.
    auto raw = rawFields("DECLARADO", {{"NIF_DECDO", "1"}, {"IMP_OP", "2"}, {"EJERCICIO", "3"}});
    EXPECT_FALSE(booCargarValoresObjeto(gestor, raw, valores, "DECLARADO"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"MAO->MEM", "MAO->MEM", "MAO->MEM"}));
}

TEST_F(ValueBridge, PropertyOfAnotherMemoryTypeIsSkipped) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "OTROS", valores));  // the manager's own box
    ui->messages.clear();
    auto raw = rawFields("OTROS", {{"ORIGEN_FIC", " Y "}, {"FECHA", "20031231"}});
    EXPECT_TRUE(booCargarValoresObjeto(gestor, raw, valores, "OTROS"));
    EXPECT_EQ(record("OTROS")->item("ORIGEN_FIC"), Variant("Y"));
    EXPECT_FALSE(record("OTROS")->contains("FECHA"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, BoxAmountsInWholeCentsWithZeroAsEmptyText) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    auto r = record("DECLARADO");
    gestor.AsignarValor("DECLARADO", "IMP_OP", Variant(cur("123,45")), r);
    gestor.AsignarValor("DECLARADO", "IMP_ALT", Variant(Currency()), r);
    gestor.AsignarValor("DECLARADO", "NUM_OP", Variant(cur("77")), r);
    gestor.AsignarValor("DECLARADO", "IMP_NEG", Variant(cur("-1234,5")), r);
    auto destino = newCollection();
    // The result is keyed "K_" plus the box's number. Amounts are written in cents without
    // padding: 123,45 gives "12345" and -1234,5 gives "-123450".
    ASSERT_TRUE(booObtenerImportesPartidas(gestor, valores, "DECLARADO", destino));
    ASSERT_EQ(destino->count(), 3);  // NUM_OP has no box
    EXPECT_EQ(destino->item("K_10"), Variant("12345"));
    EXPECT_EQ(destino->item("K_11"), Variant(""));
    EXPECT_EQ(destino->item("K_12"), Variant("-123450"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, BoxKeyAlreadyInTheTargetFailsThatAmountOnly) {
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARADO", valores));
    gestor.AsignarValor("DECLARADO", "IMP_OP", Variant(cur("1")), record("DECLARADO"));
    auto destino = newCollection();
    // The key is taken beforehand, so the add for box 10 fails and its old text stays, while boxes
    // 11 and 12 are still filled.
    destino->add(std::string("file text at position 10"), "K_10");
    EXPECT_FALSE(booObtenerImportesPartidas(gestor, valores, "DECLARADO", destino));
    EXPECT_EQ(titles(), std::vector<std::string>{""});
    EXPECT_EQ(destino->item("K_10"), Variant("file text at position 10"));
    EXPECT_TRUE(destino->contains("K_11"));
    EXPECT_TRUE(destino->contains("K_12"));
}

namespace {
// Hands out what a test has put in its fields. gestor starts as null and has to be set before the
// address line is asked for.
struct FakePresentation : iPresentacionEtiquetas {
    clsgestorObjetos* gestor = nullptr;
    CollectionPtr presentador = newCollection();
    CollectionPtr declarante;  // none until a declaration is read
    clsgestorObjetos* gestorObjetos() override { return gestor; }
    CollectionPtr colValoresPresentador() override { return presentador; }
    CollectionPtr colValoresPrimerDeclarante() override { return declarante; }
};
}  // namespace

TEST_F(ValueBridge, StreetLineOfThePresenter) {
    FakePresentation p;
    p.gestor = &gestor;
    ASSERT_TRUE(booAgregarObjeto(gestor, "PRESENTADOR", p.presentador));
    auto r = p.presentador->item("PRESENTADOR").as<Collection>();
    gestor.AsignarValor("PRESENTADOR", "SIGLAS", Variant("CL "), r);
    gestor.AsignarValor("PRESENTADOR", "VIA", Variant(" MAYOR"), r);
    gestor.AsignarValor("PRESENTADOR", "NUM", Variant(int32_t{12}), r);
    // SIGLAS and VIA are trimmed before they are joined. LET, PISO and MANO are not set, and their
    // places leave blanks at the end that are not cut off.
    EXPECT_EQ(strCalcularDireccionEtiquetas(p, true), "CL MAYOR 12   ");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ValueBridge, StreetLineOfTheFirstDeclarantIsCutTo25) {
    FakePresentation p;
    p.gestor = &gestor;
    p.declarante = newCollection();
    ASSERT_TRUE(booAgregarObjeto(gestor, "DECLARANTE_AUX", p.declarante));
    auto r = p.declarante->item("DECLARANTE_AUX").as<Collection>();
    auto set = [&](const char* name, const char* value) {
        gestor.AsignarValor("DECLARANTE_AUX", name, Variant(value), r);
    };
    set("SIGLAS", "AV");
    set("VIA", "DE LA INDEPENDENCIA NACIONAL");  // street part of 31 characters
    set("NUM", " 5");
    set("LET", "B");
    set("PISO", "3");
    set("MANO", "A");
    // The number part "5 B  3 A" has 8 characters and is kept whole. With one blank before it, 25
    // - 8 - 1 leaves 16 for the street, which is cut to "AV DE LA INDEPEN".
    std::string line = strCalcularDireccionEtiquetas(p, false);
    EXPECT_EQ(line, "AV DE LA INDEPEN 5 B  3 A");
    EXPECT_EQ(line.size(), 25u);

    set("MANO", "IZQUIERDA DEL FONDO MAS");  // number part of 30 characters
    // The number part alone is now longer than 25, so no cut of the street could help: the result
    // is empty and a box is shown.
    EXPECT_EQ(strCalcularDireccionEtiquetas(p, false), "");
    EXPECT_EQ(titles(), std::vector<std::string>{"Calcular Dirección Para Etiquetas"_a});
}

TEST_F(ValueBridge, StreetLineWithoutDeclarationsFails) {
    FakePresentation p;
    p.gestor = &gestor;
    // declarante is still null here, which has to end in the same box and not in a crash.
    EXPECT_EQ(strCalcularDireccionEtiquetas(p, false), "");
    EXPECT_EQ(titles(), std::vector<std::string>{"Calcular Dirección Para Etiquetas"_a});
}
