#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/variant.h"

namespace orv {

int32_t lngPanMem_Long(const std::string& p_strTexto) {
    return guard(
        "PAN->MEM (long)", [&] { return roundToInt32(val(p_strTexto)); }, 0);
}

}  // namespace orv
