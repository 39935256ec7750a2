// The barcode images of a declaration: every record of its barcode-data
// file comes back, byte for byte and in order, from the PNG files and from
// the barcode page the print processor makes of them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "outside/barcode/clsGeneradorBMP.h"
#include "outside/bintor/Bintor.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "print_check.h"
#include "test_support.h"

namespace orv {
namespace {
using namespace orv::literals;

// Temporary files of the component go to a folder of the test.
class BarcodeImages : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? old : "";
        hadTmp_ = old != nullptr;
        setenv("TMPDIR", tmp_.path().c_str(), 1);
    }
    void TearDown() override {
        if (hadTmp_)
            setenv("TMPDIR", oldTmp_.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    std::vector<std::string> tempFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(tmp_.path()))
            out.push_back(e.path().string());
        return out;
    }

    test::TempDir tmp_, dir_;
    ui::ScopedRecordingUi cajas_;

private:
    std::string oldTmp_;
    bool hadTmp_ = false;
};

// A declaration's barcode data as the model writes them: its declarant
// record, then declared-party and lease records, host text in code page
// 850 (0xA5 is Ñ), each line ended by CR LF.
std::vector<std::string> declaracion(int declarados) {
    std::vector<std::string> r;
    r.push_back(
        "1347"
        "2003"
        "B12345674" +
        std::string(40, 'A') + std::string(184, ' ') + "QKA 1A2B3C4D5");
    for (int i = 1; i <= declarados; ++i) {
        std::string nombre =
            "PROVEEDOR \xA5"
            "O " +
            std::to_string(i);
        nombre.resize(40, ' ');
        std::string importe = std::to_string(100000 + 37 * i);
        importe.insert(0, 15 - importe.size(), '0');
        if (i % 7 == 0)  // a lease line
            r.push_back(
                "3"
                "2003"
                "B12345674"
                "A0000000" +
                std::to_string(i % 10) + "         " + nombre + "48" + importe);
        else
            r.push_back(
                "2"
                "2003"
                "B12345674"
                "X1234567L"
                "         " +
                nombre + "48000" + "A" + importe + (i % 3 ? " " : "X") + " ");
    }
    return r;
}

std::string joined(const std::vector<std::string>& records) {
    std::string all;
    for (const std::string& r : records) all += r + "\r\n";
    return all;
}

