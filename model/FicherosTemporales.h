#pragma once
// The temporary files of the model: the declarations' disk copies (prefix
// QKD) and barcode-data files (QKP), the records of the released
// declarations (QKR), and the presentation's disk file (QKD).
#include <string>

namespace orv {

// Makes a new empty file in the system's temporary folder whose name begins
// with the prefix, and gives its full path. Throws RuntimeError, naming the
// folder, when no file can be made there.
std::string strCrearFicheroTemporal(const std::string& p_strPrefijo);

// Deletes the file and forgets its path; a missing file, an empty path and
// a failure are all ignored.
void BorrarFicheroTemporal(std::string& p_strFichero);

}  // namespace orv
