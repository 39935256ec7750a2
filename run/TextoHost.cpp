/*
 * Maps text to host characters one by one in place, and can then convert it to OEM.
 */
#include "run/TextoHost.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

bool booConvertir_Cadena_HOST(std::string& texto) {
    for (char& c : texto) c = charHost(c);
    return true;
}

std::string strConvertir_Cadena_HOST_OEM(std::string& texto) {
    std::string oem;
    // A failure inside leaves the result empty, though texto may already be folded.
    quietly([&] {
        std::size_t longitud = texto.size();
        if (booConvertir_Cadena_HOST(texto) && texto.size() == longitud)
            oem = text::ansiToOem(texto);
    });
    return oem;
}

}  // namespace orv
