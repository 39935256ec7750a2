#pragma once
// clsFicherosSalida: copies the disk file of a presentation onto its
// destination, a folder, in pieces the administration reads byte for byte.
//
// Pieces: whole lines of the disk file in order, each ended with CR LF. A
// piece closes after the line that brings its characters (line ends not
// counted) to 1,400,000 or more; the last piece holds the rest, however
// short. A disk file of at most 1,400,000 bytes gives one piece named with
// the base name alone; a longer one gives pieces named base name + "." +
// the piece number in three digits or more (".001", ".002", ...).
//
// Each piece is read from the disk file and written once, in blocks,
// straight onto the destination under a working name (QK + six letters or
// digits + .TMP, mode 0600), synced, and renamed into place once it is
// complete on the medium, so no half piece ever stands under a piece's
// name; nothing is written in the temporary folder. When the destination lies on a
// removable medium the user is asked to insert a disk before each piece.
// A failing step shows a box with Retry and Cancel (messages 305, 306, 307
// or the failure's own description) and is repeated as often as the user
// asks. Before each piece is written, every other file of the destination
// named as a piece of the set (base name alone or with ".NNN") is deleted,
// so the folder never holds pieces of an earlier run beside this one; a
// copy that fails or is cancelled deletes the pieces it wrote, so a set is
// complete or absent. Pieces have mode 0600. The disk file is deleted by
// every copy that reaches its end, completed or cancelled.
//
// One object serves one copy: set its members, call booMostrar once, read
// BooAceptar.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/media.h"
#include "services/clsGestorMensajes.h"

namespace orv {

class clsGestorProgreso;
class LectorDisco;

class clsFicherosSalida {
public:
    static constexpr int64_t kBytesPorDisco = 1400000;
    static constexpr int64_t kCaracteresPorPieza = 1400000;
    // The bytes a piece is written in at a time.
    static constexpr std::size_t kBloqueEscritura = 1024 * 1024;

    // The source of the window captions, the progress text and the error
    // texts (group "MEN", language strIdioma). Required.
    clsGestorMensajesPtr m_GestorMensajes;
    // The run's progress window, not owned: it receives the percentage, the
    // step text and the general text of the copy. Null: no progress shown.
    clsGestorProgreso* m_GestorProgreso = nullptr;

    // Full path of the disk file to copy.
    void strFicheroDisco(const std::string& v) { strFicheroDisco_ = v; }
    std::string strFicheroDisco() const { return strFicheroDisco_; }
    // Base name of the pieces ("OP" followed by the fiscal year).
    void strFicheroSalida(const std::string& v) { strFicheroSalida_ = v; }
    std::string strFicheroSalida() const { return strFicheroSalida_; }
    // Kept for its callers; no operation reads it.
    void intFicheroDisco(int16_t v) { intFicheroDisco_ = v; }
    int16_t intFicheroDisco() const { return intFicheroDisco_; }
    // Run language: exactly "C" gives the Spanish disk prompt, any other
    // value the Basque one; the messages follow the message table's rule.
    void strIdioma(const std::string& v) { strIdioma_ = v; }
    std::string strIdioma() const { return strIdioma_; }
    // True when a destination was given or accepted in the drive window
    // and no disk prompt or error box was cancelled.
    void BooAceptar(bool v) { BooAceptar_ = v; }
    bool BooAceptar() const { return BooAceptar_; }
    // True after booMostrar when no destination was given and the drive
    // window was cancelled because nobody could answer it (no display):
    // then booMostrar gives False and BooAceptar is False.
    bool BooSinDestino() const { return BooSinDestino_; }
    // After booMostrar: the full paths of the pieces it wrote and left, in
    // order (of the last disk inserted, on removable media, only those
    // that are still in its drive can be reached through them).
    std::vector<std::string> colPiezasEscritas() const;

    // Finds the destination and copies. `p_strUnidad` is the destination
    // given by the caller, trimmed here: a folder; a single letter or a
    // letter with ":" names a drive, which this system does not have (the
    // copy fails as for a path not found, naming the value); empty: the
    // user chooses in the drive window. `p_intTotalDiscos` receives, on
    // every path, the number of pieces written and left (0 when none was,
    // or the copy failed and they were deleted).
    //
    // True unless the copy failed (no destination), was cancelled at a disk
    // prompt or an error box, or an unexpected failure occurred (a box
    // titled "Cargar Parámetros"). A cancel in the drive window gives True
    // with BooAceptar False and copies and deletes nothing.
    bool booMostrar(int16_t& p_intTotalDiscos, const std::string& p_strUnidad);

private:
    // The copy onto `p_strUnidad`, with the disk count for the progress
    // texts and the length of the disk file for the piece names.
    bool booCopiarADiscos(const std::string& p_strUnidad, int16_t p_intDiscos,
                          int64_t p_lngLongitud);
    // The disk prompt: true for OK.
    bool booPedirNuevoDisco(const std::string& p_strUnidad);
    // True when the path is not empty and names something that exists.
    bool booExisteFichero(const std::string& p_strRuta) const;

    // Runs a step (0 on success, else the system's error number) until it
    // succeeds, showing the Retry/Cancel box after each failure; the box
    // names `p_strSobre`, read after each failure (the step may set it to
    // the file it failed on). False once the user cancels (BooAceptar False).
    bool booIntentar(const std::function<int()>& p_paso, const std::string& p_strSobre);
    // Writes the piece that begins at byte `p_lngInicio` of the disk file
    // onto the destination as `p_strNombre` through `p_Pieza` (closed):
    // from that line up to the cut (`p_booCortada`, the next piece at
    // `p_lngSiguiente`) or the end of the file, in blocks, under a working
    // name that is synced and then renamed. A failure leaves neither the
    // working name nor the piece; Retry writes the piece again from its
    // first line. `p_booExtraible` when the piece was asked for on a
    // removable medium, which must still be there. False once cancelled.
    bool booGrabarPieza(LectorDisco& p_Disco, uint64_t p_lngInicio, uint64_t& p_lngSiguiente,
                        media::OutputFile& p_Pieza, const std::string& p_strUnidad,
                        const std::string& p_strNombre, bool p_booExtraible, bool& p_booCortada);
    // Deletes every file of the folder named as a piece of this set
    // (strFicheroSalida alone or with ".NNN") but the pieces this copy
    // wrote: 0, or the system's error number of a file that stays.
    int BorrarPiezasAjenas(const std::string& p_strUnidad);
    // Deletes the pieces this copy wrote (a copy that did not complete).
    void BorrarPiezasEscritas();
    std::string strMensaje(const std::string& p_strCodigo);
    void MostrarProgreso(int32_t p_intPieza, int16_t p_intDiscos, const std::string& p_strTexto,
                         const std::string& p_strDestino);

    std::string strFicheroDisco_, strFicheroSalida_, strIdioma_;
    int16_t intFicheroDisco_ = 0;
    bool BooAceptar_ = false;
    bool BooSinDestino_ = false;
    std::vector<std::string> piezasEscritas_;  // names, in the order written
    std::string unidadEscrita_;                // their folder
};

}  // namespace orv
