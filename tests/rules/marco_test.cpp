// The rule frame: party labels and identifiers in both languages, the
// failure mark, the box of an unexpected failure, the number and reference
// of the entries, the word count of names and the mandatory-data rule.
#include <gtest/gtest.h>

#include "fixture_reglas.h"
#include "objects/clsDefinicionObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "objects/propiedad.h"
#include "rules/Regla.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::Reglas;
using V = std::vector<std::string>;

// The labels follow "EUS" (any case); the message texts follow "E". Both
// pass through one run language, as the run sets it.
TEST(ReglaEtiquetas, LabelsByEusAndMessagesByEInEveryObject) {
    struct Caso {
        const char* idioma;
        const char* objeto;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "PRESENTADOR", "El ejercicio no es 2003. Presentador: A58818501"},
        {"C", "DECLARANTE", "El ejercicio no es 2003. Declarante: 11111111H"},
        {"C", "DECLARADO", "El ejercicio no es 2003. Declarado: B12345674"},
        {"C", "ARRENDAMIENTO", "El ejercicio no es 2003. Arrendamiento: B12345674"},
        {"", "DECLARANTE", "El ejercicio no es 2003. Declarante: 11111111H"},
        {"E", "PRESENTADOR", "Ekitaldia ez da 2003. Presentador: A58818501"},
        {"E", "ARRENDAMIENTO", "Ekitaldia ez da 2003. Arrendamiento: B12345674"},
        {"EUS", "PRESENTADOR", "El ejercicio no es 2003. Aurkezlea: A58818501"},
        {"EUS", "DECLARANTE", "El ejercicio no es 2003. Aitortzailea: 11111111H"},
        {"eus", "DECLARADO", "El ejercicio no es 2003. Aitortua: B12345674"},
        {"EUS", "ARRENDAMIENTO", "El ejercicio no es 2003. Errentamendua: B12345674"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.objeto);
        Reglas r(c.idioma);
        const std::string objeto = c.objeto;
        CollectionPtr datos;
        if (objeto == "PRESENTADOR") {
            r.ponerPresentador({{"EJERCICIO", int32_t(2002)}});
            datos = r.presentadorValores();
        } else if (objeto == "DECLARANTE") {
            datos = r.valoresDeclarante({{"EJERCICIO", int32_t(2002)}});
        } else if (objeto == "DECLARADO") {
            datos = r.valoresDeclarado({{"EJERCICIO", int32_t(2002)}});
        } else {
            datos = Reglas::lineaArrendamiento({{"EJERCICIO", "2002"}});
        }
        EXPECT_FALSE(r.reglas.booValidarEjercicio(objeto, datos, r.colErrores));
        ASSERT_EQ(r.codigos(), V{"834"});
        EXPECT_EQ(r.entrada(1, "DESCRIPCION"), c.texto);
        EXPECT_EQ(r.entrada(1, "TIPO"), "GRV");
        EXPECT_TRUE(r.cajas().empty());
    }
}

TEST(ReglaEtiquetas, PartyNamedByItsRepresentativeOnlyWhenItHasNoIdentifier) {
    struct Caso {
        const char* nifDecdo;
        const char* nifRep;
        const char* nombrado;
    };
    for (const Caso& c :
         {Caso{"", "12345678Z", "12345678Z"}, Caso{"B12345674", "12345678Z", "B12345674"}}) {
        Reglas r;
        auto datos = r.valoresDeclarado(
            {{"NIF_DECDO", c.nifDecdo}, {"NIF_REP", c.nifRep}, {"EJERCICIO", int32_t(2004)}});
        r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores);
        EXPECT_EQ(r.vistas(), V{std::string("834 GRV. Declarado: ") + c.nombrado});
    }
    // A lease line's identifier of blanks names no party: its representative
    // does, trimmed.
    Reglas r;
    auto linea = Reglas::lineaArrendamiento(
        {{"NIF_DECDO", "         "}, {"NIF_REP", "12345678Z"}, {"EJERCICIO", "2004"}});
    r.reglas.booValidarEjercicio("ARRENDAMIENTO", linea, r.colErrores);
    EXPECT_EQ(r.vistas(), V{"834 GRV. Arrendamiento: 12345678Z"});
}

