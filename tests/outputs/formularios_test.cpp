// The values written on the presenter sheet and on the declaration forms,
// the barcode page and its images, and the copy of the barcode data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "outside/barcode/clsGeneradorBMP.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "salidas_fixture.h"

namespace orv {
namespace {

using test::Campos;
using test::Pagina;
using test::SalidasFixture;

// Prints the copies of the loaded presentation on one disk and gives the
// first page of `codigo`.
const Pagina& imprimir(SalidasFixture& run, bool presentador, const std::string& codigo) {
    // The disk file goes first: with the fixture's defaults the fake disk output reports one disk
    // and accepts.
    bool aceptado = false;
    EXPECT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_TRUE(run.presentacion->booObtenerSalidas(run.progreso, run.bintor, presentador));
    // The result refers into bintor.paginas, so it holds while the fixture lives and no further
    // page is recorded. With several copies the match is the page printed first.
    for (const Pagina& p : run.bintor.paginas)
        if (p.codigo == codigo) return p;
    ADD_FAILURE() << "no page " << codigo;
    // Static, so that the reference outlives this call; the caller then compares against an empty
    // page in a test already marked as failed.
    static const Pagina ninguna;
    return ninguna;
}

// One signing case: the fields given to cargar and the four texts expected on the page. The
// presenter test passes linea and adicional as the presenter's arguments, the declaration test as
// the declarant's.
struct Firma {
    const char* caso;
    Campos linea, adicional;
    const char* firma;
    const char* cargo;
    const char* fecha;
    const char* domicilio;
};

TEST(HojaPresentador, SignerDateLineAndStreetOfEachPresenter) {
    // With NOM_REP set, the representative's name and CARGO_REP win over the filer's name and
    // CARGO. Without it the presenter signs with CARGO. SIGLAS goes before the street with a slash
    // and a blank, CL and MAYOR giving CL/ MAYOR; without SIGLAS the street stands alone.
    const Firma casos[] = {
        {"representative",
         {{"SIGLAS", "CL"}, {"VIA", "MAYOR"}},
         {{"NOM_REP", "LEGAL UNO DOS"},
          {"CARGO_REP", "APODERADO"},
          {"CARGO", "GERENTE"},
          {"LOCALIDAD", "VILLA"},
          {"DIA", "5"},
          {"MES", "MARZO"},
          {"ANO", "2004"}},
         "LEGAL UNO DOS",
         "APODERADO",
         "VILLA, 5 de MARZO de 2004",
         "CL/ MAYOR"},
        // The date line is never cleared on the presenter sheet.
        {"own signature",
         {{"VIA", "MAYOR"}},
         {{"CARGO", "GERENTE"}},
         "GESTORIA EJEMPLO",
         "GERENTE",
         ", 0 de  de 0",
         "MAYOR"},
    };
    // Each case needs its own fixture: pages pile up in bintor and imprimir gives the first match,
    // which would be the sheet of an earlier case.
    for (const Firma& c : casos) {
        SalidasFixture run;
        run.cargar(true, 1, 1, {}, {}, c.linea, c.adicional);
        const Pagina& hoja = imprimir(run, true, "34700");
        EXPECT_EQ(run.enPagina(hoja, "PRESENTADOR_OT", "FIRMA"), c.firma) << c.caso;
        EXPECT_EQ(run.enPagina(hoja, "PRESENTADOR_OT", "CARGO"), c.cargo) << c.caso;
        EXPECT_EQ(run.enPagina(hoja, "PRESENTADOR_OT", "FECHA"), c.fecha) << c.caso;
        EXPECT_EQ(run.enPagina(hoja, "PRESENTADOR_OT", "DOMICILIO"), c.domicilio) << c.caso;
    }
}

TEST(HojaPresentador, CopyMarksSheetMarksVersionSealAndProvince) {
    SalidasFixture run;
    run.cargar(true, 1);
    imprimir(run, true, "34700");
    std::vector<const Pagina*> hojas;
    for (const Pagina& p : run.bintor.paginas)
        if (p.codigo == "34700") hojas.push_back(&p);
    ASSERT_EQ(hojas.size(), 2u);
    for (const Pagina* h : hojas) {
        // The administration copy is printed into the document already open, number 0; the
        // interested party's comes after a booIniciarDocumento.
        const bool administracion = h->documento == 0;
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR_OT", "EJ_ADMON"), administracion ? "X" : "");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR_OT", "EJ_INTERESADO"), administracion ? "" : "X");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR_OT", "PRESENTADOR"), "X");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR_OT", "DECLARANTE"), "");
        const std::string version = run.enPagina(*h, "PRESENTADOR_OT", "VERSION");
        EXPECT_EQ(version.substr(0, 1), "V");
        // The last seven characters are compared, so the part between the V and this ending is
        // free.
        EXPECT_EQ(version.substr(version.size() - 7), " 2-2002");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR", "SELLO"), "QKA 1234567AB");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR", "NOM_PRO"), "BIZKAIA");
        EXPECT_EQ(run.enPagina(*h, "PRESENTADOR_AUX", "REF_DEC"), "REFPRESENTA01");
    }

    // A province the list lacks leaves the name as it was.
    SalidasFixture fuera;
    // With code 99 the lookup finds no name and NOM_PRO keeps the empty text it had, where the
    // default data above give BIZKAIA.
    fuera.cargar(true, 1, 1, {}, {}, {{"COD_PRO", "99"}});
    const Pagina& hoja = imprimir(fuera, true, "34700");
    EXPECT_EQ(fuera.enPagina(hoja, "PRESENTADOR", "NOM_PRO"), "");
}

