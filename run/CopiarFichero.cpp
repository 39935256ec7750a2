#include "run/CopiarFichero.h"

#include <filesystem>
#include <system_error>

#include "platform/failure.h"
#include "platform/fs.h"

namespace orv {

bool booMismoFichero(const std::string& p_strRuta1, const std::string& p_strRuta2) {
    std::error_code ec;
    bool mismo = std::filesystem::equivalent(fs::native(p_strRuta1), fs::native(p_strRuta2), ec);
    return !ec && mismo;
}

bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino) {
    bool copiado = false;
    quietly([&] {
        if (!fs::isRegularFile(p_strOrigen) || p_strDestino.empty()) return;
        if (booMismoFichero(p_strOrigen, p_strDestino)) {
            copiado = true;
            return;
        }
        std::string carpeta = fs::folderOf(p_strDestino);
        std::string temporal = fs::makeTempFile(carpeta.empty() ? "." : carpeta, "QKA");
        if (temporal.empty()) return;
        std::error_code ec;
        if (fs::copyFile(p_strOrigen, temporal))
            std::filesystem::rename(fs::native(temporal), fs::native(p_strDestino), ec);
        else
            ec = std::make_error_code(std::errc::io_error);
        if (ec) {
            fs::removeFile(temporal);
            return;
        }
        copiado = true;
    });
    return copiado;
}

}  // namespace orv
