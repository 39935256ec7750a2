#pragma once
// clsFicheroTemporal: has the system make a new, empty file with a unique
// name in a folder (the temporary folder unless told otherwise) and keeps
// its name. The caller owns the files made: releasing the instance, or
// making another file, never deletes one; Borrar deletes the one held.
#include <cstdint>
#include <string>

#include "platform/variant.h"

namespace orv {

class clsFicheroTemporal : public Object {
  public:
    // Deletes the file held, if any (a failure to delete is ignored), and
    // forgets it.
    void Borrar();
    // True while a file name is held.
    bool booCreado() const { return booCreado_; }
    // Empties the file held (creating it again when it was deleted). False
    // when no file is held or it cannot be opened for writing.
    bool booReCrear();
    // Makes a new empty file (mode 0600) whose name begins with the first
    // three characters of the prefix and returns its full path; "" (and no
    // file held) when none could be made. The folder is strPath(); when that
    // is blank it becomes p_strPath, or the temporary folder when that is
    // blank too, and stays for later calls. The system always chooses the
    // rest of the name: p_intIndice is accepted for its callers and not used.
    // A file held before is forgotten, not deleted.
    std::string strCrear(const std::string& p_strPath = "", const std::string& p_strPrefijo = "_$$",
                         int16_t p_intIndice = 0);
    // Full path of the file held; "" when none.
    std::string strNF_Temporal() const { return strNF_Temporal_; }
    void strPath(const std::string& p_strPath) { strPath_ = p_strPath; }
    std::string strPath() const { return strPath_; }

  private:
    std::string strPath_;
    std::string strNF_Temporal_;
    bool booCreado_ = false;

    void forget();
};

}  // namespace orv