TEST(FormularioDeclaracion, SignerDateLineStreetAndNumberOfEachDeclarant) {
    // The signature follows the same choice as on the presenter sheet, but the date line differs:
    // with no DIA it is empty here, where the presenter sheet prints its fixed words around zeros.
    // NUM does not reach DOMICILIO in either case.
    const Firma casos[] = {
        {"representative",
         {},
         {{"SIGLAS", "CL"},
          {"VIA", "MAYOR"},
          {"NUM", " 0"},
          {"NOM_REP", "LEGAL UNO DOS"},
          {"CARGO_REP", "APODERADO"},
          {"CARGO", "GERENTE"},
          {"LOCALIDAD", "VILLA"},
          {"DIA", "5"},
          {"MES", "MARZO"},
          {"ANO", "2004"}},
         "LEGAL UNO DOS",
         "APODERADO",
         "VILLA, 5 de MARZO de 2004",
         "CL/ MAYOR"},
        // Without a day of signature the form has no date line.
        {"own signature",
         {},
         {{"VIA", "MAYOR"}, {"NUM", "00"}, {"CARGO", "GERENTE"}, {"LOCALIDAD", "VILLA"}},
         "EMPRESA 1",
         "GERENTE",
         "",
         "MAYOR"},
    };
    for (const Firma& c : casos) {
        SalidasFixture run;
        run.cargar(false, 1, 1, c.linea, c.adicional);
        const Pagina& forma = imprimir(run, false, "34701");
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "FIRMA"), c.firma) << c.caso;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "CARGO"), c.cargo) << c.caso;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "FECHA"), c.fecha) << c.caso;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "DOMICILIO"), c.domicilio) << c.caso;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE", "SELLO"), "QKA 1234567AB") << c.caso;
    }
    // A number of a single 0 is cleared; "00" is a number.
    SalidasFixture cero;
    // The blank before the 0 is ignored. The number is gone from the page, and texto, asked for
    // declaration 1, finds it empty too.
    cero.cargar(false, 1, 1, {}, {{"NUM", " 0"}});
    EXPECT_EQ(cero.enPagina(imprimir(cero, false, "34701"), "DECLARANTE_AUX", "NUM"), "");
    EXPECT_EQ(cero.texto(1, "DECLARANTE_AUX", "NUM"), "");
    SalidasFixture dos;
    dos.cargar(false, 1, 1, {}, {{"NUM", "00"}});
    EXPECT_EQ(dos.enPagina(imprimir(dos, false, "34701"), "DECLARANTE_AUX", "NUM"), "00");
}

TEST(FormularioDeclaracion, ComplementaryAndSubstituteMarksTheSubstituteWinning) {
    struct Caso {
        const char *complementaria, *sustitutiva, *marcaC, *marcaS;
    };
    // C or X marks a complementary declaration and S or X a substitute one, in capitals or not; N
    // marks nothing. When both are set, as in C/S, the page shows the substitute mark alone,
    // whereas the Internet filing leaves both blank.
    const Caso casos[] = {
        {"", "", "", ""},    {"C", "", "X", ""},  {"x", "", "X", ""}, {"", "s", "", "X"},
        {"C", "S", "", "X"}, {"X", "X", "", "X"}, {"N", "N", "", ""},
    };
    for (const Caso& c : casos) {
        SalidasFixture run;
        run.cargar(false, 1, 1,
                   {{"COMPLEMENTARIA", c.complementaria}, {"SUSTITUTIVA", c.sustitutiva}});
        const Pagina& forma = imprimir(run, false, "34701");
        const std::string caso = std::string(c.complementaria) + "/" + c.sustitutiva;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "COMPLEMENTARIA"), c.marcaC) << caso;
        EXPECT_EQ(run.enPagina(forma, "DECLARANTE_OT", "SUSTITUTIVA"), c.marcaS) << caso;
    }
}

