// The error manager: entries, the error file and its continuation lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "services/ClsGestorErrores.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

// The layout of the error file with a description field of `w` characters
// (the data file f_log.txt is the same with 20).
std::string layoutError(int w) {
    // The fields in front of the description take 4+1+6+1+4+1+5+1 = 23 characters, so the record
    // is 23 + w long and the description starts at column 24. With w = 20 a line has 43
    // characters. The widths here and the column offsets used in the tests below must change
    // together.
    return "REGISTRO|ERROR|" + std::to_string(23 + w) +
           "\nCAMPO|CORRELATIVO|1|4|N\nCAMPO|S1|5|1|A||\" \"\nCAMPO|REFERENCIA|6|6|A\n"
           "CAMPO|S2|12|1|A||\" \"\nCAMPO|CODIGO|13|4|A\nCAMPO|S3|17|1|A||\" \"\n"
           "CAMPO|TIPO|18|5|A\nCAMPO|S4|23|1|A||\" \"\nCAMPO|DESCRIPCION_ERROR|24|" +
           std::to_string(w) + "|A\n";
}

// Members are built in the order they are declared and destroyed in reverse, so the recording UI
// exists before the manager can show a box and outlives it. Each test gets its own folder and
// starts with no error file in it.
class ErroresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes Google Test skip the test body, so no test runs on a
        // manager without its layout. The error file is then pointed into the temporary folder,
        // which keeps the tests from writing anywhere else.
        ASSERT_TRUE(gestor.booInicializar(test::testData("f_log.txt")));
        gestor.strFicheroErrores = dir.file("errores.txt");
    }
    // Builds one entry through the manager itself, so the tests write the same structure that
    // callers produce. The list is local, but the returned pointer keeps the entry alive after the
    // list is gone. Collections count from 1, hence item(1).
    CollectionPtr entrada(int16_t n, const std::string& code, const std::string& group,
                          const std::string& desc, const std::string& ref) {
        auto col = newCollection();
        EXPECT_TRUE(gestor.booActualizarColeccionErrores(n, code, group, desc, ref, col));
        return col->item(1).as<Collection>();
    }
    // Reads the file again at each call, so a test can look at it between two writes.
    std::vector<std::string> lineas() { return textfile::readLines(gestor.strFicheroErrores); }

    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    ClsGestorErrores gestor;
};

TEST_F(ErroresTest, LongDescriptionGivesContinuationLines) {
    ASSERT_TRUE(
        gestor.booGrabarError(entrada(3, "801", "GRV", "ABCD EFGH IJKL MNOP QRST UVWX", "REF001")));
    // The first 20 characters end in the blank after MNOP, and the cut falls in front of that
    // blank. The first piece is therefore 19 characters padded to 20, and the blank opens the
    // second piece, which is why two blanks follow the dashes. A continuation line repeats number
    // and reference but carries code 000 and type -----.
    EXPECT_EQ(lineas(), (std::vector<std::string>{
                            "0003 REF001 801  GRV   ABCD EFGH IJKL MNOP ",
                            "0003 REF001 000  -----  QRST UVWX          ",
                        }));
    // Each line ends with CR LF, and a second entry is appended.
    ASSERT_TRUE(gestor.booGrabarError(entrada(0, "098", "MEN", "Fin", "")));
    // The raw text is needed here because readLines gives the lines without their ends.
    std::string all = test::readAll(gestor.strFicheroErrores);
    // 43 characters of record plus CR and LF make the 45 compared.
    EXPECT_EQ(all.substr(0, 45), "0003 REF001 801  GRV   ABCD EFGH IJKL MNOP \r\n");
    // Number 0 is written as 0000. The empty reference still fills its six columns, which with the
    // separators on both sides gives eight blanks before the code.
    EXPECT_EQ(lineas().back(), "0000        098  MEN   Fin                 ");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErroresTest, AnEntryWithAnEmptyDescriptionStillWritesItsLine) {
    ASSERT_TRUE(gestor.booGrabarError(entrada(1, "999", "AVI", "", "R")));
    // An empty description must still count as one piece. If it gave no pieces, the entry would
    // leave no trace in the file; here the 20 description columns are simply blank.
    EXPECT_EQ(lineas(), (std::vector<std::string>{"0001 R      999  AVI                       "}));
}

