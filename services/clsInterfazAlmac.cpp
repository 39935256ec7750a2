/*
 * Reads one of two definition files into rows for the caller. The count of requested fields picks
 * the path and is also the field count passed to the cut at "|"; each line then becomes a fresh
 * collection appended to the caller's list. Errors thrown on the way end inside guard, which makes
 * them a False result.
 */
#include "services/clsInterfazAlmac.h"

#include <limits>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/textfile.h"
#include "services/FuncKavaldo.h"

namespace orv {

bool clsInterfazAlmac::booRecuperarDatos(const CollectionPtr& p_colCamposRecuperar,
                                         const CollectionPtr& /*p_colOrigen_Campos*/,
                                         const CollectionPtr& /*p_colOpciones*/,
                                         const CollectionPtr& /*p_colOrden_Campos*/,
                                         const CollectionPtr& x_colValores) {
    return guard("Recuperar Datos", [&] {
        if (!p_colCamposRecuperar || !x_colValores) throwError(err::kObjectRequired);
        int32_t n = p_colCamposRecuperar->count();
        // The cut takes a 16-bit field count, so a count above 32767 must stop here, before the
        // cast below could change it.
        if (n > std::numeric_limits<int16_t>::max()) throwError(err::kOverflow);
        // No file for n = 0: reading the empty path fails.
        const std::string& fichero = n == 1   ? strFicheroObjetos_
                                     : n >= 2 ? strFicheroPropiedades_
                                              : std::string();
        for (const auto& linea : textfile::readLines(fichero)) {
            auto fila = newCollection();
            bool cortada = booDescomponerRegistro(linea, fila, "|", static_cast<int16_t>(n));
            // Appended before the result is tested, so a line that could not be cut is still the
            // last row the caller sees.
            x_colValores->add(fila);
            if (!cortada) return false;
        }
        return true;
    });
}

}  // namespace orv