TEST(FormularioDeclaracion, CollectiveOrIndividualMarksAndWhatEachCopyCarries) {
    SalidasFixture colectiva;
    colectiva.cargar(true, 2);
    imprimir(colectiva, true, "34701");
    for (const Pagina& p : colectiva.bintor.paginas) {
        if (p.codigo != "34701") continue;
        const bool administracion = p.documento == 0;
        EXPECT_EQ(colectiva.enPagina(p, "DECLARANTE_OT", "DECTE_COLECT"), "X");
        EXPECT_EQ(colectiva.enPagina(p, "DECLARANTE_OT", "INDIVIDUAL"), "");
        EXPECT_EQ(colectiva.enPagina(p, "DECLARANTE_OT", "DECTE_FIRMA"), "X");
        EXPECT_EQ(colectiva.enPagina(p, "DECLARANTE_OT", "EJ_ADMON"), administracion ? "X" : "");
        EXPECT_EQ(colectiva.enPagina(p, "DECLARANTE_OT", "EJ_INTERESADO"),
                  administracion ? "" : "X");
        // Only the administration copy carries the images and the presenter.
        EXPECT_EQ(colectiva.enPagina(p, "PRESENTADOR", "NIF_PRE"),
                  administracion ? "12345678Z" : "<ninguno>");
        // On the interested party's copy the key is missing altogether, not merely empty.
        EXPECT_EQ(p.valores.count("K_1001"), administracion ? 1u : 0u);
    }
    SalidasFixture individual;
    individual.cargar(false, 1);
    const Pagina& forma = imprimir(individual, false, "34701");
    EXPECT_EQ(individual.enPagina(forma, "DECLARANTE_OT", "DECTE_COLECT"), "");
    EXPECT_EQ(individual.enPagina(forma, "DECLARANTE_OT", "INDIVIDUAL"), "X");
}

// QKB begins the names of the barcode images in the fixture's list of temporary files. An empty
// result after printing shows that no image was left behind.
std::vector<std::string> imagenesTemporales(const SalidasFixture& run) {
    std::vector<std::string> imagenes;
    for (const std::string& f : run.temporales())
        if (f.rfind("QKB", 0) == 0) imagenes.push_back(f);
    return imagenes;
}

// Every image of a declaration goes once its page is printed, the ninth
// and later ones too.
TEST(PaginaCodigos, TheBarcodePageFollowsItsFormAndEveryImageIsDeletedAfterIt) {
    SalidasFixture run;
    // Sixty parties give enough barcode data for at least nine images, which the ASSERT below
    // confirms. COP_INT 0 leaves out the interested party's copies.
    run.cargar(false, 1, 60);
    run.parametro("COP_INT", "0");
    const Pagina& codigos = imprimir(run, false, "34702");
    const Pagina& forma = run.bintor.paginas.front();
    EXPECT_EQ(forma.codigo, "34701");
    // The barcode page is printed from the very values of the form, image names included, so the
    // two maps are equal key by key.
    EXPECT_EQ(codigos.valores, forma.valores);
    EXPECT_EQ(codigos.titulo, forma.titulo);
    ASSERT_GE(codigos.imagenes.size(), 9u);
    // The imagenes set holds files that existed during the print call, so finding the ninth name
    // in it shows that the image was still there; the loop then shows that it is gone.
    EXPECT_EQ(codigos.imagenes.count(run.enPagina(codigos, "PDF347", "PDF_BMP_09")), 1u);
    for (const std::string& imagen : codigos.imagenes) EXPECT_FALSE(fs::exists(imagen)) << imagen;
    EXPECT_TRUE(imagenesTemporales(run).empty());
}

