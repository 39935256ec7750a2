/*
 * Cuts the disk file into pieces at line ends while copying runs of lines in bulk. CopiarPieza
 * takes one line at a time from Leer, which has Cargar bring the bytes into the block, and
 * Entregar hands the kept run to the piece. The run is held only as file offsets into the block,
 * so it must be handed over before the block is overwritten. Abrir has to succeed first; without
 * an open file CopiarPieza gives EBADF.
 */
#include "diskout/LectorDisco.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/fs.h"
#include "platform/media.h"

namespace orv {

int LectorDisco::Abrir(const std::string& p_strRuta) {
    Cerrar();
    uint64_t tamano = 0;
    const int fd = fs::openForReading(p_strRuta, tamano);
    // A failure that left errno at 0 must not be returned as 0, which means success.
    if (fd < 0) return errno ? errno : EIO;
    fd_ = fd;
    tamano_ = tamano;
    desde_ = 0;
    llenos_ = 0;
    return 0;
}

void LectorDisco::Cerrar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    tamano_ = 0;
    llenos_ = 0;
    bloque_.clear();
    bloque_.shrink_to_fit();
}

void LectorDisco::Entregar() {
    if (pieza_ && guardadosHasta_ > guardadosDesde_)
        pieza_->append(std::string_view(bloque_.data() + (guardadosDesde_ - desde_),
                                        static_cast<std::size_t>(guardadosHasta_ - guardadosDesde_)));
    guardadosDesde_ = guardadosHasta_;
}

int LectorDisco::Cargar(uint64_t p_lngDesde, std::size_t p_bytes) {
    // The inner min keeps the subtraction from wrapping when the start lies past the end of the
    // file.
    const auto quedan = static_cast<std::size_t>(
        std::min<uint64_t>(tamano_ - std::min(p_lngDesde, tamano_), std::max(p_bytes, kBloque)));
    const std::size_t minimo = std::min(std::max<std::size_t>(p_bytes, 1), quedan);
    if (p_lngDesde >= desde_ && p_lngDesde - desde_ + minimo <= llenos_) return 0;
    Entregar();
    if (bloque_.size() < quedan) bloque_.resize(std::max(quedan, kBloque));
    desde_ = p_lngDesde;
    // Set before the read, so that after a failed one the block counts as empty and a retry reads
    // again.
    llenos_ = 0;
    // A file that ends sooner than it said is a failure like any other.
    if (fs::readAt(fd_, bloque_.data(), quedan, desde_) < quedan) return EIO;
    llenos_ = quedan;
    return 0;
}

int LectorDisco::Leer(uint64_t p_lngInicio, Linea& p_Linea) {
    // Its end is in the block, or the block holds the rest of the file.
    for (std::size_t pedidos = 0;;) {
        if (int e = Cargar(p_lngInicio, pedidos)) return e;
        const char* inicio = bloque_.data() + (p_lngInicio - desde_);
        const std::size_t hay = llenos_ - static_cast<std::size_t>(p_lngInicio - desde_);
        const bool todo = p_lngInicio + hay >= tamano_;
        // The first line end: CR or LF.
        const char* cr = static_cast<const char*>(std::memchr(inicio, '\r', hay));
        // Searched only up to the CR, so an LF found here comes before it and is the first line
        // end.
        const char* lf =
            static_cast<const char*>(std::memchr(inicio, '\n', cr ? cr - inicio : hay));
        const char* fin = lf ? lf : cr;
        const char* limite = inicio + hay;
        // A CR at the block's edge may have its LF in the next one.
        if (fin ? (fin != cr || fin + 1 < limite || todo) : todo) {
            p_Linea.caracteres = fin ? static_cast<std::size_t>(fin - inicio) : hay;
            p_Linea.fin = !fin ? 0 : fin == cr && fin + 1 < limite && fin[1] == '\n' ? 2 : 1;
            return 0;
        }
        // If a line starts 100 bytes before the block's end and has no end there, 200 are asked
        // for; Cargar then reads a new block that starts at the line itself.
        pedidos = hay * 2;
    }
}

int LectorDisco::CopiarPieza(uint64_t p_lngInicio, int64_t p_lngCaracteres,
                             media::OutputFile& p_Pieza, uint64_t& p_lngSiguiente,
                             bool& p_booCortada, bool& p_booLectura) {
    p_booCortada = false;
    p_booLectura = false;
    p_lngSiguiente = p_lngInicio;
    if (fd_ < 0) {
        p_booLectura = true;
        return EBADF;
    }
    pieza_ = &p_Pieza;
    guardadosDesde_ = guardadosHasta_ = p_lngInicio;
    int64_t caracteres = 0;
    uint64_t posicion = p_lngInicio;
    int e = 0;
    while (posicion < tamano_) {
        Linea linea;
        if ((e = Leer(posicion, linea))) {
            p_booLectura = true;
            break;
        }
        const char* texto = bloque_.data() + (posicion - desde_);
        const uint64_t siguiente = posicion + linea.caracteres + linea.fin;
        // Both branches leave guardadosHasta_ at the start of the next line, so the kept run has
        // no gaps.
        if (linea.fin == 2 && guardadosHasta_ == posicion) {
            // Its bytes are those of the piece: kept with the lines before it.
            guardadosHasta_ = siguiente;
        } else {
            // The kept lines go first, or this one would overtake them in the piece.
            Entregar();
            p_Pieza.append(std::string_view(texto, linea.caracteres));
            p_Pieza.append("\r\n");
            guardadosDesde_ = guardadosHasta_ = siguiente;
        }
        posicion = siguiente;
        if (guardadosHasta_ - guardadosDesde_ >= kBloque) Entregar();
        if ((e = p_Pieza.flushIfFull())) break;
        caracteres += static_cast<int64_t>(linea.caracteres);
        if (caracteres >= p_lngCaracteres) {
            p_booCortada = true;
            break;
        }
    }
    if (!e) Entregar();
    pieza_ = nullptr;
    guardadosDesde_ = guardadosHasta_ = 0;
    p_lngSiguiente = posicion;
    return e;
}

}  // namespace orv
