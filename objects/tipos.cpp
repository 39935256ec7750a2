/*
 * Maps the four memory type texts to Variant types and makes, converts and looks up values by
 * them. tipoVariante holds the mapping that esTipoMemoria relies on, while valorDefecto compares
 * the texts itself, so a new memory type has to be added in both, and in convertir and valorVacio
 * if its Variant type is new there.
 */
#include "objects/tipos.h"

#include "platform/error.h"
#include "platform/text.h"

namespace orv::kavrel {

bool esTipoMemoria(const std::string& tipo) {
    return tipoVariante(tipo).has_value();
}

// The comparison is exact: "cur" or "CUR " gives none.
std::optional<VarType> tipoVariante(const std::string& tipo) {
    if (tipo == kCUR) return VarType::Currency;
    if (tipo == kLNG) return VarType::Long;
    if (tipo == kBOO) return VarType::Boolean;
    if (tipo == kSTR) return VarType::String;
    return std::nullopt;
}

Variant convertir(const Variant& valor, VarType tipo) {
    switch (tipo) {
        case VarType::Currency:
            return valor.toCurrency();
        case VarType::Long:
            return valor.toInt32();
        case VarType::Integer:
            return valor.toInt16();
        case VarType::Boolean:
            return valor.toBool();
        case VarType::String:
            return valor.toString();
        case VarType::Double:
            return valor.toDouble();
        default:
            return valor;
    }
}

Variant valorDefecto(const std::string& tipo, const std::string& s) {
    // An empty text is answered without calling val, here and for "LNG".
    if (tipo == kCUR) return s.empty() ? Currency() : Currency::fromDouble(val(s));
    if (tipo == kLNG) return s.empty() ? 0 : roundToInt32(val(s));
    if (tipo == kBOO) return s == "S";
    if (tipo == kSTR) return s;
    return std::string();
}

// Double and Integer, which convertir does handle, give an Empty Variant here.
Variant valorVacio(VarType tipo) {
    switch (tipo) {
        case VarType::Currency:
            return Currency();
        case VarType::Long:
            return int32_t(0);
        case VarType::Boolean:
            return false;
        case VarType::String:
            return std::string();
        default:
            return Variant();
    }
}

// Returns a reference to the record's own entry, not a copy, so the record must keep that entry
// for as long as the result is used.
const Variant& valorDelRegistro(const CollectionPtr& registro, const std::string& objeto,
                                const std::string& propiedad) {
    // A missing record and a missing property raise different errors, so a caller can tell them
    // apart by number.
    if (!registro) throwError(err::kObjectRequired);
    const Variant* v = registro->find(propiedad);
    if (!v)
        throwError(err::kSubscript, "El registro del objeto '" + objeto +
                                        "' no tiene valor de la propiedad '" + propiedad + "'");
    return *v;
}

}  // namespace orv::kavrel
