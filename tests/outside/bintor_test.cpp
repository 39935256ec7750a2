// The print processor: the pages of every code carry their values where the
// definitions put them, documents are kept as PDF files or discarded, and
// failures come back as a result and a box.
#include "outside/bintor/Bintor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cups/printers.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "print_check.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;

std::string prn(const std::string& name) {
    return test::sourceDir() + "/prn/" + name;
}

// The text fields of DEF_IMP.TXT by page code, read directly: key, box in
// points (x, y, width) and font size.
struct FieldAt {
    std::string key;
    double x, y, w, size;
};
// Walks the file once, keeping the code of the last IMPRESO line, so every CAMPO line is filed
// under the page it follows. The result is read apart from Bintor's own loader, so the positions
// the tests expect do not come from the code they check.
std::map<std::string, std::vector<FieldAt>> definedFields() {
    std::map<std::string, std::vector<FieldAt>> out;
    std::string page;
    // The file gives millimetres and PDF positions are in points: 210 mm becomes 210 * 72 / 25.4 =
    // 595.276 points. The font size, f[5], is taken as it stands.
    const double pt = 72 / 25.4;
    for (const std::vector<std::string>& f : test::definitionLines("DEF_IMP.TXT")) {
        if (f[0] == "IMPRESO") page = f[1];
        if (f[0] == "CAMPO")
            out[page].push_back({f[1], std::stod(f[2]) * pt, std::stod(f[3]) * pt,
                                 std::stod(f[4]) * pt, std::stod(f[5])});
    }
    return out;
}

// A value for every field of a page: "Z" and the position where it fits the
// field, else "X"; the value for each key is the same wherever it stands.
CollectionPtr valuesFor(const std::vector<FieldAt>& fields,
                        std::map<std::string, std::string>& shown) {
    CollectionPtr v = newCollection();
    for (const FieldAt& f : fields) {
        if (v->contains(f.key)) continue;
        // Cuts the "K_" of the key, so K_102 gives Z102, a word that can be told from those of
        // other keys on the page.
        const std::string token = "Z" + f.key.substr(2);
        // DejaVu Sans is about 0.7 em a capital or digit.
        const bool fits = f.w > token.size() * 0.7 * f.size;
        // At 9 points Z102 needs 4 * 0.7 * 9 = 25.2 points, so a field of 10 mm (28.3 points)
        // takes it and one of 8 mm (22.7) gets X. The caller's map keeps the choice, to look for
        // it in the PDF later.
        shown[f.key] = fits ? token : "X";
        v->add(shown[f.key], f.key);
    }
    return v;
}

// Each test gets a fresh processor loaded with the definitions in the source tree, and a temporary
// folder for the documents. Members are destroyed in reverse order, so bintor_ goes first, while
// the folder, the box recorder and the printer list are still there.
class PrintProcessor : public ::testing::Test {
protected:
    PrintProcessor() {
        bintor_.strCarpetaDocumentos(dir_.file("IMPRESOS"));
        bintor_.strRutaImagenes(prn("_WMF"));
        EXPECT_TRUE(bintor_.booCargarDefinicionImpresos(prn("DEF_IMP.TXT")));
    }
    std::vector<std::string> kept() const {
        std::vector<std::string> out;
        // The folder need not exist before a document is kept, and directory_iterator throws on a
        // missing one.
        if (!fs::isDirectory(dir_.file("IMPRESOS"))) return out;
        for (const auto& e : std::filesystem::directory_iterator(dir_.file("IMPRESOS")))
            out.push_back(e.path().string());
        return out;
    }

    test::TempDir dir_;
    ui::ScopedRecordingUi cajas_;
    printers::ScopedPrinters sinImpresoras_{{}, ""};
    Bintor bintor_;
};

