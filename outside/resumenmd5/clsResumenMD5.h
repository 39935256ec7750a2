#pragma once
// clsResumenMD5: the MD5 digest of a file's bytes, as text.
//
// The text form is 32 hexadecimal digits in lower case ("d41d8cd9..." for
// an empty file), the form that the usual digest tools print. The file is
// read as it is stored, byte for byte, in pieces, never whole.
#include <string>

namespace orv {

class clsResumenMD5 {
public:
    // The mode is kept for the component's callers, who set it to True
    // before a digest; the digest is always the one of the file's bytes.
    void booModo(bool p_booModo) { booModo_ = p_booModo; }
    bool booModo() const { return booModo_; }

    // Takes the digest of the file. False, with strResumen() "", when the
    // file cannot be opened or read to its end, or the digest cannot be had
    // from the cryptographic library.
    bool booCalcularFichero(const std::string& p_strFichero);

    // The digest of the last successful booCalcularFichero; "" before one.
    std::string strResumen() const { return strResumen_; }

private:
    bool booModo_ = false;
    std::string strResumen_;
};

}  // namespace orv
