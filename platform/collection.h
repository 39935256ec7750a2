#pragma once
// Collection: the ordered set of values that every interface uses to pass
// sets (storage rows, parameter definitions, messages, error entries, value
// records, raw field sets, output tables, lists).
//
// Items are Variants, each optionally under a text key. Positions start at
// 1. Keys are unique, compared exactly as passed (blanks count) but without
// regard to letter case, code page 1252 aware ("ñ" and "Ñ" are one key); an
// empty key means no key. Adding under a present key throws RuntimeError
// (key in use) and adds nothing; a missing position or key throws
// RuntimeError (subscript). A collection is an object: it is shared by
// reference (CollectionPtr), as its callers expect.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/variant.h"

namespace orv {

class Collection : public Object {
public:
    struct Entry {
        std::string key;  // "" for an item without key
        Variant value;
    };

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // Appends the item; under `key` when it is not empty.
    void add(Variant item, const std::string& key = {});
    // As add, but gives false (and adds nothing) when the key is in use.
    bool tryAdd(Variant item, const std::string& key = {});

    const Variant& item(int32_t position) const;
    Variant& item(int32_t position);
    const Variant& item(const std::string& key) const;
    Variant& item(const std::string& key);
    // A text selects by key (also a text of digits), any number by position.
    const Variant& item(const Variant& keyOrPosition) const;
    const Variant& item(const char* key) const { return item(std::string(key)); }
    Variant& item(const char* key) { return item(std::string(key)); }

    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // The item under the key, or nullptr.
    const Variant* find(const std::string& key) const;
    Variant* find(const std::string& key);
    // Position (from 1) of the item under the key, 0 when absent.
    int32_t positionOf(const std::string& key) const;
    // Key of the item at the position ("" for an item without key).
    const std::string& keyAt(int32_t position) const;

    void remove(int32_t position);
    void remove(const std::string& key);
    void remove(const Variant& keyOrPosition);
    void remove(const char* key) { remove(std::string(key)); }
    void clear();

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<Entry> items_;
    std::unordered_map<std::string, std::size_t> index_;  // folded key -> index in items_

    static std::string fold(const std::string& key);
    std::size_t checkedIndex(int32_t position) const;
    std::size_t checkedIndex(const std::string& key) const;
    void eraseAt(std::size_t index);
};

using CollectionPtr = std::shared_ptr<Collection>;
inline CollectionPtr newCollection() { return std::make_shared<Collection>(); }

}  // namespace orv