TEST_F(PrintProcessor, EveryPageCodeShowsItsValuesInsideTheirFields) {
    const auto fields = definedFields();
    for (const char* code : {"34700", "34701", "34702", "34703", "34704", "34706"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(fields.count(code)) << "no field defined";
        std::map<std::string, std::string> shown;
        ASSERT_TRUE(bintor_.booIniciarDocumento());
        ASSERT_TRUE(bintor_.booImprimirImpreso(valuesFor(fields.at(code), shown), code,
                                               "Modelo 347. Ejemplar Interesado"));
        bintor_.FinalizarDocumento();
        const std::string pdf = bintor_.strDocumentoFinalizado();
        ASSERT_TRUE(fs::isRegularFile(pdf));
        EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "1");
        EXPECT_EQ(test::pdfInfo(pdf, "Title"), "Modelo 347. Ejemplar Interesado");
        EXPECT_EQ(test::pdfInfo(pdf, "Page size"), "595.276 x 841.89 pts (A4)");

        const std::vector<test::Word> words = test::pdfWords(pdf);
        for (const FieldAt& f : fields.at(code)) {
            // The whole word must match and lie in the box of the field, with half a point of play
            // at the sides and above. Its lower edge may reach 1.4 times the font size below the
            // top: 12.6 points for a 9 point field.
            const bool found = std::any_of(words.begin(), words.end(), [&](const test::Word& w) {
                return w.text == shown[f.key] && w.x0 >= f.x - 0.5 && w.x1 <= f.x + f.w + 0.5 &&
                       w.y0 >= f.y - 0.5 && w.y1 <= f.y + f.size * 1.4;
            });
            EXPECT_TRUE(found) << f.key << " (" << shown[f.key] << ") is not inside its field";
        }
        // The form reads as the form: its name and Spanish captions.
        EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                [](const test::Word& w) { return w.text == "347"; }));
    }
    EXPECT_EQ(kept().size(), 6u);
    EXPECT_TRUE(cajas_->messages.empty()) << cajas_->messages[0].text;
}

// Open documents behave as a stack: a page goes to the one on top, and ending it uncovers the one
// below. The labels are opened and ended while the first document is still open, and a later page
// then joins that first one.
TEST_F(PrintProcessor, PagesGoToTheDocumentOpenedLastAndEachEndedDocumentIsOneFile) {
    CollectionPtr v = newCollection();
    v->add("B12345674", "K_102");
    ASSERT_TRUE(bintor_.booIniciarDocumento());  // the run's first document
    ASSERT_TRUE(bintor_.booImprimirImpreso(v, "34701", "Modelo 347. Ejemplar Administración"_a));
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    ASSERT_TRUE(bintor_.booImprimirImpreso(v, "34704", "Etiquetas Modelo 347"));
    ASSERT_TRUE(bintor_.booImprimirImpreso(v, "34704", "Etiquetas Modelo 347"));
    bintor_.FinalizarDocumento();
    const std::string etiquetas = bintor_.strDocumentoFinalizado();
    EXPECT_EQ(test::pdfInfo(etiquetas, "Pages"), "2");
    EXPECT_EQ(test::pdfInfo(etiquetas, "Title"), "Etiquetas Modelo 347");

    // No document is opened here: the page lands in the first one as its second page. Its title
    // "otro" must not replace the title that the first page gave.
    ASSERT_TRUE(bintor_.booImprimirImpreso(v, "34700", "otro"));
    bintor_.FinalizarDocumento();
    const std::string primero = bintor_.strDocumentoFinalizado();
    EXPECT_NE(primero, etiquetas);
    EXPECT_EQ(test::pdfInfo(primero, "Pages"), "2");
    EXPECT_EQ(test::pdfInfo(primero, "Title"), "Modelo 347. Ejemplar Administración");
    EXPECT_EQ(fs::folderOf(primero), dir_.file("IMPRESOS"));

    // A document without pages leaves no file; ending none does nothing.
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    EXPECT_TRUE(bintor_.FinalizarDocumento());
    EXPECT_TRUE(bintor_.FinalizarDocumento());
    EXPECT_EQ(bintor_.strDocumentoFinalizado(), "");
    EXPECT_EQ(kept().size(), 2u);
    EXPECT_TRUE(cajas_->messages.empty());
}

