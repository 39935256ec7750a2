/*
 * Checks how Lustam reads a layout of fixed-width records and uses it to split, validate, read,
 * write and build lines. Most tests share a fixture that loads one test layout; others write small
 * layouts of their own to a temporary folder. A split gives a set of collections, one for each
 * form object, holding texts by field name. Bad input comes back as false, with a reason or a list
 * of faults where the method takes one, or as a RuntimeError from the methods that return a value.
 * A layout that cannot be loaded shows a box, and the one held before stays.
 */
#include "outside/lustam/Lustam.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

class LustamTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a layout.
    void SetUp() override { ASSERT_TRUE(lustam.booCargarDefinicion(test::testData("layout.txt"))); }

    // The set is returned even when a refusal is expected, so the caller can check that it stayed
    // empty. type goes in and out: the code of the record found is written to it, and on a refusal
    // it keeps what the caller put there.
    CollectionPtr split(const std::string& line, std::string& type, bool expect = true) {
        auto set = newCollection();
        EXPECT_EQ(lustam.booObtenerCamposRegistro(line, set, type), expect) << line;
        return set;
    }
    static std::string field(const CollectionPtr& set, const std::string& object,
                             const std::string& name) {
        return set->item(object).as<Collection>()->item(name).toString();
    }

    ui::ScopedRecordingUi ui;
    Lustam lustam;
};

TEST_F(LustamTest, SplitGroupsUntrimmedFieldsByFormObject) {
    std::string type = "1";
    // By position: 1 is the type, 2 to 5 EJERCICIO, 6 to 14 NIF_DECTE, 15 SOPORTE and 16 to 20
    // IMPORTE. The blanks at 6 and 16 are part of their fields and are kept.
    auto set = split("12003 B1234567D 1234 ", type);
    EXPECT_EQ(type, "1");
    ASSERT_EQ(set->count(), 2);  // DECLARANTE, then OTROS; the filler is in none
    EXPECT_EQ(set->keyAt(1), "DECLARANTE");
    EXPECT_EQ(set->keyAt(2), "OTROS");
    EXPECT_EQ(field(set, "DECLARANTE", "NIF_DECTE"), " B1234567");
    EXPECT_EQ(field(set, "OTROS", "NIF_DECTE"), " B1234567");
    EXPECT_EQ(field(set, "declarante", "importe"), " 1234");
    EXPECT_EQ(set->item("DECLARANTE").as<Collection>()->count(), 3);
    EXPECT_FALSE(set->item("DECLARANTE").as<Collection>()->contains("TIPO_REG"));
}

// Both records start with "2", so the mark at position 16 decides: "D" gives DECLARADO, while "E",
// a small "d" or no mark at all give the lease. The code handed back for a lease is 3, the
// record's own in the layout, though TIPO_REG still reads the "2" of the line.
TEST_F(LustamTest, SheetMarkTellsDeclaredPartyFromLease) {
    struct Case {
        std::string line, type, object;
    } cases[] = {
        {"2A1234567800100D", "2", "DECLARADO"},
        {"2A1234567800100E", "3", "ARRENDAMIENTO"},
        {"2A1234567800100d", "3", "ARRENDAMIENTO"},  // exact comparison
        {"2A1234567800100", "3", "ARRENDAMIENTO"},   // short line: no sheet mark
    };
    for (const auto& c : cases) {
        std::string type = "2";
        auto set = split(c.line, type);
        EXPECT_EQ(type, c.type) << c.line;
        EXPECT_TRUE(set->contains(c.object)) << c.line;
        EXPECT_EQ(lustam.strObtenerCampo(c.line, "TIPO_REG", "", 0), "2");
    }
}

TEST_F(LustamTest, LineOfNoRecordIsNotSplitButItsTypeCanBeRead) {
    std::string type = "9";
    auto set = split("9ABCDEFGHIJKLMNOPQRST", type, false);
    EXPECT_EQ(type, "9");
    EXPECT_EQ(set->count(), 0);
    EXPECT_EQ(lustam.strObtenerCampo("9ABCDEFGHIJKLMNOPQRST", "TIPO_REG", "", 0), "9");
    EXPECT_EQ(lustam.strObtenerCampo("", "TIPO_REG", "", 0), "");
}

