/*
 * Gathers the lines of many declarations in shared temporary files and gives each declaration its
 * byte range. Both append calls end in one routine that keeps the running length from which the
 * ranges are taken.
 */
#include "model/FicherosDeclaraciones.h"

#include <algorithm>

#include "model/FicherosTemporales.h"
#include "platform/failure.h"
#include "platform/fs.h"

namespace orv {

FicherosDeclaraciones::FicherosDeclaraciones(bool p_booRegistrosPDF)
    : booRegistrosPDF_(p_booRegistrosPDF) {
    booCreados_ = guard("Creacion de ficheros temporales DISCO y PDF", [&] {
        disco_.ruta = strCrearFicheroTemporal("QKD");
        // If this fails, the disk path is already stored, so Eliminar still deletes that file.
        if (booRegistrosPDF_) pdf_.ruta = strCrearFicheroTemporal("QKP");
    });
}

FicherosDeclaraciones::~FicherosDeclaraciones() {
    Eliminar();
}

bool FicherosDeclaraciones::booAgregar(Fichero& p_Fichero, std::string_view p_strLinea,
                                       TramoFichero& p_Tramo) {
    // A writer that a failure closed opens the file again: the offsets go
    // on from what the file holds.
    if (!p_Fichero.escritor.booAbierto() && !p_Fichero.ruta.empty())
        p_Fichero.bytes = static_cast<uint64_t>(std::max<int64_t>(fs::fileSize(p_Fichero.ruta), 0));
    // An empty part at length 100 becomes 100 to 100; a line of 10 characters then makes it 100 to
    // 112, CR LF included. A failed append leaves length and end where they were.
    if (p_Tramo.desde == p_Tramo.hasta) p_Tramo.desde = p_Tramo.hasta = p_Fichero.bytes;
    if (!p_Fichero.escritor.booAgregar(p_Fichero.ruta, p_strLinea)) return false;
    p_Fichero.bytes += p_strLinea.size() + 2;
    p_Tramo.hasta = p_Fichero.bytes;
    return true;
}

bool FicherosDeclaraciones::booAgregarDisco(std::string_view p_strLinea, TramoFichero& p_Tramo) {
    return booAgregar(disco_, p_strLinea, p_Tramo);
}

bool FicherosDeclaraciones::booAgregarPDF(std::string_view p_strLinea, TramoFichero& p_Tramo) {
    return booAgregar(pdf_, p_strLinea, p_Tramo);
}

bool FicherosDeclaraciones::booVaciar() {
    const bool disco = disco_.escritor.booVaciar();
    // Called separately because a direct && would skip this file when the first one fails.
    const bool pdf = pdf_.escritor.booVaciar();
    return disco && pdf;
}

// Can run twice, by request and again from the destructor.
void FicherosDeclaraciones::Eliminar() {
    disco_.escritor.Descartar();
    pdf_.escritor.Descartar();
    BorrarFicheroTemporal(disco_.ruta);
    BorrarFicheroTemporal(pdf_.ruta);
    disco_.bytes = pdf_.bytes = 0;
}

}  // namespace orv
