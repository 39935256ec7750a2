/*
 * Creates a temporary file and remembers its name for later emptying or deletion. strCrear sets
 * the name and the flag together, forget clears both, and Borrar and booReCrear do nothing unless
 * the flag is set.
 */
#include "common/clsFicheroTemporal.h"

#include "common/basicas/FuncionesBasicas.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/textfile.h"

namespace orv {

void clsFicheroTemporal::forget() {
    strNF_Temporal_.clear();
    booCreado_ = false;
}

void clsFicheroTemporal::Borrar() {
    if (!booCreado_) return;
    quietly([&] { fs::removeFile(strNF_Temporal_); });
    // Outside quietly, so the name is dropped even when the deletion fails.
    forget();
}

bool clsFicheroTemporal::booReCrear() {
    if (!booCreado_) return false;
    bool done = false;
    quietly([&] { done = textfile::writeLines(strNF_Temporal_, {}); });
    return done;
}

std::string clsFicheroTemporal::strCrear(const std::string& p_strPath,
                                         const std::string& p_strPrefijo, int16_t p_intIndice) {
    (void)p_intIndice;
    // Done before anything can fail, so an unsuccessful call leaves no earlier file held.
    forget();
    std::string made;
    quietly([&] {
        // A folder chosen once wins over p_strPath in later calls, until strPath sets another.
        if (booStrVacio(strPath_)) strPath_ = booStrVacio(p_strPath) ? strGetTempPath() : p_strPath;
        // the prefix is part of a name, never a way into another folder
        if (p_strPrefijo.substr(0, 3).find('/') != std::string::npos) return;
        made = fs::makeTempFile(strPath_, p_strPrefijo);
    });
    if (!made.empty()) {
        strNF_Temporal_ = made;
        booCreado_ = true;
    }
    return made;
}

}  // namespace orv