TEST_F(LustamTest, ReadingAnUnknownFieldThrowsAndTellsWhy) {
    // Starts with a text so that both effects show: a failure replaces it with the reason, a
    // success empties it.
    std::string error = "old";
    EXPECT_THROW(lustam.strObtenerCampo("2A1234567800100D", "NIF_DECTE", "", 0, error),
                 RuntimeError);
    EXPECT_NE(error.find("NIF_DECTE"), std::string::npos) << error;
    EXPECT_EQ(lustam.strObtenerCampo("2A1234567800100D", "TIPO_HOJA", "", 0, error), "D");
    EXPECT_EQ(error, "");
    // The object filter: the field exists, but not in that object.
    EXPECT_THROW(lustam.strObtenerCampo("2A1234567800100D", "IMP_OP", "ARRENDAMIENTO"),
                 RuntimeError);
}

// Each fault gives the field's name, its positions and the text found. A line whose fields are all
// right passes even if its length or type is not. "1200X B12" has 9 characters, so IMPORTE at 16
// to 20 is not looked at and EJERCICIO is the one fault.
TEST_F(LustamTest, CheckReportsEachBadFieldInOrderAndLetsLengthAndTypeThrough) {
    struct Case {
        std::string line;
        bool ok;
        std::vector<std::string> faults;
    } cases[] = {
        {"12003 B1234567D01234 ", true, {}},
        {"12003 B1234567D      ", true, {}},  // NB: all blanks
        {"120A3 B1234567D 12 4 ",
         false,
         {"Campo EJERCICIO, posiciones 2 a 5: se esperaba un número y hay \"20A3\""_a,
          "Campo IMPORTE, posiciones 16 a 20: se esperaba un número o blancos y hay \" 12 4\""_a}},
        // A long line is checked on its record's fields; a short one on the
        // fields it holds whole: the run reports the length itself.
        {"12003 B1234567D01234 EXTRA", true, {}},
        {"1200X B12",
         false,
         {"Campo EJERCICIO, posiciones 2 a 5: se esperaba un número y hay \"200X\""_a}},
        {"7 whatever", true, {}},  // no record: reported by the run
        {"2A1234567800X00D",
         false,
         {"Campo IMP_OP, posiciones 11 a 15: se esperaba un número y hay \"00X00\""_a}},
    };
    for (const auto& c : cases) {
        auto faults = newCollection();
        EXPECT_EQ(lustam.booValidarRegistro(c.line, faults), c.ok) << c.line;
        ASSERT_EQ(faults->count(), static_cast<int32_t>(c.faults.size()))
            << c.line << ": " << (faults->empty() ? "" : text::toUtf8(faults->item(1).toString()));
        for (std::size_t i = 0; i < c.faults.size(); ++i)
            EXPECT_EQ(faults->item(static_cast<int32_t>(i + 1)).toString(), c.faults[i]);
    }
}

TEST_F(LustamTest, SetFieldWritesByTypeInPlace) {
    std::string line = "12003 B1234567D      ";
    EXPECT_TRUE(lustam.booAsignarCampo(line, "M", "SOPORTE"));
    // IMPORTE is five wide, so a number is filled with zeros on the left: 42 becomes 00042.
    EXPECT_TRUE(lustam.booAsignarCampo(line, "42", "IMPORTE"));
    EXPECT_EQ(line, "12003 B1234567M00042 ");
    std::string error;
    EXPECT_TRUE(lustam.booAsignarCampo(line, "", "IMPORTE", "", 0, error));  // NB: empty
    EXPECT_EQ(line, "12003 B1234567M      ");

    // A short line is filled with blanks up to the field first.
    std::string shortLine = "12003";
    // SOPORTE stands at 15, so nine blanks fill 6 to 14. The line ends there and is not filled up
    // to the record's length.
    EXPECT_TRUE(lustam.booAsignarCampo(shortLine, "X", "SOPORTE"));
    EXPECT_EQ(shortLine, "12003" + std::string(9, ' ') + "X");
}