TEST_F(ErroresTest, ALineBreakInAValueDoesNotSplitTheLine) {
    ASSERT_TRUE(gestor.booGrabarError(entrada(2, "801", "GRV", "Uno\r\nDos\nTres", "R\n1")));
    // CR and LF are each replaced by one blank, so the CR LF after Uno becomes two blanks and the
    // text keeps its 13 characters. The raw file is compared so that a stray line end inside the
    // record would show.
    EXPECT_EQ(test::readAll(gestor.strFicheroErrores),
              "0002 R 1    801  GRV   Uno  Dos Tres       \r\n");
}

TEST(ErroresCorte, DescriptionsAreCutAtBlanks) {
    // A text that fits in w is not cut, even when it contains blanks. Otherwise the cut goes
    // before the last blank of the first w characters, unless that blank is the first character,
    // since that would give an empty piece and no progress. With w = 4, "AAAA BBBB" gives "AAAA",
    // then " BBBB" has only its leading blank and is cut by width into " BBB" and "B". With w = 6,
    // " ABC DEFGH" is cut at its fifth character, leaving " DEFGH", which fits exactly.
    struct Case {
        int w;
        std::string desc;
        std::vector<std::string> pieces;
    } cases[] = {
        {20, "EXACTAMENTE VEINTE C", {"EXACTAMENTE VEINTE C"}},
        {4, "AAAA BBBB", {"AAAA", " BBB", "B"}},
        {5, "ABCDEFGHIJKL", {"ABCDE", "FGHIJ", "KL"}},  // no blank: cut every w
        {6, " ABC DEFGH", {" ABC", " DEFGH"}},          // a leading blank stays
        {1, "A B", {"A", " ", "B"}},
    };
    for (const auto& c : cases) {
        ui::ScopedRecordingUi ui;
        test::TempDir dir;
        ClsGestorErrores g;
        // The width comes only from the layout, so each case needs a manager started on its own
        // layout file.
        ASSERT_TRUE(g.booInicializar(dir.write("f_log.txt", layoutError(c.w))));
        g.strFicheroErrores = dir.file("e.txt");
        auto col = newCollection();
        g.booActualizarColeccionErrores(0, "001", "GRV", c.desc, "", col);
        ASSERT_TRUE(g.booGrabarError(col->item(1).as<Collection>())) << c.desc;
        auto lines = textfile::readLines(g.strFicheroErrores);
        std::vector<std::string> pieces;
        // Offset 23 is column 24, where the description starts. Trailing blanks are dropped
        // because the field pads short pieces, so this comparison says nothing about blanks at the
        // end of a piece; leading ones are still compared.
        for (const auto& l : lines) pieces.push_back(text::rtrim(l.substr(23)));
        for (auto& p : pieces) p = p.empty() ? " " : p;  // the lone blank of width 1
        auto expected = c.pieces;
        // The expected pieces go through the same trimming, so both sides are compared in one
        // form.
        for (auto& p : expected) p = text::rtrim(p).empty() ? " " : text::rtrim(p);
        EXPECT_EQ(pieces, expected) << "w " << c.w << " '" << c.desc << "'";
        // The first line carries the entry's own code and type, so the check starts at the second.
        // Offset 12 with length 11 covers the code (4), a separator, the type (5) and another
        // separator.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(12, 11), "000  ----- ") << c.desc;
    }
}

