// The reading loop: the data file, line by line, into the model of one
// presentation.
#include "run/LecturaDatos.h"

#include <cmath>
#include <ctime>

#include "common/basicas/FuncionesBasicas.h"
#include "fields/ConversionTextos.h"
#include "fields/PuenteValores.h"
#include "fields/TextoHost.h"
#include "model/clsDeclaracion.h"
#include "model/clsGrupoArrend.h"
#include "model/clsOperacion.h"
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

constexpr std::size_t kLongitudCorta = 250;  // records 0, 1 and 2
constexpr std::size_t kLongitudLarga = 560;  // records 6 and 8
// The longest line the reading holds: the longest record with a wide
// margin for blanks and stray bytes at its end.
constexpr std::size_t kLongitudLineaMaxima = 4096;

// The current date and time as the general date format of the Spanish
// regional settings writes them: short date, a blank, long time
// ("05/02/2004 9:07:03").
std::string strFechaHoraGeneral() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return {};
    char texto[64];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %d:%02d:%02d", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return texto;
}

bool booVacia(const std::string& p_strLinea) {
    return p_strLinea.find_first_not_of(' ') == std::string::npos;
}

// The fields of one form object of a raw field set, read trimmed; a set
// without the object, or an object without the field, throws.
class CamposObjeto {
public:
    CamposObjeto(const CollectionPtr& p_colCampos, const char* p_strObjeto)
        : campos_(p_colCampos->item(p_strObjeto).as<Collection>()) {
        if (!campos_) throwError(err::kObjectRequired);
    }
    std::string operator()(const char* p_strCampo) const {
        return text::trim(campos_->item(p_strCampo).toString());
    }

private:
    CollectionPtr campos_;
};

// The amount IMP_OP of a raw field set (whole cents) in units; 0 for one
// too large to be held, which the amount limit of its line reports.
Currency curImporte(const std::string& p_strCentimos) {
    bool cabe = true;
    return curBasMem_Currency(p_strCentimos, &cabe) / Currency::fromInt(100);
}

// Adds an amount to a running sum. A sum past what an amount holds stays
// as it was and is marked: its declaration's check reports that its total
// cannot match (no box, no failure of the line).
void Sumar(Currency& p_curTotal, Currency p_curImporte, bool& p_booDesbordado) {
    if (p_booDesbordado) return;
    try {
        p_curTotal += p_curImporte;
    } catch (const RuntimeError& e) {
        if (e.number() != err::kOverflow) throw;
        p_booDesbordado = true;
    }
}

}  // namespace

clsMain::Lectura::Lectura(clsMain& p_Main, clsGestorProgreso& p_GestorProgreso)
    : main_(p_Main), progreso_(p_GestorProgreso) {}

clsMain::Lectura::~Lectura() {
    // A reading that ended early (a failure) still leaves no temporary file.
    quietly([&] {
        if (presentacion_) presentacion_->Terminar();
    });
}

bool clsMain::Lectura::booCancelado() const {
    return progreso_.booCancelado() || signals::stopRequested();
}

bool clsMain::Lectura::booEjecutar() {
    Empezar();
    Bucle();
    Finalizar();
    return !booErrorGrave_;
}

std::string clsMain::Lectura::strMensaje(const std::string& p_strCodigo,
                                         const std::string& p_strTipo) {
    return text::trim(main_.m_GestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma_));
}

void clsMain::Lectura::Anotar(int32_t p_lngNumero, const std::string& p_strCodigo,
                              const std::string& p_strTipo, const std::string& p_strDescripcion,
                              const std::string& p_strReferencia) {
    main_.m_GestorErrores->booActualizarColeccionErrores(
        p_lngNumero, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia, colErrores_);
}

void clsMain::Lectura::AnotarGrave(int32_t p_lngNumero, const std::string& p_strCodigo) {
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
    Paso([&] { lector_.setLineLimit(kLongitudLineaMaxima); });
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
        if (booCancelado()) break;
    }
    Paso([&] {
        if (lector_.failed())
            throwError(err::kIo, "No se puede leer el fichero de datos '" + strFicheroDatos_ + "'");
    });
    // A file of blank lines holds no presentation, as an empty one.
    if (!booErrorGrave_ && !booLineaLeida_ && !booCancelado()) Paso([&] { AnotarGrave(0, "826"); });
}

