/*
 * Creates and deletes temporary files by path; whoever receives a path from the first function
 * must pass it to the second to remove the file.
 */
#include "model/FicherosTemporales.h"

#include "common/clsFicheroTemporal.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"

namespace orv {

std::string strCrearFicheroTemporal(const std::string& p_strPrefijo) {
    clsFicheroTemporal temporal;
    std::string ruta = temporal.strCrear("", p_strPrefijo, 0);
    if (ruta.empty())
        throwError(err::kPermissionDenied, "No se puede crear un fichero temporal " + p_strPrefijo +
                                               " en la carpeta '" + fs::tempFolder() + "'");
    return ruta;
}

void BorrarFicheroTemporal(std::string& p_strFichero) {
    // The path is cleared even when the deletion fails, so a second call does nothing.
    if (!p_strFichero.empty()) quietly([&] { fs::removeFile(p_strFichero); });
    p_strFichero.clear();
}

}  // namespace orv
