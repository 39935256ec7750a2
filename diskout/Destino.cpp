/*
 * Answers what the disk copy needs to know about a destination and clears old pieces from it. The
 * drive-letter test looks only at the text and runs first in the removable test, so no volume is
 * looked up for such a form. The deletion walks the folder once and lets the piece-name test pick
 * the candidates.
 */
#include "diskout/Destino.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv::destino {

namespace {
bool letra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

bool booLetraDeUnidad(const std::string& u) {
    if (u.size() == 1) return letra(u[0]);
    // The order of the tests keeps the indexes in range. "A:DISCO" gives false, as its third
    // character is no slash.
    return u.size() >= 2 && letra(u[0]) && u[1] == ':' &&
           (u.size() == 2 || u[2] == '\\' || u[2] == '/');
}

std::string strCodigoMensaje(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT:
            return "305";
        case ENXIO:
        case ENODEV:
        case EIO:
        case ENOMEDIUM:
        case EROFS:
            return "306";
        case ENOENT:
        case ENOTDIR:
            return "307";
        default:
            return "";
    }
}

std::string strDescripcionFallo(int e) {
    if (e == EACCES || e == EPERM) return err::describe(err::kPermissionDenied);
    return media::describe(e);
}

bool booExtraible(const std::string& u) {
    if (booLetraDeUnidad(u)) return false;
    auto v = media::volumeOf(u);
    return v && v->removable;
}

bool booNombrePieza(const std::string& nombre, const std::string& base) {
    // A name shorter than the base fails here, so the index below stays in range. With base
    // "OP2003", "OP2003.001" (10 characters) passes and "OP2003.01" (9) does not.
    if (nombre.compare(0, base.size(), base) != 0) return false;
    if (nombre.size() == base.size()) return true;
    if (nombre[base.size()] != '.' || nombre.size() < base.size() + 4) return false;
    for (std::size_t i = base.size() + 1; i < nombre.size(); ++i)
        if (nombre[i] < '0' || nombre[i] > '9') return false;
    return true;
}

int BorrarPiezas(const std::string& carpeta, const std::string& base,
                 const std::vector<std::string>& excepto) {
    namespace stdfs = std::filesystem;
    std::error_code ec;
    for (stdfs::directory_iterator it(fs::native(carpeta), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (!booNombrePieza(nombre, base)) continue;
        if (std::find(excepto.begin(), excepto.end(), nombre) != excepto.end()) continue;
        // Only files: a folder of that name is no piece.
        std::error_code ecTipo;
        if (it->is_directory(ecTipo)) continue;
        std::error_code ecBorrado;
        // An entry already gone gives false without an error and counts as deleted.
        if (!stdfs::remove(it->path(), ecBorrado) && ecBorrado) return ecBorrado.value();
    }
    return ec && ec != std::errc::no_such_file_or_directory ? ec.value() : 0;
}

}  // namespace orv::destino