TEST_F(BarcodeImages, SeveralHundredRecordsComeBackFromTheImagesAndFromThePrintedPage) {
    const std::vector<std::string> registros = declaracion(420);
    const std::string datos = dir_.write("QKP.TXT", joined(registros));

    clsGeneradorBMP gen;
    gen.booAjuste(false);
    gen.intAjusteB(58);
    gen.intAjusteA(8);
    gen.strFicheroDatos(datos);
    ASSERT_EQ(gen.booGenerarImagenes(), -1);
    const int n = gen.intNumeroImagenes();
    ASSERT_GT(n, 8) << "the fixture must need more than one sheet";
    EXPECT_EQ(gen.varFicheroImagen(0).type(), VarType::Empty);
    EXPECT_EQ(gen.varFicheroImagen(n + 1).type(), VarType::Empty);

    std::string desdeImagenes;
    std::pair<int, int> tamano;
    for (int16_t i = 1; i <= n; ++i) {
        const std::string png = gen.varFicheroImagen(i).toString();
        SCOPED_TRACE(png);
        EXPECT_EQ(fs::folderOf(png) + "/", fs::tempFolder());
        struct stat st {};
        ASSERT_EQ(stat(png.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const std::vector<std::string> s = test::pdf417Symbols(png);
        ASSERT_EQ(s.size(), 1u);
        // Whole records only: a symbol ends where a record ends.
        EXPECT_TRUE(s[0].ends_with("\r\n"));
        desdeImagenes += s[0];
        if (i == 1) tamano = test::pictureSize(png);
        EXPECT_EQ(test::pictureSize(png), tamano) << "every symbol has one size";
    }
    EXPECT_EQ(desdeImagenes, joined(registros));

    // The same symbols on the barcode page, read back from its sheets
    // rendered at 300 dots to the inch.
    Bintor bintor;
    bintor.strCarpetaDocumentos(dir_.file("IMPRESOS"));
    bintor.strRutaImagenes(test::sourceDir() + "/prn/_WMF");
    ASSERT_TRUE(bintor.booCargarDefinicionImpresos(test::sourceDir() + "/prn/DEF_IMP.TXT"));
    ASSERT_TRUE(bintor.booIniciarDocumento());
    CollectionPtr valores = newCollection();
    for (int16_t i = 1; i <= n; ++i)
        valores->add(gen.varFicheroImagen(i), "K_" + std::to_string(1000 + i));
    valores->add("", "K_" + std::to_string(1001 + n));
    ASSERT_TRUE(
        bintor.booImprimirImpreso(valores, "34702", "Modelo 347. Ejemplar Administración"_a));
    bintor.FinalizarDocumento();
    const std::string pdf = bintor.strDocumentoFinalizado();
    EXPECT_EQ(test::pdfInfo(pdf, "Pages"), std::to_string((n + 7) / 8));

    test::TempDir hojas;
    std::string desdePagina;
    int simbolos = 0;
    for (const std::string& hoja : test::pdfPictures(pdf, hojas.path(), 300)) {
        for (const std::string& s : test::pdf417Symbols(hoja)) {
            desdePagina += s;
            ++simbolos;
        }
    }
    EXPECT_EQ(simbolos, n) << "a symbol of the page did not decode";
    EXPECT_EQ(desdePagina, joined(registros));
    EXPECT_TRUE(cajas_->messages.empty()) << cajas_->messages[0].text;
}

// A declaration of many parties needed more than 32,767 images, which a
// 16-bit count refused: its administration form had no barcode page.
TEST_F(BarcodeImages, MoreThan32767ImagesAreMadeAndCounted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "this many images are measured in the optimised build";
#endif
    // Small symbols that hold one record each.
    std::string todos;
    const int kRegistros = 32800;
    for (int i = 0; i < kRegistros; ++i) {
        std::string r = std::to_string(i);
        r.resize(8, 'A');
        todos += r + "\r\n";
    }
    clsGeneradorBMP gen;
    gen.intAjusteA(2);
    gen.intAjusteB(10);
    gen.strFicheroDatos(dir_.write("QKP.TXT", todos));
    ASSERT_EQ(gen.booGenerarImagenes(), -1);
    const int32_t n = gen.intNumeroImagenes();
    EXPECT_GT(n, 32767);
    EXPECT_EQ(test::pdf417Symbols(gen.varFicheroImagen(n).toString()).at(0).substr(0, 5),
              std::to_string(kRegistros - 1));
    for (int32_t i = 1; i <= n; ++i) fs::removeFile(gen.varFicheroImagen(i).toString());
}

TEST_F(BarcodeImages, LastSymbolKeepsItsSizeUnlessTheSettingTrimsIt) {
    const std::string datos = dir_.write("QKP.TXT", joined(declaracion(12)));
    for (bool ajuste : {false, true}) {
        clsGeneradorBMP gen;
        gen.booAjuste(ajuste);
        gen.strFicheroDatos(datos);
        ASSERT_EQ(gen.booGenerarImagenes(), -1);
        ASSERT_EQ(gen.intNumeroImagenes(), 3);
        const auto primera = test::pictureSize(gen.varFicheroImagen(1).toString());
        const auto ultima = test::pictureSize(gen.varFicheroImagen(3).toString());
        EXPECT_EQ(ultima.first, primera.first);
        if (ajuste)
            EXPECT_LT(ultima.second, primera.second);
        else
            EXPECT_EQ(ultima.second, primera.second);
        for (int16_t i = 1; i <= 3; ++i) fs::removeFile(gen.varFicheroImagen(i).toString());
    }
    EXPECT_TRUE(cajas_->messages.empty());
}

// The print processor reads grey PNG files (the barcode images) with its
// own reader and any other PNG through cairo: a barcode image and its
// pixels stored as a colour PNG must come out alike on the page, and a
// damaged grey image must fail the page.
TEST_F(BarcodeImages, AGreyImageIsDrawnAsItsColourTwinAndADamagedOneFailsThePage) {
    const std::string datos = dir_.write("QKP.TXT", joined(declaracion(12)));
    clsGeneradorBMP gen;
    gen.strFicheroDatos(datos);
    ASSERT_EQ(gen.booGenerarImagenes(), -1);
    const std::string gris = gen.varFicheroImagen(1).toString();
    int ancho = 0;
    const std::vector<uint32_t> pixeles = test::picturePixels(gris, ancho);
    ASSERT_FALSE(pixeles.empty());
    const int alto = int(pixeles.size()) / ancho;
    const std::string color = dir_.file("COLOR.PNG");
    test::writeColourPng(pixeles, ancho, color);
    const std::string bytes = test::readAll(gris);
    const std::string danada = dir_.write("DANADA.PNG", bytes.substr(0, bytes.size() / 2));

    // Two image fields whose corners fall on whole pixels at 300 dots to
    // the inch: (300, 300) and (300, 1500).
    Bintor bintor;
    bintor.strCarpetaDocumentos(dir_.file("IMPRESOS"));
    ASSERT_TRUE(bintor.booCargarDefinicionImpresos(
        dir_.write("DEF.TXT", "IMPRESO|9|210|297|prueba\r\n"
                              "IMAGEN|K_1|25.4|25.4|60|50\r\n"
                              "IMAGEN|K_2|25.4|127|60|50\r\n")));
    ASSERT_TRUE(bintor.booIniciarDocumento());
    CollectionPtr valores = newCollection();
    valores->add(gris, "K_1");
    valores->add(color, "K_2");
    ASSERT_TRUE(bintor.booImprimirImpreso(valores, "9", "t"));
    valores->item("K_1") = Variant(danada);
    EXPECT_FALSE(bintor.booImprimirImpreso(valores, "9", "t"));
    ASSERT_EQ(cajas_->messages.size(), 1u);
    EXPECT_NE(cajas_->messages[0].text.find("DANADA.PNG"), std::string::npos)
        << cajas_->messages[0].text;
    bintor.FinalizarDocumento();
    EXPECT_EQ(test::pdfInfo(bintor.strDocumentoFinalizado(), "Pages"), "1");
    // Both go into the document as images of one bit a pixel.
    const std::string enPdf =
        test::run("pdfimages -list '" + bintor.strDocumentoFinalizado() + "'");
    const std::string fila = std::to_string(ancho) + "   " + std::to_string(alto) + "  gray    1   1";
    std::size_t filas = 0;
    for (std::size_t at = 0; (at = enPdf.find(fila, at)) != std::string::npos; ++at) ++filas;
    EXPECT_EQ(filas, 2u) << enPdf;

    test::TempDir hojas;
    const std::vector<std::string> hoja =
        test::pdfPictures(bintor.strDocumentoFinalizado(), hojas.path(), 300);
    ASSERT_EQ(hoja.size(), 1u);
    int anchoHoja = 0;
    const std::vector<uint32_t> pagina = test::picturePixels(hoja[0], anchoHoja);
    // The renderer's scaling and shades are its own; what matters is that
    // the two images come out alike to the last shade.
    int distintas = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            distintas += pagina[std::size_t(300 + y) * anchoHoja + 300 + x] !=
                         pagina[std::size_t(1500 + y) * anchoHoja + 300 + x];
    EXPECT_EQ(distintas, 0) << "the grey image is drawn unlike its colour twin";
    const std::vector<std::string> simbolos = test::pdf417Symbols(hoja[0]);
    ASSERT_EQ(simbolos.size(), 2u);
    EXPECT_EQ(simbolos[0], simbolos[1]);
    for (int16_t i = 1; i <= gen.intNumeroImagenes(); ++i)
        fs::removeFile(gen.varFicheroImagen(i).toString());
}

TEST_F(BarcodeImages, FailuresGiveZeroAndABoxAndLeaveNoImage) {
    const std::string bueno = dir_.write("QKP.TXT", joined(declaracion(30)));
    const std::string vacio = dir_.write("VACIO.TXT", "");
    struct Caso {
        const char* que;
        std::string fichero;
        int16_t columnas, filas;
    } casos[] = {
        {"missing file", dir_.file("NO_EXISTE.TXT"), 8, 58},
        {"no record", vacio, 8, 58},
        {"too few columns", bueno, 0, 58},
        {"too many rows", bueno, 8, 91},
        {"a record larger than a symbol", bueno, 1, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cajas_->messages.clear();
        clsGeneradorBMP gen;
        gen.intAjusteA(c.columnas);
        gen.intAjusteB(c.filas);
        gen.strFicheroDatos(c.fichero);
        EXPECT_EQ(gen.booGenerarImagenes(), 0);
        EXPECT_EQ(gen.intNumeroImagenes(), 0);
        ASSERT_EQ(cajas_->messages.size(), 1u);
        EXPECT_EQ(cajas_->messages[0].title, "Generar Imágenes"_a);
        EXPECT_TRUE(tempFiles().empty());
    }
}

}  // namespace
}  // namespace orv