TEST(ErroresCorte, WithoutADescriptionWidthTheEntryIsWrittenWhole) {
    ui::ScopedRecordingUi ui;
    test::TempDir dir;
    ClsGestorErrores g;
    // A layout whose record has no DESCRIPCION_ERROR field stops the run at
    // start; were it used all the same, each entry is written whole.
    EXPECT_FALSE(g.booInicializar(dir.write(
        "f.txt",
        "REGISTRO|ERROR|9\nCAMPO|A|1|1|A\nCAMPO|B|2|1|A\nCAMPO|C|3|1|A\nCAMPO|D|4|1|A\n"
        "CAMPO|E|5|1|A\nCAMPO|F|6|1|A\nCAMPO|G|7|1|A\nCAMPO|H|8|1|A\nCAMPO|TEXTO|9|1|A\n")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Formato De Errores");
    EXPECT_NE(ui->messages[0].text.find("DESCRIPCION_ERROR"), std::string::npos);
    g.strFicheroErrores = dir.file("e.txt");
    auto col = newCollection();
    g.booActualizarColeccionErrores(5, "1", "G", "XYZ", "R", col);
    // The result is false although the line is written: a false return from booGrabarError does
    // not prove that the file was left untouched.
    EXPECT_FALSE(g.booGrabarError(col->item(1).as<Collection>()));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].title, "Descomponer Descripción"_a);
    // Each of the nine fields is one character wide and the separators are values too, which gives
    // "5 R 1 G X". Of the description "XYZ" only the X fits, and no continuation line follows.
    EXPECT_EQ(textfile::readLines(g.strFicheroErrores), (std::vector<std::string>{"5 R 1 G X"}));
}

TEST_F(ErroresTest, ListAndSeriousErrorsUseTheSameLines) {
    auto lista = newCollection();
    gestor.booActualizarColeccionErrores(1, "801", "GRV", "Uno", "A", lista);
    gestor.booActualizarColeccionErrores(2, "802", "AVI", "Dos", "B", lista);
    auto rota = newCollection();  // an entry without its keys
    // The item is a collection, so it passes as an entry until its keys are looked up.
    rota->add("x");
    lista->add(rota);
    gestor.booActualizarColeccionErrores(4, "804", "GRV", "Cuatro", "D", lista);
    // The list is written entry by entry, not as a unit: entries 1 and 2 stay in the file, and
    // 804, after the broken one, is not reached.
    EXPECT_FALSE(gestor.booGrabarListaErrores(lista));
    ASSERT_EQ(lineas().size(), 2u);  // stops at the broken entry
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Escribir Fichero Errores");

    // An item that is no entry at all stops the list the same way.
    auto otra = newCollection();
    gestor.booActualizarColeccionErrores(5, "805", "AVI", "Cinco", "E", otra);
    otra->add("no es una entrada");
    EXPECT_FALSE(gestor.booGrabarListaErrores(otra));
    // Two lines from the first list plus the one for Cinco, which stands before the bad item.
    EXPECT_EQ(lineas().size(), 3u);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].title, "Escribir Fichero Errores");

    // The code of a serious error is taken from this field when the error is written, so it has to
    // be set before the call. The method supplies number 0 and type GRAVE itself, and that type
    // fills its five columns.
    gestor.strCodigoErroresEjecucion = "900";
    ASSERT_TRUE(gestor.booGrabarErrorEjGrave("Fallo grave", "REF"));
    EXPECT_EQ(lineas().back(), "0000 REF    900  GRAVE Fallo grave         ");
}

