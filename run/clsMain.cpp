#include "run/clsMain.h"

#include <cstdio>
#include <utility>

#include "fields/clsLstDescrip.h"
#include "objects/clsgestorObjetos.h"
#include "outside/bintor/Bintor.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/run_folder.h"
#include "platform/signals.h"
#include "progress/clsGestorProgreso.h"
#include "run/CopiarFichero.h"
#include "run/FuncionesFicheros.h"
#include "run/LecturaDatos.h"
#include "run/clsReferencia.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "services/clsInterfazAlmac.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

using namespace orv::literals;

namespace {

const char* const kBloqueoCopias = "QKACOPIAS.LCK";

// The name of a working file made in the program folder: "QKA" (a run
// copy) or "QKN" (a copy of the filing generator) and the six characters
// of mkstemp.
bool booNombreDeTrabajo(const std::string& p_strNombre) {
    if (p_strNombre.size() != 9 ||
        (p_strNombre.compare(0, 3, "QKA") != 0 && p_strNombre.compare(0, 3, "QKN") != 0))
        return false;
    return fs::hasTemporarySuffix(p_strNombre, 3);
}

}  // namespace

// Turns a failure of the hook or of the constructor of T into one FalloCreacion that carries the
// component's role. The hook is called inside the try, so an exception thrown from it takes the
// same path as a real creation failure.
template <class T, class... A>
std::shared_ptr<T> clsMain::crear(int p_intNumero, const std::string& p_strComponente,
                                  A&&... p_Argumentos) {
    try {
        if (opciones_.antesDeCrear) opciones_.antesDeCrear(p_intNumero);
        return std::make_shared<T>(std::forward<A>(p_Argumentos)...);
    } catch (...) {
        throw FalloCreacion(p_strComponente, describeCurrentFailure().description);
    }
}

// When a step throws, the destructor does not run; the shared pointers filled so far release their
// components themselves, in reverse order of declaration.
clsMain::clsMain(Opciones p_Opciones) : opciones_(std::move(p_Opciones)) {
    m_GestorParametros = crear<clsGestorParametros>(1, "gestor de parámetros"_a);
    m_ProcesadorFicheros = crear<Lustam>(2, "gestor de ficheros");
    m_ProcesadorImpresion = crear<Bintor>(3, "procesador de impresión"_a);
    // A failure to set the watermark is reported under the print processor's role, as if its
    // creation had failed, and ends the construction too.
    if (opciones_.version.revision > 0) {
        try {
            m_ProcesadorImpresion->strMarcaAgua(
                strComponerRuta(fs::programFolder(), "_WMF/Kw347BOR.BMP"));
        } catch (...) {
            throw FalloCreacion("procesador de impresión"_a, describeCurrentFailure().description);
        }
    }
    m_InterfazAlmacenamiento = crear<clsInterfazAlmac>(4, "interfaz de almacenamiento");
    m_GestorObjetos = crear<clsgestorObjetos>(5, "gestor de objetos");
    m_GestorErrores = crear<ClsGestorErrores>(6, "gestor de errores");
    m_ProcesadorPDF = crear<Lustam>(7, "procesador del PDF");
    m_GestorXML = crear<clsGestor_XML>(8, "gestor XML");
    m_GestorMensajes = crear<clsGestorMensajes>(9, "gestor de mensajes");
    m_Meses = crear<clsLstDescrip>(10, "lista de meses");
    m_Provincias = crear<clsLstDescrip>(11, "lista de provincias");
    m_Paises = crear<clsLstDescrip>(12, "lista de países"_a);
    m_Claves = crear<clsLstDescrip>(13, "lista de claves");
    m_Referencia = crear<clsReferencia>(14, "generador del sello");
}