// A declaration with more images than PDF347 has places (999 in the data
// dictionary, some 7,000 parties) lost the rest, with a box each, and its
// run closed with 099. Here the dictionary gives PDF347 four places.
TEST(PaginaCodigos, ImagesBeyondTheRecordsPlacesFollowInOrderOnFurtherBarcodePages) {
    constexpr std::size_t kLugares = 4;
    // Declared before the fixture so that it is destroyed after it: the presentation is given a
    // pointer to its gestor.
    test::DiccionarioLugares cuatroLugares(kLugares);
    SalidasFixture run;
    run.cargar(false, 1, 60);
    run.parametro("COP_INT", "0");
    run.presentacion->clsGestorObjetos = &cuatroLugares.gestor;
    // Each image's bytes at its page, in the order of the page's places.
    std::vector<std::string> impresas;
    // The bytes are read inside the print call because the files are deleted after their page. An
    // empty value is a place without an image and is skipped.
    run.bintor.estado = [&](Pagina& p) {
        if (p.codigo != "34702") return;
        for (const char* lugar : {"PDF_BMP_01", "PDF_BMP_02", "PDF_BMP_03", "PDF_BMP_04"}) {
            const std::string imagen = run.enPagina(p, "PDF347", lugar);
            if (!imagen.empty()) impresas.push_back(test::readAll(imagen));
        }
    };
    imprimir(run, false, "34701");
    EXPECT_EQ(run.titulos(), std::vector<std::string>{});

    // The images of the declaration's barcode data, made again.
    clsGeneradorBMP generador;
    const std::string datos = fs::tempFolder() + "/formularios_test_QKP.txt";
    {
        // The inner block closes the stream, so the data are on disk before the generator opens
        // the file.
        std::ofstream f(datos, std::ios::binary);
        f << test::partePDF(run.presentacion->colDeclaraciones.first());
    }
    generador.strFicheroDatos(datos);
    ASSERT_NE(generador.booGenerarImagenes(), 0);
    fs::removeFile(datos);
    std::vector<std::string> esperadas;
    // Images count from 1. Each is read and removed at once, so that these files do not turn up in
    // the check for leftovers at the end.
    for (int32_t i = 1; i <= generador.intNumeroImagenes(); ++i) {
        const std::string imagen = generador.varFicheroImagen(i).toString();
        esperadas.push_back(test::readAll(imagen));
        fs::removeFile(imagen);
    }
    ASSERT_GT(esperadas.size() % kLugares, 0u);  // the last page has empty places
    // Compares number, order and bytes together. EXPECT_TRUE reports the two counts on failure
    // instead of the image bytes.
    EXPECT_TRUE(impresas == esperadas) << impresas.size() << " of " << esperadas.size();
    // Rounds up: 10 images on pages of 4 places would need (10 + 3) / 4 = 3 pages, the last with
    // 10 % 4 = 2 images.
    const std::size_t paginas = (esperadas.size() + kLugares - 1) / kLugares;
    // The form, its barcode pages, then the disk label.
    std::vector<std::string> codigos = {"34701"};
    codigos.insert(codigos.end(), paginas, "34702");
    codigos.push_back("34704");
    EXPECT_EQ(run.bintor.codigos(), codigos);
    // Every page has the values of the form but its images.
    const Pagina& forma = run.bintor.paginas.front();
    // Page 0 is the form. The second bound keeps the index valid if fewer pages came out, since
    // the check above does not stop the test.
    for (std::size_t i = 1; i <= paginas && i < run.bintor.paginas.size(); ++i) {
        const Pagina& p = run.bintor.paginas[i];
        EXPECT_EQ(p.titulo, forma.titulo);
        EXPECT_EQ(p.imagenes.size(), i < paginas ? kLugares : esperadas.size() % kLugares);
        test::Valores sinImagenes = p.valores;
        // The image keys are overwritten with the form's own, so the comparison covers the
        // remaining keys; at throws if the form lacks one of the four.
        for (const char* k : {"K_1001", "K_1002", "K_1003", "K_1004"})
            sinImagenes[k] = forma.valores.at(k);
        EXPECT_EQ(sinImagenes, forma.valores) << i;
    }
    EXPECT_TRUE(imagenesTemporales(run).empty());
}

TEST(PaginaCodigos, QkapdfHoldsTheLastDeclarationsBarcodeDataForItsOwnerOnly) {
    SalidasFixture run;
    const std::string copia = run.programa.file("QKAPDF.txt");
    // An older copy readable by all is replaced by one for its owner only.
    run.programa.write("QKAPDF.txt", "antigua");
    std::filesystem::permissions(copia, std::filesystem::perms(0644));
    run.cargar(true, 2, 3);
    imprimir(run, true, "34700");
    EXPECT_EQ(test::readAll(copia), test::partePDF(run.presentacion->colDeclaraciones.last()));
    // Backs up the check above, which would prove nothing if both declarations had the same
    // barcode data.
    EXPECT_NE(test::readAll(copia), test::partePDF(run.presentacion->colDeclaraciones.first()));
    // Masking with perms::all compares the whole mode: 0600 is read and write for the owner, and
    // nothing of the older file's 0644 may survive for the others.
    EXPECT_EQ(std::filesystem::status(copia).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0600));

    // The interested-party copies make no image and no copy.
    SalidasFixture interesado;
    interesado.cargar(false, 1);
    interesado.parametro("COP_ADM", "0");
    imprimir(interesado, false, "34701");
    EXPECT_FALSE(fs::exists(interesado.programa.file("QKAPDF.txt")));
    EXPECT_TRUE(imagenesTemporales(interesado).empty());
}

}  // namespace
}  // namespace orv
