// The format file: its sections, and the value and line form of each
// element it defines.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::test {
namespace {

using namespace orv::literals;

class Formato : public GeneradorTest {
protected:
    // The lines of one section as written in the envelope, without its tags.
    std::vector<std::string> seccion(const std::string& nombre) {
        const std::vector<std::string> todas = lineasCrLf(sobre());
        std::vector<std::string> out;
        bool dentro = false;
        for (const std::string& l : todas) {
            if (l == "</" + nombre + ">") break;
            if (dentro) out.push_back(l);
            if (l == "<" + nombre + ">") dentro = true;
        }
        return out;
    }
    // One entry from these values, and the envelope written.
    void unaEntrada(CollectionPtr v) {
        gen->AddDeclaracion(std::move(v), lineas({"L"}), false);
        ASSERT_TRUE(generar());
    }
};

TEST_F(Formato, ValueOfEachElementAndItsLineForm) {
    cargar({
        "RC|HASH", "R0|A|101",
        "RI|VACIO|1|V",         // fixed "V": always empty, whatever the entry holds
        "RI|MINUSCULA|1|v",     // "v" is a value like any other
        "RI|FIJO|1|347",        // a fixed value wins over the entry
        "RI|FCREAC",            // the clock's date
        "RI|FCREAC|0|1",        // the fixed value wins over the built-in
        "RI|HCREAC",            // the clock's time
        "RI|HASH",              // no digest outside RC
        "RI|BLANCOS|2",         // three blanks: the empty form
        "RI|ESPACIO|3",         // " A": written untrimmed
        "RI|NUMERO|4",          // a number entry: its plain digits
        "RI|MAYUSCULAS|5",      // the key ignores letter case
        "RI|REDONDEO|6.5",      // the position's leading number, rounded half to even
        "RP|MARCAS|1||||s",     // treatable "s", printable empty: IMP N, PRC S
        "RP|IMPRIME|7||||N|S",  // printable only
        "RP|VACIO|7|V|||S|S",   // the empty data form keeps its attributes
        "RP|HUECO\t|3",         // a tab inside a field is dropped
    });
    CollectionPtr v = valores({{1, "X"}, {2, "   "}, {3, " A"}, {4, int32_t{2003}}, {7, "7"}});
    v->add("k5", "k_5");
    v->add("seis", "K_6");
    unaEntrada(v);
    EXPECT_TRUE(cajas->messages.empty()) << ::testing::PrintToString(textosCajas());
    EXPECT_EQ(seccion("RI"), (std::vector<std::string>{
                                 "<VACIO />",
                                 "<MINUSCULA>v</MINUSCULA>",
                                 "<FIJO>347</FIJO>",
                                 "<FCREAC>20040227</FCREAC>",
                                 "<FCREAC>1</FCREAC>",
                                 "<HCREAC>130509</HCREAC>",
                                 "<HASH />",
                                 "<BLANCOS />",
                                 "<ESPACIO> A</ESPACIO>",
                                 "<NUMERO>2003</NUMERO>",
                                 "<MAYUSCULAS>k5</MAYUSCULAS>",
                                 "<REDONDEO>seis</REDONDEO>",
                             }));
    EXPECT_EQ(seccion("RP"), (std::vector<std::string>{
                                 "<CMP ID='MARCAS' IMP='N' PRC='S'>X</CMP>",
                                 "<CMP ID='IMPRIME' IMP='S' PRC='N'>7</CMP>",
                                 "<CMP ID='VACIO' IMP='S' PRC='S' />",
                                 "<CMP ID='HUECO' IMP='N' PRC='N'> A</CMP>",
                             }));
}

TEST_F(Formato, ElementWithoutValueIsWrittenEmptyAndShownUnlessDeveloping) {
    for (bool desarrollo : {false, true}) {
        gen = nuevo();
        cajas->messages.clear();
        gen->booDesarrollo = desarrollo;
        cargar({"RC|HASH", "R0|A|101", "RI|FALTA|9", "RP|FALTA|9"});
        unaEntrada(valores({{1, "X"}}));
        EXPECT_EQ(seccion("RI"), std::vector<std::string>{"<FALTA />"});
        EXPECT_EQ(seccion("RP"), std::vector<std::string>{"<CMP ID='FALTA' IMP='N' PRC='N' />"});
        if (desarrollo) {
            EXPECT_TRUE(cajas->messages.empty());
        } else {
            ASSERT_EQ(cajas->messages.size(), 2u) << ::testing::PrintToString(textosCajas());
            for (const ui::Message& m : cajas->messages) {
                EXPECT_EQ(m.text, "Elemento no tratado:FALTA");
                EXPECT_EQ(m.title, "Generar Sección"_a);
                EXPECT_EQ(m.icon, ui::Icon::Information);
            }
        }
    }
}

TEST_F(Formato, SectionNameComingBackFailsTheLoadAndKeepsWhatCameBefore) {
    const std::string f =
        dir.write("F_XML.TXT", "RC|HASH\r\nR0|A|101\r\nRI|N|1\r\nRP|X|2\r\nri|OTRO|1\r\n");
    EXPECT_FALSE(gen->booCargarFormato(f));
    ASSERT_EQ(cajas->messages.size(), 1u);
    EXPECT_EQ(cajas->messages[0].title, "Cargar formatos");
    cajas->messages.clear();
    unaEntrada(valores({{1, "A"}, {2, "B"}}));
    EXPECT_EQ(seccion("RI"), std::vector<std::string>{"<N>A</N>"});
    EXPECT_EQ(seccion("RP"), std::vector<std::string>{"<CMP ID='X' IMP='N' PRC='N'>B</CMP>"});
    EXPECT_TRUE(cajas->messages.empty());

    // A second load adds to the first: its sections are repeats.
    EXPECT_FALSE(gen->booCargarFormato(f));
}

TEST_F(Formato, BlankLinesAndLineEndsOfAnyKindAreHarmless) {
    const std::string f =
        dir.write("F_XML.TXT", "\r\nRC|HASH\r\n\r\nR0|A|101\nRI|N|1\rRP|X|2|||||||||extra\r\n\r\n");
    EXPECT_TRUE(gen->booCargarFormato(f));
    unaEntrada(valores({{1, "A"}, {2, "B"}}));
    EXPECT_EQ(seccion("R0"), std::vector<std::string>{"<A>347</A>"});
    EXPECT_EQ(seccion("RP"), std::vector<std::string>{"<CMP ID='X' IMP='N' PRC='N'>B</CMP>"});
    EXPECT_TRUE(cajas->messages.empty()) << ::testing::PrintToString(textosCajas());
}

TEST_F(Formato, MissingFormatFileFailsWithItsBox) {
    EXPECT_FALSE(gen->booCargarFormato(dir.file("NO_HAY.TXT")));
    ASSERT_EQ(cajas->messages.size(), 1u);
    EXPECT_EQ(cajas->messages[0].title, "Cargar formatos");
}

TEST_F(Formato, NewGeneratorHasTheDefaultsTheRunReliesOn) {
    fs::setProgramFolder(programa);
    clsGestor_XML g;
    fs::setProgramFolder("");
    EXPECT_FALSE(g.booDesarrollo);
    EXPECT_EQ(g.lngMaxDeclaraciones, 100);
    EXPECT_EQ(g.lngMaxTamano, 10000);
    EXPECT_EQ(g.strNomRegistroP, "RP");
    EXPECT_EQ(g.strCodigoError, "");
    EXPECT_EQ(g.strQKANET, programa + "/QKANET.TXT");
}

}  // namespace
}  // namespace orv::test
