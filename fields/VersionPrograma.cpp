/*
 * Builds the label left to right in separate quiet steps, so one failing leaves the others in
 * place: 2, 1, revision 3, flag set and suffix "A" give "V2.1.3 1-A".
 */
#include "fields/VersionPrograma.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

std::string strVersionPrograma(const std::function<bool()>& booQka, const std::string& sufijo,
                               const VersionNumeros& numeros) {
    std::string etiqueta;
    quietly([&] {
        etiqueta = "V" + std::to_string(numeros.major) + "." + std::to_string(numeros.minor);
        if (numeros.revision > 0) etiqueta += "." + std::to_string(numeros.revision);
        etiqueta += " ";
    });
    // The flag is read before the append starts, so a throwing read leaves the label untouched.
    quietly([&] { etiqueta += booQka() ? "1" : "2"; });
    quietly([&] {
        if (!text::trim(sufijo).empty()) etiqueta += "-" + sufijo;
    });
    return etiqueta;
}

}  // namespace orv
