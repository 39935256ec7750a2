/*
 * Collects the files to store and writes them in one pass as a zip archive through libzip. Adding
 * a file only checks it and notes its path and entry name; no contents are read until booComprimir
 * runs. There each file becomes a libzip source whose data is read and deflated during zip_close,
 * so a file that has gone since it was added can make the call fail as late as that.
 */
#include "outside/compresor/clsCompresor.h"

#include <zip.h>

#include "platform/fs.h"

namespace orv {

bool clsCompresor::varAgregarFichero(const std::string& p_strFichero,
                                     const std::string& p_strNombre) {
    const std::string nombre = p_strNombre.empty() ? fs::nameOf(p_strFichero) : p_strNombre;
    if (!fs::isRegularFile(p_strFichero) || nombre.empty()) return false;
    for (const Entrada& e : entradas_)
        if (e.nombre == nombre) return false;
    entradas_.push_back({p_strFichero, nombre});
    return true;
}

bool clsCompresor::booComprimir(const std::string& p_strDestino) {
    if (entradas_.empty() || p_strDestino.empty()) return false;
    int error = 0;
    zip_t* archivo = zip_open(fs::native(p_strDestino).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archivo) return false;
    for (const Entrada& e : entradas_) {
        zip_source_t* fuente = zip_source_file(archivo, fs::native(e.fichero).c_str(), 0, -1);
        if (!fuente) {
            zip_discard(archivo);
            return false;
        }
        const zip_int64_t indice =
            zip_file_add(archivo, fs::native(e.nombre).c_str(), fuente, ZIP_FL_ENC_GUESS);
        // After a successful add the source belongs to the archive; only after a failed one must
        // it be freed here.
        if (indice < 0) {
            zip_source_free(fuente);
            zip_discard(archivo);
            return false;
        }
        if (zip_set_file_compression(archivo, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE,
                                     9) != 0) {
            zip_discard(archivo);
            return false;
        }
    }
    // libzip writes the whole archive beside the destination and renames it
    // into place only when every byte was written.
    if (zip_close(archivo) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be released.
        zip_discard(archivo);
        return false;
    }
    return true;
}

}  // namespace orv
