#pragma once
// The reading of the data file by the run controller, from its start to the
// written error file: one object for one reading, whose state the reading
// loop (LecturaDatos.cpp), the lines of each record type
// (LecturaRegistros.cpp) and the end of the run (FinEjecucion.cpp) share.
// Only clsMain uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/clsPresentacion.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/failure.h"
#include "platform/textfile.h"
#include "run/clsMain.h"

namespace orv {

class clsMain::Lectura {
public:
    Lectura(clsMain& p_Main, clsGestorProgreso& p_GestorProgreso);
    ~Lectura();

    // The whole reading: start, loop, end of run. True when no serious
    // fault was found (also after a cancel).
    bool booEjecutar();

private:
    // --- the reading loop ---
    void Empezar();
    void Bucle();
    // One line of the data file: converted, folded to host text, checked
    // against its layout and, while nothing serious was found, dispatched.
    void LeerLinea(std::string& p_strLinea);
    void Despachar(const std::string& p_strLinea, const std::string& p_strTipo);

    // --- the lines of each record type ---
    void LineaPresentador(const std::string& p_strLinea, const std::string& p_strTipo);
    void LineaDeclarante(const std::string& p_strLinea);
    void LineaAdicionalDeclarante(const std::string& p_strLinea);
    void LineaDeclarado(const std::string& p_strLinea);
    void LineaArrendamiento(const std::string& p_strLinea);
    // Closes the temporary files of a finished declaration; a line that did
    // not reach them (after its box) sets the serious-error flag.
    bool booCerrarFicheros(clsDeclaracion& p_Declaracion);
    // The checks of a finished declaration.
    void ValidarDeclaracion(clsDeclaracion& p_Declaracion);

    // What the lines use.
    // "005" when the line is not `p_lngNominal` characters long.
    void ComprobarLongitud(const std::string& p_strLinea, std::size_t p_lngNominal);
    void MostrarProgreso();
    // The raw field set of a sheet line; `p_strTipo` becomes the record the
    // split names ("2", or "3" for a lease line).
    CollectionPtr Separar(const std::string& p_strLinea, std::string& p_strTipo);
    // "803" when no declarant line has opened a declaration yet.
    bool booHayDeclaracion();

    // --- the end of the run ---
    void Finalizar();
    // A data file read to its end without a declarant line: the presenter
    // that was read is checked as it would have been with declarations
    // after it, and the presentation is a serious fault (827), never
    // filed or printed.
    void ValidarSinDeclaraciones();
    // The outputs the parameters choose; says on the standard output where
    // each printed document went. When one fails, the printed documents and
    // disk pieces it made are deleted, and none is told.
    void ObtenerSalidas();
    void ProducirSalidas(Bintor& p_Impresion);
    // A run that closes with serious faults: the filing file at the filing
    // name (one with the extension this run writes) and the plain copy of
    // the envelope are deleted, whichever run made them.
    void DescartarPresentacionInternet();
    // The same for the disk pieces: every file of the set's names in the
    // destination folder goes, unless the folder lies on a removable medium.
    void DescartarPiezasAnteriores();
    void GrabarErrores();

    // The user cancelled in the progress window, or a stop signal came
    // (platform/signals.h): the run ends as cancelled.
    bool booCancelado() const;

    // --- entries and texts ---
    // The trimmed message text in the run language.
    std::string strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo);
    void Anotar(int32_t p_lngNumero, const std::string& p_strCodigo, const std::string& p_strTipo,
                const std::string& p_strDescripcion, const std::string& p_strReferencia = {});
    // A serious entry (group GRV) with the bare message text; sets the
    // serious-error flag.
    void AnotarGrave(int32_t p_lngNumero, const std::string& p_strCodigo);
    // Runs one statement; an unexpected failure shows its box ("Leer
    // Fichero de Datos") and sets the serious-error flag.
    template <class F>
    void Paso(F&& f) {
        try {
            std::forward<F>(f)();
        } catch (...) {
            showCurrentFailure("Leer Fichero de Datos");
            booErrorGrave_ = true;
        }
    }

    clsMain& main_;
    clsGestorProgreso& progreso_;

    CollectionPtr colErrores_;
    bool booErrorGrave_ = false;
    bool booDatosObligatorios_ = true;       // presenter and declarant lines
    bool booDatosObligatoriosLinea_ = true;  // declared-party and lease lines
    bool booPresentador_ = false;
    bool booLineaLeida_ = false;  // a line that is not blank
    std::string strIdioma_;
    std::string strFicheroDatos_;
    std::string strFicheroInternet_;  // trimmed
    bool booAscii_ = false;
    int64_t lngLongitudFichero_ = 0;
    int64_t lngBytes_ = 0;          // nominal lengths of the lines dispatched
    int32_t lngDeclaraciones_ = 0;  // declarant lines read
    int32_t lngOperaciones_ = 0;    // declared-party lines read in the run
    std::string strReferenciaAdicional_;
    std::string strReferenciaDeclaracion_;  // of the last declaration, for its lines
    std::unique_ptr<clsPresentacion> presentacion_;
    textfile::LineReader lector_;
    CollectionPtr colFallosFormato_;  // the layout faults of the line in hand
    // The raw field set of the last party or lease line, filled again by the
    // next line of its record while nothing else holds it.
    CollectionPtr colCamposUltimos_;
    int64_t lngUltimoPorcentaje_ = -1;
    std::string strTextoDeclaracion_, strTextoAdicional_;  // messages 149 and 846
};

}  // namespace orv