TEST_F(LustamTest, SetFieldRefusesWhatDoesNotFitAndKeepsTheLine) {
    const std::string original = "12003 B1234567D      ";
    struct Case {
        // MM is refused and not cut to M: writing a single field is stricter with texts than
        // strFormarRegistro, which cuts them to the field. TIPO_REG is a constant and cannot be
        // written even with another digit.
        std::string value, field, why;
    } cases[] = {
        {"123456", "IMPORTE", "no cabe"}, {"12,5", "IMPORTE", "no es un número"_a},
        {"MM", "SOPORTE", "no cabe"},     {"2", "TIPO_REG", "constante"},
        {"X", "NO_EXISTE", "NO_EXISTE"},
    };
    for (const auto& c : cases) {
        std::string line = original, error;
        EXPECT_FALSE(lustam.booAsignarCampo(line, c.value, c.field, "", 0, error)) << c.field;
        EXPECT_EQ(line, original) << c.field;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// Values are taken by position, in the order of the record's fields. LINEA takes three, in 3 + 1 +
// 8 characters: 7 gives "007", the empty value keeps the middle place and the text is cut to "UNO
// DOS ". Numbers are not cut: 1234 for a width of 3 throws.
TEST_F(LustamTest, BuildByFieldOrderFillsConstantsAndChecksTheCount) {
    auto values = newCollection();
    values->add(int16_t{7});
    values->add("");
    values->add("UNO DOS TRES");  // a text is cut to its field
    EXPECT_EQ(lustam.strFormarRegistro("LINEA", values), "007 UNO DOS ");

    values->add("de más"_a);
    EXPECT_THROW(lustam.strFormarRegistro("LINEA", values), RuntimeError);
    EXPECT_THROW(lustam.strFormarRegistro("NINGUNO", newCollection()), RuntimeError);

    auto wrong = newCollection();
    wrong->add("1234");  // too long for a number of 3
    wrong->add("");
    wrong->add("x");
    EXPECT_THROW(lustam.strFormarRegistro("LINEA", wrong), RuntimeError);
}

// Values are found here by key and not by position, so K_8, which no field asks for, is passed
// over, where a surplus value in strFormarRegistro throws. The amount is four wide: 1234 fills it,
// a missing one leaves blanks and 12345 makes the build throw.
TEST_F(LustamTest, BuildByValueKey) {
    auto values = newCollection();
    values->add("A1", "K_3");
    values->add("1234", "K_501");
    values->add("99", "K_8");  // no field takes it
    EXPECT_EQ(lustam.strFormarRegistroMAC("B2", values), "2A1    123400");
    values->remove("K_501");  // NB: a missing amount gives blanks
    EXPECT_EQ(lustam.strFormarRegistroMAC("B2", values), "2A1" + std::string(8, ' ') + "00");
    values->add("12345", "K_501");
    EXPECT_THROW(lustam.strFormarRegistroMAC("B2", values), RuntimeError);
}

TEST_F(LustamTest, FieldWidth) {
    EXPECT_EQ(lustam.lngLongitudCampo("LINEA", "", "TEXTO"), 8);
    EXPECT_EQ(lustam.lngLongitudCampo("1", "OTROS", "nif_decte"), 9);
    EXPECT_THROW(lustam.lngLongitudCampo("LINEA", "", "NADA"), RuntimeError);
    EXPECT_THROW(lustam.lngLongitudCampo("NADA", "", "TEXTO"), RuntimeError);
}

// Signed numbers (type NS): a negative value has "-" in place of its first
// digit; everything an NB field holds stays valid.
TEST(LustamSigned, ASignedFieldChecksWritesAndSplitsNegatives) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    Lustam l;
    // A record of 7 characters: the constant 9 at position 1 selects it and SALDO takes the six
    // from 2 to 7.
    ASSERT_TRUE(l.booCargarDefinicion(dir.write("s.txt",
                                                "REGISTRO|S|7|TIPO|signed\n"
                                                "CAMPO|TIPO|1|1|N||9||\n"
                                                "CAMPO|SALDO|2|6|NS|CUENTA|||\n")));
    // Accepted are six digits, six blanks, or a minus sign at the start followed by five digits.
    // Blanks mixed with digits, a sign further in, a second sign and a plus are faults.
    struct Check {
        std::string field;
        bool ok;
    } checks[] = {
        {"012345", true},  {"      ", true},  {"-01234", true},  {"-99999", true},
        {"-00 12", false}, {" 1234 ", false}, {"--1234", false}, {"+01234", false},
        {"0-1234", false}, {"-     ", false},
    };
    for (const auto& c : checks) {
        auto faults = newCollection();
        EXPECT_EQ(l.booValidarRegistro("9" + c.field, faults), c.ok) << c.field;
        if (!c.ok) {
            ASSERT_EQ(faults->count(), 1) << c.field;
            EXPECT_NE(faults->item(1).toString().find("SALDO"), std::string::npos);
        }
    }
    // The sign takes one place, so 123456 and -12345 fit and -123456 does not. Zeros go between
    // sign and number, a plus is dropped and -0 is written without its sign.
    struct Set {
        std::string value, written;  // "" written: refused
    } sets[] = {
        {"-12", "-00012"}, {"12", "000012"},     {"", "      "},       {"-0", "000000"},
        {"+7", "000007"},  {"123456", "123456"}, {"-12345", "-12345"}, {"-123456", ""},
        {"1-2", ""},       {"- 5", ""},
    };
    for (const auto& c : sets) {
        std::string line = "9      ", error;
        EXPECT_EQ(l.booAsignarCampo(line, c.value, "SALDO", "", 0, error), !c.written.empty())
            << c.value;
        EXPECT_EQ(line, c.written.empty() ? "9      " : "9" + c.written) << c.value;
    }
    std::string type;
    auto set = newCollection();
    ASSERT_TRUE(l.booObtenerCamposRegistro("9-00012", set, type));
    EXPECT_EQ(set->item("CUENTA").as<Collection>()->item("SALDO").toString(), "-00012");
    EXPECT_TRUE(ui->messages.empty());
}

// Refilling a set in place must never leave it holding a mix of two lines,
// nor change a set that another record's line, or another holder, owns.
TEST_F(LustamTest, RefillReplacesTheTextsOfASetOfTheSameRecordOnly) {
    const std::string first = "2A1234567Z00100D", next = "2B7654321Y00200D";
    std::string type;
    const CollectionPtr fresh = split(next, type);
    // Each case starts from a new split of first. The refill is refused when the line belongs to
    // another record or to none, when the set holds a field more than the record, and when a value
    // in it is a number and not a text.
    struct Case {
        const char* name;
        std::string line;
        std::function<void(const CollectionPtr&)> change;  // done to the set first
        bool refilled;
    } cases[] = {
        {"same record", next, nullptr, true},
        {"lease line", "2B7654321Y00200L", nullptr, false},
        {"line of no record", "9B7654321Y00200D", nullptr, false},
        {"field added", next,
         [](const CollectionPtr& set) { set->item("DECLARADO").as<Collection>()->add("x", "MAS"); },
         false},
        {"value no text", next,
         [](const CollectionPtr& set) {
             set->item("DECLARADO").as<Collection>()->item("IMP_OP") = Variant(int32_t{7});
         },
         false},
    };
    for (const auto& c : cases) {
        const CollectionPtr set = split(first, type);
        if (c.change) c.change(set);
        // A plain pointer, since a second CollectionPtr would count as another holder and make the
        // refill refuse, as the end of the test shows. It must still be the same collection
        // afterwards: the texts are replaced inside it.
        const Collection* campos = set->item("DECLARADO").pointer<Collection>();
        const std::string before = field(set, "DECLARADO", "NIF_DECDO");
        type = "?";
        EXPECT_EQ(lustam.booRellenarCamposRegistro(c.line, *set, type), c.refilled) << c.name;
        EXPECT_EQ(type, c.refilled ? "2" : "?") << c.name;
        EXPECT_EQ(set->item("DECLARADO").pointer<Collection>(), campos) << c.name;
        if (c.refilled) {
            for (const char* f : {"NIF_DECDO", "IMP_OP", "TIPO_HOJA"})
                EXPECT_EQ(field(set, "DECLARADO", f), field(fresh, "DECLARADO", f)) << f;
        } else {
            EXPECT_EQ(field(set, "DECLARADO", "NIF_DECDO"), before) << c.name;
        }
    }
    // A field collection that someone else holds too is not written over.
    const CollectionPtr set = split(first, type);
    const CollectionPtr held = set->item("DECLARADO").as<Collection>();
    EXPECT_FALSE(lustam.booRellenarCamposRegistro(next, *set, type));
    EXPECT_EQ(held->item("NIF_DECDO").toString(), "A1234567Z");
    EXPECT_TRUE(ui->messages.empty());
}

// A value that a number field cannot hold failed the whole line, and with
// it an entry of the error file: with marking, the line is made.
TEST_F(LustamTest, BuildWithMarkingWritesMisfitsAsAsterisks) {
    auto values = newCollection();
    values->add("-1");  // no sign in an N field
    values->add("");
    values->add("UNO DOS TRES");
    EXPECT_THROW(lustam.strFormarRegistro("LINEA", values), RuntimeError);
    // The third argument turns on marking: the field that cannot hold its value gets asterisks
    // over its full width, 3 here, and the other fields are written as usual.
    EXPECT_EQ(lustam.strFormarRegistro("LINEA", values, true), "*** UNO DOS ");
    values->item(1) = Variant("1234");  // too long
    EXPECT_EQ(lustam.strFormarRegistro("LINEA", values, true), "*** UNO DOS ");
    values->item(1) = Variant("12");
    EXPECT_EQ(lustam.strFormarRegistro("LINEA", values, true), "012 UNO DOS ");
}

// Records told apart by fields in different places: every line still goes
// to the first record whose selector takes it.
TEST(LustamSelect, RecordsWithoutACommonTypeFieldAreTriedInFileOrder) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    Lustam l;
    ASSERT_TRUE(l.booCargarDefinicion(dir.write("sel.txt",
                                                "REGISTRO|A|3|P1|first place\n"
                                                "CAMPO|P1|1|1|A||X||\nCAMPO|R|2|2|A||||\n"
                                                "REGISTRO|B|3|P2|second place\n"
                                                "CAMPO|Q|1|1|A||||\nCAMPO|P2|2|1|A||Y||\n"
                                                "CAMPO|S|3|1|A||||\n"
                                                "REGISTRO|C|3|P3|first place again\n"
                                                "CAMPO|P3|1|1|A||Z||\nCAMPO|T|2|2|A||||\n")));
    // XYZ matches A by its X and B by its Y, and A comes first in the file; ZYQ matches B and C,
    // and B comes first. An empty record stands for a line that none takes.
    struct Case {
        std::string line, record;
    } cases[] = {{"XYZ", "A"}, {"QYQ", "B"}, {"ZQQ", "C"}, {"ZYQ", "B"}, {"QQQ", ""}, {"", ""}};
    for (const auto& c : cases) {
        std::string type = "?";
        auto set = newCollection();
        EXPECT_EQ(l.booObtenerCamposRegistro(c.line, set, type), !c.record.empty()) << c.line;
        EXPECT_EQ(type, c.record.empty() ? "?" : c.record) << c.line;
    }
}