// An entry whose declaration number the field refused ("-1") vanished, and
// booGrabarListaErrores stopped at it, losing the entries after it.
TEST_F(ErroresTest, ANumberTheFieldCannotHoldIsMarkedAndTheListGoesOn) {
    auto lista = newCollection();
    gestor.booActualizarColeccionErrores(1, "801", "GRV", "Uno", "A", lista);
    gestor.booActualizarColeccionErrores(-1, "802", "GRV", "Dos", "B", lista);  // N of 4: no sign
    gestor.booActualizarColeccionErrores(12345, "803", "GRV", "Tres", "C", lista);  // 5 digits
    // The number is a collection, which cannot be turned into a number at all. Apart from the
    // layout limits on sign and digits, this is the third way for the field to refuse a value.
    auto rara = newCollection();  // a hand-made entry whose number is no number
    rara->add(newCollection(), "CORRELATIVO");
    rara->add("804", "CODIGO");
    rara->add("AVI", "TIPO");
    rara->add("Cuatro", "DESCRIPCION");
    rara->add("D", "REFERENCIA");
    lista->add(rara);
    gestor.booActualizarColeccionErrores(5, "805", "MEN", "Cinco", "E", lista);
    // An unusable number is not a failure: the list returns true and no box is shown. The
    // asterisks fill the four columns of the field, so the columns after it keep their places.
    EXPECT_TRUE(gestor.booGrabarListaErrores(lista));
    EXPECT_EQ(lineas(), (std::vector<std::string>{
                            "0001 A      801  GRV   Uno                 ",
                            "**** B      802  GRV   Dos                 ",
                            "**** C      803  GRV   Tres                ",
                            "**** D      804  AVI   Cuatro              ",
                            "0005 E      805  MEN   Cinco               ",
                        }));
    EXPECT_TRUE(ui->messages.empty());

    // With room for the sign, as in F_LOG.TXT, the number is written as it is.
    ClsGestorErrores g;
    // The type NS admits a sign, and six columns are exactly enough for -32768, the lowest 16-bit
    // value. The other fields bring the record to 6+1+2+1+4+1+5+1+10 = 31 characters.
    std::string layout =
        "REGISTRO|ERROR|31\nCAMPO|CORRELATIVO|1|6|NS\nCAMPO|S1|7|1|A||\" \"\n"
        "CAMPO|REFERENCIA|8|2|A\nCAMPO|S2|10|1|A||\" \"\nCAMPO|CODIGO|11|4|A\n"
        "CAMPO|S3|15|1|A||\" \"\nCAMPO|TIPO|16|5|A\nCAMPO|S4|21|1|A||\" \"\n"
        "CAMPO|DESCRIPCION_ERROR|22|10|A\n";
    ASSERT_TRUE(g.booInicializar(dir.write("f_signo.txt", layout)));
    g.strFicheroErrores = dir.file("signo.txt");
    auto col = newCollection();
    g.booActualizarColeccionErrores(-32768, "050", "GRV", "Negativo", "R", col);
    ASSERT_TRUE(g.booGrabarError(col->item(1).as<Collection>()));
    EXPECT_EQ(textfile::readLines(g.strFicheroErrores),
              (std::vector<std::string>{"-32768 R  050  GRV   Negativo  "}));
}

