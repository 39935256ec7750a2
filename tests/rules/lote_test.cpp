// The rules of one line or one declaration run as a batch, which finds each
// record and the party it names once: what they report and show is what
// they report and show one by one.
#include <gtest/gtest.h>

#include "fixture_reglas.h"
#include "rules/Regla.h"

namespace orv {
namespace {

using test::Reglas;
using V = std::vector<std::string>;

// What the four rules of a party line give: their results, entries and
// boxes, in order.
struct Salida {
    std::vector<bool> resultados;
    V entradas, cajas;
    bool operator==(const Salida&) const = default;
};

Salida ReglasDeLinea(Reglas& r, const CollectionPtr& datos) {
    Salida s;
    clsValidaciones347& v = r.reglas;
    s.resultados = {v.booValidarEjercicio("DECLARADO", datos, r.colErrores),
                    v.booValidarNifNombreDecdo("DECLARADO", datos, r.colErrores, "11111111H"),
                    v.booValidarProvinciaPais("DECLARADO", datos, r.colErrores),
                    v.booValidarClaveOperacion("DECLARADO", datos, r.colErrores)};
    s.entradas = r.vistas();
    s.cajas = r.cajas();
    r.colErrores->clear();
    return s;
}

TEST(ReglaLote, LineRulesGiveTheSameEntriesAndBoxesInABatchAsOneByOne) {
    struct Caso {
        const char* nombre;
        void (*preparar)(Collection& registro);
    };
    const Caso casos[] = {
        {"correct", [](Collection&) {}},
        {"faults of every rule",
         [](Collection& c) {
             c.replaceAtEnd("EJERCICIO", Variant(int32_t(2002)));
             c.replaceAtEnd("COD_PAIS_PRO", Variant(int32_t(99999)));
             c.replaceAtEnd("CLAVE", Variant(std::string("Z")));
         }},
        {"named by its representative",
         [](Collection& c) {
             c.replaceAtEnd("NIF_DECDO", Variant(std::string("  ")));
             c.replaceAtEnd("NIF_REP", Variant(std::string("12345678Z")));
             c.replaceAtEnd("EJERCICIO", Variant(int32_t(2002)));
         }},
        // Read through the manager, with its box in every rule.
        {"identifier missing",
         [](Collection& c) {
             c.remove("NIF_DECDO");
             c.replaceAtEnd("EJERCICIO", Variant(int32_t(2002)));
         }},
        {"identifier of another type",
         [](Collection& c) {
             c.replaceAtEnd("NIF_DECDO", Variant(int32_t(5)));
             c.replaceAtEnd("CLAVE", Variant(std::string("Z")));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Reglas r;
        auto datos = r.valoresDeclarado();
        c.preparar(*datos->item("DECLARADO").as<Collection>());
        r.cajas();
        const Salida sola = ReglasDeLinea(r, datos);
        Salida enLote;
        {
            LoteReglas lote(r.reglas);
            enLote = ReglasDeLinea(r, datos);
        }
        EXPECT_EQ(enLote, sola);
        // Each rule meets a missing record, and shows it, on its own.
        LoteReglas lote(r.reglas);
        const Salida sinRegistro = ReglasDeLinea(r, newCollection());
        EXPECT_EQ(sinRegistro.cajas,
                  (V{"booValidarEjercicio", "booValidarNifNombreDecdo", "booValidarProvinciaPais",
                     "booValidarClaveOperacion"}));
    }
}

// The same on lease lines, whose raw field sets hold untrimmed texts.
TEST(ReglaLote, LeaseLineRulesGiveTheSameEntriesInABatchAsOneByOne) {
    const std::vector<std::pair<const char*, std::string>> casos[] = {
        {},
        {{"EJERCICIO", "20X3"}, {"COD_PRO", "  "}},
        {{"NIF_DECDO", "         "}, {"NIF_REP", "12345678Z"}, {"EJERCICIO", "2002"}},
    };
    for (const auto& extra : casos) {
        Reglas r;
        auto datos = Reglas::lineaArrendamiento();
        auto campos = datos->item("ARRENDAMIENTO").as<Collection>();
        for (const auto& [campo, texto] : extra) campos->replaceAtEnd(campo, Variant(texto));
        auto linea = [&] {
            clsValidaciones347& v = r.reglas;
            Salida s;
            s.resultados = {
                v.booValidarEjercicio("ARRENDAMIENTO", datos, r.colErrores),
                v.booValidarNifNombreDecdo("ARRENDAMIENTO", datos, r.colErrores, "11111111H"),
                v.booValidarProvinciaPais("ARRENDAMIENTO", datos, r.colErrores)};
            s.entradas = r.vistas();
            s.cajas = r.cajas();
            r.colErrores->clear();
            return s;
        };
        const Salida sola = linea();
        LoteReglas lote(r.reglas);
        EXPECT_EQ(linea(), sola) << (extra.empty() ? "correct" : extra.front().first);
    }
}

// A party kept by the batch is read again after a value of its record was
// written, and a record put in place of another after the batch is the one
// read.
TEST(ReglaLote, WrittenRecordAndRecordReplacedAfterTheBatchAreReadAgain) {
    Reglas r;
    auto datos = r.valoresDeclarado({{"EJERCICIO", int32_t(2002)}});
    {
        LoteReglas lote(r.reglas);
        EXPECT_FALSE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));
        static const std::string kTitulo = "escritura";
        Regla regla(r.reglas, kTitulo, r.colErrores);
        regla.RegistroDe(datos, "DECLARADO").Asignar("NIF_DECDO", std::string("A58818501"));
        EXPECT_FALSE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));
    }
    datos->remove("DECLARADO");
    datos->add(r.valoresDeclarado({{"EJERCICIO", int32_t(2002)}, {"NIF_DECDO", std::string("Q2826000H")}})
                   ->item("DECLARADO"),
               "DECLARADO");
    {
        LoteReglas lote(r.reglas);
        EXPECT_FALSE(r.reglas.booValidarEjercicio("DECLARADO", datos, r.colErrores));
    }
    EXPECT_EQ(r.vistas(), (V{"834 GRV. Declarado: B12345674", "834 GRV. Declarado: A58818501",
                             "834 GRV. Declarado: Q2826000H"}));
    EXPECT_EQ(r.cajas(), V{});
}

}  // namespace
}  // namespace orv
