#include "run/CopiarFichero.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/line_writer.h"
#include "platform/signals.h"

namespace orv {

namespace {

// The bytes of one file into another that is already there (and keeps its
// mode), in large blocks: a data file may be hundreds of megabytes.
bool booCopiarContenido(const std::string& p_strOrigen, const std::string& p_strDestino,
                        bool p_booInterrumpible) {
    textfile::flushWritersOf(p_strOrigen);  // what a writer still holds goes first
    std::ifstream in(fs::native(p_strOrigen), std::ios::binary);
    std::ofstream out(fs::native(p_strDestino), std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    std::vector<char> bloque(1 << 20);
    while (in) {
        if (p_booInterrumpible && signals::stopRequested()) return false;
        in.read(bloque.data(), static_cast<std::streamsize>(bloque.size()));
        if (in.gcount() > 0) out.write(bloque.data(), in.gcount());
        if (!out) return false;
    }
    out.close();
    return in.eof() && !in.bad() && !out.fail();
}

}  // namespace

bool booMismoFichero(const std::string& p_strRuta1, const std::string& p_strRuta2) {
    std::error_code ec;
    bool mismo = std::filesystem::equivalent(fs::native(p_strRuta1), fs::native(p_strRuta2), ec);
    return !ec && mismo;
}

bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                      bool p_booInterrumpible) {
    if (!fs::isRegularFile(p_strOrigen) || p_strDestino.empty()) return false;
    if (booMismoFichero(p_strOrigen, p_strDestino)) return true;
    const std::string carpeta = fs::folderOf(p_strDestino);
    // Mode 0600 from its making; renamed into place once complete.
    const std::string temporal = fs::makeTempFile(carpeta.empty() ? "." : carpeta, "QKA");
    if (temporal.empty()) return false;
    bool copiado = false;
    quietly([&] {
        if (!booCopiarContenido(p_strOrigen, temporal, p_booInterrumpible)) return;
        std::error_code ec;
        std::filesystem::rename(fs::native(temporal), fs::native(p_strDestino), ec);
        copiado = !ec;
    });
    if (!copiado) fs::removeFile(temporal);
    return copiado;
}

std::string strCopia(const char* p_strNombre) {
    return fs::programFolder() + "/" + p_strNombre;
}

}  // namespace orv