// The methods that return bool give false and the ones that return a value throw; none shows a
// box. booValidarRegistro also adds a fault, unlike with a layout loaded, where a line of no
// record passes without one.
TEST(LustamLoad, WithoutLayoutEveryUseFails) {
    ui::ScopedRecordingUi ui;
    Lustam l;
    std::string type, line = "1";
    EXPECT_FALSE(l.booObtenerCamposRegistro(line, newCollection(), type));
    EXPECT_THROW(l.lngLongitudCampo("ERROR", "", "DESCRIPCION_ERROR"), RuntimeError);
    EXPECT_THROW(l.strObtenerCampo(line, "TIPO_REG"), RuntimeError);
    EXPECT_FALSE(l.booAsignarCampo(line, "x", "TIPO_REG"));
    auto faults = newCollection();
    EXPECT_FALSE(l.booValidarRegistro(line, faults));
    EXPECT_EQ(faults->count(), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST(LustamLoad, FaultsOfTheFileNameTheLine) {
    const std::string rec = "REGISTRO|R|3|TIPO|\n";
    // expected is a part of the box's text. In the last case R takes every line with a 2 at
    // position 1 and stands before S, which wants a 2 and then a D, so S could never be chosen and
    // the layout is refused.
    struct Case {
        std::string content, expected;
    } cases[] = {
        {"", "no define"},
        {"# only a comment\n\n", "no define"},
        {"CAMPO|A|1|1|A||||\n", "línea 1: línea CAMPO antes"_a},
        {"LINEA|X\n", "línea 1: tipo de línea desconocido 'LINEA'"_a},
        {rec + "CAMPO|TIPO|1|1|A||X|||extra\n", "línea 2: una línea CAMPO tiene 9"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|B|3|2|A\n",
         "línea 3: el campo B empieza en la posición 3 y debe empezar en la 2"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|B|2|3|A\n",
         "línea 3: el campo B acaba en la posición 4, fuera"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|B|2|1|A\n",
         "línea 1: los campos del registro R acaban en la posición 2"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|tipo|2|2|A\n",
         "línea 3: el campo tipo ya está definido"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|B|2|0|A\n", "línea 3: la anchura de B"_a},
        {rec + "CAMPO|TIPO|1|1|A||X\nCAMPO|B|2|x|A\n", "línea 3: la anchura de B"_a},
        {rec + "CAMPO|TIPO|1|1|Z||X\n", "línea 2: tipo 'Z' desconocido"_a},
        {rec + "CAMPO|TIPO|1|3|A||XY\n",
         "línea 2: la constante de TIPO tiene 2 caracteres y el campo 3"_a},
        {rec + "CAMPO|TIPO|1|3|N||1A2\n", "no es un número"_a},
        {rec + "CAMPO|TIPO|1|3|A||XYZ|K_1\n", "a la vez"},
        {rec + "CAMPO|TIPO|1|3|A\n",
         "línea 1: el campo TIPO del selector del registro R no tiene constante"_a},
        {"REGISTRO|R|3|OTRO\nCAMPO|TIPO|1|3|A||XYZ\n", "el campo OTRO del selector no es un campo"},
        {"REGISTRO|R|0\n", "línea 1: la longitud del registro R"_a},
        {"REGISTRO|R|2\nCAMPO|A|1|2|A\nREGISTRO|r|2\n",
         "línea 3: el registro r ya está definido"_a},
        {"REGISTRO|R|2\nREGISTRO|S|2\n", "línea 1: el registro R no tiene campos"_a},
        {"REGISTRO|R|2|A\nCAMPO|A|1|1|A||2\nCAMPO|B|2|1|A\n"
         "REGISTRO|S|2|A,B\nCAMPO|A|1|1|A||2\nCAMPO|B|2|1|A||D\n",
         "línea 4: el registro S nunca se elige: el registro R"_a},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        ui::ScopedRecordingUi ui;
        Lustam l;
        EXPECT_FALSE(l.booCargarDefinicion(dir.write("f.txt", c.content))) << c.content;
        ASSERT_EQ(ui->messages.size(), 1u) << c.content;
        const auto& box = ui->messages[0];
        EXPECT_EQ(box.title, "Cargar Definición"_a);
        EXPECT_NE(box.text.find(c.expected), std::string::npos)
            << text::toUtf8(box.text) << "\n  wanted: " << text::toUtf8(c.expected);
        EXPECT_NE(box.text.find("f.txt"), std::string::npos);
    }
}

TEST(LustamLoad, AFailedLoadKeepsTheLayoutHeld) {
    ui::ScopedRecordingUi ui;
    Lustam l;
    test::TempDir dir;
    ASSERT_TRUE(l.booCargarDefinicion(dir.write("a.txt", "REGISTRO|E|4\nCAMPO|D|1|4|A\n")));
    EXPECT_FALSE(l.booCargarDefinicion(dir.file("missing.txt")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("missing.txt"), std::string::npos);
    // The width from a.txt can still be asked for, so the failed load did not empty the layout.
    EXPECT_EQ(l.lngLongitudCampo("E", "", "D"), 4);
    // Quoted constants keep their blanks; CR LF lines and trailing empty
    // fields are accepted.
    ASSERT_TRUE(l.booCargarDefinicion(
        dir.write("b.txt",
                  "REGISTRO|E|3||\r\nCAMPO|A|1|1|A\r\nCAMPO|S|2|1|A||\" \"||x|\r\n"
                  "CAMPO|B|3|1|A\r\n")));
    auto values = newCollection();
    // The empty value stands at the place of S, whose constant is the one blank between the
    // quotes; the quotes themselves are not counted in its width.
    for (const char* v : {"a", "", "b"}) values->add(v);
    EXPECT_EQ(l.strFormarRegistro("E", values), "a b");
}

}  // namespace
}  // namespace orv
