/*
 * Makes serious error entries in two stages: the message manager supplies the text, then the error
 * manager receives it with the code and the presentation's reference. AnotarErrorGrave chains both
 * stages, while AnotarEntradaGrave serves callers that already have a description.
 */
#include "model/EntradasError.h"

#include "model/clsPresentacion.h"
#include "platform/error.h"
#include "platform/text.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorMensajes.h"

namespace orv {

std::string strTextoMensajeGrave(clsPresentacion& p_Presentacion, const std::string& p_strCodigo) {
    if (!p_Presentacion.clsGestorMensajes) throwError(err::kObjectRequired);
    return text::trim(
        p_Presentacion.clsGestorMensajes->strMensaje(p_strCodigo, "GRV", p_Presentacion.strIdioma));
}

void AnotarEntradaGrave(clsPresentacion& p_Presentacion, int32_t p_lngNumero,
                        const std::string& p_strCodigo, const std::string& p_strDescripcion,
                        const CollectionPtr& p_colErrores) {
    if (!p_Presentacion.clsGestorErrores) throwError(err::kObjectRequired);
    // The error manager shows its own box when it cannot append.
    p_Presentacion.clsGestorErrores->booActualizarColeccionErrores(
        p_lngNumero, p_strCodigo, "GRV", p_strDescripcion, p_Presentacion.strReferencia(),
        p_colErrores);
}

void AnotarErrorGrave(clsPresentacion& p_Presentacion, int32_t p_lngNumero,
                      const std::string& p_strCodigo, const CollectionPtr& p_colErrores,
                      const std::string& p_strExtra) {
    // The text is obtained first, so a missing message manager throws before anything is appended.
    // It arrives trimmed, so a blank wanted before p_strExtra must be part of it: "Falta " and ":
    // 12" give "Falta: 12".
    AnotarEntradaGrave(p_Presentacion, p_lngNumero, p_strCodigo,
                       strTextoMensajeGrave(p_Presentacion, p_strCodigo) + p_strExtra,
                       p_colErrores);
}

}  // namespace orv
