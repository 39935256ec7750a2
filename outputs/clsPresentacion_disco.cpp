// The disk file (the presenter's line, then every declaration's disk copy)
// and its copy onto the disks through the disk output.
#include "model/Principal.h"
#include "model/clsPresentacion.h"
#include "outputs/Registros.h"
#include "outputs/SalidaDiscos.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "services/clsGestorParametros.h"

namespace orv {

namespace {

// The one way a text reaches the disk file, through the writer that is
// open on it while the file is built.
bool booEscribirDisco(EscritorRegistros& p_Disco, const std::string& p_strFicheroDisco,
                      const std::string& p_strLinea) {
    return p_Disco.booAgregar(p_strFicheroDisco, p_strLinea);
}

// The one way the declarations' disk copies reach the disk file: the part
// of the file of the copies from `p_lngDesde` up to `p_lngHasta`.
bool booAgregarCopiaDisco(EscritorRegistros& p_Disco, const std::string& p_strFicheroDisco,
                          const std::string& p_strCopias, uint64_t p_lngDesde,
                          uint64_t p_lngHasta) {
    return booAgregarFichero(p_strCopias, p_lngDesde, p_lngHasta, p_Disco, p_strFicheroDisco);
}

}  // namespace

bool clsPresentacion::booObtenerFicheroDisquette() {
    const std::string titulo = "Obtener fichero disquette";
    salidas::Pasos paso(titulo);
    // Open from the presenter line to the last copy, closed (what it holds
    // written out, a line it lost told) before the file is used.
    EscritorRegistros disco;
    auto cerrar = [&] {
        if (!disco.booCerrar()) paso.Fallar();
        return paso.booCorrecto();
    };
    paso([&] {
        if (!objPresentador) throwError(err::kObjectRequired);
        if (objPresentador->colRegistros.empty()) return true;
        bool correcto = true;
        const std::string origen =
            salidas::Registros(clsGestorObjetos, colOtros).texto("OTROS", "ORIGEN_FIC");
        std::string linea = objPresentador->colRegistros.front();
        if (!clsProcesadorFicheros) throwError(err::kObjectRequired);
        // A field that cannot be set fails the file; the next is still set.
        for (const auto& [campo, valor] :
             {std::pair<const char*, std::string>{"ORIGEN_FIC", origen},
              {"SOPORTE", "D"},
              {"SELLO", strSelloDigital}}) {
            std::string fallo;
            if (!clsProcesadorFicheros->booAsignarCampo(linea, valor, campo, "", 0, fallo)) {
                showFailure(titulo, FailureInfo{err::kInvalidCall, fallo});
                correcto = false;
            }
        }
        return booEscribirDisco(disco, strFicheroDisco, linea) && correcto;
    });
    if (!paso.booCorrecto()) return cerrar();
    // The copies of declarations that follow one another in their file are
    // appended in one read.
    const std::string* fichero = nullptr;
    TramoFichero tramo;
    auto agregar = [&] {
        if (fichero)
            paso([&] {
                return booAgregarCopiaDisco(disco, strFicheroDisco, *fichero, tramo.desde,
                                            tramo.hasta);
            });
        fichero = nullptr;
    };
    for (clsDeclaracion& declaracion : colDeclaraciones) {
        const std::string& suyo = declaracion.strFicheroDisco();
        const TramoFichero& parte = declaracion.tramoDisco();
        if (fichero && *fichero == suyo && tramo.hasta == parte.desde) {
            tramo.hasta = parte.hasta;
            continue;
        }
        agregar();
        fichero = &suyo;
        tramo = parte;
        if (suyo.empty()) agregar();  // its failure alone
    }
    agregar();
    return cerrar();
}

bool clsPresentacion::booSeleccionarUnidad(orv::clsGestorProgreso& p_GestorProgreso,
                                           bool& p_booAceptado) {
    salidas::Pasos paso("Seleccionar Unidad de Destino");
    p_booAceptado = true;
    std::string unidad;
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        unidad = text::trim(clsGestorParametros->strParametro("UNIDAD"));
    });
    // A disk file that cannot be built is that failure: the disk output is
    // not called and the copy counts as neither made nor declined.
    if (!booObtenerFicheroDisquette()) return false;

    std::unique_ptr<iSalidaDiscos> salida;
    paso([&] { salida = fabricaSalidaDiscos ? fabricaSalidaDiscos() : crearSalidaDiscos(); });
    if (!salida) return false;
    CopiaDiscos copia;
    copia.strFicheroDisco = strFicheroDisco;
    copia.strFicheroSalida = "OP" + std::to_string(intEjercicio());
    copia.strIdioma = strIdioma;
    copia.GestorProgreso = &p_GestorProgreso;
    copia.GestorMensajes = clsGestorMensajes;
    paso([&] {
        int16_t discos = 0;
        bool aceptado = false;
        const bool copiado = salida->booMostrar(copia, discos, unidad, aceptado);
        intNumeroDiscos = discos;
        p_booAceptado = aceptado;
        booSinDestino = salida->booSinDestino();
        colPiezasEscritas = salida->colPiezasEscritas();
        return copiado;
    });
    return paso.booCorrecto();
}

}  // namespace orv
