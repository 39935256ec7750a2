// The reading loop: the data file, line by line, checked against its
// layout and handed to the line of its record type (LecturaRegistros.cpp).
#include "run/LecturaDatos.h"

#include <ctime>

#include "common/basicas/FuncionesBasicas.h"
#include "fields/PuenteValores.h"
#include "fields/TextoHost.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/signals.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "run/FuncionesFicheros.h"
#include "run/clsReferencia.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"

namespace orv {

using namespace orv::literals;

namespace {

// The longest line the reading holds: the longest record with a wide
// margin for blanks and stray bytes at its end.
constexpr std::size_t kLongitudLineaMaxima = 4096;

// The current date and time as the general date format of the Spanish
// regional settings writes them: short date, a blank, long time
// ("05/02/2004 9:07:03").
std::string strFechaHoraGeneral() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // Without a usable clock the text is empty, and the opening entry goes out without date and
    // time.
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return {};
    char texto[64];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %d:%02d:%02d", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return texto;
}

// Only the blank character counts: an empty line is blank too, while a line holding a tab is not.
bool booVacia(const std::string& p_strLinea) {
    return p_strLinea.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

clsMain::Lectura::Lectura(clsMain& p_Main, clsGestorProgreso& p_GestorProgreso)
    : main_(p_Main), progreso_(p_GestorProgreso) {}

clsMain::Lectura::~Lectura() {
    // A reading that ended early (a failure) still leaves no temporary file.
    quietly([&] {
        // Finalizar empties presentacion_ after ending it, so this acts only when the run broke
        // off before that point. A failure must not leave a destructor, hence quietly.
        if (presentacion_) presentacion_->Terminar();
    });
}

bool clsMain::Lectura::booCancelado() const {
    return progreso_.booCancelado() || signals::stopRequested();
}

// Finalizar runs whatever happened before it, as it closes the reader and writes the error file.
// The result looks at serious errors only: a cancelled run without one gives true.
bool clsMain::Lectura::booEjecutar() {
    Empezar();
    Bucle();
    Finalizar();
    return !booErrorGrave_;
}

std::string clsMain::Lectura::strMensaje(const std::string& p_strCodigo,
                                         const std::string& p_strTipo) {
    // Uses the language read in Empezar, so a message asked for before that step would not have
    // it.
    return text::trim(main_.m_GestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma_));
}

// The way into colErrores_ for the entries made here; the collection must exist, which the first
// step of Empezar provides.
void clsMain::Lectura::Anotar(int32_t p_lngNumero, const std::string& p_strCodigo,
                              const std::string& p_strTipo, const std::string& p_strDescripcion,
                              const std::string& p_strReferencia) {
    main_.m_GestorErrores->booActualizarColeccionErrores(
        p_lngNumero, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia, colErrores_);
}

void clsMain::Lectura::AnotarGrave(int32_t p_lngNumero, const std::string& p_strCodigo) {
    // The flag is set before the text is looked up, so a failure while fetching the message does
    // not hide that the error is serious.
    booErrorGrave_ = true;
    Anotar(p_lngNumero, p_strCodigo, "GRV", strMensaje(p_strCodigo, "GRV"));
}

void clsMain::Lectura::Empezar() {
    clsGestorParametros& parametros = *main_.m_GestorParametros;
    Paso([&] {
        ui::current().setBusy(true);
        colErrores_ = newCollection();
        colFallosFormato_ = newCollection();
    });
    Paso([&] { strFicheroDatos_ = parametros.strParametro("F_DATOS"); });
    Paso([&] { strIdioma_ = text::upper(parametros.strParametro("IDIOMA")); });
    // Nothing changes the parameters during the run: what every line would
    // read again is read once.
    Paso([&] { booAscii_ = text::upper(parametros.strParametro("TIPO_CARACTERES")) == "ASCII"; });

    Paso([&] { progreso_.strIdioma(strIdioma_); });
    Paso([&] { progreso_.strTituloProceso("Lurbeltzeko Ogasuna"); });
    Paso([&] { progreso_.strIconoAplicacion(fs::programFolder() + "/qka.ico"); });
    Paso([&] { progreso_.strMensajeCancelacion(strMensaje("229", "MEN")); });
    Paso([&] { progreso_.curProgreso(Currency()); });
    Paso([&] { progreso_.Mostrar(); });

    Paso([&] {
        presentacion_ = std::make_unique<clsPresentacion>();
        clsPresentacion& p = *presentacion_;
        p.clsProcesadorFicheros = main_.m_ProcesadorFicheros.get();
        p.clsGestorParametros = main_.m_GestorParametros.get();
        p.clsGestorObjetos = main_.m_GestorObjetos.get();
        p.clsGestorMensajes = main_.m_GestorMensajes.get();
        p.clsGestorErrores = main_.m_GestorErrores.get();
        p.clsProcesadorPDF = main_.m_ProcesadorPDF.get();
        p.clsMeses = main_.m_Meses.get();
        p.clsProvincias = main_.m_Provincias.get();
        p.clsPaises = main_.m_Paises.get();
        p.clsClaves = main_.m_Claves.get();
        p.clsGestorXML = main_.m_GestorXML.get();
        p.strIdioma = strIdioma_;
        p.objValidaciones->strIdioma = strIdioma_;
        p.strSelloDigital = main_.m_Referencia->strValor();
    });

    Paso([&] {
        if (!presentacion_) throwError(err::kObjectRequired);
        for (const char* objeto : {"PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"})
            booAgregarObjeto(*main_.m_GestorObjetos, objeto,
                             presentacion_->objPresentador->colValores);
        if (!presentacion_->booAsignarValoresPorDefecto()) booErrorGrave_ = true;
    });

    Paso([&] {
        Anotar(0, "094", "MEN",
               strMensaje("094", "MEN") + " " + strFechaHoraGeneral() + " " + strFicheroDatos_);
    });

    // A value of blanks names no filing file, here and at the outputs.
    Paso([&] {
        strFicheroInternet_ = text::trim(parametros.strParametro("F_INTERNET"));
        if (!strFicheroInternet_.empty() && strExtraerExtension(strFicheroInternet_) != "347")
            AnotarGrave(0, "869");
    });

    // A folder, a pipe or a device at the data file's name is no data file:
    // said so in the box of the open, and neither missing nor empty.
    bool noRegular = false;
    Paso([&] {
        noRegular = fs::exists(strFicheroDatos_) && !fs::isRegularFile(strFicheroDatos_);
        if (noRegular)
            throwError(err::kFileNotFound, "El fichero de datos '" + strFicheroDatos_ +
                                               "' no es un fichero regular (es una carpeta, "
                                               "una tubería o un dispositivo)"_a);
        if (!lector_.open(strFicheroDatos_))
            throwError(err::kFileNotFound,
                       "No se puede abrir el fichero de datos '" + strFicheroDatos_ + "'");
    });
    if (noRegular) return;
    Paso([&] {
        lngLongitudFichero_ = 0;
        if (!fs::isRegularFile(strFicheroDatos_))
            throwError(err::kFileNotFound,
                       "No existe el fichero de datos '" + strFicheroDatos_ + "'");
        lngLongitudFichero_ = fs::fileSize(strFicheroDatos_);
    });
    Paso([&] {
        if (lngLongitudFichero_ <= 0) AnotarGrave(0, "826");
    });

    Paso([&] {
        strTextoDeclaracion_ = strMensaje("149", "MEN");
        strTextoAdicional_ = strMensaje("846", "MEN");
    });
}

void clsMain::Lectura::Bucle() {
    std::string linea;
    // Each read is a step of its own: a failure of it (memory included)
    // ends the reading with its box and the serious-error flag, and the end
    // of the run still writes the error file.
    lector_.setLineLimit(kLongitudLineaMaxima);
    for (;;) {
        if (booErrorGrave_ || booCancelado()) break;
        bool hay = false;
        Paso([&] { hay = lector_.next(linea); });
        if (!hay || booErrorGrave_) break;
        // A line longer than any record is not read to its end: it has the
        // wrong length, whatever else it holds.
        if (lector_.lineTooLong()) {
            booLineaLeida_ = true;
            Paso([&] { AnotarGrave(0, "005"); });
            break;
        }
        Paso([&] { LeerLinea(linea); });
    }
    Paso([&] {
        if (lector_.failed())
            throwError(err::kIo, "No se puede leer el fichero de datos '" + strFicheroDatos_ + "'");
    });
    // A file of blank lines holds no presentation, as an empty one.
    if (!booErrorGrave_ && !booLineaLeida_ && !booCancelado()) Paso([&] { AnotarGrave(0, "826"); });
}

// Takes one line from raw text to the model: character conversion, blank test, record type, format
// check and dispatch. The conversions change the line in place, since the later steps cut their
// fields from that same text.
void clsMain::Lectura::LeerLinea(std::string& p_strLinea) {
    if (booAscii_) Paso([&] { p_strLinea = strOemToAnsi(p_strLinea); });
    Paso([&] {
        // A failed conversion only sets the flag. A line that is not blank still goes through the
        // format check, so its format failures are noted too, and the return further down keeps it
        // out of the model.
        if (!booConvertir_Cadena_HOST(p_strLinea)) booErrorGrave_ = true;
    });
    // Blank lines leave booLineaLeida_ alone; if it is still false at the end, Bucle reports the
    // file as empty.
    if (booVacia(p_strLinea)) return;
    booLineaLeida_ = true;

    std::string tipo;
    Paso([&] {
        std::string error;
        tipo = main_.m_ProcesadorFicheros->strObtenerCampo(p_strLinea, "TIPO_REG", "", 0, error);
    });
    Paso([&] {
        // The collection is reused from line to line; without this the failures of an earlier line
        // would be noted again.
        colFallosFormato_->clear();
        if (!main_.m_ProcesadorFicheros->booValidarRegistro(p_strLinea, colFallosFormato_)) {
            booErrorGrave_ = true;
            const std::string texto = strMensaje("050", "GRV");
            // One entry for each failure: they share the text of message 050 and differ in the
            // detail behind the colon.
            for (const auto& fallo : *colFallosFormato_)
                Anotar(0, "050", "GRV", texto + ": " + fallo.value.toString());
        }
    });
    if (booErrorGrave_) return;
    Despachar(p_strLinea, tipo);
}

// Record types 0 and 6 belong to the presenter, 1 and 8 to the declarant, and 2 to an operation or
// a lease, depending on its sheet type. Any other type is serious error 809.
void clsMain::Lectura::Despachar(const std::string& p_strLinea, const std::string& p_strTipo) {
    if (p_strTipo == "0" || p_strTipo == "6") {
        LineaPresentador(p_strLinea, p_strTipo);
    } else if (p_strTipo == "1") {
        LineaDeclarante(p_strLinea);
    } else if (p_strTipo == "8") {
        LineaAdicionalDeclarante(p_strLinea);
    } else if (p_strTipo == "2") {
        std::string hoja;
        Paso([&] { hoja = main_.m_ProcesadorFicheros->strObtenerCampo(p_strLinea, "TIPO_HOJA"); });
        // Any sheet other than "D", a blank one included, is read as a lease.
        if (hoja == "D")
            LineaDeclarado(p_strLinea);
        else
            LineaArrendamiento(p_strLinea);
    } else {
        // The entry carries the number of declarations read so far, 0 before the first one.
        Paso([&] { AnotarGrave(lngDeclaraciones_, "809"); });
        booDatosObligatorios_ = false;
    }
}

}  // namespace orv