// A document whose file could not be kept was lost with nothing but a box:
// its caller now learns it from the result.
TEST_F(PrintProcessor, ADocumentThatCannotBeKeptIsAFailure) {
    dir_.write("IMPRESOS", "x\r\n");  // no folder can be made there
    CollectionPtr v = newCollection();
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    // Opening and printing still succeed with the folder's place taken; the failure shows when the
    // document is ended.
    ASSERT_TRUE(bintor_.booImprimirImpreso(v, "34700", "uno"));
    EXPECT_FALSE(bintor_.FinalizarDocumento());
    EXPECT_EQ(bintor_.strDocumentoFinalizado(), "");
    ASSERT_EQ(cajas_->messages.size(), 1u);
    EXPECT_EQ(cajas_->messages[0].title, "Finalizar Documento");
}

// Destroying the processor with a document open must remove its work file and keep nothing. A
// processor of the test's own is used because the fixture's lives until after the last check.
TEST_F(PrintProcessor, DocumentNeverEndedLeavesNothing) {
    test::TempDir tmp;
    const char* old = std::getenv("TMPDIR");
    // Copied at once, since setenv may invalidate the string getenv returned. Whether old is null
    // still tells an unset variable from an empty one when it is put back.
    const std::string previous = old ? old : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);
    {
        Bintor b;
        b.strCarpetaDocumentos(dir_.file("IMPRESOS"));
        b.strRutaImagenes(prn("_WMF"));
        ASSERT_TRUE(b.booCargarDefinicionImpresos(prn("DEF_IMP.TXT")));
        ASSERT_TRUE(b.booIniciarDocumento());
        ASSERT_TRUE(b.booImprimirImpreso(newCollection(), "34701", "t"));
        // Shows that the work file does go to TMPDIR; otherwise the check for an empty folder
        // after the block would prove nothing.
        EXPECT_FALSE(std::filesystem::is_empty(tmp.path())) << "the document is written as it goes";
    }
    if (old)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
    EXPECT_TRUE(kept().empty());
    EXPECT_TRUE(cajas_->messages.empty());
}

TEST_F(PrintProcessor, FailuresComeBackAsResultAndBoxAndAddNoPage) {
    const std::string ancho(120, 'W');
    // One bad page: its code, the one key and value printed on it, and a text the box must
    // contain, so that the user learns which code, field or image is at fault.
    struct Caso {
        const char* que;
        std::string codigo, clave, valor, enCaja;
    } casos[] = {
        {"unknown page code", "34799", "K_102", "B12345674", "34799"},
        {"a value too wide for its field", "34701", "K_102", ancho, "K_102"},
        {"a barcode image that is missing", "34702", "K_1001", dir_.file("NO.PNG"), "NO.PNG"},
        {"a barcode image that is no image", "34702", "K_1001", prn("DEF_IMP.TXT"), "DEF_IMP.TXT"},
    };
    // One document stays open through all the cases, so a page added by any of them would leave a
    // file at the end.
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cajas_->messages.clear();
        CollectionPtr v = newCollection();
        v->add(c.valor, c.clave);
        EXPECT_FALSE(bintor_.booImprimirImpreso(v, c.codigo, "t"));
        ASSERT_EQ(cajas_->messages.size(), 1u);
        EXPECT_EQ(cajas_->messages[0].title, "Imprimir Impreso");
        EXPECT_NE(cajas_->messages[0].text.find(c.enCaja), std::string::npos)
            << cajas_->messages[0].text;
    }
    bintor_.FinalizarDocumento();
    EXPECT_TRUE(kept().empty()) << "a failed page was added";

    // No open document.
    cajas_->messages.clear();
    EXPECT_FALSE(bintor_.booImprimirImpreso(newCollection(), "34701", "t"));
    EXPECT_EQ(cajas_->messages.size(), 1u);
}

