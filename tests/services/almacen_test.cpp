// Cutting definition lines into storage rows, and the storage interface.
#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"
#include "platform/ui.h"
#include "services/FuncKavaldo.h"
#include "services/clsInterfazAlmac.h"
#include "test_support.h"

namespace orv {
namespace {

// Flattens a row to plain texts in order, so that one comparison covers both the number of fields
// and their content.
std::vector<std::string> items(const CollectionPtr& c) {
    std::vector<std::string> out;
    for (const auto& e : *c) out.push_back(e.value.toString());
    return out;
}

// The count is a minimum, not a limit: "A|B|" gives two fields with 0 and three with 3, while
// "A|B|C|D" keeps all four with 2. An empty line gives no field unless the count asks for some,
// but a line of blanks gives one empty field.
TEST(DescomponerRegistro, FieldsTrimmedFilledAndNeverInventedAtTheEnd) {
    using V = std::vector<std::string>;
    struct Case {
        std::string line;
        int16_t count;
        V fields;
    } cases[] = {
        {"A|B|C", 3, {"A", "B", "C"}},
        {" A | B | C ", 0, {"A", "B", "C"}},
        {"A||C", 0, {"A", "", "C"}},
        {"|A", 0, {"", "A"}},
        {"A|B|", 0, {"A", "B"}},  // a closing separator gives no empty last field
        {"A|B|", 3, {"A", "B", ""}},
        {"A|  ", 0, {"A", ""}},  // ...but a last field of blanks does
        {"", 0, {}},
        {"", 2, {"", ""}},
        {"   ", 0, {""}},
        {"A|B|C|D", 2, {"A", "B", "C", "D"}},  // surplus fields stay
        {"A\tB|C\r\n", 0, {"AB", "C"}},        // tabs and line ends are dropped
        {"\t", 0, {}},
        {"  dos  palabras |x", 0, {"dos  palabras", "x"}},
    };
    for (const auto& c : cases) {
        auto fields = newCollection();
        // The old item must be gone afterwards: the call replaces the content of the collection
        // instead of adding to it.
        fields->add("old item");
        EXPECT_TRUE(booDescomponerRegistro(c.line, fields, "|", c.count)) << c.line;
        EXPECT_EQ(items(fields), c.fields) << "line '" << c.line << "' count " << c.count;
    }
}

// A null target and a line of 40000 characters both return false, and each shows exactly one box.
TEST(DescomponerRegistro, FailuresShowAnUntitledBox) {
    ui::ScopedRecordingUi ui;
    EXPECT_FALSE(booDescomponerRegistro("A|B", nullptr, "|", 0));
    auto fields = newCollection();
    EXPECT_FALSE(booDescomponerRegistro(std::string(40000, 'x'), fields, "|", 0));
    ASSERT_EQ(ui->messages.size(), 2u);
    for (const auto& m : ui->messages) {
        EXPECT_EQ(m.title, "Dravun");
        EXPECT_EQ(m.buttons, ui::Buttons::Ok);
    }
}

// Each test gets its own two small files. The property file has a short line, a blank one and one
// of five fields, so that rows of different lengths have to be filled up.
class InterfazAlmacTest : public ::testing::Test {
protected:
    void SetUp() override {
        almac.strFicheroObjetos(dir.write("OBJ_OBJ.TXT", "PRESENTADOR\r\nDECLARANTE\r\n"));
        almac.strFicheroPropiedades(
            dir.write("OBJ_PRO.TXT", "PRESENTADOR|NIF|STR\r\n\r\nDECLARADO|NOM|STR|x|y\r\n"));
    }
    // Only the number of items matters to these tests, so the same text is repeated without keys.
    static CollectionPtr asking(int n) {
        auto c = newCollection();
        for (int i = 0; i < n; ++i) c->add("campo");
        return c;
    }
    // The three collections in the middle are passed empty; the tests vary only the number of
    // fields asked for and the target.
    bool recuperar(int n, const CollectionPtr& into) {
        return almac.booRecuperarDatos(asking(n), newCollection(), newCollection(), newCollection(),
                                       into);
    }

    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    clsInterfazAlmac almac;
};

// One field reads the object file and 22 read the property file. The second call adds its 3 rows
// to the 2 already there, giving 5, and fills each new row to 22 fields, whether its line had
// three, five or none.
TEST_F(InterfazAlmacTest, TheFieldCountChoosesTheFileAndFillsEveryRow) {
    auto rows = newCollection();
    ASSERT_TRUE(recuperar(1, rows));
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(items(rows->item(2).as<Collection>()), std::vector<std::string>{"DECLARANTE"});

    ASSERT_TRUE(recuperar(22, rows));  // appended after the object rows
    ASSERT_EQ(rows->count(), 5);
    EXPECT_EQ(rows->item(3).as<Collection>()->item(1).toString(), "PRESENTADOR");
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(rows->item(i).as<Collection>()->count(), 22);
    auto blank = rows->item(4).as<Collection>();  // a blank line is a row of empty fields
    EXPECT_EQ(blank->item(1).toString(), "");
    EXPECT_TRUE(ui->messages.empty());
}

// The three failures are no fields asked, a path with no file and a null target. Each gives one
// box with the same title, and the first two leave rows empty.
TEST_F(InterfazAlmacTest, NoFieldsAskedMissingFileOrCollectionFailWithItsBox) {
    auto rows = newCollection();
    EXPECT_FALSE(recuperar(0, rows));
    almac.strFicheroObjetos(dir.file("missing.txt"));
    EXPECT_FALSE(recuperar(1, rows));
    EXPECT_FALSE(recuperar(2, nullptr));
    EXPECT_EQ(rows->count(), 0);
    ASSERT_EQ(ui->messages.size(), 3u);
    for (const auto& m : ui->messages) EXPECT_EQ(m.title, "Recuperar Datos");
}

}  // namespace
}  // namespace orv
