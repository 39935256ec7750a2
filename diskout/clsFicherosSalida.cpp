#include "diskout/clsFicherosSalida.h"

#include <cerrno>
#include <cstdio>
#include <limits>

#include "diskout/Destino.h"
#include "diskout/LectorDisco.h"
#include "diskout/frmSeleccionarUnidad.h"
#include "platform/currency.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/media.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/variant.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

using namespace orv::literals;

namespace {

const std::string kTituloMostrar = "Cargar Parámetros"_a;
const std::string kTituloError = "Generar Ficheros";

// The name of piece `n` on the disks; 0 for the single piece named with
// the base name alone.
std::string nombrePieza(const std::string& base, int32_t n) {
    if (n == 0) return base;
    char numero[16];
    // A 32-bit number takes at most 11 characters, so with the dot and the terminator it fits in
    // the 16 of the buffer.
    std::snprintf(numero, sizeof numero, ".%03d", static_cast<int>(n));
    return base + numero;
}

}  // namespace

int clsFicherosSalida::BorrarPiezasAjenas(const std::string& p_strUnidad) {
    return destino::BorrarPiezas(p_strUnidad, strFicheroSalida_, piezasEscritas_);
}

std::vector<std::string> clsFicherosSalida::colPiezasEscritas() const {
    std::vector<std::string> rutas;
    for (const std::string& nombre : piezasEscritas_)
        rutas.push_back(fs::withSlash(unidadEscrita_) + nombre);
    return rutas;
}

void clsFicherosSalida::BorrarPiezasEscritas() {
    for (const std::string& ruta : colPiezasEscritas()) fs::removeFile(ruta);
    piezasEscritas_.clear();
}

bool clsFicherosSalida::booExisteFichero(const std::string& p_strRuta) const {
    return !p_strRuta.empty() && fs::exists(p_strRuta);
}

std::string clsFicherosSalida::strMensaje(const std::string& p_strCodigo) {
    if (!m_GestorMensajes) throwError(err::kObjectRequired);
    return text::trim(m_GestorMensajes->strMensaje(p_strCodigo, "MEN", strIdioma_));
}

void clsFicherosSalida::MostrarProgreso(int32_t p_intPieza, int16_t p_intDiscos,
                                        const std::string& p_strTexto,
                                        const std::string& p_strDestino) {
    if (!m_GestorProgreso) return;
    // The percentage counts the piece being started, not those finished: piece 2 of 4 shows 50
    // before it is written. The divisor is at least 1, since booMostrar starts the disk count at 1
    // and replaces it only with a quotient plus 1.
    m_GestorProgreso->curProgreso(
        Currency::fromInt(roundToInt32(p_intPieza * 100.0 / p_intDiscos)));
    m_GestorProgreso->strProcesoEnCurso(p_strTexto + " " + std::to_string(p_intPieza) + "/" +
                                        std::to_string(p_intDiscos));
    m_GestorProgreso->strProcesoGeneral(p_strDestino);
}

bool clsFicherosSalida::booIntentar(const std::function<int()>& p_paso,
                                    const std::string& p_strSobre) {
    for (;;) {
        // The step runs again from its beginning on each Retry, so whatever is passed here must be
        // repeatable and must set its captured results anew.
        const int e = p_paso();
        if (e == 0) return true;
        // The busy state is lifted while the user has to answer the box, and put back only if the
        // step is going to be repeated.
        ui::current().setBusy(false);
        const std::string codigo = destino::strCodigoMensaje(e);
        const std::string texto =
            codigo.empty() ? destino::strDescripcionFallo(e) : strMensaje(codigo);
        if (ui::show(texto + ": " + p_strSobre, kTituloError, ui::Icon::Critical,
                     ui::Buttons::RetryCancel) != ui::Answer::Retry) {
            BooAceptar_ = false;
            return false;
        }
        ui::current().setBusy(true);
    }
}

bool clsFicherosSalida::booPedirNuevoDisco(const std::string& p_strUnidad) {
    return guard(
        "Nuevo Disco",
        [&] {
            const std::string texto = strIdioma_ == "C"
                                          ? "Inserte un disco en la unidad " + p_strUnidad
                                          : "Sartu disko bat unitatean: " + p_strUnidad;
            return ui::show(texto, "Atención..."_a, ui::Icon::None, ui::Buttons::OkCancel) ==
                   ui::Answer::Ok;
        },
        false);
}

bool clsFicherosSalida::booGrabarPieza(LectorDisco& p_Disco, uint64_t p_lngInicio,
                                       uint64_t& p_lngSiguiente, media::OutputFile& p_Pieza,
                                       const std::string& p_strUnidad,
                                       const std::string& p_strNombre, bool p_booExtraible,
                                       bool& p_booCortada) {
    // The piece is written once, from the disk file straight to a working
    // name on the destination, and takes its own name only when complete.
    struct Descarte {
        media::OutputFile& f;
        ~Descarte() { f.discard(); }
    } descarte{p_Pieza};
    std::string sobre = p_strUnidad;  // the file the failing step works on
    auto escribir = [&]() -> int {
        sobre = p_strUnidad;
        // A drive letter names no folder here.
        if (destino::booLetraDeUnidad(p_strUnidad)) return ENOENT;
        // The medium the user was asked for was taken out, or its
        // folder now lies on another file system.
        if (p_booExtraible && !destino::booExtraible(p_strUnidad)) return ENODEV;
        // No piece of another set stays beside this one.
        if (int e = BorrarPiezasAjenas(p_strUnidad)) return e;
        if (int e = p_Pieza.createUnique(p_strUnidad)) return e;
        // Each time from the piece's first line.
        bool lectura = false;
        if (int e = p_Disco.CopiarPieza(p_lngInicio, kCaracteresPorPieza, p_Pieza, p_lngSiguiente,
                                        p_booCortada, lectura)) {
            if (lectura) sobre = strFicheroDisco_;
            return e;
        }
        if (int e = p_Pieza.finish()) return e;
        if (int e = p_Pieza.renameTo(fs::withSlash(p_strUnidad) + p_strNombre)) return e;
        // Each disk leaves the drive with its piece's name on it.
        if (p_booExtraible) media::syncFolder(p_strUnidad);
        return 0;
    };
    const bool grabada = booIntentar(
        [&] {
            const int e = escribir();
            if (e) p_Pieza.discard();
            return e;
        },
        sobre);
    if (grabada) {
        piezasEscritas_.push_back(p_strNombre);
        unidadEscrita_ = p_strUnidad;
    }
    return grabada;
}

