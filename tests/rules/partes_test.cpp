// Currency and language; identifiers and names of the presenter, the
// declarants, declared parties and lease parties.
#include <gtest/gtest.h>

#include "fixture_reglas.h"

namespace orv {
namespace {

using test::Reglas;
using V = std::vector<std::string>;

// The presenter's currency and language are tested independently, so "X" and "X" give both 848 and
// 843, currency first. Letter case is ignored ("e" and "c" pass), while an empty text fails like a
// wrong letter.
TEST(ReglaMonedaIdioma, PresenterStatesEurosAndSpanishOrBasque) {
    struct Caso {
        const char* moneda;
        const char* idioma;
        V codigos;
    };
    const Caso casos[] = {
        {"E", "C", {}},      {"E", "E", {}},     {"e", "c", {}},      {"", "C", {"848"}},
        {"P", "C", {"848"}}, {"E", "", {"843"}}, {"E", "F", {"843"}}, {"X", "X", {"848", "843"}},
    };
    for (const Caso& c : casos) {
        // A fresh run for each case, because the entries pile up in colErrores and would otherwise
        // carry over into the next comparison.
        Reglas r;
        // Both values go in the second argument, the presenter's additional record; the main
        // record keeps its correct defaults.
        r.ponerPresentador({}, {{"MONEDA", c.moneda}, {"IDIOMA", c.idioma}});
        // The presenter is never held to the presentation's currency.
        r.presentacion->strMoneda = "Z";
        // Both codes are serious here, so the rule must return true exactly when the case expects
        // no entry.
        EXPECT_EQ(
            r.reglas.booValidarMonedaIdioma("PRESENTADOR", r.presentadorValores(), r.colErrores),
            c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos) << c.moneda << c.idioma;
        for (const std::string& v : r.vistas())
            EXPECT_TRUE(v.ends_with(". Presentador: A58818501")) << v;
    }
}

// The four tests run in a fixed order and none stops the next: currency valid (848), currency
// equal to the presentation's (004), language equal to the presenter's (003), language valid
// (843). The last case, "P" and "F" against "E" and "C", meets all four.
TEST(ReglaMonedaIdioma, DeclarantHeldToThePresentationsCurrencyAndThePresentersLanguage) {
    struct Caso {
        const char* monedaPresentacion;
        const char* idiomaPresentador;
        const char* moneda;
        const char* idioma;
        V codigos;
    };
    const Caso casos[] = {
        {"E", "C", "E", "C", {}},
        // The case test folds, the comparison with the presentation does not.
        {"E", "C", "e", "C", {"004"}},
        {"P", "C", "E", "C", {"004"}},
        {"E", "C", "E", "E", {"003"}},
        // No language of the presenter read: no 003.
        {"E", "", "E", "E", {}},
        {"E", "C", "P", "F", {"848", "004", "003", "843"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        r.presentacion->strMoneda = c.monedaPresentacion;
        // The rule compares with this field of the presenter object, not with the presenter's
        // value records, so setting it directly is enough.
        r.presentacion->objPresentador->strIdiomaRegPres = c.idiomaPresentador;
        auto datos = r.valoresDeclarante({}, {{"MONEDA", c.moneda}, {"IDIOMA", c.idioma}});
        EXPECT_EQ(r.reglas.booValidarMonedaIdioma("DECLARANTE", datos, r.colErrores),
                  c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos) << c.moneda << c.idioma;
        for (const std::string& v : r.vistas())
            EXPECT_TRUE(v.ends_with(". Declarante: 11111111H")) << v;
    }
}

// The identifier is tested first (009), then its agreement with the additional record (006 for a
// declarant, 007 for the presenter), then the words of the name. The form of the identifier sets
// how many words are needed: three for 11111111H (012), two for X1234567L (013), one for an entity
// (011). An identifier that fails still selects its word count, as 11111111A does.
TEST(ReglaNifNombre, IdentifierBothRecordsAndWordsByKindOfIdentifier) {
    struct Caso {
        const char* objeto;
        const char* nif;
        const char* nifAdicional;
        const char* nombre;
        // Codes in the order the rule adds them; the comparison is of whole lists, so a change in
        // the order of the tests fails too.
        V codigos;
    };
    const Caso casos[] = {
        {"DECLARANTE", "11111111H", "11111111H", "GARCIA LOPEZ ANE", {}},
        {"DECLARANTE", "11111111H", "11111111H", "GARCIA,LOPEZ,ANE", {}},
        {"DECLARANTE", "11111111H", "11111111H", "GARCIA LOPEZ", {"012"}},
        {"DECLARANTE", "X1234567L", "X1234567L", "SMITH JOHN", {}},
        {"DECLARANTE", "X1234567L", "X1234567L", "SMITH", {"013"}},
        {"DECLARANTE", "A58818501", "A58818501", "EMPRESA", {}},
        {"DECLARANTE", "A58818501", "A58818501", "   ", {"011"}},
        // A wrong control letter is still a natural person's identifier.
        {"DECLARANTE", "11111111A", "11111111A", "GARCIA LOPEZ", {"009", "012"}},
        // No identifier at all counts as an entity for the name.
        {"DECLARANTE", "ABC", "ABC", "NOMBRE", {"009"}},
        {"DECLARANTE", "11111111H", "12345678Z", "GARCIA LOPEZ ANE", {"006"}},
        {"PRESENTADOR", "A58818501", "B12345674", "EMPRESA", {"007"}},
        {"DECLARANTE", "11111111A", "11111111H", "", {"009", "006", "012"}},
        {"PRESENTADOR", "", "", "", {"009", "011"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.objeto) + " " + c.nif + " '" + c.nombre + "'");
        Reglas r;
        const std::string objeto = c.objeto;
        CollectionPtr datos;
        if (objeto == "PRESENTADOR") {
            // The name and the first identifier go to the main record and the second identifier to
            // the additional one. Two empty identifiers agree with each other, which is why the
            // all-empty presenter gets 009 and 011 but no 007.
            r.ponerPresentador({{"NIF_PRE", c.nif}, {"NOM", c.nombre}},
                               {{"NIF_PRE", c.nifAdicional}});
            datos = r.presentadorValores();
        } else {
            datos = r.valoresDeclarante({{"NIF_DECTE", c.nif}, {"NOM", c.nombre}},
                                        {{"NIF_DECTE", c.nifAdicional}});
        }
        EXPECT_EQ(r.reglas.booValidarNifNombre(objeto, datos, r.colErrores), c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos);
        // The entries name the main record's identifier.
        const std::string etiqueta = objeto == "PRESENTADOR" ? ". Presentador: " : ". Declarante: ";
        for (const std::string& v : r.vistas()) EXPECT_TRUE(v.ends_with(etiqueta + c.nif)) << v;
    }
}

// ------------------------------------------------ declared and lease parties

struct CasoDecdo {
    const char* nifDecdo;
    const char* nifRep;
    // Province and country in one number: the thousands hold the province, the last three digits
    // the country. 48000 is province 48 with no country; 99250 is 99 with country 250. The 99
    // alone does not make a party foreign, since 99724 still gives 019.
    int32_t codPaisPro;
    // The declarant identifier written in the line itself. It is compared with the party's
    // identifier (850 when equal) and with the declarant passed to the rule, 11111111H (016 when
    // different). Two empty texts count as equal, so a line with neither identifier gives both.
    const char* nifDecte;
    const char* nombre;
    V vistas;
};

// Entries 019 and 018 end the rule: X0000000T in province 48 with an empty declarant and name
// gives 019 and no 016 or 011. Otherwise 002 warns when the party and its representative are both
// present or both absent. A wrong representative gives 015 when it stands alone, but beside a
// party identifier just the 002.
TEST(ReglaNifNombreDecdo, DeclaredPartyIdentifiersAndName) {
    const char* kB = "B12345674";
    const CasoDecdo casos[] = {
        {kB, "", 48000, "11111111H", "PROVEEDOR", {}},
        // The generic identifier, only for a party abroad: not of the
        // home country, Spain (724 in the country list).
        {"X0000000T", "", 99250, "11111111H", "SMITH JOHN", {}},
        {"X0000000T", "", 99011, "11111111H", "SMITH JOHN", {}},
        {"X0000000T", "", 99724, "11111111H", "SMITH JOHN", {"019 GRV. Declarado: X0000000T"}},
        {"X0000000T", "", 48000, "", "", {"019 GRV. Declarado: X0000000T"}},
        {kB, "X0000000T", 99250, "11111111H", "PROVEEDOR", {"018 GRV. Declarado: B12345674"}},
        {"X0000000T",
         "X0000000T",
         48000,
         "",
         "",
         {"019 GRV. Declarado: X0000000T", "018 GRV. Declarado: X0000000T"}},
        // Warnings of presence and validity.
        {"", "", 48000, "11111111H", "UNO", {"002 AVI. Declarado: "}},
        {kB, "12345678A", 48000, "11111111H", "PROVEEDOR", {"002 AVI. Declarado: B12345674"}},
        {"B12345670", "", 48000, "11111111H", "PROVEEDOR", {"008 AVI. Declarado: B12345670"}},
        {"", "12345678A", 48000, "11111111H", "UNO", {"015 AVI. Declarado: 12345678A"}},
        {"",
         "",
         48000,
         "",
         "",
         {"002 AVI. Declarado: ", "850 GRV. Declarado: ", "016 GRV. Declarado: ",
          "011 GRV. Declarado: "}},
        // The party against the declarant.
        {"11111111H",
         "",
         48000,
         "11111111H",
         "GARCIA LOPEZ ANE",
         {"850 GRV. Declarado: 11111111H"}},
        {"12345678Z",
         "",
         48000,
         "12345678Z",
         "PEREZ LOPEZ JON",
         {"850 GRV. Declarado: 12345678Z", "016 GRV. Declarado: 12345678Z"}},
        // Words by kind.
        {"12345678Z", "", 48000, "11111111H", "PEREZ JON", {"012 GRV. Declarado: 12345678Z"}},
        {"X1234567L", "", 48000, "11111111H", "SMITH", {"013 GRV. Declarado: X1234567L"}},
        // The most one line gives.
        {"B12345670",
         "12345678Z",
         48000,
         "B12345670",
         "",
         {"002 AVI. Declarado: B12345670", "008 AVI. Declarado: B12345670",
          "850 GRV. Declarado: B12345670", "016 GRV. Declarado: B12345670",
          "011 GRV. Declarado: B12345670"}},
    };
    for (const CasoDecdo& c : casos) {
        SCOPED_TRACE(std::string(c.nifDecdo) + "/" + c.nifRep + " " + std::to_string(c.codPaisPro));
        Reglas r;
        auto datos = r.valoresDeclarado({{"NIF_DECDO", c.nifDecdo},
                                         {"NIF_REP", c.nifRep},
                                         {"COD_PAIS_PRO", c.codPaisPro},
                                         {"NIF_DECTE", c.nifDecte},
                                         {"NOM_DECDO", c.nombre}});
        bool grave = false;
        // Warnings (AVI) leave the result true, so the expected result depends on finding a
        // serious entry: "008 AVI" alone expects true, "850 GRV" expects false.
        for (const std::string& v : c.vistas) grave = grave || v.find(" GRV") != std::string::npos;
        // The last argument is the declarant the line should belong to, the same in every case;
        // the cases vary NIF_DECTE against it.
        EXPECT_EQ(r.reglas.booValidarNifNombreDecdo("DECLARADO", datos, r.colErrores, "11111111H"),
                  !grave);
        EXPECT_EQ(r.vistas(), c.vistas);
    }
}

// Lease lines hold untrimmed field texts; their entries name the party as
// a declared party; the generic identifier is an identifier like any other.
TEST(ReglaNifNombreDecdo, LeaseLineFieldsUntrimmedAndNoGenericIdentifierTest) {
    struct Caso {
        const char* nifDecdo;
        const char* nifRep;
        const char* nifDecte;
        const char* nombre;
        // Expected entries with the Spanish label; the loop below puts the Basque one in its
        // place.
        V vistas;
    };
    const Caso casos[] = {
        {"B12345674", "         ", "11111111H", "PROPIETARIO SL   ", {}},
        {"X0000000T", "         ", "11111111H", "SMITH JOHN       ", {}},
        {"X0000000T",
         "         ",
         "11111111H",
         "SMITH            ",
         {"013 GRV. Declarado: X0000000T"}},
        // Blanks are no identifier: the representative names the party and
        // the name needs one word.
        {"         ", "12345678Z", "11111111H", "UNO              ", {}},
        {"         ",
         "12345678Z",
         "11111111H",
         "                 ",
         {"011 GRV. Declarado: 12345678Z"}},
        {"B12345674",
         "         ",
         "12345678Z",
         "PROPIETARIO SL   ",
         {"016 GRV. Declarado: B12345674"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nifDecdo) + "/" + c.nifRep + " '" + c.nombre + "'");
        // "EUS" switches the labels to Basque but leaves the message texts in Spanish, so the
        // codes and groups stay as written in the table.
        Reglas r("EUS");
        auto linea = Reglas::lineaArrendamiento({{"NIF_DECDO", c.nifDecdo},
                                                 {"NIF_REP", c.nifRep},
                                                 {"NIF_DECTE", c.nifDecte},
                                                 {"NOM_DECDO", c.nombre}});
        // Every entry expected here is serious, so an empty list is the same as a true result. A
        // representative of nine blanks counts as absent, or the first case would get the 002
        // warning.
        EXPECT_EQ(
            r.reglas.booValidarNifNombreDecdo("ARRENDAMIENTO", linea, r.colErrores, "11111111H"),
            c.vistas.empty());
        V esperadas;
        for (std::string v : c.vistas) {
            // 13 is the length of ". Declarado: ". Each expected text must contain it, since
            // replace throws when find returns npos. The label is the declared party's "Aitortua",
            // not the "Errentamendua" that other rules give a lease line.
            v.replace(v.find(". Declarado: "), 13, ". Aitortua: ");
            esperadas.push_back(v);
        }
        EXPECT_EQ(r.vistas(), esperadas);
        // A field that could not be read would show a box, so this also proves that the raw field
        // set had all the rule asks for.
        EXPECT_TRUE(r.cajas().empty());
    }
}

}  // namespace
}  // namespace orv
