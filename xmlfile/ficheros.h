#pragma once
// The generator's file operations. Every file the generator writes was
// made (empty, mode 0600) by a temporary-file object, so these operations
// open existing files only and never make one with another mode.
#include <fstream>
#include <string>
#include <string_view>

namespace orv {
class clsFicheroTmp;
}

namespace orv::zelbin {

// The path of the temporary file's file, made now. Throws a failure naming
// the folder when none can be made there.
std::string strNombreTemporal(clsFicheroTmp& p_Temporal, const std::string& p_strCarpeta);

// The name of a working file beside the filing file: the archive under its
// temporary name ("QKN" and six characters) or the compressor's working
// copy of it (that name, "." and six characters).
bool booNombreDeTrabajo(const std::string& p_strNombre);

// An existing file opened for appending. Each failing step shows its box
// ("Abrir fichero", "Escribir linea", "Cerrar fichero") with the failure's
// description and the path, and the steps after it are skipped.
class FicheroAnexo {
public:
    explicit FicheroAnexo(const std::string& p_strFichero);
    // Closes a file that booCerrar did not close; a failure then shows nothing.
    ~FicheroAnexo();
    FicheroAnexo(const FicheroAnexo&) = delete;
    FicheroAnexo& operator=(const FicheroAnexo&) = delete;

    // Writes the text, followed by CR LF when `p_booFinLinea`.
    void EscribirLinea(std::string_view p_strTexto, bool p_booFinLinea = true);
    // Closes the file: True when it was opened and every byte reached it.
    bool booCerrar();

private:
    std::string strFichero_;
    std::fstream fichero_;
    bool booCorrecto_ = false;
};

// Appends the whole source file to the existing target, in pieces. A
// failure shows the box "Concatenar Ficheros" and gives False.
bool booConcatenarFicheros(const std::string& p_strDestino, const std::string& p_strOrigen);

// Copies the file to `p_strDestino`, replacing a file there, as a file of
// mode 0600 renamed into place when complete. Failures are ignored: the
// destination is then left as it was.
void CopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino);

// The folder of a path for a new file beside it ("." for a bare name).
std::string strCarpetaDe(const std::string& p_strFichero);

}  // namespace orv::zelbin
