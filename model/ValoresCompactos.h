#pragma once
// ValoresCompactos: a value-record collection (objects by name, each a
// collection of plain values) that a released declaration keeps as one
// text and makes again at its next use, with the same keys, positions,
// types and values. While it is in use it is the collection itself; no
// one else may hold its records when it is compacted (Compactar refuses
// then and keeps it as it is).
//
//     ValoresCompactos v;
//     v = newCollection();          // a collection, used as a CollectionPtr
//     v->item("DECLARANTE") ...
//     v.Compactar();                // one text, a fraction of its size
//     v->item("DECLARANTE") ...     // made again, unchanged
#include <string>
#include <string_view>

#include "platform/collection.h"

namespace orv {

class ValoresCompactos {
public:
    ValoresCompactos() = default;
    ValoresCompactos& operator=(CollectionPtr p_colValores) {
        valores_ = std::move(p_colValores);
        compacto_.clear();
        compacto_.shrink_to_fit();
        return *this;
    }

    // The collection, made again from its text when it was compacted.
    const CollectionPtr& ptr() const;
    operator const CollectionPtr&() const { return ptr(); }
    Collection* operator->() const { return ptr().get(); }
    Collection& operator*() const { return *ptr(); }
    Collection* get() const { return ptr().get(); }
    explicit operator bool() const { return static_cast<bool>(ptr()); }
    void reset() { *this = nullptr; }

    // Keeps the collection as one text when nothing else holds it or its
    // objects and every item of those objects is a plain value (no object);
    // otherwise keeps it as it is. True when it is compacted (also when it
    // was already).
    bool Compactar();
    bool booCompactado() const { return !valores_ && !compacto_.empty(); }
    // The text of a compacted collection (nullptr when it is not), and the
    // collection given by such a text, for a declaration kept in a file.
    const std::string* strCompacto() const { return booCompactado() ? &compacto_ : nullptr; }
    void AsignarCompacto(std::string p_strCompacto) {
        valores_.reset();
        compacto_ = std::move(p_strCompacto);
    }
    // The item under `p_strClave` (letter case aside) of the object under
    // `p_strObjeto`, read without making a compacted collection again.
    // False when there is no collection, no such object or no such item.
    bool booLeer(std::string_view p_strObjeto, std::string_view p_strClave, Variant& x_Valor) const;

private:
    mutable CollectionPtr valores_;
    mutable std::string compacto_;
};

}  // namespace orv
