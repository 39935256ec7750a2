// The two temporary files of a declaration: its disk copy and its
// barcode-data records, byte for byte.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "fixture.h"
#include "platform/textfile.h"

namespace orv {
namespace {

using test::RunFixture;

// A text field: the text left-aligned in `ancho` characters.
std::string a(const std::string& texto, std::size_t ancho) {
    return texto + std::string(ancho - texto.size(), ' ');
}

const std::string kNom = a("EMPRESA DECLARANTE", 40);
const std::string kParte = a("PARTE 22222222J", 40);
const std::string kSinRep = a("", 9);

// One declaration with a presenter: declarant line (complementary mark X),
// its additional line, a declared line of key B with the lease mark and its
// lease line.
struct UnaDeclaracion : ::testing::Test {
    RunFixture run;
    std::string l1, l2, l3;
    void SetUp() override {
        ASSERT_TRUE(run.presentador(run.l0({{"NOM_CON", "LUIS"}, {"TFNO_CON", "944000000"}})));
        ASSERT_TRUE(run.presentador(run.l6()));
        l1 = run.l1({{"COMPLEMENTARIA", "X"}, {"TOT_IMP_OP_DEC", "123456"}});
        l2 = run.l2("22222222J", "B", "123456", {{"ARR_LOCAL", "X"}});
        l3 = run.l3("22222222J", "123456");
        ASSERT_TRUE(run.declarante(l1));
        ASSERT_TRUE(run.adicional(run.l8()));
        ASSERT_TRUE(run.declarado(l2));
        ASSERT_TRUE(run.arrendamiento(l3));
    }
    std::string disco() { return test::parteDisco(run.ultima()); }
    std::vector<std::string> pdf() { return textfile::splitLines(test::partePDF(run.ultima())); }
};

TEST_F(UnaDeclaracion, DiskCopyHoldsTheCompletedDeclarantLineAndThePartyLines) {
    // The declarant line with its origin, medium and seal and the
    // complementary mark written as "C"; the additional line is not copied.
    std::string completada = l1;
    completada.replace(154, 1, "C");
    completada.replace(156, 15, "MDQKA 1234567AB");
    EXPECT_EQ(disco(), completada + "\r\n" + l2 + "\r\n" + l3 + "\r\n");
    EXPECT_TRUE(run.ui->messages.empty());
}

// The barcode records of the three lines of UnaDeclaracion.
const std::string kR1 = "1347200311111111H" + kNom + a("", 40) +
                        "000000000"          // contact telephone
                        "000000000"          // declared parties
                        "000000000123456"    // box 2: operations total, in cents
                        "000000000"          // leases
                        "               "    // box 4: a zero total is blank
                        "C MDQKA 1234567AB"  // marks, origin, medium, seal
                        "12345678Z" +
                        a("GESTORIA EJEMPLO", 40) + a("LUIS", 40) + "944000000";
const std::string kR2 = "2200311111111H22222222J" + kSinRep + kParte +
                        "48000B"
                        "000000000123456"  // box 6
                        " X";
const std::string kR3 = "3200311111111H22222222J" + kSinRep + kParte +
                        "48"
                        "000000000123456";  // box 8

TEST_F(UnaDeclaracion, BarcodeRecordsOfEachLineByteForByte) {
    EXPECT_EQ(pdf(), (std::vector<std::string>{kR1, kR2, kR3}));
    EXPECT_EQ(test::partePDF(run.ultima()).substr(kR1.size(), 2), "\r\n");
}

// The bytes on disk, read past the platform (as a child process would).
std::string enDisco(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The declarant line of UnaDeclaracion as the disk copy holds it.
std::string completada(std::string l1) {
    l1.replace(154, 1, "C");
    l1.replace(156, 15, "MDQKA 1234567AB");
    return l1;
}

// A file that cannot grow past a size, for as long as it lives.
class Tope {
public:
    explicit Tope(rlim_t bytes) : senal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previo_);
        rlimit tope = previo_;
        tope.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tope);
    }
    ~Tope() {
        ::setrlimit(RLIMIT_FSIZE, &previo_);
        std::signal(SIGXFSZ, senal_);
    }

private:
    rlimit previo_{};
    void (*senal_)(int);
};

