#pragma once
// clsColPropiedades: typed reads of the values of a collection that the
// caller attaches and keeps owning. A key is a text key or a position from
// 1, as the collection takes it (Variant("NOMBRE") or Variant(2)).
//
// booExiste and booTieneValor never fail. Propiedad and the typed reads
// meet failures (a missing key, no collection, a value that does not
// convert to the type): such a failure is shown in a box titled "Tesmun",
// and the member gives Empty, "", 0 or 0.0.
#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace orv {

class clsColPropiedades : public Object {
  public:
    // Attaches the caller's collection (a null pointer detaches).
    void colPropiedades(const CollectionPtr& p_col) { colPropiedades_ = p_col; }

    // The value under the key, unchanged.
    Variant Propiedad(const Variant& p_varClave) const;
    // The value converted to the type when booTieneValor holds for the key;
    // otherwise "", 0, 0 or 0.0. Integers round halves to even (12.5 gives 12).
    std::string strPropiedad(const Variant& p_varClave) const;
    int32_t lngPropiedad(const Variant& p_varClave) const;
    int16_t intPropiedad(const Variant& p_varClave) const;
    Currency curPropiedad(const Variant& p_varClave) const;
    double dblPropiedad(const Variant& p_varClave) const;

    // True when the collection has an item under the key; its value is then
    // copied into *p_varValor when given. False for a missing key, no
    // collection, or any failure.
    bool booExiste(const Variant& p_varClave, Variant* p_varValor = nullptr) const;
    // As booExiste, and the value is neither Empty nor Null.
    bool booTieneValor(const Variant& p_varClave, Variant* p_varValor = nullptr) const;

  private:
    CollectionPtr colPropiedades_;

    template <class T, class Convert>
    T typed(const Variant& key, Convert convert) const;
};

}  // namespace orv