TEST(ReglaMarco, WarningsAloneLeaveTheRuleTrueAndOneSeriousEntryMakesItFalse) {
    Reglas r;
    EXPECT_TRUE(r.reglas.booValidarClaveOperacion(
        "DECLARADO", r.valoresDeclarado({{"OP_SEGU", "S"}}), r.colErrores));
    EXPECT_EQ(r.vistas(), V{"915 AVI. Declarado: B12345674"});
    EXPECT_FALSE(r.reglas.booValidarClaveOperacion(
        "DECLARADO", r.valoresDeclarado({{"OP_SEGU", "X"}, {"ARR_LOCAL", "X"}}), r.colErrores));
    EXPECT_EQ(r.codigos(), (V{"915", "917"}));
}

TEST(ReglaMarco, EntriesCarryNumberZeroAndTheRuleObjectsReference) {
    Reglas r;
    r.reglas.strReferencia = "D0001";
    r.reglas.booValidarNumDecdos("DECLARANTE", r.valoresDeclarante({{"TOT_DECDOS", int32_t(0)}}),
                                 r.colErrores);
    // A rule object of an operation carries no reference.
    clsValidaciones347 operacion;
    operacion.objPresentacion = r.presentacion.get();
    operacion.strIdioma = "C";
    operacion.booValidarNumDecdos("DECLARANTE", r.valoresDeclarante({{"TOT_DECDOS", int32_t(0)}}),
                                  r.colErrores);
    ASSERT_EQ(r.codigos(), (V{"849", "849"}));
    EXPECT_EQ(r.entrada(1, "REFERENCIA"), "D0001");
    EXPECT_EQ(r.entrada(2, "REFERENCIA"), "");
    EXPECT_EQ(r.entrada(1, "CORRELATIVO"), "0");
    EXPECT_EQ(r.entrada(2, "CORRELATIVO"), "0");
}

// A record that is not there is a failure of the rule: its box, False, and
// the tests run on the values as they started; nothing is added to the
// collection by looking.
TEST(ReglaMarco, MissingRecordShowsTheRulesBoxFailsAndAddsNoRecord) {
    Reglas r;
    CollectionPtr vacia = newCollection();
    EXPECT_FALSE(r.reglas.booValidarContacto("DECLARANTE", vacia, r.colErrores));
    EXPECT_EQ(r.cajas(), V{"booValidarContacto"});
    EXPECT_EQ(r.vistas(), (V{"997 GRV. Declarante: ", "014 GRV. Declarante: "}));
    EXPECT_EQ(vacia->count(), 0);
}

TEST(ReglaMarco, MissingPropertyIsTheManagersBoxAndTheValueStaysAsItStarted) {
    Reglas r;
    auto datos = r.valoresDeclarante();
    datos->item("DECLARANTE").as<Collection>()->remove("TFNO_CON");
    // The rule goes on with a telephone of 0.
    EXPECT_FALSE(r.reglas.booValidarContacto("DECLARANTE", datos, r.colErrores));
    EXPECT_EQ(r.codigos(), V{"997"});
    EXPECT_EQ(r.cajas(), V{"Recuperar Valor"});
    EXPECT_FALSE(datos->item("DECLARANTE").as<Collection>()->contains("TFNO_CON"));
}

TEST(ReglaMarco, RuleObjectWithoutPresentationFailsWithItsBox) {
    Reglas r;
    clsValidaciones347 suelta;
    EXPECT_FALSE(suelta.booValidarNumDectes("PRESENTADOR", r.presentadorValores(), r.colErrores));
    const V titulos = r.cajas();
    ASSERT_FALSE(titulos.empty());
    for (const std::string& t : titulos) EXPECT_EQ(t, "booValidarNumDectes");
    EXPECT_EQ(r.colErrores->count(), 0);
}

