#include "model/Principal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/line_writer.h"
#include "platform/textfile.h"

namespace orv {

namespace {

// An empty path gets its own error code, as there is no file name to put in the message.
[[noreturn]] void fallarEscritura(const std::string& p_strFichero) {
    if (p_strFichero.empty()) throwError(err::kPathNotFound);
    throwError(err::kIo, "No se puede escribir en el fichero '" + p_strFichero + "'");
}

}  // namespace

bool booAgregarRegistro(const std::string& p_strFichero, std::string_view p_strRegistro) {
    return guard("Agregar Registro ", [&] {
        if (p_strFichero.empty() || !textfile::appendLine(p_strFichero, p_strRegistro))
            fallarEscritura(p_strFichero);
    });
}

bool EscritorRegistros::booAgregar(const std::string& p_strFichero,
                                   std::string_view p_strRegistro) {
    // A loss found while closing the previous file shows its own box but does not make this append
    // False.
    if (escritor_.isOpen() && escritor_.path() != p_strFichero) booCerrar();
    return guard("Agregar Registro ", [&] {
        if (!escritor_.isOpen()) {
            if (p_strFichero.empty() || !escritor_.open(p_strFichero))
                fallarEscritura(p_strFichero);
            booAnunciado_ = false;
        }
        if (!escritor_.append(p_strRegistro)) {
            // Set before the throw, so that booCerrar later returns False without a second box.
            booAnunciado_ = true;
            fallarEscritura(p_strFichero);
        }
    });
}

bool EscritorRegistros::booCerrar() {
    if (!escritor_.isOpen()) return true;
    // Path and mark are taken before the close, since the message needs them afterwards.
    const std::string fichero = escritor_.path();
    const bool anunciado = booAnunciado_;
    booAnunciado_ = false;
    if (escritor_.close()) return true;
    if (!anunciado) guard("Agregar Registro ", [&] { fallarEscritura(fichero); });
    return false;
}

bool EscritorRegistros::booVaciar() {
    if (!escritor_.isOpen()) return true;
    if (escritor_.flush()) return true;
    return booCerrar();
}

void EscritorRegistros::Descartar() {
    escritor_.close();
    booAnunciado_ = false;
}

namespace {

// The bytes read from the source at a time.
constexpr std::size_t kBloqueLectura = 1024 * 1024;

// Every line of the text ends in CR LF and holds no CR or LF of its own,
// so that it is the lines one by one each followed by CR LF.
bool booSoloFinesCRLF(std::string_view p_Texto) {
    std::size_t fines = 0;
    const char* p = p_Texto.data();
    const char* const fin = p + p_Texto.size();
    while (const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(fin - p))) {
        p = static_cast<const char*>(cr) + 1;
        if (p == fin || *p != '\n') return false;
        ++p;
        ++fines;
    }
    return static_cast<std::size_t>(std::count(p_Texto.begin(), p_Texto.end(), '\n')) == fines;
}

// booAgregarFichero of the whole source (no part) or of a part of it. The
// source is read in blocks; the lines of a block up to its last line end
// go out in one append of the writer when they all end in CR LF (the
// program's own files), else one by one: either way the bytes, boxes and
// failures of the copy line by line.
bool booAgregarLineas(const std::string& p_strOrigen, const uint64_t* p_Tramo,
                      EscritorRegistros& p_Destino, const std::string& p_strDestino) {
    bool escrito = true;
    bool leido = guard("Agregar Fichero", [&] {
        auto noSeLee = [&] {
            throwError(err::kIo, "No se puede leer el fichero '" + p_strOrigen + "'");
        };
        struct Origen {
            int fd = -1;
            ~Origen() {
                if (fd >= 0) ::close(fd);
            }
        } origen;
        uint64_t tamano = 0;
        origen.fd = fs::openForReading(p_strOrigen, tamano);
        if (origen.fd < 0)
            throwError(err::kFileNotFound, "No se puede leer el fichero '" + p_strOrigen + "'");
        uint64_t desde = 0, hasta = tamano;
        if (p_Tramo) {
            desde = p_Tramo[0];
            hasta = p_Tramo[1];
            if (hasta < desde || tamano < hasta)
                throwError(err::kFileNotFound,
                           "No se puede leer el fichero '" + p_strOrigen + "'");
        }
        std::string bloque(
            static_cast<std::size_t>(std::min<uint64_t>(kBloqueLectura, hasta - desde)), '\0');
        std::size_t guardados = 0;  // of a line the last block did not end
        uint64_t posicion = desde;
        while (escrito && posicion < hasta) {
            const auto pedidos = static_cast<std::size_t>(
                std::min<uint64_t>(bloque.size() - guardados, hasta - posicion));
            errno = 0;
            const std::size_t n = fs::readAt(origen.fd, bloque.data() + guardados, pedidos, posicion);
            if (n < pedidos && errno != 0) noSeLee();
            if (n == 0) break;  // the source ended sooner
            posicion += n;
            const std::size_t llenos = guardados + n;
            const std::string_view leidos(bloque.data(), llenos);
            const std::size_t fin = leidos.rfind('\n');
            if (fin == std::string_view::npos) {
                // No line ends yet: the block grows to hold a longer line.
                if (llenos == bloque.size()) bloque.resize(bloque.size() * 2);
                guardados = llenos;
                continue;
            }
            const std::string_view lineas = leidos.substr(0, fin + 1);
            if (booSoloFinesCRLF(lineas)) {
                escrito = p_Destino.booAgregar(p_strDestino, lineas.substr(0, lineas.size() - 2));
            } else {
                for (const std::string& linea : textfile::splitLines(lineas))
                    if (escrito) escrito = p_Destino.booAgregar(p_strDestino, linea);
            }
            guardados = llenos - lineas.size();
            std::memmove(bloque.data(), bloque.data() + lineas.size(), guardados);
        }
        // The last line without its end is a line like the others.
        if (guardados > 0)
            for (const std::string& linea :
                 textfile::splitLines(std::string_view(bloque.data(), guardados)))
                if (escrito) escrito = p_Destino.booAgregar(p_strDestino, linea);
    });
    return leido && escrito;
}

}  // namespace

bool booAgregarFichero(const std::string& p_strOrigen, EscritorRegistros& p_Destino,
                       const std::string& p_strDestino) {
    return booAgregarLineas(p_strOrigen, nullptr, p_Destino, p_strDestino);
}

bool booAgregarFichero(const std::string& p_strOrigen, uint64_t p_lngDesde, uint64_t p_lngHasta,
                       EscritorRegistros& p_Destino, const std::string& p_strDestino) {
    const uint64_t tramo[2] = {p_lngDesde, p_lngHasta};
    return booAgregarLineas(p_strOrigen, tramo, p_Destino, p_strDestino);
}

bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino) {
    // One opening of the destination for the whole source.
    EscritorRegistros destino;
    const bool agregado = booAgregarFichero(p_strOrigen, destino, p_strDestino);
    // The close comes first in the test so that it runs even when the copy failed.
    return destino.booCerrar() && agregado;
}

}  // namespace orv
