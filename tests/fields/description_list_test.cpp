#include <gtest/gtest.h>

#include "fields/clsLstDescrip.h"
#include "platform/error.h"
#include "platform/ui.h"
#include "test_support.h"

using namespace orv;

namespace {
// A list set up as the run sets up its four lists.
struct DescriptionList : ::testing::Test {
    test::TempDir dir;
    ui::ScopedRecordingUi ui;
    clsLstDescrip lista;

    DescriptionList() {
        lista.strSeparador = "|";
        lista.intNumeroCampos = 2;
        lista.intPosicionClave = 1;
        lista.intPosicionDescripcion = 2;
    }
    bool load(const std::string& content) {
        return lista.booCargar_FicDescripciones(dir.write("LISTA.TXT", content));
    }
    // The text of a code, or "<none>" when the list lacks it.
    std::string of(int32_t code) {
        std::string d = "<none>";
        lista.booObtenerDescripcion(code, d);
        return d;
    }
};
}  // namespace

TEST_F(DescriptionList, LinesBecomeTrimmedTextsUnderTheirCodes) {
    // Blank lines are passed over, " 007 " is read as the number 7, and a tab inside a text is
    // dropped, not turned into a blank. "4" has no separator but still loads with an empty text,
    // since intNumeroCampos is 2. In "5|a|b" the third field is ignored.
    ASSERT_TRUE(
        load("12|Text of twelve\r\n"
             " 007 |  Text  \r\n"
             "\r\n"
             "    \r\n"
             "3|A\tB\r\n"
             "4\r\n"
             "5|a|b\r\n"
             "-6|minus\n"
             "8|last|"));
    EXPECT_EQ(of(12), "Text of twelve");
    EXPECT_EQ(of(7), "Text");
    EXPECT_EQ(of(3), "AB");
    EXPECT_EQ(of(4), "");
    EXPECT_EQ(of(5), "a");
    EXPECT_EQ(of(-6), "minus");
    EXPECT_EQ(of(8), "last");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DescriptionList, MissingCodeLeavesTheCallersTextAlone) {
    ASSERT_TRUE(load("12|Text of twelve\r\n"));
    std::string d = "before";
    int32_t code = 99;
    EXPECT_FALSE(lista.booObtenerDescripcion(code, d));
    EXPECT_EQ(d, "before");
    EXPECT_EQ(code, 99);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DescriptionList, ReloadingReplacesTheEntries) {
    ASSERT_TRUE(load("1|one\r\n2|two\r\n"));
    ASSERT_TRUE(load("1|uno\r\n"));
    EXPECT_EQ(of(1), "uno");
    EXPECT_EQ(of(2), "<none>");
}

TEST_F(DescriptionList, BadLinesFailTheLoadAndKeepWhatCameBefore) {
    // "01" repeats code 1 because codes compare as numbers. A line of tabs is an error although a
    // line of spaces is skipped.
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"repeated code", "1|one\r\n01|again\r\n2|two\r\n"},
        {"empty code field", "1|one\r\n|no code\r\n2|two\r\n"},
        {"code not a number", "1|one\r\nX|letter\r\n2|two\r\n"},
        {"line of tabs", "1|one\r\n\t\t\r\n2|two\r\n"},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        std::string path = dir.write("LISTA.TXT", c.content);
        EXPECT_FALSE(lista.booCargar_FicDescripciones(path)) << c.name;
        EXPECT_EQ(of(1), "one") << c.name;
        EXPECT_EQ(of(2), "<none>") << c.name;  // reading stopped at the bad line
        ASSERT_EQ(ui->messages.size(), 1u) << c.name;
        EXPECT_EQ(ui->messages[0].title, "Cargar Fichero Descripciones");
        EXPECT_EQ(ui->messages[0].icon, ui::Icon::Information);
        const std::string& t = ui->messages[0].text;
        // The 2 makes room for the colon and blank, so just the end of the text is compared.
        EXPECT_EQ(t.substr(t.size() - path.size() - 2), ": " + path) << c.name;
    }
}

TEST_F(DescriptionList, MissingFileEmptiesTheListAndNamesThePath) {
    ASSERT_TRUE(load("1|one\r\n"));
    std::string path = dir.file("NOPE.TXT");
    EXPECT_FALSE(lista.booCargar_FicDescripciones(path));
    EXPECT_EQ(of(1), "<none>");
    ASSERT_EQ(ui->messages.size(), 1u);
    // the path once, after the failure's own description
    EXPECT_EQ(ui->messages[0].text, err::describe(err::kFileNotFound) + ": " + path);
}

TEST_F(DescriptionList, PositionsAndSeparatorAreTheOwners) {
    lista.strSeparador = ";";
    // Positions count from 1: in "Madrid;28;x" the code is field 2 and the text field 1. With 0
    // fields asked for, short lines are not filled up.
    lista.intNumeroCampos = 0;
    lista.intPosicionClave = 2;
    lista.intPosicionDescripcion = 1;
    ASSERT_TRUE(load("Madrid;28;x\r\nBizkaia ; 48\r\n"));
    EXPECT_EQ(of(28), "Madrid");
    EXPECT_EQ(of(48), "Bizkaia");
    // without filling, a line with only one field has no code field
    EXPECT_FALSE(load("Solo\r\n"));
}