// The error file is kept open between entries: each entry still lands in
// the file strFicheroErrores names at the time, and a file deleted as old
// is not written to through the writer that held it.
TEST_F(ErroresTest, EntriesGoToTheNamedFileWhichIsClosedOnRequest) {
    ASSERT_TRUE(gestor.booGrabarError(entrada(1, "801", "GRV", "Uno", "A")));
    const std::string primero = gestor.strFicheroErrores;
    gestor.strFicheroErrores = dir.file("otro.txt");
    ASSERT_TRUE(gestor.booGrabarError(entrada(2, "802", "GRV", "Dos", "B")));
    EXPECT_EQ(textfile::readLines(primero).size(), 1u);
    EXPECT_EQ(lineas().size(), 1u);
    ASSERT_TRUE(gestor.booCerrarFicheroErrores());
    EXPECT_EQ(test::readAll(gestor.strFicheroErrores).size(), 45u);  // on disk for anyone
    EXPECT_TRUE(gestor.booCerrarFicheroErrores());                   // nothing open: nothing to say

    // Deleted as the old file of a run: the next entry starts a new file.
    ASSERT_TRUE(gestor.booGrabarError(entrada(3, "803", "GRV", "Tres", "C")));
    ASSERT_TRUE(gestor.booEliminarFicheroErrores());
    ASSERT_TRUE(gestor.booGrabarError(entrada(4, "804", "GRV", "Cuatro", "D")));
    ASSERT_EQ(lineas().size(), 1u);
    EXPECT_EQ(lineas()[0].substr(0, 4), "0004");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErroresTest, EntriesKeepWhatTheCallerGave) {
    auto col = newCollection();
    // The list already holds an item, so the test shows that entries are appended and that the new
    // one is item 2.
    col->add("earlier");
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(7, " 801", "grv", " texto ", "ref ", col));
    ASSERT_EQ(col->count(), 2);
    auto e = col->item(2).as<Collection>();
    ASSERT_EQ(e->count(), 5);
    // The order of the keys is checked as well as their names, because callers may also read an
    // entry by position.
    const char* keys[] = {"CORRELATIVO", "CODIGO", "TIPO", "DESCRIPCION", "REFERENCIA"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e->keyAt(i + 1), keys[i]);
    EXPECT_EQ(e->item("CORRELATIVO"), Variant(int16_t{7}));
    // Blanks at the ends are kept in the entry. Fitting values to columns happens when the line is
    // written, not when the entry is made.
    EXPECT_EQ(e->item("CODIGO").toString(), " 801");
    EXPECT_EQ(e->item("DESCRIPCION").toString(), " texto ");

    // Without a list there is nowhere to put the entry, so the call returns false and shows one
    // box.
    EXPECT_FALSE(gestor.booActualizarColeccionErrores(7, "1", "G", "", "", nullptr));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Actualizar Coleccion de Errores");
}

// A presentation of more than 32,767 declarations keeps the number of every
// entry instead of wrapping it.
TEST_F(ErroresTest, DeclarationNumberAbove16BitsIsKept) {
    auto col = newCollection();
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(int32_t{40000}, "801", "GRV", "x", "", col));
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(int32_t{12}, "801", "GRV", "y", "", col));
    // Wrapped to 16 bits, 40000 would turn into -25536. The expected entry holds a 32-bit value
    // for it, while 12, also passed as 32 bits, is expected as a 16-bit one.
    EXPECT_EQ(col->item(1).as<Collection>()->item("CORRELATIVO"), Variant(int32_t{40000}));
    EXPECT_EQ(col->item(2).as<Collection>()->item("CORRELATIVO"), Variant(int16_t{12}));
    // The error file of the program has room for the number.
    ASSERT_TRUE(gestor.booInicializar(test::sourceDir() + "/prn/F_LOG.TXT"));
    ASSERT_TRUE(gestor.booGrabarListaErrores(col));
    auto l = lineas();
    ASSERT_EQ(l.size(), 2u);
    // The number is taken up to the first blank, so the test does not depend on the field's width.
    // A line that began with a blank or with asterisks would make std::stoi throw and fail the
    // test.
    EXPECT_EQ(std::stoi(l[0].substr(0, l[0].find(' '))), 40000) << l[0];
    EXPECT_EQ(std::stoi(l[1].substr(0, l[1].find(' '))), 12) << l[1];
}

TEST_F(ErroresTest, OldErrorFileIsDeletedOnlyWhenItIsARegularFile) {
    // This is the same path that SetUp gave the manager.
    dir.write("errores.txt", "old\r\n");
    EXPECT_TRUE(gestor.booEliminarFicheroErrores());
    EXPECT_FALSE(fs::exists(gestor.strFicheroErrores));
    EXPECT_TRUE(gestor.booEliminarFicheroErrores());  // nothing there: nothing to do

    std::filesystem::create_directory(dir.file("carpeta"));
    gestor.strFicheroErrores = dir.file("carpeta");
    // A folder under that name is refused with a box and left in place, whereas a missing file
    // counts as success.
    EXPECT_FALSE(gestor.booEliminarFicheroErrores());
    EXPECT_TRUE(fs::isDirectory(gestor.strFicheroErrores));
    // Nor is anything written into it.
    EXPECT_FALSE(gestor.booGrabarError(entrada(1, "1", "G", "x", "")));
    // Two boxes in all, one from the refused deletion and one from the refused write, so the two
    // successful deletions showed none.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Fichero de Errores");
    EXPECT_EQ(ui->messages[1].title, "Grabar Error");
    EXPECT_NE(ui->messages[1].text.find("no es un fichero normal"), std::string::npos);
}

