// The filing envelope as a whole: its lines, numbering, digest, plain copy
// and archive.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::test {
namespace {

using namespace orv::literals;

// The 6 is the length of "<HASH>". A text without both tags gives "", so a caller that needs a
// real digest has to check the length as well.
std::string hashDe(const std::string& sobre) {
    const size_t a = sobre.find("<HASH>"), b = sobre.find("</HASH>");
    return a == std::string::npos || b == std::string::npos ? "" : sobre.substr(a + 6, b - a - 6);
}

// Error output joins the returned text, so a failed check can show what unzip complained of.
std::string unzip(const std::string& args, int& status) {
    return commandOutput("unzip " + args + " 2>&1", status);
}

class Sobre : public GeneradorTest {
protected:
    // The entries differ on purpose: the second has an empty X and three lines against two, which
    // shows the empty element form and a line count that starts again in each REG.
    void dosEntradas(bool presentador) {
        gen->AddDeclaracion(valores({{1, "ANA"}, {2, "7"}}), lineas({"L1", "L2"}), presentador);
        gen->AddDeclaracion(valores({{1, "LUIS"}, {2, ""}}), lineas({"M1", "M2", "M3"}),
                            presentador);
    }
};

TEST_F(Sobre, TwoEntriesGiveTheWholeEnvelopeLineByLine) {
    cargar(kFormatoPequeno);
    dosEntradas(false);
    ASSERT_TRUE(generar()) << ::testing::PrintToString(textosCajas());
    EXPECT_TRUE(cajas->messages.empty()) << ::testing::PrintToString(textosCajas());

    const std::string s = sobre();
    const std::string hash = hashDe(s);
    // The digest comes from the envelope itself, so this comparison fixes only its place and the
    // lines around it. Its value is checked further down.
    const std::vector<std::string> esperado = {
        "<ENVIO>",
        "<RC>",
        "<FCREAC>20040227</FCREAC>",
        "<HCREAC>130509</HCREAC>",
        "<HASH>" + hash + "</HASH>",
        "</RC>",
        "<R0>",
        "<A>347</A>",
        "<B>2003</B>",
        "</R0>",
        "<RD NUMERO='2'>",
        "<DECLAR NAME='1'>",
        "<RI>",
        "<N>ANA</N>",
        "</RI>",
        "<RP>",
        "<CMP ID='X' IMP='N' PRC='S'>7</CMP>",
        "</RP>",
        "</DECLAR>",
        "<DECLAR NAME='2'>",
        "<RI>",
        "<N>LUIS</N>",
        "</RI>",
        "<RP>",
        "<CMP ID='X' IMP='N' PRC='S' />",
        "</RP>",
        "</DECLAR>",
        "</RD>",
        "<DATOS>",
        "<REG NAME='1'>",
        "<SUBREG ORDEN='1'>L1</SUBREG>",
        "<SUBREG ORDEN='2'>L2</SUBREG>",
        "</REG>",
        "<REG NAME='2'>",
        "<SUBREG ORDEN='1'>M1</SUBREG>",
        "<SUBREG ORDEN='2'>M2</SUBREG>",
        "<SUBREG ORDEN='3'>M3</SUBREG>",
        "</REG>",
        "</DATOS>",
        "</ENVIO>",
    };
    EXPECT_EQ(lineasCrLf(s), esperado);

    // The digest, recomputed apart over its byte range, is the one written.
    ASSERT_EQ(hash.size(), 32u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    // The recomputation reads the plain copy, and the archive is compared with that same text
    // below, so the digest holds for both.
    EXPECT_EQ(md5DelTramo(qkanet()), hash);

    // The archive is sound and holds the envelope byte for byte.
    int status = 0;
    const std::string prueba = unzip("-t '" + fichero() + "'", status);
    EXPECT_EQ(status, 0) << prueba;
    // -Z1 lists bare member names, one to a line, so equality also shows that the archive has no
    // second member.
    EXPECT_EQ(unzip("-Z1 '" + fichero() + "'", status), "ENVIO.XML\n");
    // Runs unzip without the helper so that no error text can mix with the bytes being compared.
    EXPECT_EQ(commandOutput("unzip -p '" + fichero() + "' ENVIO.XML", status), s);
}

TEST_F(Sobre, NumberingFromOneOrFromZeroWithThePresenterFlag) {
    // With the flag the first entry is numbered 0 and is left out of the total: two entries give
    // NUMERO 1 and names 0 and 1. Without it they give NUMERO 2 and names 1 and 2.
    const struct {
        bool presentador;
        std::string numero, declar1, declar2, reg1, reg2;
    } casos[] = {
        {false, "<RD NUMERO='2'>", "<DECLAR NAME='1'>", "<DECLAR NAME='2'>", "<REG NAME='1'>",
         "<REG NAME='2'>"},
        {true, "<RD NUMERO='1'>", "<DECLAR NAME='0'>", "<DECLAR NAME='1'>", "<REG NAME='0'>",
         "<REG NAME='1'>"},
    };
    for (const auto& c : casos) {
        // Each case needs a new generator, because loading the format again into the same one
        // meets its sections as repeats and fails.
        gen = nuevo();
        cargar(kFormatoPequeno);
        dosEntradas(c.presentador);
        ASSERT_TRUE(generar(c.presentador));
        const std::string s = sobre();
        for (const std::string& l : {c.numero, c.declar1, c.declar2, c.reg1, c.reg2})
            EXPECT_NE(s.find(l + "\r\n"), std::string::npos) << c.presentador << ": " << l;
    }
}

TEST_F(Sobre, DigestLeavesOutTheControlHeader) {
    std::string hashes[2];
    // Both hours have two digits, so to_string needs no padding: 10 gives the HCREAC text 100509.
    for (int hora : {10, 23}) {
        gen = nuevo();
        // The hour is captured by value because the generator keeps the clock and outlives this
        // pass of the loop.
        gen->ponerReloj([hora] {
            std::tm t = relojFijo();
            t.tm_hour = hora;
            return t;
        });
        cargar(kFormatoPequeno);
        dosEntradas(false);
        ASSERT_TRUE(generar());
        const std::string s = sobre();
        EXPECT_NE(s.find("<HCREAC>" + std::to_string(hora) + "0509</HCREAC>"), std::string::npos);
        // Everything the digest covers ends with the end tag of DATOS; its CR
        // LF and the end tag of ENVIO follow outside it.
        EXPECT_TRUE(s.ends_with("</DATOS>\r\n</ENVIO>\r\n"));
        hashes[hora == 23] = hashDe(s);
    }
    // The runs differ only in HCREAC, which stands in RC before <R0>, so equal digests show that
    // the header is not covered.
    EXPECT_EQ(hashes[0], hashes[1]);
}

// Names and record lines with the characters of markup are written as
// character entities: they can neither end an element nor open one.
TEST_F(Sobre, ValuesAndRecordLinesAreEscaped) {
    cargar(kFormatoPequeno);
    gen->AddDeclaracion(valores({{1, "SMITH & SONS"}, {2, "<X>'1'\"2\"</X>"}}),
                        lineas({"2D O'BRIEN <LTD> & \"CO\""}), false);
    ASSERT_TRUE(generar());
    const std::string s = sobre();
    EXPECT_NE(s.find("<N>SMITH &amp; SONS</N>\r\n"), std::string::npos);
    EXPECT_NE(
        s.find("<CMP ID='X' IMP='N' PRC='S'>&lt;X&gt;&apos;1&apos;&quot;2&quot;&lt;/X&gt;</CMP>"),
        std::string::npos);
    EXPECT_NE(s.find("<SUBREG ORDEN='1'>2D O&apos;BRIEN &lt;LTD&gt; &amp; &quot;CO&quot;</SUBREG>"),
              std::string::npos);
    // The format uses X only as an ID attribute, so a bare <X> could come only from the value.
    EXPECT_EQ(s.find("<X>"), std::string::npos);
    // The digest covers the bytes as written.
    EXPECT_EQ(md5DelTramo(qkanet()), hashDe(s));
}

TEST_F(Sobre, DataSectionNamedRpSomethingIsWrittenAsRpAndThenTakenFromRp) {
    // RP and RP2 both read position 2 but name the element X and Y, so the ID written tells which
    // section served an entry.
    cargar({"RI|N|1", "RP|X|2", "RP2|Y|2"});
    gen->strNomRegistroP = "RP2";
    gen->AddDeclaracion(valores({{1, "A"}, {2, "1"}}), lineas({"L"}), false);
    // AddDeclaracion puts the name back to RP, so another section has to be named again before
    // each entry that uses it.
    EXPECT_EQ(gen->strNomRegistroP, "RP");
    gen->AddDeclaracion(valores({{1, "B"}, {2, "2"}}), lineas({"L"}), false);
    gen->booDesarrollo = true;  // no box for the sections RC and R0 left out here
    ASSERT_TRUE(generar());
    const std::string s = sobre();
    EXPECT_NE(s.find("<RP>\r\n<CMP ID='Y' IMP='N' PRC='N'>1</CMP>\r\n</RP>"), std::string::npos);
    EXPECT_NE(s.find("<RP>\r\n<CMP ID='X' IMP='N' PRC='N'>2</CMP>\r\n</RP>"), std::string::npos);
    // The name RP2 selects the format section and does not reach the envelope.
    EXPECT_EQ(s.find("RP2"), std::string::npos);
}

TEST_F(Sobre, MissingSectionStandsAsItsTagsAroundAnEmptyLine) {
    cargar({"RC|HASH", "RI|N|1", "RP|X|2"});
    gen->AddDeclaracion(valores({{1, "A"}, {2, "1"}}), lineas({"L"}), false);
    ASSERT_TRUE(generar());
    EXPECT_NE(sobre().find("<R0>\r\n\r\n</R0>\r\n<RD NUMERO='1'>"), std::string::npos);
    // RC, RI and RP are in the format and every position they use has a value, so the one box
    // belongs to R0.
    ASSERT_EQ(cajas->messages.size(), 1u) << ::testing::PrintToString(textosCajas());
    EXPECT_EQ(cajas->messages[0].title, "Generar sección"_a);
}

}  // namespace
}  // namespace orv::test
