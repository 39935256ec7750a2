#pragma once
// clsCompresor: writes a zip archive of the files added to it, each as one
// deflated entry.
#include <string>
#include <vector>

namespace orv {

class clsCompresor {
public:
    // Adds a file, to be stored under `p_strNombre` ("" stores it under the
    // last part of its path). False, with nothing added, when it is not a
    // regular file or the name is empty or already taken.
    bool varAgregarFichero(const std::string& p_strFichero, const std::string& p_strNombre = {});

    // Writes the archive at `p_strDestino`, replacing a file there. The
    // archive is made beside the destination and renamed onto it when
    // complete, so a failure leaves the destination as it was. False when no
    // file was added, an added file cannot be read, or the archive cannot be
    // written.
    bool booComprimir(const std::string& p_strDestino);

private:
    struct Entrada {
        std::string fichero, nombre;
    };
    std::vector<Entrada> entradas_;
};

}  // namespace orv
