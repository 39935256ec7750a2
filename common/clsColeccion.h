#pragma once
// clsColeccion: an ordered collection of items (values or object
// references), each added with or without a text key, that also tells the
// key of the item at a position and the position at which a keyed item was
// added. Keys are compared without regard to letter case and used once;
// positions start at 1. No member fails: each gives the stated empty result
// instead.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"

namespace orv {

class clsColeccion : public Object {
  public:
    clsColeccion() = default;
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;
    // Runs Clear.
    ~clsColeccion() override;

    // Appends the item; under the key, exactly as passed, unless the key is
    // blank (blanks only count as no key). A key in use (in any case) adds
    // nothing.
    void Add(const Variant& p_varItem, const std::string& p_strClave = "");
    // The items in order of addition (objects as the same references).
    std::vector<Variant> NewEnum() const;
    // Removes the item under the key (a text) or at the position (a
    // number); nothing for an absent one. Positions recorded by lngIndice
    // are not renumbered.
    void Remove(const Variant& p_varClave);
    // The item under the key or at the position; Empty when absent.
    Variant Item(const Variant& p_varClave) const;
    // The key of the item at the position; "" for an item without key or a
    // position outside 1 to the count.
    std::string strClave(int32_t p_lngIndice) const;
    // The position at which the keyed item was added; 0 for an absent key.
    // Always a key lookup, also for a text of digits.
    int32_t lngIndice(const std::string& p_strClave) const;
    int32_t lngCount() const;
    // Empties and releases everything; the next use starts afresh.
    void Clear();

  private:
    CollectionPtr colElementos_;  // the items, keyed by their keys
    CollectionPtr colClaves_;     // each item's key, or "", without keys
    CollectionPtr colIndices_;    // each item's position when added (0 without key), keyed
    void create();
};

}  // namespace orv
