// The initialisation of a run: every component brought into working order,
// strictly in order, up to the first step that fails.
#include <filesystem>
#include <utility>
#include <vector>

#include "diskout/Destino.h"
#include "fields/clsLstDescrip.h"
#include "objects/clsgestorObjetos.h"
#include "outside/bintor/Bintor.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "run/CopiarFichero.h"
#include "run/clsMain.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"
#include "services/clsInterfazAlmac.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

using namespace orv::literals;

namespace {

std::string strDefinicion(const char* p_strNombre) {
    return fs::prnFolder() + "/" + p_strNombre;
}

// The steps in order. A step runs only while none has failed; it fails by
// giving false (its component has said why, where it says anything) or by
// an unexpected failure, shown in one box that names the step.
class Secuencia {
public:
    template <class F>
    void operator()(std::string p_strPaso, F&& f) {
        // Once a step has failed, the later calls do nothing, so the caller can list its steps
        // without a check between them.
        if (fallo_) return;
        // Stored before the step runs, because both the box below and the overload without a text
        // read it.
        paso_ = std::move(p_strPaso);
        try {
            // A step that gives false is stopped without a box from here; only a thrown failure
            // gets one.
            if (!std::forward<F>(f)()) fallo_ = true;
        } catch (...) {
            ui::show(paso_ + "\r\n" + describeCurrentFailure().description,
                     "Inicializando Aplicación"_a);
            fallo_ = true;
        }
    }
    // The next step keeps the text of the one before.
    template <class F>
    void operator()(F&& f) {
        (*this)(paso_, std::forward<F>(f));
    }
    bool correcto() const { return !fallo_; }

private:
    // Name of the last step that was given one.
    std::string paso_;
    bool fallo_ = false;
};

// The absolute form of a path with the links of its existing part resolved,
// so that two names of one place compare equal before the file exists.
std::string strLugar(const std::string& p_strRuta) {
    std::error_code ec;
    const auto absoluta = std::filesystem::absolute(fs::native(p_strRuta), ec);
    const auto lugar = std::filesystem::weakly_canonical(absoluta, ec);
    return ec ? std::string() : lugar.string();
}

bool booMismoLugar(const std::string& p_strRuta1, const std::string& p_strRuta2) {
    if (booMismoFichero(p_strRuta1, p_strRuta2)) return true;
    const std::string a = strLugar(p_strRuta1), b = strLugar(p_strRuta2);
    return !a.empty() && a == b;
}

// The error file is only ever appended to: named like an output or a run
// copy, the run's error lines would land in it. The text that refuses it,
// or "" when it names none of them.
std::string strErrorFicheroErrores(clsGestorParametros& p_Parametros) {
    std::vector<std::string> copias;
    for (const char* nombre : {kCopiaParametros, kCopiaDatos, kCopiaErrores})
        copias.push_back(strCopia(nombre));
    const std::string errores = p_Parametros.strParametro("F_ERRORES");
    const std::string internet = p_Parametros.strParametro("F_INTERNET");
    std::string motivo;
    if (!internet.empty()) {
        if (booMismoLugar(errores, internet)) motivo = "el fichero de presentación por Internet"_a;
    } else {
        // The disk pieces: "OP" and the fiscal year, in the destination, in
        // any letter case (the medium may not keep it).
        const std::string unidad = text::trim(p_Parametros.strParametro("UNIDAD"));
        std::string carpeta = fs::folderOf(errores);
        if (carpeta.empty()) carpeta = errores.rfind('/', 0) == 0 ? "/" : ".";
        if (!unidad.empty() && booMismoLugar(carpeta, unidad) &&
            destino::booNombrePieza(text::upper(fs::nameOf(errores)), "OP2003"))
            motivo = "una pieza del fichero en disco";
    }
    for (const std::string& copia : copias)
        if (motivo.empty() && booMismoLugar(errores, copia))
            motivo = "la copia " + fs::nameOf(copia) + " del programa";
    if (motivo.empty()) return {};
    return "Error en Fichero de Parámetros. El fichero de errores no puede ser "_a + motivo +
           " en la entrada 'F_ERRORES' de la sección 'Parametros'"_a;
}

}  // namespace

