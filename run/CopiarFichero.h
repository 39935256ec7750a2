#pragma once
// Copying a whole file, as the run copies of the program folder need it.
#include <string>

namespace orv {

// The run copies of the parameter, data and error files, in the program
// folder.
inline constexpr const char* kCopiaParametros = "QKAPAR.TXT";
inline constexpr const char* kCopiaDatos = "QKADAT.TXT";
inline constexpr const char* kCopiaErrores = "QKAERR.TXT";
// The path of a file of the program folder named `p_strNombre`.
std::string strCopia(const char* p_strNombre);

// True when both paths name one existing file (through links or other
// names alike).
bool booMismoFichero(const std::string& p_strRuta1, const std::string& p_strRuta2);

// Copies the source file to the target path, replacing a target there. The
// copy is written with mode 0600 under a new name beside the target and
// renamed into place once complete, so a failed copy leaves the earlier
// target as it was and a target that is a link is replaced, not followed.
// When source and target are one file nothing is written (the source is
// never emptied) and the result is true. False on any failure, with no
// message. An interruptible copy stops at the next block once a stop
// signal has come (platform/signals.h), and leaves nothing behind.
bool booCopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                      bool p_booInterrumpible = false);

}  // namespace orv