void clsMain::Lectura::LeerLinea(std::string& p_strLinea) {
    if (booAscii_) Paso([&] { p_strLinea = strOemToAnsi(p_strLinea); });
    Paso([&] {
        if (!booConvertir_Cadena_HOST(p_strLinea)) booErrorGrave_ = true;
    });
    if (booVacia(p_strLinea)) return;
    booLineaLeida_ = true;

    std::string tipo;
    Paso([&] {
        std::string error;
        tipo = main_.m_ProcesadorFicheros->strObtenerCampo(p_strLinea, "TIPO_REG", "", 0, error);
    });
    Paso([&] {
        colFallosFormato_->clear();
        if (!main_.m_ProcesadorFicheros->booValidarRegistro(p_strLinea, colFallosFormato_)) {
            booErrorGrave_ = true;
            const std::string texto = strMensaje("050", "GRV");
            for (const auto& fallo : *colFallosFormato_)
                Anotar(0, "050", "GRV", texto + ": " + fallo.value.toString());
        }
    });
    if (booErrorGrave_) return;
    Despachar(p_strLinea, tipo);
}

void clsMain::Lectura::ComprobarLongitud(const std::string& p_strLinea, std::size_t p_lngNominal) {
    if (p_strLinea.size() != p_lngNominal) Paso([&] { AnotarGrave(0, "005"); });
}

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
        if (hoja == "D")
            LineaDeclarado(p_strLinea);
        else
            LineaArrendamiento(p_strLinea);
    } else {
        Paso([&] { AnotarGrave(lngDeclaraciones_, "809"); });
        booDatosObligatorios_ = false;
    }
}

CollectionPtr clsMain::Lectura::Separar(const std::string& p_strLinea, std::string& p_strTipo) {
    // The result is not looked at: a set without the party's object fails
    // the first field read from it.
    auto campos = newCollection();
    p_strTipo = "2";
    main_.m_ProcesadorFicheros->booObtenerCamposRegistro(p_strLinea, campos, p_strTipo);
    return campos;
}

bool clsMain::Lectura::booHayDeclaracion() {
    if (!presentacion_->colDeclaraciones.empty()) return true;
    Paso([&] { AnotarGrave(0, "803"); });
    booDatosObligatorios_ = false;
    return false;
}

void clsMain::Lectura::MostrarProgreso() {
    Paso([&] {
        // The percentage changes a hundred times in a run: an unchanged one
        // is not drawn again.
        int64_t porcentaje = 0;
        if (lngLongitudFichero_ > 0)
            porcentaje = static_cast<int64_t>(std::nearbyint(
                static_cast<double>(lngBytes_) * 100.0 / static_cast<double>(lngLongitudFichero_)));
        if (porcentaje == lngUltimoPorcentaje_) return;
        lngUltimoPorcentaje_ = porcentaje;
        progreso_.curProgreso(Currency::fromInt(porcentaje));
    });
}

void clsMain::Lectura::LineaPresentador(const std::string& p_strLinea,
                                        const std::string& p_strTipo) {
    const bool adicional = p_strTipo == "6";
    ComprobarLongitud(p_strLinea, adicional ? kLongitudLarga : kLongitudCorta);
    Paso([&] {
        if (!presentacion_->objPresentador->booCargarRegistro(
                *presentacion_, p_strLinea, colErrores_, p_strTipo, booDatosObligatorios_) ||
            !booDatosObligatorios_)
            booErrorGrave_ = true;
    });
    booPresentador_ = true;
    if (adicional && !booErrorGrave_)
        Paso([&] {
            if (!presentacion_->booValidar(colErrores_)) booErrorGrave_ = true;
        });
    lngBytes_ += adicional ? kLongitudLarga : kLongitudCorta;
    MostrarProgreso();
}

void clsMain::Lectura::LineaDeclarante(const std::string& p_strLinea) {
    // The previous declaration is complete. Its files are closed first: a
    // line that did not reach them stops the reading here, as it would
    // have at the line itself.
    if (!presentacion_->colDeclaraciones.empty()) {
        if (!booCerrarFicheros(presentacion_->colDeclaraciones.last())) return;
        ValidarDeclaracion(presentacion_->colDeclaraciones.last());
        presentacion_->colDeclaraciones.last().LiberarLineas();
        if (!booErrorGrave_) Paso([] { ui::current().processEvents(); });
    }
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    Paso([&] {
        auto nueva = std::make_unique<clsDeclaracion>();
        clsDeclaracion& d = *nueva;
        ++lngDeclaraciones_;
        d.objPresentacion = presentacion_.get();
        Paso([&] {
            if (!d.objDeclarante->booCargarRegistro(d, p_strLinea, colErrores_, "1",
                                                    booDatosObligatorios_) ||
                !booDatosObligatorios_)
                booErrorGrave_ = true;
        });
        lngBytes_ += kLongitudCorta;
        presentacion_->colDeclaraciones.add(std::move(nueva));
        d.intNumeroDeclaracion = lngDeclaraciones_;
        Paso([&] {
            std::string tipo = "1";
            if (!d.booGuardarRegistro(p_strLinea, tipo)) booErrorGrave_ = true;
        });
        // Only its additional record changes it.
        Paso([&] { strReferenciaDeclaracion_ = d.strReferencia(); });
    });
    MostrarProgreso();
    Paso([&] {
        progreso_.strProcesoEnCurso(strTextoDeclaracion_ + " " + std::to_string(lngDeclaraciones_));
    });
}

