#pragma once
// clsCampo_XML: one element definition of the filing format, read from one
// line of F_XML.TXT (docs/filing-file.md). A plain record: public fields,
// no code.
#include <cstdint>
#include <string>

namespace orv {

struct clsCampo_XML {
    std::string strNombre;       // field 2: the element's name (tag, or ID of a CMP line)
    int32_t lngContador = 0;     // field 3: output position; the value is the data entry "K_" + it
    std::string strVDefecto;     // field 4: fixed value; "V" writes the element empty
    std::string strObjeto;       // field 5: form object (read only by the value formatter)
    std::string strPropiedad;    // field 6: property (read only by the value formatter)
    bool booImprimible = false;  // field 8: attribute IMP of the data form
    bool booTratable = false;    // field 7: attribute PRC of the data form
    std::string strFTO_XML;      // field 9: output format STR, COD, NUM or CUR (formatter only)
    int32_t lngLongitud = 0;     // field 10: output length (formatter only)
};

}  // namespace orv
