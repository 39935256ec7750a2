#pragma once
// LectorDisco: the disk file read in blocks for its cut into pieces. A
// line ends at CR LF, CR or LF (the last one also at the end of the file),
// as the platform's line reader reads it; the lines are told by their
// place in the file, and those that end in CR LF hold in the file the very
// bytes a piece is made of, so a piece is copied from the block as it
// stands, not line by line.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

namespace media {
class OutputFile;
}

class LectorDisco {
public:
    // The bytes read at a time (a line longer than that grows the block).
    static constexpr std::size_t kBloque = 1024 * 1024;

    LectorDisco() = default;
    ~LectorDisco() { Cerrar(); }
    LectorDisco(const LectorDisco&) = delete;
    LectorDisco& operator=(const LectorDisco&) = delete;

    // 0, or the system's error number when the file cannot be opened or is
    // no regular file.
    int Abrir(const std::string& p_strRuta);
    void Cerrar();
    uint64_t lngTamano() const { return tamano_; }
    // Appends to `p_Pieza` the lines from byte `p_lngInicio` up to the
    // first at which their characters (line ends not counted) reach
    // `p_lngCaracteres` (`p_booCortada`), or to the end of the file, each
    // followed by CR LF; `p_lngSiguiente`: the byte after the last. 0, or
    // the system's error number of the first failure: `p_booLectura` when
    // it was a read of the disk file (EIO for one that ends short of the
    // size), else a write of the piece.
    int CopiarPieza(uint64_t p_lngInicio, int64_t p_lngCaracteres, media::OutputFile& p_Pieza,
                    uint64_t& p_lngSiguiente, bool& p_booCortada, bool& p_booLectura);

private:
    struct Linea {
        std::size_t caracteres = 0;  // without its end
        std::size_t fin = 0;         // the bytes of its end: 2 (CR LF), 1 or 0
    };
    // The line that begins at byte `p_lngInicio`, which is before the end.
    int Leer(uint64_t p_lngInicio, Linea& p_Linea);
    // The block holds at least `p_bytes` bytes (one at least) from
    // `p_lngDesde`, or up to the end of the file. The lines kept for the
    // piece go to it before the block is read again.
    int Cargar(uint64_t p_lngDesde, std::size_t p_bytes);
    void Entregar();

    int fd_ = -1;
    uint64_t tamano_ = 0;
    std::string bloque_;
    uint64_t desde_ = 0;  // the file's byte at the block's start
    std::size_t llenos_ = 0;
    // Lines of the block that end in CR LF, bytes [desde, hasta) of the
    // file, not yet given to the piece.
    media::OutputFile* pieza_ = nullptr;
    uint64_t guardadosDesde_ = 0, guardadosHasta_ = 0;
};

}  // namespace orv