void clsMain::Lectura::LineaAdicionalDeclarante(const std::string& p_strLinea) {
    lngBytes_ += kLongitudLarga;
    ComprobarLongitud(p_strLinea, kLongitudLarga);
    if (!booHayDeclaracion()) return;
    clsDeclaracion& d = presentacion_->colDeclaraciones.last();
    if (d.objDeclarante->booAdicionalCargado) {
        Paso([&] { AnotarGrave(lngDeclaraciones_, "803"); });
        booDatosObligatorios_ = false;
    } else {
        Paso([&] {
            if (!d.objDeclarante->booCargarRegistro(d, p_strLinea, colErrores_, "8",
                                                    booDatosObligatorios_) ||
                !booDatosObligatorios_)
                booErrorGrave_ = true;
        });
        Paso([&] { strReferenciaAdicional_ = strReferenciaDeclaracion_ = d.strReferencia(); });
        Paso([&] {
            progreso_.strProcesoGeneral(strTextoAdicional_ + " " + strReferenciaAdicional_);
        });
    }
    MostrarProgreso();
}

void clsMain::Lectura::LineaDeclarado(const std::string& p_strLinea) {
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    if (!booHayDeclaracion()) return;
    Paso([&] {
        clsDeclaracion& d = presentacion_->colDeclaraciones.last();
        clsgestorObjetos& gestor = *main_.m_GestorObjetos;
        std::string tipo;
        const CollectionPtr campos = Separar(p_strLinea, tipo);
        const CamposObjeto declarado(campos, "DECLARADO");
        const std::string nifDecdo = declarado("NIF_DECDO"), nifRep = declarado("NIF_REP"),
                          nomDecdo = declarado("NOM_DECDO"), clave = declarado("CLAVE"),
                          arrLocal = declarado("ARR_LOCAL");

        clsDeclarado* parte = nullptr;
        Paso([&] {
            if (!d.colDeclarados.empty()) parte = d.objDeclarado(nifDecdo, nifRep, nomDecdo);
            if (!parte) {
                auto nueva = std::make_unique<clsDeclarado>();
                nueva->strNomDecdo = nomDecdo;
                nueva->strNifDecdo = nifDecdo;
                nueva->strNifRep = nifRep;
                nueva->objPresentacion = presentacion_.get();
                parte = d.AgregarDeclarado(std::move(nueva));
            }
        });
        if (clave == "B" && arrLocal == "X")
            Paso([&] {
                d.objValidacionArr->booAddDeclarado(nifDecdo, nifRep, nomDecdo, clave,
                                                    curImporte(declarado("IMP_OP")));
            });
        if (parte) Paso([&] { parte->booSumarImportes(campos); });

        auto nueva = std::make_unique<clsOperacion>();
        clsOperacion& op = *nueva;
        ++lngOperaciones_;
        booDatosObligatoriosLinea_ = true;
        op.objPresentacion = presentacion_.get();
        Paso([&] {
            if (!op.objDeclarado->booCargarRegistro(op, p_strLinea, colErrores_, tipo,
                                                    booDatosObligatoriosLinea_, campos) ||
                !booDatosObligatoriosLinea_)
                booErrorGrave_ = true;
        });

        lngBytes_ += kLongitudCorta;
        Paso([&] { op.booComputarNifDecdoErroneo(d); });
        op.strReferencia = strReferenciaDeclaracion_;
        op.intNumeroOperacion = lngOperaciones_;
        d.AgregarOperacion(std::move(nueva));
        ++d.lngTotalDeclaradosCalculado;
        Paso([&] {
            Currency importe;
            gestor.RecuperarValor("DECLARADO", "IMP_OP", importe,
                                  op.objDeclarado->colValores->item("DECLARADO").as<Collection>());
            Sumar(d.curTotImpOpDecCalculado, importe, d.booTotImpOpDecDesbordado);
        });
        Paso([&] {
            if (!d.booGuardarRegistro(p_strLinea, tipo, op.objDeclarado->colValores))
                booErrorGrave_ = true;
        });
    });
    MostrarProgreso();
}

