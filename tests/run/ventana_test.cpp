// The program on a virtual X server: its real progress window is shown and
// drawn during the run, and a cancel confirmed in it ends the run with 111.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "instalacion.h"
#include "platform/fs.h"
#include "proceso.h"
#include "virtual_display.h"

namespace orv::test {
namespace {

// A window that is drawn shows more than a few colours.
constexpr std::size_t kDibujada = 8;

// A presentation of `declaraciones` declarations of `partes` parties each.
std::vector<std::string> presentacion(int32_t declaraciones, int32_t partes) {
    Datos datos;
    std::vector<std::string> lineas = {datos.presentador(declaraciones, declaraciones * partes),
                                       datos.adicionalPresentador()};
    for (int32_t d = 1; d <= declaraciones; ++d) {
        const std::string declarante = nif(30000000 + d);
        lineas.push_back(datos.declarante(declarante, partes, partes * 400000LL));
        lineas.push_back(datos.adicionalDeclarante(declarante, "D" + std::to_string(d)));
        for (int32_t p = 1; p <= partes; ++p)
            lineas.push_back(datos.declarado(declarante, cif(d * partes + p), "A", 400000));
    }
    return lineas;
}

TEST(Ventanas, ARunSetsTheTitleOnceAndGreysCancelOnceTheReadingHasEnded) {
    VirtualDisplay x;
    if (x.name().empty()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";
    Instalacion programa(true);
    TempDir trabajo, temporal;
    escribirDatos(trabajo.file("DATOS.TXT"), presentacion(1500, 40));
    // No destination: the drive window comes once the reading has ended.
    escribirParametros(trabajo.file("PARAMETROS.INI"), trabajo.file("DATOS.TXT"),
                       trabajo.file("ERRORES.TXT"), {"UNIDAD="});
    Person persona(x.name());
    ASSERT_TRUE(persona.connected());
    // Every window of the run, from its start.
    persona.countChanges("_NET_WM_NAME");

    auto ejecucion = std::async(std::launch::async, [&] {
        return ejecutar(programa.programa(), {trabajo.file("PARAMETROS.INI")}, trabajo.path(),
                        temporal.path(), x.name(), 600);
    });
    Person::Window ventana = persona.waitForWindow("Lurbeltzeko Ogasuna", 0, 60);
    ASSERT_TRUE(ventana) << "the progress window never appeared";
    std::size_t activo = darkPixelsOfCancel(persona, ventana);
    const bool leyendo = !persona.waitForWindow("Seleccione la unidad de destino", 0, 0.1);

    Person::Window unidad = persona.waitForWindow("Seleccione la unidad de destino", 0, 120);
    ASSERT_TRUE(unidad) << "the drive window never appeared";
    // Both stand in the middle of the screen: the drive window is moved
    // off the progress window.
    persona.move(unidad, 0, 0);
    if (leyendo && activo > 20) {
        std::size_t gris = activo;
        for (int i = 0; i < 20 && gris > activo / 2; ++i) {
            fs::sleepMs(100);
            gris = darkPixelsOfCancel(persona, ventana);
        }
        EXPECT_LE(gris, activo / 2) << "Cancel still looks as if it could be clicked";
    } else {
        std::printf("the reading ended before the window could be looked at\n");
    }
    // A click on it now asks nothing; the drive window is closed (the copy
    // refused, no failure).
    persona.click(ventana, 3660 / 15 + 40, 1680 / 15 + 12);
    EXPECT_FALSE(persona.waitForWindow("Lurbeltzeko Ogasuna", ventana.id, 1.5));
    persona.clickCloseBox(unidad);

    Resultado r = ejecucion.get();
    ASSERT_FALSE(r.agotado) << r.errores;
    EXPECT_EQ(r.estado, 0) << r.errores;
    std::vector<std::string> c = codigos(trabajo.file("ERRORES.TXT"));
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back(), "098");
    // The caption is given as the window is made, never again.
    EXPECT_LE(persona.changes(ventana.id), 1);
}

TEST(Ventanas, TheRealProgressWindowIsShownAndItsCancelEndsTheRun) {
    VirtualDisplay x;
    if (x.name().empty()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";

    // Enough declarations for the run to last while a person looks: the
    // window handles the click when the next declaration starts.
    Instalacion programa(true);
    TempDir trabajo, temporal;
    escribirDatos(trabajo.file("DATOS.TXT"), presentacion(1500, 40));
    escribirParametros(trabajo.file("PARAMETROS.INI"), trabajo.file("DATOS.TXT"),
                       trabajo.file("ERRORES.TXT"));

    auto ejecucion = std::async(std::launch::async, [&] {
        return ejecutar(programa.programa(), {trabajo.file("PARAMETROS.INI")}, trabajo.path(),
                        temporal.path(), x.name(), 600);
    });
    Person persona(x.name());
    ASSERT_TRUE(persona.connected());
    Person::Window ventana = persona.waitForWindow("Lurbeltzeko Ogasuna", 0, 60);
    ASSERT_TRUE(ventana) << "the progress window never appeared";
    Shot foto = persona.screenshot();
    for (int i = 0; i < 50 && foto.colours(ventana.x, ventana.y, ventana.w, ventana.h) < kDibujada;
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        foto = persona.screenshot();
    }
    EXPECT_GE(foto.colours(ventana.x, ventana.y, ventana.w, ventana.h), kDibujada)
        << "the progress window looks blank";
    foto.writePng("program_progress.png");  // in the folder the test starts in

    // Cancel (its button at 3660, 1680 twips, 15 twips a pixel), then Yes
    // (Enter) in the question, which carries the window's caption.
    bool preguntado = false;
    for (int intento = 0; intento < 20 && !preguntado; ++intento) {
        if (ejecucion.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
        persona.click(ventana, 3660 / 15 + 40, 1680 / 15 + 12);
        Person::Window pregunta = persona.waitForWindow("Lurbeltzeko Ogasuna", ventana.id, 3);
        if (pregunta) {
            persona.pressKey(pregunta, "Return");
            preguntado = true;
        }
    }
    Resultado r = ejecucion.get();
    ASSERT_FALSE(r.agotado) << r.errores;
    if (!preguntado) {
        // The run was faster than the person: nothing to cancel any more.
        std::printf("the run ended before its cancel could be asked\n");
        EXPECT_NE(r.estado, 2) << r.errores;
        return;
    }
    EXPECT_EQ(r.estado, 1) << r.errores;
    std::vector<std::string> c = codigos(trabajo.file("ERRORES.TXT"));
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back(), "111");
}

}  // namespace
}  // namespace orv::test
