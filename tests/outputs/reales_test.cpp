// The outputs of one small presentation through the real print processor,
// barcode images and filing generator: what the PDF copies say, the barcode
// page read back, the filing archive and its digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fs.h"
#include "print_check.h"
#include "salidas_fixture.h"

namespace orv {
namespace {

using test::SalidasFixture;

struct SalidasReales : SalidasFixture {
    Bintor impresora;

    explicit SalidasReales(bool qka = false) : SalidasFixture(qka) {
        impresora.strCarpetaDocumentos(programa.file("IMPRESOS"));
        impresora.strRutaImagenes(test::sourceDir() + "/prn/_WMF");
        EXPECT_TRUE(impresora.booCargarDefinicionImpresos(test::sourceDir() + "/prn/DEF_IMP.TXT"));
        // The document the run opens at start-up.
        EXPECT_TRUE(impresora.booIniciarDocumento());
    }

    // The finished documents, in the order they were finished.
    std::vector<std::string> documentos() const {
        std::vector<std::string> pdf;
        for (const auto& e : std::filesystem::directory_iterator(programa.file("IMPRESOS")))
            pdf.push_back(e.path().string());
        std::sort(pdf.begin(), pdf.end());
        return pdf;
    }
};

std::vector<std::string> palabras(const std::string& pdf) {
    std::vector<std::string> p;
    for (const test::Word& w : test::pdfWords(pdf)) p.push_back(w.text);
    return p;
}

bool contiene(const std::vector<std::string>& palabras, const std::string& palabra) {
    return std::find(palabras.begin(), palabras.end(), palabra) != palabras.end();
}

TEST(SalidasReales, TheCopiesSayWhoDeclaresWhatAndTheBarcodePageReadsBack) {
    SalidasReales run;
    run.cargar(true, 1, 2);
    bool aceptado = false;
    ASSERT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    ASSERT_TRUE(run.presentacion->booObtenerSalidas(run.progreso, run.impresora, true));
    EXPECT_TRUE(run.titulos().empty()) << run.ui->messages.front().text;

    const auto pdf = run.documentos();
    ASSERT_EQ(pdf.size(), 3u);  // administration copy, labels, interested-party copy
    for (const std::string& copia : {pdf[0], pdf[2]}) {
        const auto p = palabras(copia);
        EXPECT_TRUE(contiene(p, "EMPRESA")) << copia;
        EXPECT_TRUE(contiene(p, "GESTORIA")) << copia;
        EXPECT_TRUE(contiene(p, "8.000,00")) << copia;  // the amount of its two parties
        EXPECT_TRUE(contiene(p, "11111111H")) << copia;
    }
    EXPECT_EQ(test::pdfInfo(pdf[0], "Pages"), "3");  // presenter sheet, form, barcode page
    EXPECT_EQ(test::pdfInfo(pdf[2], "Pages"), "2");
    EXPECT_TRUE(contiene(palabras(pdf[1]), "1/1"));

    // The symbols of the barcode page give the declaration's barcode
    // records back, byte for byte.
    test::TempDir hojas;
    std::string leido;
    for (const std::string& hoja : test::pdfPictures(pdf[0], hojas.path(), 300))
        for (const std::string& simbolo : test::pdf417Symbols(hoja)) leido += simbolo;
    const std::string datos = test::partePDF(run.presentacion->colDeclaraciones.first());
    ASSERT_FALSE(datos.empty());
    EXPECT_EQ(leido, datos);
}

// Images beyond PDF347's places (four here, as formularios_test.cpp) on
// further barcode pages: the sheets read back give every record in order.
TEST(SalidasReales, BarcodePagesBeyondTheRecordsPlacesReadBackInOrder) {
    test::DiccionarioLugares cuatroLugares(4);
    SalidasReales run;
    run.cargar(false, 1, 60);
    run.parametro("COP_INT", "0");
    run.presentacion->clsGestorObjetos = &cuatroLugares.gestor;
    bool aceptado = false;
    ASSERT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    ASSERT_TRUE(run.presentacion->booObtenerSalidas(run.progreso, run.impresora, false));
    EXPECT_TRUE(run.titulos().empty()) << run.ui->messages.front().text;

    const auto pdf = run.documentos();
    ASSERT_EQ(pdf.size(), 2u);  // administration copy, label
    // The form and three barcode pages: nine images, four a page.
    EXPECT_EQ(test::pdfInfo(pdf[0], "Pages"), "4");
    test::TempDir hojas;
    std::string leido;
    for (const std::string& hoja : test::pdfPictures(pdf[0], hojas.path(), 300))
        for (const std::string& simbolo : test::pdf417Symbols(hoja)) leido += simbolo;
    EXPECT_EQ(leido, test::partePDF(run.presentacion->colDeclaraciones.first()));
}

TEST(SalidasReales, TheDiskPieceIsTheDiskFile) {
    SalidasReales run(true);
    run.presentacion->fabricaSalidaDiscos = nullptr;  // the disk output library's
    run.cargar(true, 2, 3);
    test::TempDir destino;
    run.parametro("UNIDAD", " " + destino.path() + " ");
    bool aceptado = false;
    ASSERT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_TRUE(run.titulos().empty()) << run.ui->messages.front().text;

    std::string disco = run.presentacion->objPresentador->colRegistros.front();
    disco.replace(201, 15, "YDQKA 1234567AB");
    disco += "\r\n";
    for (const clsDeclaracion& d : run.presentacion->colDeclaraciones) disco += test::parteDisco(d);
    EXPECT_EQ(test::readAll(destino.file("OP2003")), disco);
    // The disk output deleted the disk file once copied.
    EXPECT_FALSE(fs::exists(run.presentacion->strFicheroDisco));
}

TEST(SalidasReales, TheFilingArchiveHoldsTheEnvelopeWhoseDigestVerifies) {
    SalidasReales run;
    clsGestor_XML generador;
    generador.strQKANET = run.programa.file("QKANET.TXT");
    generador.lngMaxDeclaraciones = 26;
    generador.lngMaxTamano = 5000000;
    ASSERT_TRUE(generador.booCargarFormato(test::sourceDir() + "/prn/F_XML.TXT"));
    run.presentacion->clsGestorXML = &generador;
    run.cargar(true, 2, 2);
    const std::string fichero = run.programa.file("ENVIO.347");
    run.parametro("F_INTERNET", fichero);
    ASSERT_TRUE(run.presentacion->booObtenerInternet(run.progreso, run.impresora, run.colErrores));
    EXPECT_TRUE(run.titulos().empty()) << run.ui->messages.front().text;

    int estado = 0;
    const std::string envio = test::commandOutput("unzip -p '" + fichero + "' ENVIO.XML", estado);
    ASSERT_EQ(estado, 0);
    EXPECT_EQ(envio, test::readAll(run.programa.file("QKANET.TXT")));
    const auto desde = envio.find("<R0>");
    const auto hasta = envio.find("</DATOS>");
    ASSERT_NE(desde, std::string::npos);
    ASSERT_NE(hasta, std::string::npos);
    const std::string cubierto =
        run.programa.write("cubierto", envio.substr(desde, hasta + 8 - desde));
    const std::string md5 = test::commandOutput("md5sum '" + cubierto + "'", estado).substr(0, 32);
    EXPECT_NE(envio.find("<HASH>" + md5 + "</HASH>"), std::string::npos) << md5;
    EXPECT_NE(envio.find("<RD NUMERO='3'>"), std::string::npos);
    EXPECT_NE(envio.find("EMPRESA 2"), std::string::npos);

    // The receipt sheet, the one page of the start-up document, tells the
    // archive's size.
    const auto pdf = run.documentos();
    ASSERT_EQ(pdf.size(), 1u);
    std::string tamano = std::to_string(fs::fileSize(fichero));
    for (auto i = static_cast<std::ptrdiff_t>(tamano.size()) - 3; i > 0; i -= 3)
        tamano.insert(static_cast<std::size_t>(i), 1, '.');
    EXPECT_TRUE(contiene(palabras(pdf[0]), tamano)) << tamano;
    EXPECT_TRUE(contiene(palabras(pdf[0]), "12345678Z"));
}

}  // namespace
}  // namespace orv