void clsMain::Lectura::LineaArrendamiento(const std::string& p_strLinea) {
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    if (!booHayDeclaracion()) return;
    clsDeclaracion& d = presentacion_->colDeclaraciones.last();
    if (d.colOperaciones.empty()) {
        Paso([&] { AnotarGrave(lngDeclaraciones_, "807"); });
        booDatosObligatorios_ = false;
        MostrarProgreso();
        return;
    }
    Paso([&] {
        std::string tipo;
        const CollectionPtr campos = Separar(p_strLinea, tipo);
        const CamposObjeto arrendamiento(campos, "ARRENDAMIENTO");
        const std::string nifDecte = arrendamiento("NIF_DECTE"),
                          nifDecdo = arrendamiento("NIF_DECDO"), nifRep = arrendamiento("NIF_REP"),
                          nomDecdo = arrendamiento("NOM_DECDO");

        clsOperacion* op = d.objOperacion(nifDecte, nifDecdo, nifRep, nomDecdo);
        if (!op || op->objDeclarado->colRegistros.size() != 1) {
            AnotarGrave(lngDeclaraciones_, op ? "804" : "202");
            booDatosObligatoriosLinea_ = false;
            return;
        }
        Paso([&] {
            clsGrupoArrend grupo;
            grupo.objPresentacion = presentacion_.get();
            Paso([&] {
                if (!grupo.objValidacionArr->booCargarRegistro(
                        grupo, p_strLinea, colErrores_, tipo, booDatosObligatoriosLinea_, campos) ||
                    !booDatosObligatoriosLinea_)
                    booErrorGrave_ = true;
            });
            Currency importe;
            Paso([&] { importe = curImporte(arrendamiento("IMP_OP")); });
            Paso([&] {
                if (!d.objValidacionArr->booAddArrendamiento(nifDecdo, nifRep, nomDecdo, "B",
                                                             importe)) {
                    AnotarGrave(lngDeclaraciones_, "202");
                    booDatosObligatoriosLinea_ = false;
                }
            });
            clsGrupoArrend& propio = *op->objGrupoArrend;
            propio.objPresentacion = presentacion_.get();
            propio.intNumeroDeclaracion = d.intNumeroDeclaracion;
            propio.intNumeroOperacion = op->intNumeroOperacion;
            Paso([&] {
                if (!d.booGuardarRegistro(p_strLinea, tipo, grupo.objValidacionArr->colValores))
                    booErrorGrave_ = true;
            });
            ++d.lngNumInmu;
            Sumar(d.curTotImpOpArr, importe, d.booTotImpOpArrDesbordado);
            ++op->lngNumInmu;
            bool desbordado = false;  // the declaration's sum tells it
            Sumar(op->curTotImpOpArr, importe, desbordado);
            op->colArrendamientos.push_back(campos);
            lngBytes_ += kLongitudCorta;
        });
    });
    MostrarProgreso();
}

bool clsMain::Lectura::booCerrarFicheros(clsDeclaracion& p_Declaracion) {
    bool cerrados = false;
    Paso([&] { cerrados = p_Declaracion.booCerrarFicherosTemporales(); });
    if (!cerrados) booErrorGrave_ = true;
    return cerrados;
}

void clsMain::Lectura::ValidarDeclaracion(clsDeclaracion& p_Declaracion) {
    auto comprobar = [&](auto&& regla) {
        Paso([&] {
            if (!regla()) {
                booErrorGrave_ = true;
                booDatosObligatorios_ = false;
            }
        });
    };
    comprobar([&] { return p_Declaracion.booValidar(colErrores_); });
    if (!p_Declaracion.colOperaciones.empty()) {
        for (clsDeclarado& parte : p_Declaracion.colDeclarados)
            comprobar([&] { return parte.booValidar(colErrores_); });
        for (clsOperacion& op : p_Declaracion.colOperaciones) {
            comprobar([&] { return op.booValidar(colErrores_); });
            for (const CollectionPtr& arrendamiento : op.colArrendamientos)
                comprobar([&] {
                    return op.objGrupoArrend->booValidar(p_Declaracion, arrendamiento, colErrores_);
                });
        }
    }
    comprobar([&] { return p_Declaracion.booValidarNifsErr(colErrores_); });
}

}  // namespace orv
