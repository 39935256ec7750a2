// The declarations of a presentation: released ones kept as records and
// made again as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "fixture.h"

namespace orv {
namespace {

using test::RunFixture;

// Everything a declaration holds once released, its parts of the files and
// its declarant's values included.
std::string estado(const clsDeclaracion& d) {
    std::ostringstream o;
    o << d.intNumeroDeclaracion << ' ' << d.lngTotalDeclaradosCalculado << ' '
      << d.curTotImpOpDecCalculado.raw() << ' ' << d.lngNumInmu << ' ' << d.curTotImpOpArr.raw()
      << ' ' << d.booTotImpOpDecDesbordado << d.booTotImpOpArrDesbordado << ' '
      << d.lngNumNifDecdo << ' ' << d.lngNumNifDecdoErr << ' ' << d.tramoDisco().desde << '-'
      << d.tramoDisco().hasta << ' ' << d.tramoPDF().desde << '-' << d.tramoPDF().hasta << ' '
      << d.strFicheroDisco().empty() << d.strFicheroPDF().empty() << ' '
      << d.objDeclarante->booAdicionalCargado << '\n'
      << test::parteDisco(d) << test::partePDF(d);
    for (const auto& objeto : *d.objDeclarante->colValores) {
        o << objeto.key << ':';
        for (const auto& e : *objeto.value.as<Collection>())
            o << ' ' << e.key << '=' << static_cast<int>(e.value.type()) << ':'
              << e.value.toString();
        o << '\n';
    }
    return o.str();
}

// `n` declarations of 0 to 2 parties each, as the reading loop leaves them
// (the last one checked and released too); the third has no identifier.
void cargar(RunFixture& run, int n) {
    const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 1; i <= n; ++i) {
        char nif[16];
        const int numero = 20000000 + i;
        std::snprintf(nif, sizeof nif, "%08d%c", numero, letras[numero % 23]);
        const int partes = i % 3;
        run.declarante(run.l1({{"NIF_DECTE", i == 3 ? std::string() : std::string(nif)},
                               {"NOM", "EMPRESA " + std::to_string(i)},
                               {"TOT_DECDOS", std::to_string(partes)},
                               {"TOT_IMP_OP_DEC", std::to_string(partes * 400000)}}));
        run.adicional(run.l8({{"REF_DEC", "REF" + std::to_string(i)}}));
        for (int k = 1; k <= partes; ++k) run.declarado(run.l2("12345678Z", "A", "400000"));
    }
    run.validar(run.ultima());
    if (run.liberar) run.ultima().LiberarLineas();
}

struct Leido {
    std::vector<std::string> estados;
    std::vector<std::optional<std::string>> nifs;
    std::size_t temporales = 0;
};

Leido leer(bool liberar, int n) {
    RunFixture run;
    run.liberar = liberar;
    cargar(run, n);
    ListaDeclaraciones& lista = run.presentacion->colDeclaraciones;
    // Held in memory: every declaration that is not released; of the
    // released ones, the last.
    EXPECT_EQ(lista.lngEnMemoria(), liberar ? 1 : n);
    Leido l;
    l.temporales = run.temporales().size();
    l.nifs = run.presentacion->NifsDeclarantes();
    for (const clsDeclaracion& d : lista) l.estados.push_back(estado(d));
    for (int i = n; i >= 1; --i) EXPECT_EQ(estado(lista.item(i)), l.estados[i - 1]) << i;
    EXPECT_LE(lista.lngEnMemoria(), liberar ? 5 : n);
    run.presentacion->Terminar();
    EXPECT_TRUE(run.temporales().empty());
    EXPECT_TRUE(run.ui->messages.empty());
    return l;
}

TEST(ListaDeclaraciones, ReleasedDeclarationsAreMadeAgainAsTheyWereInTheirOrder) {
    constexpr int n = 12;
    const Leido enMemoria = leer(false, n), guardadas = leer(true, n);
    ASSERT_EQ(guardadas.estados.size(), std::size_t(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(guardadas.estados[i], enMemoria.estados[i]) << i + 1;
        EXPECT_EQ(guardadas.estados[i].substr(0, std::to_string(i + 1).size() + 1),
                  std::to_string(i + 1) + " ");
    }
    EXPECT_EQ(guardadas.nifs, enMemoria.nifs);
    ASSERT_EQ(guardadas.nifs.size(), std::size_t(n));
    EXPECT_EQ(guardadas.nifs[2], "");
    // The disk file and the two files of the declarations, and the file of
    // the records.
    EXPECT_EQ(enMemoria.temporales, 3u);
    EXPECT_EQ(guardadas.temporales, 4u);
}

TEST(ListaDeclaraciones, AChangeToADeclarationMadeAgainIsKeptOnceItLeavesMemory) {
    // Enough records that the file is written and read in more than one
    // block, and far more than are kept made again.
    constexpr int n = 400;
    RunFixture run;
    run.liberar = true;
    cargar(run, n);
    ListaDeclaraciones& lista = run.presentacion->colDeclaraciones;
    auto firma = [&](clsDeclaracion& d) {
        std::string v;
        run.gestor.RecuperarValor("DECLARANTE_OT", "FIRMA", v,
                                  d.objDeclarante->colValores->item("DECLARANTE_OT").as<Collection>());
        return v;
    };
    auto firmar = [&](clsDeclaracion& d, const std::string& v) {
        EXPECT_TRUE(run.gestor.AsignarValor(
            "DECLARANTE_OT", "FIRMA", v,
            d.objDeclarante->colValores->item("DECLARANTE_OT").as<Collection>()));
        d.objDeclarante->colValores.Compactar();
    };
    auto texto = [](char c, int i) { return std::string(std::size_t(1 + i % 7), c); };
    const std::vector<std::optional<std::string>> nifs = run.presentacion->NifsDeclarantes();
    // A longer record (moved to the end of the file), then one of the same
    // length (written in its place), each seen by the next walk.
    int i = 0;
    for (clsDeclaracion& d : lista) firmar(d, texto('A', ++i));
    i = 0;
    for (clsDeclaracion& d : lista) {
        EXPECT_EQ(firma(d), texto('A', ++i)) << i;
        firmar(d, texto('B', i));
    }
    for (int k = n; k >= 1; --k) EXPECT_EQ(firma(lista.item(k)), texto('B', k)) << k;
    i = 0;
    for (clsDeclaracion& d : lista) EXPECT_EQ(firma(d), texto('B', ++i)) << i;
    EXPECT_EQ(run.presentacion->NifsDeclarantes(), nifs);
    EXPECT_LE(lista.lngEnMemoria(), 5);
    EXPECT_TRUE(run.ui->messages.empty());
}

}  // namespace
}  // namespace orv
