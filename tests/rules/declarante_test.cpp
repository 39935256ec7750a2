// Address, province and postal code; complementary and substitute marks,
// contact and representative; declared counts, place and date of
// signature; repeated declarants.
#include <gtest/gtest.h>

#include "fixture_reglas.h"

namespace orv {
namespace {

using test::Reglas;
using V = std::vector<std::string>;

// The rows show three faults: 820 for SIGLAS without VIA, 821 for VIA without SIGLAS, and 822 for
// a detail such as NUM, LET or MANO without VIA. SIGLAS and NUM alone therefore give 820 and 822
// together.
TEST(ReglaDomicilio, PartsOfTheStreetAddressGoTogether) {
    const std::vector<std::pair<std::vector<std::pair<const char*, const char*>>, V>> casos = {
        {{{"SIGLAS", "CL"}, {"VIA", "MAYOR"}, {"NUM", "5"}, {"PISO", "2"}}, {}},
        {{}, {}},
        {{{"SIGLAS", "CL"}, {"NUM", "5"}}, {"820", "822"}},
        {{{"VIA", "MAYOR"}}, {"821"}},
        {{{"MANO", "IZDA"}}, {"822"}},
        {{{"SIGLAS", "CL"}, {"LET", "B"}}, {"820", "822"}},
    };
    for (const auto& [partes, codigos] : casos) {
        Reglas r;
        // The default declarant has a complete address, so the four parts it fills are blanked
        // before the row's own parts are set. The identifier differs from the 11111111H of the
        // main record, which lets the entries show which record they read.
        auto datos = r.valoresDeclarante(
            {},
            {{"SIGLAS", ""}, {"VIA", ""}, {"NUM", ""}, {"PISO", ""}, {"NIF_DECTE", "12345678Z"}});
        for (const auto& [propiedad, valor] : partes)
            r.poner(datos, "DECLARANTE_AUX", {{propiedad, valor}});
        EXPECT_EQ(r.reglas.booValidarDomicilio("DECLARANTE", datos, r.colErrores), codigos.empty());
        EXPECT_EQ(r.codigos(), codigos);
        // The entries name NIF_DECTE of the additional record.
        for (const std::string& v : r.vistas())
            EXPECT_TRUE(v.ends_with(". Declarante: 12345678Z")) << v;
    }
}

TEST(ReglaDomicilio, PostalCodeOfProvinceAndNumberGoesToTheOutputRecord) {
    // The province is padded to two digits and the number to three: "1" and "5" become "01" and
    // "005", hence "01005". An empty number counts as "000", but an empty province gives an empty
    // code whatever the number is.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"48", "1", "48001"},   {"1", "", "01000"}, {"1", "5", "01005"},
        {"20", "123", "20123"}, {"", "123", ""},    {"07", "", "07000"},
    };
    for (const auto& [provincia, numero, postal] : casos) {
        Reglas r;
        auto datos = r.valoresDeclarante({}, {{"COD_PRO", provincia}, {"NUM_POS", numero}});
        // A stale code is planted first, so the rows prove that the rule overwrites it, and that
        // it clears it when there is no province.
        r.poner(datos, "DECLARANTE_OT", {{"COD_POS", "99999"}});
        EXPECT_TRUE(r.reglas.booValidarDomicilio("DECLARANTE", datos, r.colErrores));
        EXPECT_EQ(r.texto(datos, "DECLARANTE_OT", "COD_POS"), postal) << provincia << "/" << numero;
    }
    // Parts too long to pad: the box of the postal code, an empty code and
    // a failed address rule without an entry.
    Reglas r;
    // Three characters do not fit the two of a province. The number keeps its default "001", so
    // the province alone causes the failure.
    auto datos = r.valoresDeclarante({}, {{"COD_PRO", "480"}});
    EXPECT_FALSE(r.reglas.booValidarDomicilio("DECLARANTE", datos, r.colErrores));
    EXPECT_EQ(r.cajas(), V{"Validar Datos del Declarante"});
    EXPECT_EQ(r.texto(datos, "DECLARANTE_OT", "COD_POS"), "");
    // The verdict is false while the error list stays empty, so a caller cannot judge this rule by
    // counting entries.
    EXPECT_EQ(r.colErrores->count(), 0);
}

TEST(ReglaProvinciaCodPos, PresenterProvinceNumberAndDeclarantProvinceText) {
    Reglas r;
    // Runs the rule once and returns its entries. All calls share one fixture, so the error list
    // is cleared first; otherwise the entries of one call would show up in the next. The lambda
    // also checks that the verdict is true exactly when there are no entries.
    auto provincia = [&](const char* objeto, Variant codigo) {
        r.colErrores->clear();
        CollectionPtr datos;
        if (std::string(objeto) == "PRESENTADOR") {
            // The presenter's values sit in the shared presentation and are overwritten on each
            // call, whereas a declarant gets a new collection.
            r.ponerPresentador({{"COD_PRO", codigo}});
            datos = r.presentadorValores();
        } else {
            datos = r.valoresDeclarante({}, {{"COD_PRO", codigo}});
        }
        const bool correcto = r.reglas.booValidarProvinciaCodPos(objeto, datos, r.colErrores);
        const V v = r.vistas();
        EXPECT_EQ(correcto, v.empty());
        return v;
    };
    // The presenter's province is a number and the declarant's is text, so an absent province is 0
    // for one and "" for the other. The rule rejects the 0 and accepts the empty text.
    EXPECT_EQ(provincia("PRESENTADOR", int32_t(48)), V{});
    EXPECT_EQ(provincia("PRESENTADOR", int32_t(0)), V{"831 GRV. Presentador: A58818501"});
    EXPECT_EQ(provincia("PRESENTADOR", int32_t(53)), V{"831 GRV. Presentador: A58818501"});
    EXPECT_EQ(provincia("DECLARANTE", "48"), V{});
    // A leading zero is the same number; an empty province is accepted.
    EXPECT_EQ(provincia("DECLARANTE", "01"), V{});
    EXPECT_EQ(provincia("DECLARANTE", ""), V{});
    EXPECT_EQ(provincia("DECLARANTE", "60"), V{"831 GRV. Declarante: 11111111H"});
    // A province that is not digits only is a fault of the data, no box:
    // also one that a number could be read from ("+4" is 4), whose postal
    // code would be built from its sign or separator.
    for (const char* codigo : {"AB", "+4", "4.", "4,", "-4", "4A"})
        EXPECT_EQ(provincia("DECLARANTE", codigo), V{"831 GRV. Declarante: 11111111H"}) << codigo;
    // Boxes pile up in the fixture until they are read, so this one check covers every call above.
    EXPECT_TRUE(r.cajas().empty());
    // Listed without a description.
    r.presentacion->clsProvincias = r.lista("48|\r\n");
    // Province 48 passed with the earlier list. It fails now for both objects, so finding the code
    // is not enough: its description must not be empty.
    EXPECT_EQ(provincia("PRESENTADOR", int32_t(48)), V{"831 GRV. Presentador: A58818501"});
    EXPECT_EQ(provincia("DECLARANTE", "48"), V{"831 GRV. Declarante: 11111111H"});
}

// ------------------------------------------- marks, contact, representative

TEST(ReglaComplSustit, MarksCOrXAndSOrXNeverBoth) {
    // Each mark is tested by itself, in upper case only, and then the pair. 845 depends on both
    // being filled and not on their being valid: "Y" and "Z" give 837, 838 and 845.
    struct Caso {
        const char* complementaria;
        const char* sustitutiva;
        V codigos;
    };
    const Caso casos[] = {
        {"", "", {}},        {"C", "", {}},
        {"", "S", {}},       {"X", "", {}},
        {"X", "X", {"845"}}, {"c", "", {"837"}},
        {"", "s", {"838"}},  {"Y", "Z", {"837", "838", "845"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        auto datos = r.valoresDeclarante(
            {{"COMPLEMENTARIA", c.complementaria}, {"SUSTITUTIVA", c.sustitutiva}});
        EXPECT_EQ(r.reglas.booValidarComplSustit("DECLARANTE", datos, r.colErrores),
                  c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos) << c.complementaria << "/" << c.sustitutiva;
        for (const std::string& v : r.vistas()) EXPECT_TRUE(v.ends_with(". Declarante: 11111111H"));
    }
}

// In these rows 997 stands for a telephone of 0, 998 for an entity whose contact repeats its own
// name, and 014 for a contact that is empty or a single word. "EMPRESA" as its own contact thus
// gives 998 and 014, but "EMPRESA SA" gives 998 alone.
TEST(ReglaContacto, TelephoneAndContactNameOfAnotherName) {
    struct Caso {
        const char* nif;
        const char* nombre;
        int32_t telefono;
        const char* contacto;
        V codigos;
    };
    const Caso casos[] = {
        {"11111111H", "GARCIA LOPEZ ANE", 944111111, "ANE GARCIA", {}},
        {"A58818501", "EMPRESA", 0, "EMPRESA", {"997", "998", "014"}},
        // A natural person may be its own contact.
        {"11111111H", "GARCIA LOPEZ ANE", 944111111, "GARCIA LOPEZ ANE", {}},
        {"11111111H", "GARCIA LOPEZ ANE", 944111111, "", {"014"}},
        {"A58818501", "EMPRESA SA", 944111111, "EMPRESA SA", {"998"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        auto datos = r.valoresDeclarante({{"NIF_DECTE", c.nif},
                                          {"NOM", c.nombre},
                                          {"TFNO_CON", c.telefono},
                                          {"NOM_CON", c.contacto}});
        EXPECT_EQ(r.reglas.booValidarContacto("DECLARANTE", datos, r.colErrores),
                  c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos) << c.nif << " " << c.contacto;
    }
    Reglas r;
    // Only the telephone is changed; the default contact name is valid, so a single entry is
    // expected, under the presenter's label and identifier.
    r.ponerPresentador({{"TFNO_CON", int32_t(0)}});
    r.reglas.booValidarContacto("PRESENTADOR", r.presentadorValores(), r.colErrores);
    EXPECT_EQ(r.vistas(), V{"997 GRV. Presentador: A58818501"});
}

// 954 is a missing position and 951 a representative of one word. 953 is a representative equal to
// the entity's name, and two empty names count as equal, so the second row gives 953 and not the
// 952 of a missing representative. A natural person needs neither, but a name that is given must
// still have more than one word.
TEST(ReglaRepresentante, EntitiesNeedARepresentativeWithPosition) {
    struct Caso {
        const char* nif;
        const char* nombre;
        const char* representante;
        const char* cargo;
        V codigos;
    };
    const Caso casos[] = {
        {"A58818501", "EMPRESA SA", "JON PEREZ", "GERENTE", {}},
        {"A58818501", "", "", "", {"953", "954"}},
        {"A58818501", "EMPRESA SA", "", "GERENTE", {"952"}},
        {"A58818501", "EMPRESA", "EMPRESA", "GERENTE", {"953", "951"}},
        {"A58818501", "EMPRESA SA", "JON PEREZ", "", {"954"}},
        {"11111111H", "GARCIA LOPEZ ANE", "", "", {}},
        {"11111111H", "GARCIA LOPEZ ANE", "JON", "", {"951"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        // The identifier and name go to the main record, the representative and position to the
        // additional one; the rule has to read both.
        r.ponerPresentador({{"NIF_PRE", c.nif}, {"NOM", c.nombre}},
                           {{"NOM_REP", c.representante}, {"CARGO_REP", c.cargo}});
        EXPECT_EQ(
            r.reglas.booValidarRepresentante("PRESENTADOR", r.presentadorValores(), r.colErrores),
            c.codigos.empty());
        EXPECT_EQ(r.codigos(), c.codigos) << c.nif << " " << c.representante;
        // The additional record keeps its default NIF_PRE, so the rows with 11111111H show that
        // the entry takes the identifier from the main record.
        for (const std::string& v : r.vistas())
            EXPECT_TRUE(v.ends_with(std::string(". Presentador: ") + c.nif)) << v;
    }
}

// ------------------------------------------------------- declared counts

TEST(ReglaCuentas, DeclaredNumbersOfDeclarantsAndParties) {
    struct Caso {
        const char* regla;
        const char* objeto;
        int32_t valor;
        V vistas;
    };
    // The limits differ by object: a presenter fails with 1 and passes with 2 in both counts,
    // while a declarant passes with 1 declared party and fails with 0.
    const Caso casos[] = {
        {"dectes", "PRESENTADOR", 2, {}},
        {"dectes", "PRESENTADOR", 1, {"847 GRV. Presentador: A58818501"}},
        {"decdos", "PRESENTADOR", 2, {}},
        {"decdos", "PRESENTADOR", 1, {"960 GRV. Presentador: A58818501"}},
        {"decdos", "DECLARANTE", 1, {}},
        {"decdos", "DECLARANTE", 0, {"849 GRV. Declarante: 11111111H"}},
    };
    for (const Caso& c : casos) {
        Reglas r;
        const bool presentador = std::string(c.objeto) == "PRESENTADOR";
        // Only the count under test is changed. The other keeps its default, so it cannot add an
        // entry of its own.
        const char* propiedad = std::string(c.regla) == "dectes" ? "TOT_DECTES" : "TOT_DECDOS";
        CollectionPtr datos;
        if (presentador) {
            r.ponerPresentador({{propiedad, c.valor}});
            datos = r.presentadorValores();
        } else {
            datos = r.valoresDeclarante({{propiedad, c.valor}});
        }
        const bool correcto = std::string(c.regla) == "dectes"
                                  ? r.reglas.booValidarNumDectes(c.objeto, datos, r.colErrores)
                                  : r.reglas.booValidarNumDecdos(c.objeto, datos, r.colErrores);
        EXPECT_EQ(correcto, c.vistas.empty());
        EXPECT_EQ(r.vistas(), c.vistas) << c.regla << " " << c.objeto << " " << c.valor;
    }
}

// ------------------------------------------------------------- signature

TEST(ReglaLugarFechaFirma, PlaceAndADateThatExistsOrAWarningThatClearsTheDate) {
    // The entries of this rule all have the same text, so a row states how many it expects instead
    // of listing them.
    struct Caso {
        const char* lugar;
        int32_t dia;
        const char* mes;
        int32_t ano;
        int avisos;
    };
    const Caso casos[] = {
        {"BILBAO", 15, "ENERO", 2004, 0},
        {"BILBAO", 31, "DICIEMBRE", 2004, 0},
        {"BILBAO", 29, "FEBRERO", 2004, 0},
        {"BILBAO", 1, "febrero", 2004, 0},
        {"BILBAO", 32, "ENERO", 2004, 1},
        {"BILBAO", 123, "ENERO", 2004, 1},
        {"BILBAO", 15, "ENERO", 1499, 1},
        // The day of the month signed in, from 1 to its last day.
        {"BILBAO", 0, "ENERO", 2004, 1},
        {"BILBAO", 31, "ABRIL", 2004, 1},
        {"BILBAO", 30, "FEBRERO", 2004, 1},
        {"BILBAO", 29, "FEBRERO", 2003, 1},
        // A month that the month list does not name.
        {"BILBAO", 15, "FOO", 2004, 1},
        {"BILBAO", 15, "", 2004, 1},
        {"BILBAO", 15, "13", 2004, 1},
        // An empty place warns, and the cleared date warns again.
        {"   ", 15, "ENERO", 2004, 2},
        {"", 15, "ENERO", 2004, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("'") + c.lugar + "' " + std::to_string(c.dia) + " " + c.mes + " " +
                     std::to_string(c.ano));
        Reglas r;
        auto datos = r.valoresDeclarante(
            {}, {{"LOCALIDAD", c.lugar}, {"DIA", c.dia}, {"MES", c.mes}, {"ANO", c.ano}});
        // The rule returns true even when it warns, so a bad date does not stop the validation.
        // What it found shows only in the entries and in the cleared fields.
        EXPECT_TRUE(r.reglas.booValidarLugarFechaFirma("DECLARANTE", datos, r.colErrores));
        // This builds as many copies of the entry as the row has warnings; with 0 the vector is
        // empty.
        EXPECT_EQ(r.vistas(), V(c.avisos, "844 AVI. Declarante: 11111111H"));
        // Any warning clears the whole date, also when only the place was missing: an empty place
        // with 15 ENERO 2004 loses all three fields. A valid date stays as written, "febrero" in
        // lower case included.
        const bool borrada = c.avisos > 0;
        EXPECT_EQ(r.entero(datos, "DECLARANTE_AUX", "DIA"), borrada ? 0 : c.dia);
        EXPECT_EQ(r.texto(datos, "DECLARANTE_AUX", "MES"), borrada ? "" : c.mes);
        EXPECT_EQ(r.entero(datos, "DECLARANTE_AUX", "ANO"), borrada ? 0 : c.ano);
        EXPECT_TRUE(r.cajas().empty());
    }
    Reglas r;
    // Only the day and month are replaced, so the place and year stay valid. The unknown month is
    // enough for one warning.
    r.ponerPresentador({}, {{"DIA", int32_t(31)}, {"MES", "FOO"}});
    EXPECT_TRUE(
        r.reglas.booValidarLugarFechaFirma("PRESENTADOR", r.presentadorValores(), r.colErrores));
    EXPECT_EQ(r.vistas(), V{"844 AVI. Presentador: A58818501"});
    // The rule clears the date in the presenter's own collection, so reading it again from the
    // fixture shows the change.
    EXPECT_EQ(r.texto(r.presentadorValores(), "PRESENTADOR_AUX", "MES"), "");
}

// ---------------------------------------------------- repeated declarants

TEST(ReglaDectesRepetidos, OneEntryWhateverTheRepetitionsNamingThePresenter) {
    // Identifiers are compared without outer blanks and without regard to case, so " 11111111h "
    // repeats "11111111H". The equal ones need not be neighbours, as the fourth row shows.
    struct Caso {
        std::vector<const char*> nifs;
        bool repetidos;
    };
    const Caso casos[] = {
        {{"11111111H", "12345678Z"}, false},
        {{"11111111H", " 11111111h "}, true},
        {{"11111111H", "11111111H", "11111111H"}, true},
        {{"11111111H", "12345678Z", "11111111H"}, true},
        // Identifiers not given are no repetition of one another.
        {{"", "  ", "11111111H"}, false},
        {{}, false},
        // Shorter and longer identifiers are kept apart: neither a prefix
        // nor one of 9 characters beside one of 10 is a repetition.
        {{"11111111H", "11111111"}, false},
        {{"11111111H", "11111111H0"}, false},
        {{"ABCDEFGHIJKLMNOPQRST", " abcdefghijklmnopqrst"}, true},
    };
    for (const Caso& c : casos) {
        Reglas r;
        r.ponerPresentador();
        // The rule receives only the presenter's values, so the declarations have to be in the
        // presentation before it is called.
        for (const char* nif : c.nifs)
            test::agregarDeclaracion(r, r.valoresDeclarante({{"NIF_DECTE", nif}}));
        EXPECT_EQ(
            r.reglas.booValidarDectesRepetidos("PRESENTADOR", r.presentadorValores(), r.colErrores),
            !c.repetidos);
        // Three equal identifiers still give one entry, and it names the presenter and not the
        // repeated declarant.
        EXPECT_EQ(r.vistas(), c.repetidos ? V{"994 GRV. Presentador: A58818501"} : V{});
        EXPECT_TRUE(r.cajas().empty());
    }
}

TEST(ReglaDectesRepetidos, DeclarationWhoseIdentifierCannotBeReadCountsAsRepeated) {
    Reglas r;
    r.ponerPresentador();
    test::agregarDeclaracion(r, r.valoresDeclarante());
    // An empty collection has no DECLARANTE record to read the identifier from. The rule reports
    // this like a repetition, with 994 and no box, although no two identifiers are equal.
    test::agregarDeclaracion(r, newCollection());
    EXPECT_FALSE(
        r.reglas.booValidarDectesRepetidos("PRESENTADOR", r.presentadorValores(), r.colErrores));
    EXPECT_EQ(r.codigos(), V{"994"});
    EXPECT_TRUE(r.cajas().empty());
}

}  // namespace
}  // namespace orv