// The rules read the names of every line as prepared fields, which keep
// the place of their property in the table: a table made again with its
// rows in another order gives the property of the name again (here the
// year's old place holds the province, a whole number as well). A record
// that lacks the property, or holds a value of another type, is read
// through the manager: the box of the one it lacks, whose value keeps what
// it held, and the other value converted to the caller's type.
TEST(ReglaMarco, PreparedFieldsFollowTheTableAndFallBackToTheManager) {
    Reglas r;
    auto datos = r.valoresDeclarado({{"EJERCICIO", int32_t(2003)}});
    EXPECT_TRUE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));

    auto definicion = r.gestor.Objetos->item("DECLARADO").as<clsDefinicionObjeto>();
    ASSERT_TRUE(definicion);
    const int32_t ejercicio = definicion->Propiedades->positionOf("EJERCICIO");
    const int32_t pais = definicion->Propiedades->positionOf("COD_PAIS_PRO");
    ASSERT_GT(ejercicio, 0);
    ASSERT_GT(pais, 0);
    auto filas = newCollection();
    for (int32_t i = 1; i <= definicion->Propiedades->count(); ++i) {
        const int32_t de = i == ejercicio ? pais : i == pais ? ejercicio : i;
        filas->add(definicion->Propiedades->item(de), definicion->Propiedades->keyAt(de));
    }
    definicion->Propiedades = filas;
    EXPECT_TRUE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));
    EXPECT_TRUE(r.reglas.booValidarProvinciaPais("DECLARADO", datos, r.colErrores));
    EXPECT_EQ(r.vistas(), V{});
    EXPECT_EQ(r.cajas(), V{});

    auto registro = datos->item("DECLARADO").as<Collection>();
    registro->remove("EJERCICIO");
    registro->replaceAtEnd("NIF_DECDO", Variant(int32_t(5)));
    EXPECT_FALSE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));
    EXPECT_EQ(r.vistas(), V{"834 GRV. Declarado: 5"});
    EXPECT_EQ(r.cajas(), V{"Recuperar Valor"});
}

// A test whose evaluation fails counts as met: a list that is not there
// gives the entry of the test it guards.
TEST(ReglaMarco, FailedTestCountsAsMet) {
    Reglas r;
    r.presentacion->clsProvincias = nullptr;
    EXPECT_FALSE(r.reglas.booValidarProvinciaPais("DECLARADO", r.valoresDeclarado(), r.colErrores));
    EXPECT_EQ(r.vistas(), V{"831 GRV. Declarado: B12345674"});
    EXPECT_EQ(r.cajas(), V{"booValidarProvinciaPais"});
}

TEST(ReglaPalabras, WordsAreRunsOfCharactersOtherThanBlankAndComma) {
    const std::pair<const char*, int32_t> casos[] = {
        {"", 0},      {"  , ,", 0},        {"GARCIA, LOPEZ ANE", 3},
        {" ANE ", 1}, {"GARCIA-LOPEZ", 1}, {"A.B\tC", 1},
        {"A,B,C", 3}, {"A  B", 2},         {",A", 1},
    };
    clsValidaciones347 reglas;
    for (const auto& [nombre, palabras] : casos)
        EXPECT_EQ(reglas.intObtenerNumeroPalabrasNombre(nombre), palabras) << "'" << nombre << "'";
}

// ------------------------------------------------------------ mandatory data

