/*
 * Copies a file whole through a temporary file that a rename puts in the target's place, after a
 * same-file test that keeps a source from being replaced by its own copy.
 */
#include "run/CopiarFichero.h"

#include <filesystem>
#include <system_error>

#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/line_writer.h"
#include "platform/signals.h"

namespace orv {

bool booMismoFichero(const std::string& p_strRuta1, const std::string& p_strRuta2) {
    std::error_code ec;
    bool mismo = std::filesystem::equivalent(fs::native(p_strRuta1), fs::native(p_strRuta2), ec);
    // A target that does not exist yet gives false, with or without an error code, so the copy
    // goes ahead.
    return !ec && mismo;
}

bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                      bool p_booInterrumpible) {
    if (!fs::isRegularFile(p_strOrigen) || p_strDestino.empty()) return false;
    if (booMismoFichero(p_strOrigen, p_strDestino)) return true;
    // The temporary file shares the target's folder because a rename cannot cross file systems; an
    // empty folder stands for the current one.
    const std::string carpeta = fs::folderOf(p_strDestino);
    // Mode 0600 from its making; renamed into place once complete.
    const std::string temporal = fs::makeTempFile(carpeta.empty() ? "." : carpeta, "QKA");
    if (temporal.empty()) return false;
    bool copiado = false;
    quietly([&] {
        // A data file may be hundreds of megabytes: a stop asked for is
        // heard between its blocks.
        const auto seguir = [] { return !signals::stopRequested(); };
        if (!fs::copyFile(p_strOrigen, temporal,
                          p_booInterrumpible ? std::function<bool()>(seguir) : nullptr))
            return;
        std::error_code ec;
        std::filesystem::rename(fs::native(temporal), fs::native(p_strDestino), ec);
        copiado = !ec;
    });
    // copiado turns true only after the rename, so a failed or stopped copy is removed here.
    if (!copiado) fs::removeFile(temporal);
    return copiado;
}

std::string strCopia(const char* p_strNombre) {
    return fs::programFolder() + "/" + p_strNombre;
}

}  // namespace orv
