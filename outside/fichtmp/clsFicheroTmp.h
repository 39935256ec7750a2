#pragma once
// clsFicheroTmp: one temporary file that belongs to its object. The file is
// made at the first request for its name: new, empty, with a unique name
// beginning "QKN", readable and writable by its owner only (mode 0600), in
// the folder given at construction (the temporary folder when none). It is
// deleted when the object is released, unless it was moved into place
// first. Nothing here shows a box: failures are given as results.
#include <string>

namespace orv {

class clsFicheroTmp {
public:
    // `p_strCarpeta` "" is the system's temporary folder ($TMPDIR, else /tmp).
    explicit clsFicheroTmp(std::string p_strCarpeta = {});
    ~clsFicheroTmp();
    clsFicheroTmp(const clsFicheroTmp&) = delete;
    clsFicheroTmp& operator=(const clsFicheroTmp&) = delete;

    // The full path of the object's file, made by the first call; "" when it
    // cannot be made (a missing, read-only or full folder). A call after a
    // failure tries again; after a move the object makes a new file.
    std::string strNombreFichero();

    // Renames the file to `p_strDestino` (in the same file system), replacing
    // a file there in one step, so that the destination is either the old
    // file or the complete new one. Afterwards the object holds no file.
    // False, with the file kept by the object and errno telling why, when
    // there is no file (EINVAL) or the rename fails.
    bool booMoverA(const std::string& p_strDestino);

private:
    std::string strCarpeta_;
    std::string strFichero_;
};

}  // namespace orv
