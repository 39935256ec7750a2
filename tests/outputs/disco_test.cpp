// The disk file and what the disk output is given.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/fs.h"
#include "salidas_fixture.h"

namespace orv {
namespace {

using test::SalidasFixture;

std::string copias(const SalidasFixture& run) {
    std::string todas;
    for (const clsDeclaracion& d : run.presentacion->colDeclaraciones) todas += test::parteDisco(d);
    return todas;
}

TEST(FicheroDisco, PresenterLineWithOriginMediumAndSealThenEveryDiskCopy) {
    SalidasFixture run(true);
    run.cargar(true, 2, 2);
    run.parametro("UNIDAD", "  /media/disco  ");
    bool aceptado = false;
    EXPECT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_TRUE(aceptado);

    // The kept presenter line, changed in ORIGEN_FIC (202), SOPORTE (203)
    // and SELLO (204 to 216) only.
    std::string presentador = run.presentacion->objPresentador->colRegistros.front();
    presentador.replace(201, 15, "YDQKA 1234567AB");
    ASSERT_EQ(run.discos.llamadas, 1);
    EXPECT_EQ(run.discos.contenido, presentador + "\r\n" + copias(run));
    EXPECT_EQ(run.discos.contenido.size(), 252u + copias(run).size());
    EXPECT_EQ(run.discos.unidad, "/media/disco");
    EXPECT_EQ(run.discos.copia.strFicheroDisco, run.presentacion->strFicheroDisco);
    EXPECT_EQ(run.discos.copia.strFicheroSalida, "OP2003");
    EXPECT_EQ(run.discos.copia.strIdioma, "C");
    EXPECT_EQ(run.discos.copia.GestorProgreso, &run.progreso);
    EXPECT_EQ(run.discos.copia.GestorMensajes, &run.mensajes);
    EXPECT_TRUE(run.titulos().empty());
}

TEST(FicheroDisco, WithoutPresenterLinesOnlyTheDiskCopies) {
    SalidasFixture run;
    run.cargar(false, 1, 3);
    bool aceptado = false;
    EXPECT_TRUE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_EQ(run.discos.contenido, copias(run));
    EXPECT_EQ(run.discos.contenido.substr(0, 1), "1");
}

// A disk file that cannot be built is a failure of the output, told in a
// box, not a copy the user declined: the accepted flag stays set.
TEST(FicheroDisco, AFieldThatCannotBeSetFailsTheFileWithoutAnyCopyOrDiskOutput) {
    SalidasFixture run;
    run.cargar(true, 2);
    run.presentacion->strSelloDigital = "QKA 1234567ABC";  // one more than the field holds
    bool aceptado = false;
    EXPECT_FALSE(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(run.discos.llamadas, 0);
    ASSERT_EQ(run.titulos(), std::vector<std::string>{"Obtener fichero disquette"});
    EXPECT_NE(run.ui->messages.front().text.find("SELLO"), std::string::npos)
        << run.ui->messages.front().text;
    // The presenter line went out; no declaration copy followed it.
    EXPECT_EQ(fs::fileSize(run.presentacion->strFicheroDisco), 252);
}

TEST(FicheroDisco, CopiesThatCannotBeReadFailTheDiskFile) {
    SalidasFixture run;
    run.cargar(true, 3);
    // The file of the copies lost the end of the second declaration.
    const clsDeclaracion& segunda = run.presentacion->colDeclaraciones.item(2);
    ASSERT_EQ(::truncate(segunda.strFicheroDisco().c_str(), off_t(segunda.tramoDisco().hasta - 1)),
              0);
    EXPECT_FALSE(run.presentacion->booObtenerFicheroDisquette());
    EXPECT_EQ(run.titulos(), std::vector<std::string>{"Agregar Fichero"});
    // The presenter line alone went out.
    EXPECT_EQ(fs::fileSize(run.presentacion->strFicheroDisco), 252);
}

TEST(FicheroDisco, TheDiskOutputsAnswerIsHandedOn) {
    struct Caso {
        bool resultado, aceptar;
    };
    // A cancelled drive window is no failure; a cancelled disk prompt is.
    for (Caso c : {Caso{true, false}, Caso{false, false}, Caso{false, true}}) {
        SalidasFixture run;
        run.cargar(false, 1);
        run.discos.resultado = c.resultado;
        run.discos.aceptar = c.aceptar;
        bool aceptado = !c.aceptar;
        EXPECT_EQ(run.presentacion->booSeleccionarUnidad(run.progreso, aceptado), c.resultado);
        EXPECT_EQ(aceptado, c.aceptar);
    }
}

}  // namespace
}  // namespace orv
