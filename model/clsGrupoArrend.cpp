/*
 * Runs three rules over one lease line with a single rule object, which must first receive the
 * presentation and its language. Each rule goes through EjecutarRegla, and the outcomes gather in
 * one result.
 */
#include "model/clsGrupoArrend.h"

#include <optional>

#include "model/CargaRegistro.h"
#include "model/clsDeclaracion.h"
#include "model/clsPresentacion.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "rules/Regla.h"

namespace orv {

clsGrupoArrend::clsGrupoArrend(bool p_booCargador) {
    quietly([&] { objValidaciones = std::make_unique<clsValidaciones347>(); });
    if (p_booCargador) quietly([&] { objValidacionArr = std::make_unique<clsValidacionArr>(); });
}

clsGrupoArrend::~clsGrupoArrend() = default;

bool clsGrupoArrend::booValidar(clsDeclaracion& x_Declaracion, const CollectionPtr& p_colDatos,
                                const CollectionPtr& p_colErrores) {
    bool correcto = true;
    std::string nifDeclarante;
    // A failure here makes the result false but does not end the method: control goes on to the
    // rules with nifDeclarante still empty.
    correcto &= guard("", [&] {
        if (!objPresentacion || !objValidaciones) throwError(err::kObjectRequired);
        objValidaciones->objPresentacion = objPresentacion;
        objValidaciones->strIdioma = objPresentacion->strIdioma;
        nifDeclarante = x_Declaracion.strNIFDeclarante();
    });
    // The rules find the line's record and party once for all three.
    std::optional<LoteReglas> lote;
    // Bound to the rule object, so it is made only when that exists; it lives until the method
    // returns and so spans the three rules.
    if (objValidaciones) lote.emplace(*objValidaciones);
    auto regla = [&](auto&& llamada) { EjecutarRegla(correcto, "", objValidaciones, llamada); };
    regla([&](clsValidaciones347& r) {
        return r.booValidarEjercicio("ARRENDAMIENTO", p_colDatos, p_colErrores);
    });
    regla([&](clsValidaciones347& r) {
        return r.booValidarNifNombreDecdo("ARRENDAMIENTO", p_colDatos, p_colErrores, nifDeclarante);
    });
    regla([&](clsValidaciones347& r) {
        return r.booValidarProvinciaPais("ARRENDAMIENTO", p_colDatos, p_colErrores);
    });
    return correcto;
}

}  // namespace orv
