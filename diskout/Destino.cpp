/*
 * Sorts destination texts and system error numbers by plain comparison, and consults the volume
 * behind a folder only to learn whether it is removable.
 */
#include "diskout/Destino.h"

#include <cerrno>

#include "platform/error.h"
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
    // A colon followed by anything but a slash is no drive form: "a:\DISCO" matches, "A:x" does
    // not and is treated as a folder.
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
    // A folder with no known volume counts as not removable.
    auto v = media::volumeOf(u);
    return v && v->removable;
}

}  // namespace orv::destino