// The files are written through buffers kept open while the lines are read:
// once the declaration's files are closed, what is on disk is every line, byte
// for byte, also past the buffer's size.
TEST_F(UnaDeclaracion, ClosedFilesHoldEveryLineByteForByte) {
    const int masLineas = 400;  // 100 KB of disk copy
    for (int i = 0; i < masLineas; ++i) ASSERT_TRUE(run.declarado(l2));
    clsDeclaracion& d = run.ultima();
    ASSERT_TRUE(d.booCerrarFicherosTemporales());
    std::string disco = completada(l1) + "\r\n" + l2 + "\r\n" + l3 + "\r\n";
    std::string pdf = kR1 + "\r\n" + kR2 + "\r\n" + kR3 + "\r\n";
    for (int i = 0; i < masLineas; ++i) {
        disco += l2 + "\r\n";
        pdf += kR2 + "\r\n";
    }
    EXPECT_EQ(enDisco(d.strFicheroDisco()), disco);
    EXPECT_EQ(enDisco(d.strFicheroPDF()), pdf);
    // A line saved after the close goes after them.
    std::string tipo = "2";
    ASSERT_TRUE(d.booGuardarRegistro(l2, tipo, d.colOperaciones.last().objDeclarado->colValores));
    ASSERT_TRUE(d.booCerrarFicherosTemporales());
    EXPECT_EQ(enDisco(d.strFicheroDisco()), disco + l2 + "\r\n");
    EXPECT_TRUE(run.ui->messages.empty());
}

// Lines that did not reach a file are told once: by the append whose write
// failed, else by the close, in the box of an append.
TEST_F(UnaDeclaracion, LinesThatDoNotReachTheFilesAreToldAtTheAppendOrAtTheClose) {
    clsDeclaracion& d = run.ultima();
    {
        // Both files hold their lines in their buffers: the close writes them.
        Tope tope(200);
        EXPECT_FALSE(d.booCerrarFicherosTemporales());
    }
    ASSERT_EQ(run.titulos(), (std::vector<std::string>{"Agregar Registro ", "Agregar Registro "}));
    EXPECT_NE(run.ui->messages[0].text.find(d.strFicheroDisco()), std::string::npos);
    EXPECT_NE(run.ui->messages[1].text.find(d.strFicheroPDF()), std::string::npos);
    EXPECT_TRUE(d.booCerrarFicherosTemporales());  // nothing open, nothing more to tell

    // The disk copy fills its buffer first: that append fails with its box;
    // the barcode file, not yet written out, fails at the close alone.
    run.ui->messages.clear();
    {
        Tope tope(16 * 1024);
        int guardadas = 0;
        while (guardadas < 1000 && run.declarado(l2)) ++guardadas;
        EXPECT_LT(guardadas, 1000);
        ASSERT_EQ(run.titulos(), std::vector<std::string>{"Agregar Registro "});
        EXPECT_NE(run.ui->messages[0].text.find(d.strFicheroDisco()), std::string::npos);
        EXPECT_FALSE(d.booCerrarFicherosTemporales());
    }
    ASSERT_EQ(run.titulos(), (std::vector<std::string>{"Agregar Registro ", "Agregar Registro "}));
    EXPECT_NE(run.ui->messages[1].text.find(d.strFicheroPDF()), std::string::npos);
}

// The records of the party lines are built from the values the lines were
// loaded into; splitting and loading them again gives the same records.
TEST_F(UnaDeclaracion, RecordsFromTheLoadedValuesEqualThoseOfANewSplit) {
    clsDeclaracion& d = run.ultima();
    std::string tipo2 = "2", tipo3 = "3";
    EXPECT_TRUE(d.booGuardarRegistro(l2, tipo2));
    EXPECT_TRUE(d.booGuardarRegistro(l3, tipo3));
    EXPECT_EQ(tipo2 + tipo3, "23");
    auto r = pdf();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3], r[1]);
    EXPECT_EQ(r[4], r[2]);
    EXPECT_TRUE(run.ui->messages.empty());
}

