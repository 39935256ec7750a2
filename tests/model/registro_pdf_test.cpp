// The barcode records of party lines, built by the declaration's prepared
// formador, against the general way they were built before: the line split
// and loaded afresh, its file texts and box amounts put in a table under
// their value keys, the layout record looked up key by key.
#include <gtest/gtest.h>

#include "fields/PuenteValores.h"
#include "fields/TextoHost.h"
#include "fixture.h"
#include "model/RegistroPDF.h"
#include "model/clsGrupoArrend.h"
#include "model/clsOperacion.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace orv {
namespace {

using namespace orv::literals;
using test::RunFixture;

// The general way from a value-record collection: the record, or the
// description of its failure.
std::string generalDeValores(RunFixture& run, const CollectionPtr& valores, const char* objeto,
                             const char* tipo) {
    try {
        auto tabla = newCollection();
        run.gestor.booObtenerMAC_FIC(valores->item(objeto).as<Collection>(), objeto, tabla, false);
        if (!booObtenerImportesPartidas(run.gestor, valores, objeto, tabla)) return "";
        std::string r = run.pdf.strFormarRegistroMAC(tipo, tabla);
        if (std::string(tipo) == "3" && !r.empty()) r[0] = '3';
        return r;
    } catch (const RuntimeError& e) {
        return "failure: " + e.description();
    }
}

// The general way for the line, in the OEM form the barcode-data file
// holds, from the value records its loader gives (loaded again here, as the
// reading loop loads it, with entries of its own).
std::string generalDeLinea(RunFixture& run, const std::string& l, const char* objeto,
                           const char* tipo) {
    auto campos = newCollection();
    std::string t = "2";
    run.ficheros.booObtenerCamposRegistro(l, campos, t);
    auto errores = newCollection();
    bool obligatorios = true;
    CollectionPtr valores;
    clsOperacion op;
    clsGrupoArrend grupo;
    if (t == "2") {
        op.objPresentacion = run.presentacion.get();
        op.objDeclarado->booCargarRegistro(op, l, errores, t, obligatorios, campos);
        valores = op.objDeclarado->colValores;
    } else {
        grupo.objPresentacion = run.presentacion.get();
        grupo.objValidacionArr->booCargarRegistro(grupo, l, errores, t, obligatorios, campos);
        valores = grupo.objValidacionArr->colValores;
    }
    std::string r = generalDeValores(run, valores, objeto, tipo);
    return strConvertir_Cadena_HOST_OEM(r);
}

// The titles of the boxes shown since `desde`.
std::vector<std::string> titulosDesde(RunFixture& run, std::size_t desde) {
    std::vector<std::string> t;
    for (std::size_t i = desde; i < run.ui->messages.size(); ++i)
        t.push_back(run.ui->messages[i].title);
    return t;
}

// Every key, leases, amounts of every sign and size, blanks, letters of
// both cases, marks and characters beyond ASCII: each line's record in the
// barcode-data file is the general way's, with the same boxes.
TEST(RegistroPDF, EveryPartyLineGivesTheRecordOfTheGeneralWay) {
    RunFixture run;
    ASSERT_TRUE(run.presentador(run.l0()));
    ASSERT_TRUE(run.presentador(run.l6()));
    ASSERT_TRUE(run.declarante(run.l1()));
    const std::string raro = "ÑAÑEZ & CÍA \"O'BRIEN\" ç€ minúsculas"_a;
    struct Linea {
        std::string texto;
        const char *objeto, *tipo;
    };
    std::vector<Linea> lineas;
    auto d = [&](const std::string& nif, const std::string& clave, const std::string& centimos,
                 test::Campos extra = {}) {
        lineas.push_back({run.l2(nif, clave, centimos, extra), "DECLARADO", "2"});
    };
    auto a = [&](const std::string& nif, const std::string& centimos, test::Campos extra = {}) {
        lineas.push_back({run.l3(nif, centimos, extra), "ARRENDAMIENTO", "3"});
    };
    for (const char* clave : {"A", "B", "C", "D", "E", "F", "G", "", "z"})
        d("22222222J", clave, "123456");
    for (const char* centimos : {"0", "", "1", "-1", "-00000000012345", "000000000000099",
                                 "99999999999999", "922337203685477", "-92233720368547"})
        d("33333333P", "A", centimos);
    d("", "A", "500", {{"NIF_REP", "12345678Z"}, {"NOM_DECDO", raro}});
    d("44444444A", "B", "700", {{"OP_SEGU", "X"}, {"COD_PAIS_PRO", "99724"}});
    d("44444444A", "A", "700", {{"NOM_DECDO", "  blancos delante"}, {"EJERCICIO", ""}});
    d("55555555K", "B", "1000", {{"ARR_LOCAL", "X"}});
    a("55555555K", "1000");
    a("55555555K", "-250", {{"COD_PRO", ""}});
    a("55555555K", "922337203685477");
    d("66666666Q", "B", "-4200", {{"ARR_LOCAL", "X"}, {"NOM_DECDO", raro}});
    a("66666666Q", "", {{"NOM_DECDO", raro}, {"EJERCICIO", "0"}});

    std::vector<std::string> esperados;
    for (const Linea& l : lineas) {
        const std::size_t antes = run.ui->messages.size();
        if (std::string(l.tipo) == "2")
            run.declarado(l.texto);
        else
            run.arrendamiento(l.texto);
        const auto delPrograma = titulosDesde(run, antes);
        const std::size_t general = run.ui->messages.size();
        esperados.push_back(generalDeLinea(run, l.texto, l.objeto, l.tipo));
        const auto delGeneral = titulosDesde(run, general);
        EXPECT_EQ(delPrograma, delGeneral) << l.texto;
    }
    auto registros = textfile::splitLines(test::partePDF(run.ultima()));
    ASSERT_EQ(registros.size(), esperados.size() + 1);  // the declarant's record first
    for (std::size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(registros[i + 1], esperados[i]) << lineas[i].texto;
}

// Value records the loaders never make: the formador takes them only when
// it gives the general way's bytes, and leaves the others to it.
TEST(RegistroPDF, OddValueRecordsGiveTheGeneralWayOrAreLeftToIt) {
    RunFixture run;
    auto valores = [&](const char* objeto, auto&& cambiar) {
        auto v = newCollection();
        booAgregarObjeto(run.gestor, objeto, v);
        cambiar(v->item(objeto).as<Collection>());
        return v;
    };
    auto poner = [&](const char* objeto, const char* propiedad, Variant valor) {
        return [=, &run](const CollectionPtr& r) {
            run.gestor.AsignarValor(objeto, propiedad, valor, r);
        };
    };
    struct Caso {
        const char* nombre;
        CollectionPtr valores;
        const char *objeto, *tipo;
        bool formador;  // built by the formador (else left to the general way)
    } casos[] = {
        {"defaults", valores("DECLARADO", [](const CollectionPtr&) {}), "DECLARADO", "2", true},
        {"four decimals",
         valores("DECLARADO", poner("DECLARADO", "IMP_OP", Currency::fromDouble(-1234.5678))),
         "DECLARADO", "2", true},
        {"half a cent",
         valores("DECLARADO", poner("DECLARADO", "IMP_OP", Currency::fromDouble(0.005))),
         "DECLARADO", "2", true},
        {"long name",
         valores("DECLARADO", poner("DECLARADO", "NOM_DECDO",
                                    std::string("  UN NOMBRE MAS LARGO QUE SU CAMPO DE CUARENTA"))),
         "DECLARADO", "2", true},
        {"lease amount",
         valores("ARRENDAMIENTO", poner("ARRENDAMIENTO", "IMP_OP", Currency::fromDouble(98765.43))),
         "ARRENDAMIENTO", "3", true},
        {"negative year", valores("DECLARADO", poner("DECLARADO", "EJERCICIO", int32_t(-5))),
         "DECLARADO", "2", true},
        {"amount beyond cents",
         valores("DECLARADO",
                 poner("DECLARADO", "IMP_OP", Currency::fromDouble(922337203685477.0))),
         "DECLARADO", "2", false},
        {"amount as text",
         valores("DECLARADO",
                 [](const CollectionPtr& r) { r->replaceAtEnd("IMP_OP", Variant("12")); }),
         "DECLARADO", "2", false},
        {"amount missing",
         valores("DECLARADO", [](const CollectionPtr& r) { r->remove("IMP_OP"); }), "DECLARADO",
         "2", false},
        {"no record", newCollection(), "DECLARADO", "2", false},
    };
    for (const Caso& c : casos) {
        FormadorRegistroPDF formador;
        ASSERT_TRUE(formador.booPreparar(run.gestor, run.pdf, c.tipo, c.objeto));
        std::string registro;
        bool hecho = false;
        std::string fallo;
        try {
            hecho = formador.booFormar(c.valores, registro);
            if (hecho && std::string(c.tipo) == "3") registro[0] = '3';
        } catch (const RuntimeError& e) {
            hecho = true;
            registro = "failure: " + e.description();
        }
        EXPECT_EQ(hecho, c.formador) << c.nombre;
        if (hecho) {
            EXPECT_EQ(registro, generalDeValores(run, c.valores, c.objeto, c.tipo)) << c.nombre;
        }
    }
}

// A record whose layout or dictionary holds what only the general way
// handles is not prepared.
TEST(RegistroPDF, OnlyAKnownRecordAndObjectArePrepared) {
    RunFixture run;
    FormadorRegistroPDF formador;
    EXPECT_FALSE(formador.booPreparar(run.gestor, run.pdf, "9", "DECLARADO"));
    EXPECT_FALSE(formador.booPreparar(run.gestor, run.pdf, "2", "NINGUNO"));
    EXPECT_TRUE(formador.booPreparar(run.gestor, run.pdf, "2", "DECLARADO"));
    EXPECT_TRUE(run.ui->messages.empty());
}

}  // namespace
}  // namespace orv
