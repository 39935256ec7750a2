/*
 * Loads the presenter's two lines in fixed stages: order check, holding and splitting, values,
 * mandatory data, fiscal year and, for a "6" line, currency and language. A failure up to the
 * loading of the values ends the load, while a missing mandatory datum is reported through the
 * caller's flag.
 */
#include "model/clsPresentador.h"

#include "model/CargaRegistro.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/failure.h"
#include "rules/clsValidaciones347.h"

namespace orv {

clsPresentador::clsPresentador() {
    quietly([&] { colValores = newCollection(); });
}

bool clsPresentador::booCargarRegistro(clsPresentacion& p_Presentacion,
                                       const std::string& p_strRegistro,
                                       const CollectionPtr& p_colErrores, std::string p_strTipo,
                                       bool& p_booDatosObligatoriosOK) {
    CargaRegistro carga(&p_Presentacion, colValores, colRegistros, p_strRegistro, p_colErrores,
                        p_strTipo);
    // The "0" line comes first and alone, the "6" line right after it.
    const std::size_t requeridas = p_strTipo == "6" ? 1 : 0;
    // The count is taken before this line is held: a "6" line arriving first finds 0 instead of 1,
    // and a second "0" line finds 1 instead of 0.
    carga.ComprobarOrden([&] { return colRegistros.size() == requeridas; }, "805");
    if (carga.booFallo()) return false;

    carga.GuardarYSeparar();
    carga.CargarValores(p_strTipo == "0"   ? "PRESENTADOR"
                        : p_strTipo == "6" ? "PRESENTADOR_AUX"
                                           : nullptr);
    if (carga.booFallo()) return false;

    const char* objeto = p_strTipo == "0" ? "PRESENTADOR" : "PRESENTADOR_AUX";
    // A passing check leaves the flag as it was, so a datum missing from an earlier line stays
    // reported.
    if (!guard(CargaRegistro::kTitulo, [&] {
            return carga.reglas().booValidarDatosObligatorios(
                &carga.gestor(), carga.registro(objeto), p_colErrores, objeto,
                p_Presentacion.strReferencia(), p_strTipo);
        }))
        p_booDatosObligatoriosOK = false;
    carga.ValidarModeloEjercicio(p_Presentacion.intEjercicio(), "PRESENTADOR");

    if (p_strTipo == "6") {
        // These texts are read from colValores, so this step must follow CargarValores.
        carga.Paso([&] {
            p_Presentacion.strMoneda =
                strLeerTexto(&p_Presentacion, colValores, "PRESENTADOR_AUX", "MONEDA");
            strIdiomaRegPres =
                strLeerTexto(&p_Presentacion, colValores, "PRESENTADOR_AUX", "IDIOMA");
            return true;
        });
    }
    return !carga.booFallo();
}

}  // namespace orv
