#include "run/Arranque.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/error.h"
#include "platform/run_folder.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

using namespace orv::literals;

namespace {

void escribirError(const std::string& p_strTexto) {
    std::fprintf(stderr, "orvalde: %s\n", text::toUtf8(p_strTexto).c_str());
    std::fflush(stderr);
}

// A component that cannot be made ends the run before anything is read or
// written: the user is told on stderr and, where windows are shown, in a
// box.
int FallarCreacion(const std::string& p_strComponente, const std::string& p_strDescripcion) {
    std::string texto =
        "No se puede crear el componente '" + p_strComponente + "': " + p_strDescripcion;
    escribirError(texto);
    if (ui::current().interactive()) ui::show(texto, "Orvalde", ui::Icon::Critical);
    return kSalidaSinFicheroErrores;
}

}  // namespace

std::string strLineaComandos(int argc, const char* const* argv) {
    std::string linea;
    // Counting starts at 1 to leave out the program's name: "datos" and "mis ficheros.ini" give
    // "datos mis ficheros.ini".
    for (int i = 1; i < argc; ++i) {
        if (i > 1) linea += ' ';
        linea += text::fromUtf8(argv[i] ? argv[i] : "");
    }
    return linea;
}

int Main(const std::string& p_strLineaComandos, clsMain::Opciones p_Opciones) {
    if (p_strLineaComandos.empty() && !ui::current().interactive())
        escribirError(
            "no se ha indicado el fichero de parámetros y no hay pantalla para pedirlo; "
            "uso: orvalde FICHERO_DE_PARAMETROS.INI"_a);

    // Every temporary file of the run goes into a folder of its own, which
    // goes with it at the end (the components are released before); the
    // folders of runs killed outright are removed here. Without one the
    // files go into the temporary folder itself.
    fs::RunFolder carpetaTemporal;
    carpetaTemporal.open();

    std::unique_ptr<clsMain> principal;
    try {
        principal = std::make_unique<clsMain>(std::move(p_Opciones));
    } catch (const FalloCreacion& f) {
        return FallarCreacion(f.strComponente, f.what());
    } catch (...) {
        return FallarCreacion("controlador", describeCurrentFailure().description);
    }
    std::unique_ptr<clsGestorProgreso> progreso;
    try {
        progreso = std::make_unique<clsGestorProgreso>();
    } catch (...) {
        return FallarCreacion("ventana de progreso", describeCurrentFailure().description);
    }

    principal->strLineaComandos = p_strLineaComandos;
    principal->booRealizarDeclaraciones(*progreso);  // the error file tells the outcome

    int estado = kSalidaSinFicheroErrores;
    if (principal->booFicheroErroresEscrito())
        estado = principal->strCodigoCierre() == "098" ? kSalidaSinErrores : kSalidaConErrores;
    progreso.reset();
    principal.reset();
    return estado;
}

}  // namespace orv
