#include "model/Principal.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/textfile.h"

namespace orv {

namespace {

[[noreturn]] void fallarEscritura(const std::string& p_strFichero) {
    if (p_strFichero.empty()) throwError(err::kPathNotFound);
    throwError(err::kIo, "No se puede escribir en el fichero '" + p_strFichero + "'");
}

}  // namespace

bool booAgregarRegistro(const std::string& p_strFichero, std::string_view p_strRegistro) {
    return guard("Agregar Registro ", [&] {
        if (p_strFichero.empty() || !textfile::appendLine(p_strFichero, p_strRegistro))
            fallarEscritura(p_strFichero);
    });
}

bool EscritorRegistros::booAgregar(const std::string& p_strFichero,
                                   std::string_view p_strRegistro) {
    if (escritor_.isOpen() && escritor_.path() != p_strFichero) booCerrar();
    return guard("Agregar Registro ", [&] {
        if (!escritor_.isOpen()) {
            if (p_strFichero.empty() || !escritor_.open(p_strFichero))
                fallarEscritura(p_strFichero);
            booAnunciado_ = false;
        }
        if (!escritor_.append(p_strRegistro)) {
            booAnunciado_ = true;
            fallarEscritura(p_strFichero);
        }
    });
}

bool EscritorRegistros::booCerrar() {
    if (!escritor_.isOpen()) return true;
    const std::string fichero = escritor_.path();
    const bool anunciado = booAnunciado_;
    booAnunciado_ = false;
    if (escritor_.close()) return true;
    if (!anunciado) guard("Agregar Registro ", [&] { fallarEscritura(fichero); });
    return false;
}

bool EscritorRegistros::booVaciar() {
    if (!escritor_.isOpen()) return true;
    if (escritor_.flush()) return true;
    return booCerrar();
}

void EscritorRegistros::Descartar() {
    escritor_.close();
    booAnunciado_ = false;
}

namespace {

// booAgregarFichero of the whole source (no part) or of a part of it.
bool booAgregarLineas(const std::string& p_strOrigen, const uint64_t* p_Tramo,
                      EscritorRegistros& p_Destino, const std::string& p_strDestino) {
    bool escrito = true;
    bool leido = guard("Agregar Fichero", [&] {
        textfile::LineReader origen;
        if (!(p_Tramo ? origen.open(p_strOrigen, p_Tramo[0], p_Tramo[1])
                      : origen.open(p_strOrigen)))
            throwError(err::kFileNotFound, "No se puede leer el fichero '" + p_strOrigen + "'");
        std::string linea;
        while (escrito && origen.next(linea)) escrito = p_Destino.booAgregar(p_strDestino, linea);
        if (origen.failed())
            throwError(err::kIo, "No se puede leer el fichero '" + p_strOrigen + "'");
    });
    return leido && escrito;
}

}  // namespace

bool booAgregarFichero(const std::string& p_strOrigen, EscritorRegistros& p_Destino,
                       const std::string& p_strDestino) {
    return booAgregarLineas(p_strOrigen, nullptr, p_Destino, p_strDestino);
}

bool booAgregarFichero(const std::string& p_strOrigen, uint64_t p_lngDesde, uint64_t p_lngHasta,
                       EscritorRegistros& p_Destino, const std::string& p_strDestino) {
    const uint64_t tramo[2] = {p_lngDesde, p_lngHasta};
    return booAgregarLineas(p_strOrigen, tramo, p_Destino, p_strDestino);
}

bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino) {
    // One opening of the destination for the whole source.
    EscritorRegistros destino;
    const bool agregado = booAgregarFichero(p_strOrigen, destino, p_strDestino);
    return destino.booCerrar() && agregado;
}

}  // namespace orv
