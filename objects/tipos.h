#pragma once
// Memory types of the data dictionary and the Variant type of their values:
//     "CUR" Currency, "LNG" int32_t, "BOO" bool, "STR" std::string.
#include <optional>
#include <string>

#include "platform/collection.h"
#include "platform/variant.h"

namespace orv::kavrel {

inline const std::string kCUR = "CUR";
inline const std::string kLNG = "LNG";
inline const std::string kBOO = "BOO";
inline const std::string kSTR = "STR";

// One of the four (the text upper-cased and trimmed already).
bool esTipoMemoria(const std::string& tipo);
// The Variant type of a memory type; none for any other text.
std::optional<VarType> tipoVariante(const std::string& tipo);
// The value converted to the type (Currency, Long, Boolean, String, Double,
// Integer); any other type takes the value as it is. Throws when the value
// does not convert.
Variant convertir(const Variant& valor, VarType tipo);

// The typed default of a property of the memory type from its VAL_DEF text
// (trimmed): CUR its leading number, LNG that number rounded (halves to
// even), BOO True only for "S", STR the text; "" for any other type. Throws
// RuntimeError (overflow) when the number does not fit the memory type.
Variant valorDefecto(const std::string& tipo, const std::string& valDef);

// The empty value of a Variant type: 0, False or "" (Empty for others).
Variant valorVacio(VarType tipo);

// The entry of a value record under the property's name; throws
// RuntimeError naming the object and the property when the record (which
// must exist) lacks it.
const Variant& valorDelRegistro(const CollectionPtr& registro, const std::string& objeto,
                                const std::string& propiedad);

}  // namespace orv::kavrel