bool clsMain::booInicializarAplicacion() {
    Secuencia paso;
    clsGestorParametros& parametros = *m_GestorParametros;
    std::string lineaComandos;

    paso("Inicializando variables ...", [&] {
        lineaComandos = strLineaComandos;
        definiciones_ = {strDefinicion("PAR_ENTRADA.TXT"), strDefinicion("F_ENT.TXT"),
                         strDefinicion("F_LOG.TXT"),       strDefinicion("F_PDF.TXT"),
                         strDefinicion("MESES.TXT"),       strDefinicion("PROVINCIAS.TXT"),
                         strDefinicion("PAISES.TXT"),      strDefinicion("CLAVES.TXT")};
        return true;
    });
    paso("Cargando fichero de configuración ..."_a,
         [&] { return parametros.booCargar_FicConfiguracion(definiciones_.parEntrada); });
    paso("Cargando fichero de parámetros ..."_a, [&] {
        bool aceptado = false;
        bool cargado = parametros.booCargar_FicParametros(lineaComandos, aceptado);
        booParametrosCargados_ = !parametros.strFicheroParametros.empty();
        return cargado && aceptado;
    });
    paso("Validando Fichero de parámetros ..."_a, [&] {
        std::string error;
        if (parametros.booValidarParametros(error))
            error = strErrorFicheroErrores(parametros);
        if (error.empty()) return true;
        ui::show(error, "Fichero INI", ui::Icon::Warning);
        return false;
    });
    paso("Obteniendo nombre del fichero de datos ...", [&] {
        parametros.strParametro("F_DATOS");
        return true;
    });
    paso("Configurando el interfaz de almacenamiento ...", [&] {
        m_InterfazAlmacenamiento->strFicheroObjetos(strDefinicion("OBJ_OBJ.TXT"));
        m_InterfazAlmacenamiento->strFicheroPropiedades(strDefinicion("OBJ_PRO.TXT"));
        return true;
    });
    paso("Cargando el gestor de Objetos ...",
         [&] { return m_GestorObjetos->booCargarGestorObjetos(m_InterfazAlmacenamiento.get()); });
    paso("Cargando el gestor de Ficheros ...",
         [&] { return m_ProcesadorFicheros->booCargarDefinicion(definiciones_.fEnt); });
    paso("Cargando el procesador del PDF ...",
         [&] { return m_ProcesadorPDF->booCargarDefinicion(definiciones_.fPdf); });
    paso("Cargando el gestor XML ...", [&] {
        m_GestorXML->strQKANET = fs::programFolder() + "/QKANET.TXT";
        m_GestorXML->lngMaxDeclaraciones = 26;
        m_GestorXML->lngMaxTamano = 5000000;
        return m_GestorXML->booCargarFormato(strDefinicion("F_XML.TXT"));
    });
    paso("Cargando el gestor de Errores ...", [&] {
        m_GestorErrores->strFicheroErrores = parametros.strParametro("F_ERRORES");
        // The manager deletes only a regular file and says why it cannot.
        if (!m_GestorErrores->booEliminarFicheroErrores()) return false;
        if (!m_GestorErrores->booInicializar(definiciones_.fLog)) return false;
        // Made now, so that a run that could not tell its outcome stops
        // before it reads or produces anything.
        return m_GestorErrores->booCrearFicheroErrores();
    });
    paso("Cargando definición de impresos ..."_a, [&] {
        if (!m_ProcesadorImpresion->booCargarDefinicionImpresos(strDefinicion("DEF_IMP.TXT")))
            return false;
        m_ProcesadorImpresion->strImpresora(parametros.strParametro("IMPRESORA"));
        return true;
    });
    paso([&] {
        m_ProcesadorImpresion->strRutaImagenes(fs::programFolder() + "/_WMF");
        // The document stays open for the outputs, which print into it.
        m_ProcesadorImpresion->booIniciarDocumento();
        return true;
    });
    paso("Cargando gestor de mensajes ...", [&] {
        m_GestorMensajes->strFicheroMensajes(strDefinicion("MENSAJES.TXT"));
        return m_GestorMensajes->booCargarTabla();
    });
    paso([&] {
        std::pair<clsLstDescrip*, const std::string*> listas[] = {
            {m_Meses.get(), &definiciones_.meses},
            {m_Provincias.get(), &definiciones_.provincias},
            {m_Paises.get(), &definiciones_.paises},
            {m_Claves.get(), &definiciones_.claves}};
        for (auto& [lista, fichero] : listas) {
            lista->intNumeroCampos = 2;
            lista->intPosicionClave = 1;
            lista->intPosicionDescripcion = 2;
            lista->strSeparador = "|";
            if (!lista->booCargar_FicDescripciones(*fichero)) return false;
        }
        return true;
    });
    return paso.correcto();
}

}  // namespace orv
