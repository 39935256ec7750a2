/*
 * Checks the three texts a property value is turned into: the print text (PAN), the file text
 * (FIC) and the box-table text. All tests share the object F from formsManager, which has one
 * property for each data type and a few extra variants. The first tests ask the definition for
 * single texts from a hand-made record; the later ones create a full record, assign values and let
 * the manager collect the texts into tables keyed "K_" plus a position. A recorder runs alongside,
 * because a type without a text shows a box while the rest of the table is still filled.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "objects/clsDefinicionObjeto.h"
#include "platform/text.h"

using namespace orv;
using namespace orv::test;
using namespace orv::literals;

namespace {

// Reads an amount written with a decimal comma; a text that does not parse fails the test and is
// named in the message.
Currency cur(const std::string& s) {
    Currency c;
    EXPECT_TRUE(regional::parseCurrency(s, c)) << s;
    return c;
}

// F: one property of each data type. CONTADOR and PARTIDA are the line's
// number; CONTADOR_ALTERNATIVO 20 + number, but 0 for IMP.
std::unique_ptr<clsgestorObjetos> formsManager() {
    // A row gives the name, then the memory type, data type, decimals and NUM for field positions
    // 6, 14, 15 and 9. CODIGO appears twice, as a number and as a text, since the two take
    // different paths for blanks and for texts that are no number.
    struct P {
        const char *name, *memory, *dataType, *decimals, *num;
    } props[] = {
        {"IMP", "CUR", "IMPORTE", "", ""},  {"EED", "CUR", "ENTERO_EDIT", "", ""},
        {"FEC", "STR", "FECHA", "", ""},    {"POR", "CUR", "PORCENTAJE", "2", ""},
        {"REA", "CUR", "REAL", "3", ""},    {"TXT", "STR", "TEXTO", "", ""},
        {"EPI", "STR", "EPIGRAFE", "", ""}, {"LOG", "BOO", "LOGICO", "", ""},
        {"COD", "LNG", "CODIGO", "", "5"},  {"CODS", "STR", "CODIGO", "", "5"},
        {"ENT", "LNG", "ENTERO", "", ""},   {"RAR", "STR", "RARO", "", ""},
    };
    std::vector<std::string> lines;
    int n = 0;
    for (const auto& p : props) {
        ++n;
        // The order of the rows fixes the keys the tests use: IMP is 1, FEC 3, LOG 8, COD 9 and
        // RAR 12. Moving a row changes them; LOG, for instance, has 8 and the alternative 28.
        lines.push_back(propertyLine("F", p.name,
                                     {{6, p.memory},
                                      {9, p.num},
                                      {11, std::to_string(n)},
                                      {12, std::to_string(n)},
                                      {14, p.dataType},
                                      {15, p.decimals},
                                      {21, n == 1 ? "0" : std::to_string(20 + n)}}));
    }
    bool ok = false;
    // G has no property lines, and the load still has to succeed.
    auto m = loadManager({"F", "G"}, lines, &ok);
    EXPECT_TRUE(ok);
    return m;
}

}  // namespace

// Runs each value through all three forms and expects no box, so blanks, zeros and invalid dates
// are all silent.
TEST(TextForms, PrintFileAndBoxTextsByDataType) {
    auto m = formsManager();
    auto def = m->Objetos->item("F").as<clsDefinicionObjeto>();
    // For IMP, 1234,567 is rounded to two decimals and printed as 1.234,57, filed as 1234.57 and
    // put in the box table as the bare digits 123457. Zero is tested before rounding: a true zero
    // prints nothing, while 0,001 prints 0,00. Halves round away from zero, so 2,5 gives 3 and
    // -2,5 gives -3. COD is filled with zeros to its NUM of 5 digits in print only; the sign comes
    // on top, as in -00042, and a longer code is not cut.
    struct Case {
        const char* property;
        Variant value;
        const char *pan, *fic, *box;  // box: with texts asked for
    } cases[] = {
        {"IMP", cur("1234,567"), "1.234,57", "1234.57", "123457"},
        {"IMP", Currency(), "", "0", ""},
        {"IMP", cur("-12,5"), "-12,50", "-12.50", "-1250"},
        {"IMP", cur("0,07"), "0,07", "0.07", "007"},
        {"IMP", cur("0,001"), "0,00", "0.00", "000"},
        {"EED", cur("2,5"), "3", "3", "3"},
        {"EED", cur("-2,5"), "-3", "-3", "-3"},
        {"EED", cur("1234"), "1.234", "1234", "1234"},
        {"EED", cur("123"), "123", "123", "123"},
        {"EED", Currency(), "", "0", ""},
        {"FEC", "31122003", "31-12-2003", "20031231", "20031231"},
        {"FEC", "1/2/03", "01-02-2003", "20030201", ""},
        {"FEC", "", "", "", ""},
        {"FEC", "30022003", "", "", "20030230"},  // the box text does not check the date
        {"POR", cur("12,345"), "12,35", "12.35", "1235"},
        {"POR", Currency(), "", "0", ""},
        {"REA", cur("1234,5"), "1234,500", "1234.500", "1234500"},
        {"TXT", "  abc ", "abc", "abc", "abc"},
        {"TXT", "", "", "", ""},
        {"LOG", true, "X", "X", "1"},
        {"LOG", false, "", "", ""},
        {"COD", int32_t(42), "00042", "42", "42"},
        {"COD", int32_t(-42), "-00042", "-42", "-42"},
        {"COD", int32_t(1234567), "1234567", "1234567", "1234567"},
        {"COD", int32_t(0), "00000", "0", ""},
        {"CODS", " 042 ", "00042", "042", "042"},
        {"CODS", "", "", "0", ""},  // a blank code counts as 0
        {"ENT", int32_t(0), "", "0", ""},
        {"ENT", int32_t(-17), "-17", "-17", "-17"},
    };
    for (const auto& c : cases) {
        // Each record holds only the property under test, stored under its name, which is how the
        // definition finds the value.
        auto r = newCollection();
        r->add(c.value, c.property);
        std::string what = std::string(c.property) + " '" + c.value.toString() + "'";
        ui::ScopedRecordingUi rec;
        EXPECT_EQ(def->strValorPAN(c.property, r), c.pan) << what;
        EXPECT_EQ(def->strValorFIC(c.property, r), c.fic) << what;
        EXPECT_EQ(def->strValorTablaPartidas(c.property, r, true), c.box) << what;
        EXPECT_TRUE(rec->messages.empty()) << what;
    }
}

// A code that is no number passes through unchanged in print and in the file, but fails in the box
// table. EPI has a print text and no box-table text; RAR has none of the three.
TEST(TextForms, TextsThatAreNoNumberAndUnlistedTypes) {
    auto m = formsManager();
    auto def = m->Objetos->item("F").as<clsDefinicionObjeto>();
    auto r = newCollection();
    r->add(Variant("ABC"), "CODS");
    r->add(Variant(" 7 "), "EPI");
    r->add(Variant("x"), "RAR");
    r->add(Variant("S"), "LOG");
    ui::ScopedRecordingUi rec;
    EXPECT_EQ(def->strValorPAN("CODS", r), "ABC");
    EXPECT_EQ(def->strValorFIC("CODS", r), "ABC");
    EXPECT_EQ(def->strValorPAN("EPI", r), "7");
    EXPECT_TRUE(rec->messages.empty());
    EXPECT_EQ(def->strValorTablaPartidas("CODS", r, true), "");  // a text compared with 0
    EXPECT_EQ(def->strValorTablaPartidas("EPI", r, true), "");
    EXPECT_EQ(def->strValorPAN("RAR", r), "");
    EXPECT_EQ(def->strValorFIC("RAR", r), "");
    EXPECT_EQ(def->strValorTablaPartidas("RAR", r, true), "");
    EXPECT_EQ(def->strValorPAN("LOG", r), "");  // not a Boolean
    EXPECT_EQ(def->strValorFIC("MISSING", r), "");
    // The titles stand in call order: CODS and EPI in the box table, RAR in all three forms, LOG
    // holding a text, and the property that is not in F.
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{
                                "Valor Tabla Partidas", "Valor Tabla Partidas", "Valor PAN",
                                "Valor FIC", "Valor Tabla Partidas", "Valor PAN", "Valor FIC"}));
    // Entry 1 is the box for EPI, after the one for CODS; it names the property, the object and
    // the data type.
    EXPECT_EQ(rec->messages[1].text,
              "La propiedad 'EPI' del objeto 'F' tiene un tipo desconocido 'EPIGRAFE'");
}

// Both MAC tables hold an entry for each property with a position, even when its text is empty.
// The object name matches in any case.
TEST(TextForms, MacTablesAreKeyedByOutputPosition) {
    auto m = formsManager();
    auto r = newCollection();
    ui::ScopedRecordingUi rec;
    // Creating the object fills the record with a starting value for each property; that is why
    // EED, never assigned, still gives "0" in the file table.
    ASSERT_TRUE(m->booCrearObjeto("F", r));
    m->AsignarValor("F", "IMP", cur("1234,5"), r);
    m->AsignarValor("F", "LOG", true, r);
    auto imp = newCollection(), fic = newCollection(), alt = newCollection();
    // RAR shows its unlisted-type box and still stands under its key.
    EXPECT_TRUE(m->booObtenerMAC_IMP(r, "F", imp));
    EXPECT_TRUE(m->booObtenerMAC_FIC(r, "f", fic));
    EXPECT_EQ(imp->count(), 12);
    EXPECT_EQ(imp->item("K_1").toString(), "1.234,50");
    EXPECT_EQ(fic->item("K_1").toString(), "1234.50");
    EXPECT_EQ(fic->item("K_2").toString(), "0");
    EXPECT_EQ(imp->item("K_8").toString(), "X");
    EXPECT_EQ(imp->item("K_12").toString(), "");
    // One box for RAR from each table, and none from the other eleven properties.
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Valor PAN", "Valor FIC"}));

    // The alternative counter leaves out IMP (alternative 0, normal 1).
    rec->messages.clear();
    EXPECT_TRUE(m->booObtenerMAC_FIC(r, "F", alt, true));
    EXPECT_EQ(alt->count(), 11);
    EXPECT_FALSE(alt->contains("K_1"));
    EXPECT_EQ(alt->item("K_28").toString(), "X");
}

TEST(TextForms, ASharedTableKeepsTheFirstTextOfARepeatedPosition) {
    auto m = formsManager();
    auto r = newCollection();
    ui::ScopedRecordingUi rec;
    m->booCrearObjeto("F", r);
    auto table = newCollection();
    // K_3 is the key of FEC, so this entry stands in its way.
    table->add(Variant("first"), "K_3");
    rec->messages.clear();
    // A taken key makes the result false but does not stop the run: the other 11 texts are added,
    // which with "first" makes 12. The box for FEC at position 3 comes before the one for RAR at
    // 12, as the properties are taken in order.
    EXPECT_FALSE(m->booObtenerMAC_IMP(r, "F", table));
    EXPECT_EQ(table->count(), 12);
    EXPECT_EQ(table->item("K_3").toString(), "first");
    EXPECT_EQ(titles(*rec), (std::vector<std::string>{"Obtener MAC", "Valor PAN"}));
}

// Without the last argument the box table takes amounts only; with it, STR properties too. Values
// whose text is empty get no entry in either case.
TEST(TextForms, BoxTableOfAmountsAndOnRequestTexts) {
    auto m = formsManager();
    auto r = newCollection();
    ui::ScopedRecordingUi rec;
    m->booCrearObjeto("F", r);
    m->AsignarValor("F", "IMP", cur("1234,567"), r);
    m->AsignarValor("F", "FEC", std::string("31122003"), r);
    m->AsignarValor("F", "TXT", std::string("t"), r);
    m->AsignarValor("F", "COD", int32_t(7), r);
    m->AsignarValor("F", "RAR", std::string("x"), r);
    auto amounts = newCollection(), all = newCollection();
    rec->messages.clear();
    EXPECT_TRUE(m->booObtenerTablaPartidas(r, "F", amounts));
    EXPECT_TRUE(rec->messages.empty());  // STR properties are left out
    ASSERT_EQ(amounts->count(), 2);      // IMP and COD: zeros and False are left out
    // An entry is itself a collection with the box number under PARTIDA and the text under VALOR.
    auto imp = amounts->item("K_1").as<Collection>();
    EXPECT_EQ(imp->item("PARTIDA").toString() + "=" + imp->item("VALOR").toString(), "1=123457");
    EXPECT_EQ(amounts->item("K_9").as<Collection>()->item("VALOR").toString(), "7");

    EXPECT_TRUE(m->booObtenerTablaPartidas(r, "F", all, true));
    EXPECT_EQ(all->item("K_3").as<Collection>()->item("VALOR").toString(), "20031231");
    EXPECT_EQ(all->item("K_6").as<Collection>()->item("VALOR").toString(), "t");
    // IMP, FEC, TXT and COD. CODS was never assigned, and its blank text leaves it out without a
    // box.
    EXPECT_EQ(all->count(), 4);
    // EPI and RAR have no box-table text.
    EXPECT_EQ(titles(*rec), (std::vector<std::string>(2, "Valor Tabla Partidas")));

    rec->messages.clear();
    // Filling the same table again finds K_1 and K_9 taken: one box for each, a false result, and
    // the two entries stay as the only ones.
    EXPECT_FALSE(m->booObtenerTablaPartidas(r, "F", amounts));
    EXPECT_EQ(amounts->count(), 2);
    EXPECT_EQ(titles(*rec), (std::vector<std::string>(2, "Obtener Tabla de Partidas")));
}
