/*
 * Reads single fields out of a property row and turns whole-number fields into 32-bit integers,
 * with errors that name the field. A caller passes lngCampoEntero the text that strCampoFila gave
 * and the same position, which nombreCampo turns into the name used in the message.
 */
#include "objects/campos.h"

#include "platform/error.h"
#include "platform/text.h"

namespace orv::kavrel {

using namespace orv::literals;

const char* nombreCampo(int32_t posicion) {
    static const char* const kNombres[kNumeroCampos] = {
        "OBJETO",      "ORDEN",      "CAMPO",
        "DES_CAS",     "DES_EUS",    "TIPO",
        "OBLIGATORIO", "VAL_DEF",    "NUM",
        "TAG",         "CONTADOR",   "PARTIDA",
        "SUBPARTIDA",  "TIPO_DATO",  "DECIMALES",
        "TIPO_EXT",    "LON_EXT",    "TIPO_SAL",
        "LON_SAL",     "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
        "MODALIDAD"};
    if (posicion < 1 || posicion > kNumeroCampos) return "";
    return kNombres[posicion - 1];
}

int32_t lngCampoEntero(const std::string& texto, int32_t posicion, bool blancoEsCero) {
    std::string s = text::trim(texto);
    if (s.empty() && blancoEsCero) return 0;
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // False for an empty text and for a lone sign; the loop would not run for either, and they
    // would otherwise pass as 0.
    bool valido = i < s.size();
    long long v = 0;
    for (std::size_t k = i; valido && k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') {
            valido = false;
        } else if (v <= INT64_MAX / 100) {
            // Beyond 32 bits either way once it passes this; further digits
            // only make it larger, never wrap it back into range.
            v = v * 10 + (s[k] - '0');
        }
    }
    std::string campo = nombreCampo(posicion);
    if (!valido)
        throwError(err::kTypeMismatch,
                   "El campo "_a + campo + " ('" + texto + "') no es un número entero"_a);
    // The sign goes on after the digits were gathered in 64 bits, so "-2147483648" passes:
    // 2147483648 is negated before the range test. An empty text has already returned or thrown,
    // so s[0] exists.
    if (s[0] == '-') v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        throwError(err::kOverflow,
                   "El campo "_a + campo + " ('" + texto + "') no cabe en un entero de 32 bits"_a);
    return static_cast<int32_t>(v);
}

std::string strCampoFila(const Collection& fila, int32_t posicion) {
    return fila.item(posicion).toString();
}

}  // namespace orv::kavrel
