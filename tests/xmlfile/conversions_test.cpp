// The generator's own conversions and its value formatter.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "platform/variant.h"
#include "xmlfile/FuncConversionXML.h"

namespace orv {
namespace {

TEST(ConversionXML, MarkSReadsAsTrue) {
    // The mark is trimmed and read in either letter case, but it has to be the whole text: " s "
    // is true and "SI" is false.
    const struct {
        const char* texto;
        bool valor;
    } casos[] = {{"S", true}, {" s ", true}, {"s", true}, {"SI", false}, {"N", false}, {"", false}};
    for (const auto& c : casos)
        EXPECT_EQ(Variant(strPanMem_Boolean(c.texto)).toBool(), c.valor) << "'" << c.texto << "'";
}

TEST(ConversionXML, FormatterGivesEachFormatCode) {
    ui::ScopedRecordingUi cajas;
    // Puts the value under PROP in a record under OBJ and asks for it with lower-case names, so
    // each case also needs a key lookup that ignores letter case.
    auto formatear = [](const Variant& valor, const std::string& formato, int32_t longitud) {
        CollectionPtr registro = newCollection();
        registro->add(valor, "PROP");
        CollectionPtr registros = newCollection();
        registros->add(registro, "OBJ");
        clsCampo_XML campo;
        campo.strObjeto = "obj";
        campo.strPropiedad = "prop";
        campo.strFTO_XML = formato;
        campo.lngLongitud = longitud;
        return strFormatearValorXML(registros, campo);
    };
    // COD drops the sign, fills with zeros up to the length and keeps the first digits of a longer
    // number: 1234567 at 5 gives 12345. CUR takes hundredths, so 5 gives 0,05. Zero is empty under
    // NUM and CUR. STR trims again after the cut: "AB CD" at 3 is "AB " and then "AB". A code
    // outside these four gives the trimmed text and ignores the length.
    const struct {
        Variant valor;
        std::string formato;
        int32_t longitud;
        std::string texto;
    } casos[] = {
        {int32_t{42}, "COD", 5, "00042"},
        {int32_t{-42}, "COD", 5, "00042"},
        {int32_t{1234567}, "COD", 5, "12345"},
        {int32_t{0}, "NUM", 0, ""},
        {int32_t{-42}, "NUM", 3, "-42"},
        {int32_t{1234567}, "NUM", 0, "1234567"},
        {int32_t{0}, "CUR", 0, ""},
        {int32_t{5}, "CUR", 0, "0,05"},
        {int32_t{123456789}, "CUR", 0, "1.234.567,89"},
        {"ABCD", "STR", 3, "ABC"},
        {" ABCD ", "STR", 0, "ABCD"},
        {"AB CD", "STR", 3, "AB"},
        {"   ", "COD", 5, ""},
        {" texto ", "OTRO", 2, "texto"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formatear(c.valor, c.formato, c.longitud), c.texto)
            << c.valor.toString() << " " << c.formato << " " << c.longitud;
    EXPECT_TRUE(cajas->messages.empty());

    // A property the record lacks: the box, and nothing.
    clsCampo_XML falta;
    falta.strObjeto = "OTRO";
    // No collection at all: the same box, not a crash.
    for (const CollectionPtr& registros : {newCollection(), CollectionPtr()}) {
        // The recorder serves the whole test, so it is emptied for the count of one to belong to
        // this pass.
        cajas->messages.clear();
        EXPECT_EQ(strFormatearValorXML(registros, falta), "");
        ASSERT_EQ(cajas->messages.size(), 1u);
        EXPECT_EQ(cajas->messages[0].title, "Formatear valor XML");
    }
}

TEST(ConversionXML, LongTextForms) {
    EXPECT_EQ(strLngPan_Long(0, 5, false, false, true), "");
    EXPECT_EQ(strLngPan_Long(0, 3, true, false, true), "000");
    EXPECT_EQ(strLngPan_Long(-7, -1, true, false, true), "-7") << "a negative length counts as 0";
    EXPECT_EQ(strLngPan_Long(1234567, 0, true, true, false), "1.234.567");
    // The smallest int32_t, written as a subtraction because 2147483648 does not fit an int. The
    // padded form drops the sign, and that magnitude does not fit an int32_t either, so negating
    // it in 32 bits would overflow.
    EXPECT_EQ(strLngPan_Long(-2147483647 - 1, 12, true, false, true), "002147483648");
}

TEST(ConversionXML, TimesAndTextsByTypeWord) {
    // Minutes or seconds left out count as zero, and a part out of range empties the whole result.
    // Letters are dropped and all that follows the second colon is one number, so "4:5" reads as
    // 45 seconds.
    const struct {
        const char* hora;
        const char* texto;
    } horas[] = {{"23:59:59", "23:59:59"},   {"7:5", "07:05:00"}, {"24:00:00", ""},
                 {"12:60:00", ""},           {"12:00:60", ""},    {"  ", ""},
                 {"1h2:3m:4:5", "12:03:45"}, {"99999999999", ""}};
    for (const auto& h : horas) EXPECT_EQ(strNormalizarHora(h.hora), h.texto) << h.hora;

    // The type word is trimmed and its letter case ignored before it picks the conversion.
    EXPECT_EQ(strMemPan_String(" 7:5 ", 8, " hora "), "07:05:00");
    EXPECT_EQ(strMemPan_String("27/2/2004", 10, "FECHA"), "27-02-2004");
    EXPECT_EQ(strMemPan_String("ABCDEF", 4, ""), "ABCD");
    EXPECT_EQ(strMemPan_String(" ABC ", 0, "FECHA"), "ABC") << "no length: the trimmed text";
}

}  // namespace
}  // namespace orv