// A run that could not write its error file produced its outputs and lost
// its outcome: the file is made at the start, anew, and its entries go
// through that opening; a start that fails later takes it away again.
TEST_F(ErroresTest, TheErrorFileIsMadeAnewAtTheStartAndDiscardedWhenTheStartFails) {
    ASSERT_TRUE(gestor.booCrearFicheroErrores());
    EXPECT_TRUE(fs::isRegularFile(gestor.strFicheroErrores));
    ASSERT_TRUE(gestor.booGrabarError(entrada(1, "801", "GRV", "Uno", "A")));
    ASSERT_TRUE(gestor.booCerrarFicheroErrores());
    EXPECT_EQ(lineas().size(), 1u);

    // Something at the name already: nothing is made, a box says why.
    EXPECT_FALSE(gestor.booCrearFicheroErrores());
    gestor.strFicheroErrores = dir.file("no/folder/errores.txt");
    EXPECT_FALSE(gestor.booCrearFicheroErrores());
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Fichero de Errores");

    gestor.strFicheroErrores = dir.file("nuevo.txt");
    ASSERT_TRUE(gestor.booCrearFicheroErrores());
    gestor.DescartarFicheroErrores();
    EXPECT_FALSE(fs::exists(dir.file("nuevo.txt")));
    // Only the file it made: one written to by name stays.
    gestor.strFicheroErrores = dir.file("errores.txt");
    ASSERT_TRUE(gestor.booGrabarError(entrada(2, "802", "GRV", "Dos", "B")));
    gestor.DescartarFicheroErrores();
    EXPECT_TRUE(fs::exists(dir.file("errores.txt")));
}

TEST(ErroresInicio, WithoutItsLayoutTheManagerFailsAtStart) {
    ui::ScopedRecordingUi ui;
    ClsGestorErrores g;
    EXPECT_FALSE(g.booInicializar("/no/such/F_LOG.TXT"));
    ASSERT_EQ(ui->messages.size(), 1u);  // the layout manager's own box
    EXPECT_NE(ui->messages[0].text.find("F_LOG.TXT"), std::string::npos);
}

TEST(ErroresInicio, ALayoutThatCannotGiveTheLinesFailsAtStart) {
    // The first layout has no ERROR record. The second has one, with the description field
    // present, but its single field cannot take the nine values of a line. In both cases the box
    // must name what is wrong and the layout file.
    struct Case {
        std::string layout, names;
    } cases[] = {
        {"REGISTRO|OTRO|5\nCAMPO|DESCRIPCION_ERROR|1|5|A\n", "ERROR"},
        {"REGISTRO|ERROR|5\nCAMPO|DESCRIPCION_ERROR|1|5|A\n", "9 valores"},  // one field
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        ui::ScopedRecordingUi ui;
        ClsGestorErrores g;
        EXPECT_FALSE(g.booInicializar(dir.write("f.txt", c.layout))) << c.layout;
        ASSERT_EQ(ui->messages.size(), 1u) << c.layout;
        EXPECT_EQ(ui->messages[0].title, "Formato De Errores");
        EXPECT_NE(ui->messages[0].text.find(c.names), std::string::npos)
            << text::toUtf8(ui->messages[0].text);
        EXPECT_NE(ui->messages[0].text.find("f.txt"), std::string::npos);
    }
}

}  // namespace
}  // namespace orv
