#pragma once
// The file and error-entry routines of the module Principal that the
// declaration model and the outputs call.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/collection.h"
#include "platform/line_writer.h"
#include "rules/VistaReglas.h"

namespace orv {

class clsPresentacion;

// Appends the line and CR LF to the file (made when missing) and closes it.
// False after a box titled "Agregar Registro " (with its final blank) when
// the file cannot be written, an empty path included.
bool booAgregarRegistro(const std::string& p_strFichero, std::string_view p_strRegistro);

// booAgregarRegistro for a file that receives many lines in a row (a
// declaration's temporary files): the file is opened at the first line and
// kept open, buffered, until booCerrar. The bytes are those of
// booAgregarRegistro line for line. A line that cannot be written gives
// False after the same box, at the append that writes it out; lines the
// buffer lost are told by booCerrar. The readers and copies of the platform
// see every line appended so far; anything else must wait for booCerrar.
class EscritorRegistros {
public:
    // Appends the line and CR LF to the file, opening it (made when
    // missing) when the writer is not open on it; a writer open on another
    // file is closed first (booCerrar).
    bool booAgregar(const std::string& p_strFichero, std::string_view p_strRegistro);
    // Writes out what is held and closes the file. False when a line did
    // not reach it: the box of booAgregarRegistro, unless an append already
    // showed it. True when the writer was not open.
    bool booCerrar();
    // Writes out what is held and keeps the file open for more lines. On a
    // failure it is booCerrar: the same box, the writer closed (the next
    // line opens the file again).
    bool booVaciar();
    // Closes without a word, what is lost included: for a file about to be
    // deleted.
    void Descartar();
    bool booAbierto() const { return escritor_.isOpen(); }

private:
    textfile::LineWriter escritor_;
    bool booAnunciado_ = false;  // a failure of this opening has had its box
};

// Appends every line of the source, in order, to the destination through
// one EscritorRegistros (the bytes and boxes of booAgregarRegistro), up to
// the first line that fails. An empty source
// leaves the destination untouched. True when every line was appended; a
// source that cannot be read gives False after a box "Agregar Fichero".
bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino);
// The same through a writer of the destination: the lines go out with the
// writer's buffer, a line that cannot be written is told as its append
// tells it, and the lines read before a failure of the source are kept.
bool booAgregarFichero(const std::string& p_strOrigen, EscritorRegistros& p_Destino,
                       const std::string& p_strDestino);
// The same for the bytes from `p_lngDesde` up to `p_lngHasta` of the source
// (a part of a file made of whole lines), read as a file of their own.
bool booAgregarFichero(const std::string& p_strOrigen, uint64_t p_lngDesde, uint64_t p_lngHasta,
                       EscritorRegistros& p_Destino, const std::string& p_strDestino);

// A serious entry of the presentation: ColeccionarErrorGrave
// (rules/VistaReglas.h), which the presentation serves as the rules' view.

}  // namespace orv