TEST_F(PrintProcessor, WatermarkUnderEveryPageAndAnUnreadableOneFailsThemWithOneBox) {
    bintor_.strMarcaAgua(prn("_WMF/Kw347BOR.BMP"));
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    ASSERT_TRUE(bintor_.booImprimirImpreso(newCollection(), "34701", "t"));
    ASSERT_TRUE(bintor_.booImprimirImpreso(newCollection(), "34704", "t"));
    bintor_.FinalizarDocumento();
    // Each page shows the emblem and the watermark.
    const std::string images =
        test::run("pdfimages -list '" + bintor_.strDocumentoFinalizado() + "'");
    int rows = 0;
    for (const char* w : {" 700   990 "}) {
        for (size_t at = 0; (at = images.find(w, at)) != std::string::npos; ++at) ++rows;
    }
    EXPECT_EQ(rows, 2) << images;
    EXPECT_TRUE(cajas_->messages.empty());

    bintor_.strMarcaAgua(dir_.file("NO_HAY.BMP"));
    // The bad path is accepted when set and when the document is opened. Both pages then fail, but
    // the user gets one box and not one for each page.
    ASSERT_TRUE(bintor_.booIniciarDocumento());
    EXPECT_FALSE(bintor_.booImprimirImpreso(newCollection(), "34701", "t"));
    EXPECT_FALSE(bintor_.booImprimirImpreso(newCollection(), "34701", "t"));
    EXPECT_EQ(cajas_->messages.size(), 1u);
}

// Good definitions are loaded first and then a run of faulty files is refused one by one. Printing
// a page code that none of the faulty files has shows that they neither replaced nor emptied the
// definitions held.
TEST(PrintDefinitions, FaultOfTheFileNamesItsLineAndKeepsTheDefinitionsHeld) {
    test::TempDir dir;
    ui::ScopedRecordingUi cajas;
    Bintor b;
    ASSERT_TRUE(b.booCargarDefinicionImpresos(prn("DEF_IMP.TXT")));
    const struct {
        const char* contenido;
        const char* falta;
    } casos[] = {
        {"IMPRESO|1|210|297|x\r\nCAMPO|K_10|5|5|300|9|I|N\r\n", "línea 2"},
        {"IMPRESO|1|210|297|x\r\nCAMPO|X10|5|5|30|9|I|N\r\n", "K_"},
        {"IMPRESO|1|210|297|x\r\nCAMPO|K_10|5|5|30|9|Z|N\r\n", "alineación"},
        {"MARCO|1|1|1|1|1|\r\n", "IMPRESO"},
        {"IMPRESO|1|210|297|x\r\nIMPRESO|1|210|297|y\r\n", "ya está definido"},
        {"IMPRESO|1|210|297|x\r\nCOSA|1\r\n", "COSA"},
        {"# nada\r\n", "ningún impreso"},
        // An image box of no width or height drew the rest of its page as
        // nothing while the page counted as printed.
        {"IMPRESO|P1|210|297|prueba\r\nTEXTO|10|10|100|12|I|N|ANTES\r\n"
         "FIGURA|K347ESC.BMP|10|20|0|12\r\n",
         "línea 3: una imagen debe tener anchura y altura mayores que 0"},
        {"IMPRESO|1|210|297|x\r\nIMAGEN|K_10|5|5|30|0\r\n", "línea 2: una imagen"},
        {"IMPRESO|1|210|297|x\r\nSERIE|K_10|5|5|0|10|1|1|0|0\r\n", "línea 2: una imagen"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido);
        cajas->messages.clear();
        EXPECT_FALSE(b.booCargarDefinicionImpresos(dir.write("DEF.TXT", c.contenido)));
        ASSERT_EQ(cajas->messages.size(), 1u);
        EXPECT_NE(cajas->messages[0].text.find(text::fromUtf8(c.falta)), std::string::npos)
            << cajas->messages[0].text;
    }
    b.strRutaImagenes(prn("_WMF"));
    b.strCarpetaDocumentos(dir.file("IMPRESOS"));
    ASSERT_TRUE(b.booIniciarDocumento());
    EXPECT_TRUE(b.booImprimirImpreso(newCollection(), "34700", "t")) << "the old definitions stay";
}

}  // namespace
}  // namespace orv