// The explicit resets fix the release order; left to the language, the members would go in reverse
// order of declaration, the seal generator first.
clsMain::~clsMain() {
    m_GestorParametros.reset();
    m_ProcesadorFicheros.reset();
    m_ProcesadorImpresion.reset();
    m_InterfazAlmacenamiento.reset();
    m_GestorObjetos.reset();
    m_GestorErrores.reset();
    m_ProcesadorPDF.reset();
    m_GestorMensajes.reset();
    m_GestorXML.reset();
    m_Provincias.reset();
    m_Meses.reset();
    m_Paises.reset();
    m_Claves.reset();
    m_Referencia.reset();
}

bool clsMain::booBloquearCopias() {
    const std::string bloqueo = strCopia(kBloqueoCopias);
    bool avisado = false;
    for (;;) {
        const fs::ExclusiveFile::Result r = bloqueoCopias_.take(bloqueo);
        if (r == fs::ExclusiveFile::Result::Opened) return true;
        if (r != fs::ExclusiveFile::Result::Held || signals::stopRequested()) return false;
        if (!avisado)
            std::fprintf(stderr,
                         "orvalde: otra ejecución usa la carpeta del programa; se espera a que "
                         "termine\n");
        avisado = true;
        fs::sleepMs(200);
    }
}

bool clsMain::booRealizarDeclaraciones(clsGestorProgreso& p_GestorProgreso) {
    bool correcto = true;
    strCodigoCierre_.clear();
    booFicheroErroresEscrito_ = false;
    // Two runs in one program folder: the second waits, so the three copies
    // always describe one run. Without the lock no copy is touched.
    bool copias = false;
    quietly([&] { copias = booBloquearCopias(); });
    if (!quietly([&] { correcto = booInicializarAplicacion(); })) correcto = false;
    if (copias) quietly([&] { EliminarCopiasAnteriores(); });
    if (!correcto) {
        // A start that failed after the error file was made leaves none.
        quietly([&] { m_GestorErrores->DescartarFicheroErrores(); });
        bloqueoCopias_.close();
        return false;
    }

    clsGestorParametros& parametros = *m_GestorParametros;
    // The results of the copies are not looked at.
    if (copias) {
        quietly(
            [&] { booCopiarFichero(parametros.strFicheroParametros, strCopia(kCopiaParametros)); });
        quietly([&] {
            booCopiarFichero(parametros.strParametro("F_DATOS"), strCopia(kCopiaDatos), true);
        });
    }
    if (!quietly([&] {
            if (!booLeerFicheroDatos(p_GestorProgreso)) correcto = false;
        }))
        correcto = false;
    if (copias)
        quietly([&] {
            booCopiarFichero(parametros.strParametro("F_ERRORES"), strCopia(kCopiaErrores));
        });
    bloqueoCopias_.close();
    return correcto;
}

void clsMain::EliminarCopiasAnteriores() {
    // A copy that is one of the run's own input files stays: the host may
    // have named it.
    std::string parametros = strLineaComandos;
    std::string datos;
    if (booParametrosCargados_) {
        parametros = m_GestorParametros->strFicheroParametros;
        quietly([&] { datos = m_GestorParametros->strParametro("F_DATOS"); });
    }
    for (const char* nombre : {kCopiaParametros, kCopiaDatos, kCopiaErrores}) {
        const std::string copia = strCopia(nombre);
        if (!fs::isRegularFile(copia)) continue;
        if (!parametros.empty() && booMismoFichero(copia, parametros)) continue;
        if (!datos.empty() && booMismoFichero(copia, datos)) continue;
        fs::removeFile(copia);
    }
    // The working files of a run killed outright (a half run copy, a copy
    // of the filing generator): names of mkstemp behind their prefix. No
    // other run uses them while this one holds the lock.
    fs::removeLeftoverFiles(fs::programFolder(), booNombreDeTrabajo);
}

// The reading state lives in a local object, so nothing of it carries over to a later call.
bool clsMain::booLeerFicheroDatos(clsGestorProgreso& p_GestorProgreso) {
    Lectura lectura(*this, p_GestorProgreso);
    return lectura.booEjecutar();
}

}  // namespace orv
