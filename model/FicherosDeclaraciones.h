#pragma once
// FicherosDeclaraciones: the temporary files of the declarations of one
// presentation, one disk copy (prefix QKD: the data-file lines as they go to
// the disk file) and one barcode-data file (prefix QKP: a barcode record for
// each of those lines) for them all. A declaration's lines are one part of
// each file (TramoFichero, its offsets), so the temporary folder holds two
// files however many declarations are read.
//
// Both files are kept open while lines are appended, written out when their
// buffers are full and when the last declaration is finished (booVaciar). The barcode-data file is made only
// when its records are wanted (a run that prints the administration copy,
// whose barcode pages alone read them). The files are deleted by Eliminar
// and, at the latest, when the object goes.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Principal.h"

namespace orv {

// The bytes of one declaration in a file of FicherosDeclaraciones: from
// `desde` up to `hasta` (excluded), whole lines with their CR LF.
struct TramoFichero {
    uint64_t desde = 0, hasta = 0;
};

class FicherosDeclaraciones {
public:
    // Makes the disk copy and, when `p_booRegistrosPDF`, the barcode-data
    // file. A file that cannot be made shows one box "Creacion de ficheros
    // temporales DISCO y PDF" and leaves booCreados False: every line then
    // fails without a box of its own.
    explicit FicherosDeclaraciones(bool p_booRegistrosPDF);
    ~FicherosDeclaraciones();
    FicherosDeclaraciones(const FicherosDeclaraciones&) = delete;
    FicherosDeclaraciones& operator=(const FicherosDeclaraciones&) = delete;

    bool booCreados() const { return booCreados_; }
    // Whether barcode records are written at all.
    bool booRegistrosPDF() const { return booRegistrosPDF_; }
    // The paths ("" when not made, or deleted).
    const std::string& strFicheroDisco() const { return disco_.ruta; }
    const std::string& strFicheroPDF() const { return pdf_.ruta; }

    // Appends the line and CR LF to the disk copy (the barcode-data file)
    // and makes `p_Tramo` end after it; an empty part starts at the line.
    // The lines of a part are appended one after another, with no line of
    // another part between them. False after the box "Agregar Registro "
    // when the line did not reach the file (as EscritorRegistros tells it).
    bool booAgregarDisco(std::string_view p_strLinea, TramoFichero& p_Tramo);
    bool booAgregarPDF(std::string_view p_strLinea, TramoFichero& p_Tramo);
    // Writes out both files (EscritorRegistros::booVaciar of each). False
    // when a line did not reach its file.
    bool booVaciar();
    // Deletes both files, silently.
    void Eliminar();

private:
    struct Fichero {
        std::string ruta;
        EscritorRegistros escritor;
        uint64_t bytes = 0;  // the file's length once its lines are written out
    };
    static bool booAgregar(Fichero& p_Fichero, std::string_view p_strLinea, TramoFichero& p_Tramo);

    bool booRegistrosPDF_;
    bool booCreados_ = false;
    Fichero disco_, pdf_;
};

}  // namespace orv
