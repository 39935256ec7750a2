/*
 * Makes a temporary file at the first request for its name and deletes it at destruction; a
 * non-empty strFichero_ marks the file as still the object's to delete or move.
 */
#include "outside/fichtmp/clsFicheroTmp.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/fs.h"

namespace orv {

clsFicheroTmp::clsFicheroTmp(std::string p_strCarpeta) : strCarpeta_(std::move(p_strCarpeta)) {}

clsFicheroTmp::~clsFicheroTmp() {
    if (!strFichero_.empty()) fs::removeFile(strFichero_);
}

std::string clsFicheroTmp::strNombreFichero() {
    if (strFichero_.empty()) {
        const std::string carpeta = strCarpeta_.empty() ? fs::tempFolder() : strCarpeta_;
        strFichero_ = fs::makeTempFile(carpeta, "QKN");
    }
    return strFichero_;
}

bool clsFicheroTmp::booMoverA(const std::string& p_strDestino) {
    if (strFichero_.empty() || p_strDestino.empty()) {
        errno = EINVAL;
        return false;
    }
    if (std::rename(fs::native(strFichero_).c_str(), fs::native(p_strDestino).c_str()) != 0)
        return false;
    // With the name cleared, the destructor leaves the moved file alone.
    strFichero_.clear();
    return true;
}

}  // namespace orv
