/*
 * Appends text or whole files to files that already exist, and puts a finished copy in place by
 * rename. The helpers at the top open a target at its end, copy in pieces and turn a system error
 * number into a thrown failure. The public operations run them inside guard, which gives a bool
 * result, or inside quietly where failures are to be ignored. A FicheroAnexo carries its first
 * failure forward, so a caller can write many lines and test only booCerrar at the end.
 */
#include "xmlfile/ficheros.h"

#include <cerrno>
#include <vector>

#include "outside/fichtmp/clsFicheroTmp.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/run_folder.h"
#include "platform/text.h"

namespace orv::zelbin {

using namespace orv::literals;

namespace {

// The failure of a file operation, from the system's error number: a
// number the failures name is told by its own text, any other by the
// system's reason (a folder in the way, a name too long), in Spanish.
[[noreturn]] void fallo(const std::string& p_strFichero, int p_intErrno) {
    // ENOTDIR is forced to kIo so that the message carries the system's own reason. With number 0
    // there is no such reason, and the general description is used.
    const int numero = p_intErrno == ENOTDIR ? err::kIo : err::fromSystem(p_intErrno);
    if (numero == err::kIo && p_intErrno != 0)
        throwError(numero, err::describeSystem(p_intErrno) + ": " + p_strFichero);
    throwError(numero, err::describe(numero) + ": " + p_strFichero);
}

// Appends the source to the open target; throws on a failure.
void copiar(std::ostream& p_Destino, const std::string& p_strDestino,
            const std::string& p_strOrigen) {
    std::ifstream origen(fs::native(p_strOrigen), std::ios::binary);
    if (!origen) fallo(p_strOrigen, errno);
    std::vector<char> pieza(64 * 1024);
    while (origen) {
        // The last read usually comes up short and sets the fail state, yet its bytes still count:
        // a 150000-byte file gives 65536, 65536 and 18928. Hence gcount, not the stream state,
        // decides what is written.
        origen.read(pieza.data(), static_cast<std::streamsize>(pieza.size()));
        const std::streamsize n = origen.gcount();
        errno = 0;
        if (n > 0 && !p_Destino.write(pieza.data(), n)) fallo(p_strDestino, errno);
    }
    // End of file also stops the loop; only bad() marks a real read error.
    if (origen.bad()) fallo(p_strOrigen, errno);
    errno = 0;
    // Forces buffered bytes out here, so that a full disk is reported with its errno.
    if (!p_Destino.flush()) fallo(p_strDestino, errno);
}

void abrir(std::fstream& p_Fichero, const std::string& p_strFichero) {
    errno = 0;
    // in|out opens an existing file only: nothing is made here.
    p_Fichero.open(fs::native(p_strFichero), std::ios::in | std::ios::out | std::ios::binary);
    // The stream may fail without setting errno; ENOENT then stands in.
    if (!p_Fichero.is_open()) fallo(p_strFichero, errno ? errno : ENOENT);
    // This open mode starts at offset 0, where writing would overwrite the existing content.
    if (!p_Fichero.seekp(0, std::ios::end)) fallo(p_strFichero, errno);
}

}  // namespace

bool booNombreDeTrabajo(const std::string& p_strNombre) {
    if (p_strNombre.rfind("QKN", 0) != 0 || !fs::hasTemporarySuffix(p_strNombre, 3)) return false;
    // Accepted lengths are 9 (3 + 6) and 16 (9 + "." + 6), as in "QKNabc123" and
    // "QKNabc123.def456".
    return p_strNombre.size() == 9 || (p_strNombre.size() == 16 && p_strNombre[9] == '.' &&
                                       fs::hasTemporarySuffix(p_strNombre, 10));
}

std::string strNombreTemporal(clsFicheroTmp& p_Temporal, const std::string& p_strCarpeta) {
    std::string nombre = p_Temporal.strNombreFichero();
    if (nombre.empty())
        throwError(err::kIo,
                   "No se pudo crear un fichero temporal en la carpeta: "_a + p_strCarpeta);
    return nombre;
}

FicheroAnexo::FicheroAnexo(const std::string& p_strFichero) : strFichero_(p_strFichero) {
    booCorrecto_ = guard("Abrir fichero"_a, [&] {
        if (strFichero_.empty()) throwError(err::kPathNotFound);
        abrir(fichero_, strFichero_);
    });
}

FicheroAnexo::~FicheroAnexo() {
    if (fichero_.is_open()) quietly([&] { fichero_.close(); });
}

void FicheroAnexo::EscribirLinea(std::string_view p_strTexto, bool p_booFinLinea) {
    if (!booCorrecto_) return;
    booCorrecto_ = guard("Escribir linea"_a, [&] {
        errno = 0;
        fichero_.write(p_strTexto.data(), static_cast<std::streamsize>(p_strTexto.size()));
        if (p_booFinLinea) fichero_.write("\r\n", 2);
        if (!fichero_) fallo(strFichero_, errno);
    });
}

bool FicheroAnexo::booCerrar() {
    if (!fichero_.is_open()) return false;
    const bool cerrado = guard("Cerrar fichero"_a, [&] {
        errno = 0;
        fichero_.flush();
        // Taken before closing, so that the file is closed even when the flush failed.
        const bool escrito = static_cast<bool>(fichero_);
        fichero_.close();
        if (!escrito || !fichero_) fallo(strFichero_, errno);
    });
    // An earlier failed write keeps the result False although the close succeeds.
    booCorrecto_ = booCorrecto_ && cerrado;
    return booCorrecto_;
}

bool booConcatenarFicheros(const std::string& p_strDestino, const std::string& p_strOrigen) {
    return guard("Concatenar Ficheros"_a, [&] {
        std::fstream destino;
        abrir(destino, p_strDestino);
        copiar(destino, p_strDestino, p_strOrigen);
        errno = 0;
        destino.close();
        if (!destino) fallo(p_strDestino, errno);
    });
}

void CopiarFichero(const std::string& p_strOrigen, const std::string& p_strDestino) {
    quietly([&] {
        // Made in the destination's own folder, so the final rename stays within one file system.
        clsFicheroTmp copia(strCarpetaDe(p_strDestino));
        const std::string temporal = copia.strNombreFichero();
        if (temporal.empty()) return;
        std::fstream destino;
        abrir(destino, temporal);
        copiar(destino, temporal, p_strOrigen);
        destino.close();
        // A failed close sets the stream's fail state, and the old destination is then kept.
        if (destino) copia.booMoverA(p_strDestino);
    });
}

std::string strCarpetaDe(const std::string& p_strFichero) {
    const std::string carpeta = fs::folderOf(p_strFichero);
    return carpeta.empty() ? "." : carpeta;
}

}  // namespace orv::zelbin