TEST_F(UnaDeclaracion, ARecordThatCannotBeBuiltIsAnEmptyLine) {
    clsDeclaracion& d = run.ultima();
    std::string tipo = "2";
    EXPECT_TRUE(d.booGuardarRegistro(l2, tipo, newCollection()));
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Calcular Registro PDF"});
    auto r = pdf();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], "");
    std::string tipoOtro = "9";
    EXPECT_TRUE(d.booGuardarRegistro(l2, tipoOtro));
    EXPECT_EQ(pdf().back(), "");
}

TEST(DeclaracionFicheros, ComplementaryAndSubstituteMarksOfTheDeclarantLine) {
    struct Caso {
        const char *complementaria, *sustitutiva, *marcas;
    } casos[] = {{"X", "", "C "}, {"", "", "  "}, {"C", "S", "CS"}, {"", "X", " S"}};
    for (const Caso& c : casos) {
        RunFixture run;
        ASSERT_TRUE(run.declarante(
            run.l1({{"COMPLEMENTARIA", c.complementaria}, {"SUSTITUTIVA", c.sustitutiva}})));
        auto copia = textfile::splitLines(test::parteDisco(run.ultima()));
        ASSERT_EQ(copia.size(), 1u);
        EXPECT_EQ(copia[0].substr(154, 2), c.marcas) << c.complementaria << c.sustitutiva;
        EXPECT_EQ(textfile::splitLines(test::partePDF(run.ultima()))[0].substr(154, 2), c.marcas);
    }
}

TEST(DeclaracionFicheros, WithoutPresenterTheDeclarantRecordHasTheDefaults) {
    RunFixture run(true);
    ASSERT_TRUE(run.declarante(run.l1()));
    auto r = textfile::splitLines(test::partePDF(run.ultima()));
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].size(), 269u);
    EXPECT_EQ(r[0].substr(156, 2), "YD");  // origin of a run with the QKA flag
    EXPECT_EQ(r[0].substr(171), a("", 89) + "000000000");
}

// The barcode records are read by the barcode pages of the administration
// copy alone: a run that prints none writes neither the records nor their
// file; the disk copy is the same.
TEST(DeclaracionFicheros, BarcodeRecordsOnlyWhenTheAdministrationCopyIsPrinted) {
    struct Caso {
        const char *copias, *internet;
        bool registros;
    } casos[] = {{"1", "", true}, {"2", "", true}, {"0", "", false}, {"1", "/d/F.347", false}};
    std::string disco;
    for (const Caso& c : casos) {
        RunFixture run;
        run.parametros.strParametro("COP_ADM", c.copias);
        run.parametros.strParametro("F_INTERNET", c.internet);
        ASSERT_TRUE(run.declarante(run.l1()));
        ASSERT_TRUE(run.declarado(run.l2("22222222J", "A", "100")));
        clsDeclaracion& d = run.ultima();
        ASSERT_TRUE(d.booCerrarFicherosTemporales());
        const std::string info = std::string(c.copias) + " " + c.internet;
        EXPECT_EQ(run.temporales().size(), c.registros ? 3u : 2u) << info;
        EXPECT_EQ(textfile::splitLines(test::partePDF(d)).size(), c.registros ? 2u : 0u) << info;
        if (disco.empty()) disco = test::parteDisco(d);
        EXPECT_EQ(test::parteDisco(d), disco) << info;
        EXPECT_TRUE(run.ui->messages.empty()) << info;
    }
}

// Temporary files that cannot be made give one box, and the declaration's
// lines then fail without a box each.
TEST(DeclaracionFicheros, FilesThatCannotBeMadeGiveOneBoxAndFailTheDeclaration) {
    RunFixture run;
    test::ScopedEnv sinTemporales("TMPDIR", "/proc");
    ASSERT_TRUE(run.declarante(run.l1()) == false);
    EXPECT_EQ(run.titulos(),
              std::vector<std::string>{"Creacion de ficheros temporales DISCO y PDF"});
    std::string tipo = "2";
    EXPECT_FALSE(run.ultima().booGuardarRegistro(run.l2("22222222J", "A", "1"), tipo));
    EXPECT_FALSE(run.declarado(run.l2("22222222J", "A", "1")));
    EXPECT_EQ(run.ui->messages.size(), 1u);
}

}  // namespace
}  // namespace orv
