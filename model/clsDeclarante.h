#pragma once
// clsDeclarante: the declarant of one declaration: the value records
// DECLARANTE (its line of record type "1", which opens the declaration),
// DECLARANTE_AUX (its additional line, type "8") and DECLARANTE_OT (never
// filled from a line; rules and outputs set its values), and the lines
// loaded into them.
#include <string>
#include <vector>

#include "model/ValoresCompactos.h"
#include "platform/collection.h"

namespace orv {

class clsDeclaracion;

class clsDeclarante {
public:
    clsDeclarante();
    clsDeclarante(const clsDeclarante&) = delete;
    clsDeclarante& operator=(const clsDeclarante&) = delete;

    // "DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT", made when the "1" line
    // is loaded. Once its declaration is released they are kept compacted
    // between their uses (ValoresCompactos).
    ValoresCompactos colValores;
    // The declarant lines that passed the order checks: at most the "1"
    // line, then the "8" line.
    std::vector<std::string> colRegistros;
    // True when the last line loaded was an "8" line and its load did not
    // fail.
    bool booAdicionalCargado = false;

    // Loads one declarant line of type "1" or "8" into the declarant of
    // `p_Declaracion`. Order checks: a presenter that holds neither 0 nor 2
    // lines gives 805; a declarant that does not hold 0 lines for "1" or 1
    // line for "8" gives 804; a refused line is neither held nor loaded. A
    // "1" line has its amounts checked against their limit before it is
    // loaded; both declarant objects are checked for mandatory data
    // (clearing `p_booDatosObligatoriosOK` when one is missing); then the
    // fiscal year. A presentation without currency takes the MONEDA of
    // DECLARANTE_AUX. True when the line passed the order checks, was split
    // and loaded and neither the amount nor the year check failed.
    bool booCargarRegistro(clsDeclaracion& p_Declaracion, const std::string& p_strRegistro,
                           const CollectionPtr& p_colErrores, std::string p_strTipo,
                           bool& p_booDatosObligatoriosOK);

private:
    // The mandatory-data check of DECLARANTE and DECLARANTE_AUX against the
    // properties carried by a line of type `p_strTipo`.
    bool booValidarObligatorios(clsDeclaracion& p_Declaracion, const CollectionPtr& p_colErrores,
                                const std::string& p_strTipo);
};

}  // namespace orv
