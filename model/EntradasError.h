#pragma once
// How the model makes its own error entries: serious entries (group "GRV")
// whose description is the message text of their code, in the run
// language, with an extra text after it, and whose reference is the
// presentation's. Both functions throw RuntimeError when the presentation
// lacks the manager they need, for the caller's box.
#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsPresentacion;

// The trimmed text of the message `p_strCodigo`, group "GRV", in the
// presentation's language.
std::string strTextoMensajeGrave(clsPresentacion& p_Presentacion, const std::string& p_strCodigo);

// Appends the entry (`p_lngNumero`, `p_strCodigo`, "GRV", `p_strDescripcion`,
// the presentation's strReferencia) through the presentation's error
// manager.
void AnotarEntradaGrave(clsPresentacion& p_Presentacion, int32_t p_lngNumero,
                        const std::string& p_strCodigo, const std::string& p_strDescripcion,
                        const CollectionPtr& p_colErrores);

// Both in one: the description is the message text followed by `p_strExtra`.
void AnotarErrorGrave(clsPresentacion& p_Presentacion, int32_t p_lngNumero,
                      const std::string& p_strCodigo, const CollectionPtr& p_colErrores,
                      const std::string& p_strExtra = {});

}  // namespace orv
