// The program on a virtual X server: its real progress window is shown and
// drawn during the run, and a cancel confirmed in it ends the run with 111.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "instalacion.h"
#include "proceso.h"
#include "virtual_display.h"

namespace orv::test {
namespace {

// A window that is drawn shows more than a few colours.
constexpr std::size_t kDibujada = 8;

TEST(Ventanas, TheRealProgressWindowIsShownAndItsCancelEndsTheRun) {
    VirtualDisplay x;
    if (x.name().empty()) GTEST_SKIP() << "Xvfb cannot start here: the real windows are not tried";

    // Enough declarations for the run to last while a person looks: the
    // window handles the click when the next declaration starts.
    constexpr int32_t kDeclaraciones = 1500, kPartes = 40;
    Datos datos;
    std::vector<std::string> lineas = {datos.presentador(kDeclaraciones, kDeclaraciones * kPartes),
                                       datos.adicionalPresentador()};
    for (int32_t d = 1; d <= kDeclaraciones; ++d) {
        const std::string declarante = nif(30000000 + d);
        lineas.push_back(datos.declarante(declarante, kPartes, kPartes * 400000LL));
        lineas.push_back(datos.adicionalDeclarante(declarante, "D" + std::to_string(d)));
        for (int32_t p = 1; p <= kPartes; ++p)
            lineas.push_back(datos.declarado(declarante, cif(d * kPartes + p), "A", 400000));
    }
    Instalacion programa(true);
    TempDir trabajo, temporal;
    escribirDatos(trabajo.file("DATOS.TXT"), lineas);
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
