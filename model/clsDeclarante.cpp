/*
 * Loads a declarant's "1" and "8" lines into its value records through a CargaRegistro, which
 * carries the failure state from step to step. The lines already held in colRegistros decide
 * whether the next one comes in order. Once a line is stored and loaded, the records are checked
 * for mandatory data and year, and the presentation may take its currency from them.
 */
#include "model/clsDeclarante.h"

#include "model/CargaRegistro.h"
#include "model/clsDeclaracion.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

clsDeclarante::clsDeclarante() {
    quietly([&] { colValores = newCollection(); });
}

// p_booDatosObligatoriosOK is cleared here but not set, so the caller must start it as true.
// Missing mandatory data does not make the result false.
bool clsDeclarante::booCargarRegistro(clsDeclaracion& p_Declaracion,
                                      const std::string& p_strRegistro,
                                      const CollectionPtr& p_colErrores, std::string p_strTipo,
                                      bool& p_booDatosObligatoriosOK) {
    // The declarant's values are about to change.
    p_Declaracion.OlvidarNIFDeclarante();
    CargaRegistro carga(p_Declaracion.objPresentacion, colValores, colRegistros, p_strRegistro,
                        p_colErrores, p_strTipo);
    // An "8" line makes no records: it fills the DECLARANTE_AUX made with the "1" line before it.
    if (p_strTipo == "1") carga.CrearObjetos({"DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT"});
    // A presenter that was started must have both its lines.
    carga.ComprobarOrden(
        [&] {
            const auto& presentador = carga.presentacion().objPresentador;
            if (!presentador) throwError(err::kObjectRequired);
            std::size_t n = presentador->colRegistros.size();
            return n == 0 || n == 2;
        },
        "805");
    // With no line held, "1" passes (0 against 0) and "8" gives 804 (0 against 1); a second "8"
    // finds 2 lines and gives 804 as well.
    const std::size_t requeridas = p_strTipo == "8" ? 1 : 0;
    carga.ComprobarOrden([&] { return colRegistros.size() == requeridas; }, "804");

    if (!carga.booFallo()) {
        // Must follow the order checks, which count colRegistros before this line joins it.
        carga.GuardarYSeparar();
        if (p_strTipo == "1") carga.ValidarMaxImportes("DECLARANTE");
        carga.CargarValores(p_strTipo == "1"   ? "DECLARANTE"
                            : p_strTipo == "8" ? "DECLARANTE_AUX"
                                               : nullptr);
    }
    if (!carga.booFallo()) {
        if (!guard(CargaRegistro::kTitulo,
                   [&] { return booValidarObligatorios(p_Declaracion, p_colErrores, p_strTipo); }))
            p_booDatosObligatoriosOK = false;
        carga.ValidarModeloEjercicio(p_Declaracion.intEjercicio(), "DECLARANTE");
        carga.Paso([&] {
            clsPresentacion& presentacion = carga.presentacion();
            // The first non-empty MONEDA stays: later declarants do not replace it here.
            if (presentacion.strMoneda.empty())
                presentacion.strMoneda =
                    strLeerTexto(&presentacion, colValores, "DECLARANTE_AUX", "MONEDA");
            return true;
        });
    }
    booAdicionalCargado = p_strTipo == "8" && !carga.booFallo();
    return !carga.booFallo();
}

bool clsDeclarante::booValidarObligatorios(clsDeclaracion& p_Declaracion,
                                           const CollectionPtr& p_colErrores,
                                           const std::string& p_strTipo) {
    std::string referencia = p_Declaracion.strReferencia();
    bool correcto = true;
    // The &= does not short-circuit, so DECLARANTE_AUX is checked even when DECLARANTE already
    // lacks data.
    for (const char* objeto : {"DECLARANTE", "DECLARANTE_AUX"})
        correcto &= booValidarObligatoriosObjeto(p_Declaracion.objPresentacion, colValores, objeto,
                                                 referencia, p_colErrores, p_strTipo);
    return correcto;
}

}  // namespace orv
