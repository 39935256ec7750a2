#pragma once
// clsPresentador: the presenter of the presentation: its three value
// records and its two data-file lines, the presenter line (record type "0",
// 250 characters) and its additional line (record type "6", 560).
//
// The presentation makes one presenter when it is constructed. The reading
// loop adds the value records PRESENTADOR, PRESENTADOR_AUX and
// PRESENTADOR_OT (with their defaults) before the first line and calls
// booCargarRegistro for every line of type "0" or "6".
#include <string>
#include <vector>

#include "platform/collection.h"

namespace orv {

class clsPresentacion;

class clsPresentador {
public:
    clsPresentador();
    clsPresentador(const clsPresentador&) = delete;
    clsPresentador& operator=(const clsPresentador&) = delete;

    // The value records PRESENTADOR (the "0" line), PRESENTADOR_AUX (the "6"
    // line) and PRESENTADOR_OT (values for printing), keyed by object name.
    CollectionPtr colValores;
    // The presenter lines held, in arrival order: at most the "0" line, then
    // the "6" line.
    std::vector<std::string> colRegistros;
    // IDIOMA of the additional line, once one is loaded; "" until then.
    std::string strIdiomaRegPres;

    // Loads one presenter line (`p_strRegistro`, already host text) of
    // record type `p_strTipo` ("0" or "6"). The "0" line must come first and
    // alone, the "6" line right after it: any other order appends entry 805
    // (declaration number 0) and the line is neither held nor loaded. A held
    // line is split, loaded into PRESENTADOR or PRESENTADOR_AUX, checked for
    // mandatory data (a missing datum appends its entries and clears
    // `p_booDatosObligatoriosOK`, which is never set) and for its fiscal
    // year; a "6" line sets the presentation's strMoneda and
    // strIdiomaRegPres. True when the line passed the order check, was split
    // and loaded and its fiscal year is the presentation's. An unexpected
    // failure shows its box ("Cargar Registro") and fails the load.
    bool booCargarRegistro(clsPresentacion& p_Presentacion, const std::string& p_strRegistro,
                           const CollectionPtr& p_colErrores, std::string p_strTipo,
                           bool& p_booDatosObligatoriosOK);
};

}  // namespace orv
