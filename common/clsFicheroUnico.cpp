/*
 * Claims a numbered file in a folder and holds it open exclusively. strCrear counts upwards from
 * the starting number until file_ manages to take a name. The path is remembered after booCerrar,
 * so booBorrar, and through it the destructor, can still delete a file that was already closed.
 */
#include "common/clsFicheroUnico.h"

#include <limits>

#include "common/basicas/FuncionesBasicas.h"
#include "platform/failure.h"

namespace orv {

clsFicheroUnico::~clsFicheroUnico() {
    booBorrar();
}

// "txt" becomes ".txt" and ".txt" is kept as it is; a blank text, a lone dot or ".a.b" leaves the
// previous extension in place.
void clsFicheroUnico::strFileExt(const std::string& p_strFileExt) {
    if (booStrVacio(p_strFileExt) || p_strFileExt == ".") return;
    if (p_strFileExt[0] != '.')
        strFileExt_ = "." + p_strFileExt;
    else if (p_strFileExt.find('.', 1) == std::string::npos)
        strFileExt_ = p_strFileExt;
}

void clsFicheroUnico::strPath(const std::string& p_strPath) {
    if (!booStrVacio(p_strPath)) strPath_ = strAddBS(p_strPath);
}

std::string clsFicheroUnico::strCrear(const std::optional<std::string>& p_strPath,
                                      const std::optional<std::string>& p_strPrefijo,
                                      std::optional<int16_t> p_intLongitud,
                                      const std::optional<std::string>& p_strFileExt,
                                      int32_t p_intCodigoInicio) {
    // One file at a time: while one is open the call changes nothing, not even the settings.
    if (booAbierto()) return {};
    std::string opened;
    quietly([&] {
        // Arguments go through the setters, so a blank path keeps the earlier folder and an
        // accepted one stays for later calls.
        if (p_strPath) strPath(*p_strPath);
        if (p_strPrefijo) strPrefijo(*p_strPrefijo);
        if (p_intLongitud) intLongitud(*p_intLongitud);
        if (p_strFileExt) strFileExt(*p_strFileExt);

        if (booStrVacio(strPath_) || !fs::isDirectory(strPath_) || intLongitud_ == 0) return;
        // The length covers prefix and number together: length 8 with prefix "AB" leaves 6 digits.
        int digits = intLongitud_ - static_cast<int>(strPrefijo_.size());
        if (digits < 1) return;
        // the number is a 32-bit one: it never goes above its own range
        int64_t highest = std::numeric_limits<int32_t>::max();
        // For 3 digits the loop reaches 1000 and the decrement gives 999. From 10 digits on, the
        // 32-bit maximum is the limit.
        if (digits < 10) {
            highest = 1;
            for (int i = 0; i < digits; ++i) highest *= 10;
            --highest;
        }
        // 64 bits wide, so the increment past the 32-bit maximum ends the loop instead of
        // overflowing.
        int64_t number = p_intCodigoInicio;
        do {
            std::string code =
                strAlinNumeroDer(std::to_string(number), static_cast<int16_t>(digits), "0");
            std::string name = strPrefijo_ + code + strFileExt_;
            std::string path = strPath_ + name;
            switch (file_.take(path)) {
                case fs::ExclusiveFile::Result::Opened:
                    strCodigo_ = code;
                    strFileName_ = name;
                    // Replaces the path of an earlier, closed file, which booBorrar and the
                    // destructor then no longer delete.
                    lastPath_ = path;
                    opened = path;
                    return;
                case fs::ExclusiveFile::Result::Failed:
                    // Nothing could be made at the name: the folder takes no
                    // new file, and no later number would do.
                    return;
                // Only this name is unavailable, so the next number is tried.
                case fs::ExclusiveFile::Result::Held:
                case fs::ExclusiveFile::Result::Refused:
                    break;
            }
            ++number;
        } while (number <= highest);
    });
    return opened;
}

bool clsFicheroUnico::booCerrar() {
    if (!booAbierto()) return false;
    file_.close();
    return true;
}

bool clsFicheroUnico::booBorrar() {
    if (lastPath_.empty()) {
        booCerrar();
        return false;
    }
    bool deleted = false;
    // A closed file has to be reopened first; if that fails nothing is deleted and the path is
    // kept for another attempt.
    quietly([&] {
        // deleted under the lock, so nobody else holds the file meanwhile
        if (booAbierto() || file_.open(lastPath_)) deleted = fs::removeFile(lastPath_);
    });
    // Released only after the removal, and also when the removal failed.
    file_.close();
    // once gone, a file of that name is someone else's
    if (deleted) lastPath_.clear();
    return deleted;
}

}  // namespace orv
