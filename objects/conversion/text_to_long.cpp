#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace orv {

int32_t lngPanMem_Long(const std::string& p_strTexto) {
    // Nine digits always fit.
    int64_t valor = 0;
    if (text::plainWhole(p_strTexto, 9, valor)) return static_cast<int32_t>(valor);
    return guard(
        "PAN->MEM (long)", [&] { return roundToInt32(val(p_strTexto)); }, 0);
}

}  // namespace orv
