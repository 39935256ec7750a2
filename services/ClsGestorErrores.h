#pragma once
// ClsGestorErrores: the error entries of a run and the error file.
//
// An error entry is a Collection of five items: "CORRELATIVO" (16-bit
// declaration number), "CODIGO" (message code), "TIPO" (GRV, AVI, MEN, or
// GRAVE for a serious run-time error), "DESCRIPCION" and "REFERENCIA", as
// the caller gave them. In the error file an entry gives one line per piece
// of its description, each the record "ERROR" of the layout F_LOG.TXT built
// from nine values: number, "", reference, "", code, "", group, "", piece.
// Continuation lines carry code "000" and group "-----". A description is
// cut at blanks into pieces no wider than the layout's DESCRIPCION_ERROR;
// an empty description still gives one line. A value that does not fit its
// field is not lost with its entry: a text is cut, and a number that the
// field cannot hold (too long, or no number) is written as '*' across it.
//
// Every member catches its own failures, shows its box and gives False. The
// error file is only ever appended to. It is kept open and buffered from the
// first entry written until booCerrarFicheroErrores (or the manager's end),
// so that writing the entries of a long run costs no opening per entry; the
// platform's readers and copies of the file see every line written so far
// (platform/line_writer.h). A write that fails is told by the member that
// writes it, or at the latest by booCerrarFicheroErrores: call it once the
// entries are written and before the file is handed on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "outside/lustam/Lustam.h"
#include "platform/collection.h"
#include "platform/line_writer.h"

namespace orv {

class ClsGestorErrores : public Object {
public:
    // Creates the manager's own record-layout manager.
    ClsGestorErrores();
    // Closes the error file (booCerrarFicheroErrores).
    ~ClsGestorErrores() override;
    ClsGestorErrores(const ClsGestorErrores&) = delete;
    ClsGestorErrores& operator=(const ClsGestorErrores&) = delete;

    // The code written for serious run-time errors.
    std::string strCodigoErroresEjecucion;
    // The path of the error file.
    std::string strFicheroErrores;

    // Loads the layout of the error file (F_LOG.TXT). False when it does
    // not load (the layout manager shows why), or after a box titled
    // "Formato De Errores", also when the layout loads but cannot give the
    // lines of the error file (no record "ERROR" of nine fields with a field
    // DESCRIPCION_ERROR).
    bool booInicializar(const std::string& p_strFichero);

    // Deletes an old error file at strFicheroErrores before a run: True
    // when no file is left there. A folder or other special file there is
    // not touched: False after a box titled "Fichero de Errores", as when
    // the file cannot be deleted.
    bool booEliminarFicheroErrores();

    // Creates the error file anew at strFicheroErrores (nothing may be at
    // the name, not even a symbolic link) and keeps it open: every entry
    // written later is appended through this one descriptor, whatever is
    // put at the name meanwhile. A run calls it at its start, after
    // booEliminarFicheroErrores, so that a file it cannot write stops it
    // before anything is read or produced. False after a box titled
    // "Fichero de Errores" when the file cannot be created.
    bool booCrearFicheroErrores();
    // A run that stops before its first entry leaves no error file: the file
    // booCrearFicheroErrores made, while it is still open, is closed and
    // deleted. Nothing else is touched.
    void DescartarFicheroErrores();

    // Writes out what is held for the error file and closes it: True when
    // every line written since it was opened reached it (also when it is not
    // open); False after a box titled "Grabar Error" when one did not. The
    // next entry written opens it again, for appending. Also called when
    // strFicheroErrores names another file and when the manager ends.
    bool booCerrarFicheroErrores();

    // Appends every entry, in order, within one opening of the file; stops
    // at the first entry that fails. True when every entry was written.
    bool booGrabarListaErrores(const CollectionPtr& p_Errores);
    // Appends one serious run-time error (code strCodigoErroresEjecucion,
    // group "GRAVE", declaration number 0).
    bool booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef);
    // Appends one entry.
    bool booGrabarError(const CollectionPtr& p_Errores);

    // Builds an entry from the five values and appends it, without a key,
    // to `p_colErrores`. False after a box titled "Actualizar Coleccion de
    // Errores" when the collection is missing.
    bool booActualizarColeccionErrores(int16_t p_intNumeroDeclaracion,
                                       const std::string& p_strCodigo, const std::string& p_strTipo,
                                       const std::string& p_strDescripcion,
                                       const std::string& p_strReferencia,
                                       const CollectionPtr& p_colErrores);
    // The same with a 32-bit declaration number, for presentations of more
    // than 32,767 declarations (the error file's field holds five digits);
    // a number that fits 16 bits is stored as the other form stores it.
    bool booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion,
                                       const std::string& p_strCodigo, const std::string& p_strTipo,
                                       const std::string& p_strDescripcion,
                                       const std::string& p_strReferencia,
                                       const CollectionPtr& p_colErrores);

private:
    bool booAgregarEntrada(const Variant& p_varNumeroDeclaracion, const std::string& p_strCodigo,
                           const std::string& p_strTipo, const std::string& p_strDescripcion,
                           const std::string& p_strReferencia, const CollectionPtr& p_colErrores);

    // Writes the lines of one entry; False after its box.
    bool booEscribirFicheroErrores(const Collection* entrada);
    // The pieces of a description (parts of it) into `trozos`; `ok` becomes
    // False after a box when the width cannot be had (the description is
    // then one piece).
    void DescomponerDescripcion(std::string_view descripcion, bool& ok,
                                std::vector<std::string_view>& trozos);
    bool booEscribirLineaErrores(const std::string& linea);
    // Opens the file unless it is open already, then runs `escribir`; False
    // after a box titled "Grabar Error" when it cannot be opened.
    template <class F>
    bool booGrabar(F escribir);

    std::shared_ptr<Lustam> lustam_;
    textfile::LineWriter fichero_;
    bool creado_ = false;  // fichero_ is the file booCrearFicheroErrores made
    int32_t ancho_ = 0;  // of DESCRIPCION_ERROR, once the layout gave it
    std::string linea_;  // the line being written, its room kept
    std::string descripcionEnUnaLinea_;
    std::vector<std::string_view> trozos_;  // the pieces of the entry being written
};

using ClsGestorErroresPtr = std::shared_ptr<ClsGestorErrores>;

}  // namespace orv