bool clsFicherosSalida::booCopiarADiscos(const std::string& p_strUnidad, int16_t p_intDiscos,
                                         int64_t p_lngLongitud) {
    int32_t pieza = 1;
    const std::string texto = strMensaje("300");
    std::string nombre =
        nombrePieza(strFicheroSalida_, p_lngLongitud <= kBytesPorDisco ? 0 : pieza);
    auto ruta = [&] { return p_strUnidad.empty() ? nombre : fs::withSlash(p_strUnidad) + nombre; };
    MostrarProgreso(pieza, p_intDiscos, texto, ruta());

    if (p_strUnidad.empty()) return false;
    if (!booExisteFichero(strFicheroDisco_)) return true;

    LectorDisco disco;
    // One buffer for every piece.
    media::OutputFile escritura(kBloqueEscritura);
    bool cancelado = !booIntentar([&] { return disco.Abrir(strFicheroDisco_); }, strFicheroDisco_);

    bool extraible = false;
    uint64_t inicio = 0;  // the first byte of the next piece
    while (!cancelado) {
        // The rest of the file is a piece when it holds a line.
        if (inicio >= disco.lngTamano()) break;
        // Each piece goes onto a disk of its own.
        extraible = destino::booExtraible(p_strUnidad);
        if (extraible) {
            BooAceptar_ = true;
            if (!booPedirNuevoDisco(p_strUnidad)) {
                BooAceptar_ = false;
                cancelado = true;
                break;
            }
        }
        bool cortada = false;
        uint64_t siguiente = inicio;
        if (!booGrabarPieza(disco, inicio, siguiente, escritura, p_strUnidad, nombre, extraible,
                            cortada)) {
            cancelado = true;
            break;
        }
        // The rest after the last cut is a piece like any other, however short.
        if (!cortada) break;
        inicio = siguiente;
        ++pieza;
        nombre = nombrePieza(strFicheroSalida_, pieza);
        MostrarProgreso(pieza, p_intDiscos, texto, ruta());
    }
    disco.Cerrar();
    // The names of a set on a fixed folder reach the medium once, at its end.
    if (!cancelado && !piezasEscritas_.empty() && !extraible) media::syncFolder(p_strUnidad);
    fs::removeFile(strFicheroDisco_);
    // A set that cannot be completed is no set: what was written of it goes.
    if (cancelado) BorrarPiezasEscritas();
    return !cancelado;
}

bool clsFicherosSalida::booMostrar(int16_t& p_intTotalDiscos, const std::string& p_strUnidad) {
    bool correcto = true;
    auto paso = [&](auto&& f) {
        if (!guard(kTituloMostrar, f)) correcto = false;
    };
    piezasEscritas_.clear();
    BooSinDestino_ = false;

    int64_t longitud = 0;
    paso([&] {
        longitud = fs::fileSize(strFicheroDisco_);
        if (longitud < 0) {
            longitud = 0;
            throwError(err::kFileNotFound,
                       err::describe(err::kFileNotFound) + ": " + strFicheroDisco_);
        }
    });
    // The disks the copy is expected to need, for the drive window and the
    // progress texts.
    int16_t discos = 1;
    paso([&] {
        const int64_t d = longitud / kBytesPorDisco + 1;
        if (d > std::numeric_limits<int16_t>::max()) throwError(err::kOverflow);
        discos = static_cast<int16_t>(d);
    });

    std::string unidad = text::trim(p_strUnidad);
    if (!unidad.empty()) {
        // A single letter is the short form of a drive ("a" -> "A:").
        if (unidad.size() < 2 && destino::booLetraDeUnidad(unidad))
            unidad = text::upper(unidad) + ":";
        BooAceptar_ = true;
        paso([&] {
            if (!booCopiarADiscos(unidad, discos, longitud)) correcto = false;
        });
    } else {
        paso([&] {
            frmSeleccionarUnidad ventana(strIdioma_);
            auto& v = ventana.ventana();
            v.countText = text::trim(v.countText) + std::to_string(discos);
            v.title = strMensaje("301");
            v.okCaption = strMensaje("302");
            v.cancelCaption = strMensaje("303");
            ventana.Show();
            ui::current().processEvents();
            BooAceptar_ = ventana.BooAceptar;
            // Nobody could choose: the copy has no destination, a failure
            // and no choice of the user's.
            BooSinDestino_ = !BooAceptar_ && v.unanswered;
            if (BooSinDestino_) correcto = false;
            if (BooAceptar_ && !booCopiarADiscos(ventana.strUnidadSeleccionada(), discos, longitud))
                correcto = false;
        });
    }
    p_intTotalDiscos = static_cast<int16_t>(piezasEscritas_.size());
    return correcto;
}

}  // namespace orv