TEST(ReglaObligatorios, EveryEmptyMandatoryPropertyOfTheRecordTypeInDefinitionOrder) {
    Reglas r;
    r.reglas.intNumeroDeclaracionProceso = 0;
    auto datos = r.valoresDeclarado({{"NIF_DECTE", ""}, {"NOM_DECDO", "  "}, {"CLAVE", ""}});
    auto registro = datos->item("DECLARADO").as<Collection>();
    EXPECT_FALSE(r.reglas.booValidarDatosObligatorios(&r.gestor, registro, r.colErrores,
                                                      "DECLARADO", "OP-7", "2"));
    EXPECT_EQ(r.vistas(), (V{"095 GRVNIF del declarante. Declarado: B12345674",
                             "095 GRVApellidos y nombre o razón social del declarado. Declarado: "
                             "B12345674"_a,
                             "095 GRVClave de operación. Declarado: B12345674"_a}));
    EXPECT_EQ(r.entrada(1, "DESCRIPCION"),
              "Falta un dato obligatorio:NIF del declarante. Declarado: B12345674");
    EXPECT_EQ(r.entrada(3, "REFERENCIA"), "OP-7");
    EXPECT_TRUE(r.cajas().empty());

    // Complete, or checked against a record type that carries none of its
    // properties: nothing.
    r.colErrores->clear();
    EXPECT_TRUE(r.reglas.booValidarDatosObligatorios(
        &r.gestor, r.valoresDeclarado()->item("DECLARADO").as<Collection>(), r.colErrores,
        "DECLARADO", "", "2"));
    EXPECT_TRUE(r.reglas.booValidarDatosObligatorios(&r.gestor, registro, r.colErrores, "DECLARADO",
                                                     "", "1"));
    EXPECT_EQ(r.colErrores->count(), 0);
}

// The rule decides most properties straight from the record: for every
// property of the declarant's and the declared party's records, and values
// of every type (and none), it decides as the manager does, and it does
// decide each value of the property's own type.
TEST(ReglaObligatorios, EmptinessReadFromTheRecordIsTheManagers) {
    Reglas r;
    const Variant valores[] = {Variant(std::string()),  Variant(std::string("  ")),
                               Variant(std::string("X")), Variant(std::string("0")),
                               Variant(int32_t(0)),       Variant(int32_t(5)),
                               Variant(Currency()),       Variant(Currency::fromInt(1)),
                               Variant(true),             Variant()};
    static const std::string kTitulo = "prueba";
    for (const char* objeto : {"DECLARANTE", "DECLARADO"}) {
        const std::vector<PropiedadDefinida>* tabla = r.gestor.tablaLeida(objeto);
        ASSERT_TRUE(tabla);
        for (const PropiedadDefinida& p : *tabla) {
            for (int caso = 0; caso <= static_cast<int>(std::size(valores)); ++caso) {
                SCOPED_TRACE(std::string(objeto) + " " + p.campo + " " + std::to_string(caso));
                auto datos = std::string(objeto) == "DECLARANTE" ? r.valoresDeclarante()
                                                                 : r.valoresDeclarado();
                auto registro = datos->item(objeto).as<Collection>();
                if (caso == static_cast<int>(std::size(valores)))
                    registro->remove(p.campo);  // a record that lacks it
                else
                    registro->replaceAtEnd(p.campo, valores[caso]);
                Regla regla(r.reglas, kTitulo, r.colErrores);
                std::optional<bool> vacio = regla.RegistroDe(datos, objeto).booVacioObligatorio(
                    Campo(p.campo.c_str()));
                const bool propio = caso < static_cast<int>(std::size(valores)) && p.variante &&
                                    valores[caso].type() == *p.variante;
                EXPECT_TRUE(!propio || vacio.has_value());
                if (vacio) {
                    EXPECT_EQ(*vacio, r.gestor.booErrorDatoObligatorio(objeto, p.campo, registro));
                    EXPECT_EQ(r.cajas(), V{});
                }
                r.cajas();
            }
        }
    }
}

TEST(ReglaObligatorios, BasqueDescriptionsAndTheProcessNumber) {
    Reglas r("E");
    r.reglas.intNumeroDeclaracionProceso = 7;
    auto datos = r.valoresDeclarante({{"NOM", ""}});
    EXPECT_FALSE(r.reglas.booValidarDatosObligatorios(&r.gestor,
                                                      datos->item("DECLARANTE").as<Collection>(),
                                                      r.colErrores, "DECLARANTE", "D1", "1"));
    ASSERT_EQ(r.codigos(), V{"095"});
    EXPECT_EQ(r.entrada(1, "DESCRIPCION"),
              "Derrigorrezko datu bat falta da:Abizenak eta izena edo sozietatearen izena. "
              "Declarante: 11111111H");
    EXPECT_EQ(r.entrada(1, "CORRELATIVO"), "7");
}

}  // namespace
}  // namespace orv
