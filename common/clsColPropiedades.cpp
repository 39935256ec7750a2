/*
 * Looks up values in an attached collection and converts them on request. Every typed read passes
 * through typed, which asks booTieneValor, which in turn asks booExiste. The lookup itself runs
 * under quietly, so only the conversion of a value that was found can fail inside the guard of a
 * typed read.
 */
#include "common/clsColPropiedades.h"

#include "platform/error.h"
#include "platform/failure.h"

namespace orv {

namespace {
const std::string kTitulo = "Tesmun";
}

Variant clsColPropiedades::Propiedad(const Variant& p_varClave) const {
    return guard(
        kTitulo,
        [&] {
            // Raised here so that a missing collection ends in guard's fallback instead of a null
            // dereference.
            if (!colPropiedades_) throwError(err::kObjectRequired);
            return colPropiedades_->item(p_varClave);
        },
        Variant());
}

template <class T, class Convert>
T clsColPropiedades::typed(const Variant& key, Convert convert) const {
    return guard(
        kTitulo,
        [&] {
            Variant v;
            // An absent, Empty or Null value skips the conversion and gives T{}, such as 0 or "".
            return booTieneValor(key, &v) ? convert(v) : T{};
        },
        T{});
}

std::string clsColPropiedades::strPropiedad(const Variant& p_varClave) const {
    return typed<std::string>(p_varClave, [](const Variant& v) { return v.toString(); });
}

int32_t clsColPropiedades::lngPropiedad(const Variant& p_varClave) const {
    return typed<int32_t>(p_varClave, [](const Variant& v) { return v.toInt32(); });
}

int16_t clsColPropiedades::intPropiedad(const Variant& p_varClave) const {
    return typed<int16_t>(p_varClave, [](const Variant& v) { return v.toInt16(); });
}

Currency clsColPropiedades::curPropiedad(const Variant& p_varClave) const {
    return typed<Currency>(p_varClave, [](const Variant& v) { return v.toCurrency(); });
}

double clsColPropiedades::dblPropiedad(const Variant& p_varClave) const {
    return typed<double>(p_varClave, [](const Variant& v) { return v.toDouble(); });
}

bool clsColPropiedades::booExiste(const Variant& p_varClave, Variant* p_varValor) const {
    bool found = false;
    quietly([&] {
        if (!colPropiedades_) return;
        const Variant& v = colPropiedades_->item(p_varClave);
        if (p_varValor) *p_varValor = v;
        // Set last, so a lookup or copy that throws leaves the answer False.
        found = true;
    });
    return found;
}

bool clsColPropiedades::booTieneValor(const Variant& p_varClave, Variant* p_varValor) const {
    // Read into a local first: the caller's variable keeps its old value when the answer is False.
    Variant v;
    if (!booExiste(p_varClave, &v) || v.isEmpty() || v.isNull()) return false;
    if (p_varValor) *p_varValor = v;
    return true;
}

}  // namespace orv
