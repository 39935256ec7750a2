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
//
// Cost: finding, adding and removing by key allocate nothing beyond the
// entry itself; keys are compared by a case-blind hash and then byte for
// byte through the code-page table. Keys must not be changed through the
// iterators.
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"

namespace orv {

class Collection : public Object {
public:
    struct Entry {
        std::string key;  // "" for an item without key
        Variant value;
    };
    // A key with its hash, for a caller that uses one key on many
    // collections (a property name on every record): the members that take
    // it do what those taking the text do, without hashing it again.
    struct Key {
        Key() = default;
        explicit Key(std::string key);
        std::string text;
        uint32_t hash = 0;
    };

    Collection* asCollection() noexcept override { return this; }

    int32_t count() const { return static_cast<int32_t>(size()); }
    bool empty() const { return size() == 0; }
    // Room for `n` items, when their number is known beforehand.
    void reserve(std::size_t n);

    // Appends the item; under `key` when it is not empty.
    void add(Variant item, const std::string& key = {});
    // As add, but gives false (and adds nothing) when the key is in use.
    bool tryAdd(Variant item, const std::string& key = {});
    bool tryAdd(Variant item, const Key& key);
    // tryAdd of a String item made in its place from `text`.
    bool tryAddText(std::string_view text, const Key& key);

    const Variant& item(int32_t position) const;
    Variant& item(int32_t position);
    const Variant& item(const std::string& key) const;
    Variant& item(const std::string& key);
    // A text selects by key (also a text of digits), any number by position.
    const Variant& item(const Variant& keyOrPosition) const;
    const Variant& item(const char* key) const { return item(std::string(key)); }
    Variant& item(const char* key) { return item(std::string(key)); }
    const Variant& item(const Key& key) const;
    Variant& item(const Key& key) {
        return const_cast<Variant&>(static_cast<const Collection*>(this)->item(key));
    }

    bool contains(std::string_view key) const { return cellOf(key) >= 0; }
    // The item under the key, or nullptr.
    const Variant* find(std::string_view key) const;
    Variant* find(std::string_view key);
    const Variant* find(const Key& key) const {
        std::ptrdiff_t cell = cellOfKey(key);
        return cell < 0 ? nullptr : &cells_[static_cast<std::size_t>(cell)].entry.value;
    }
    Variant* find(const Key& key) {
        return const_cast<Variant*>(static_cast<const Collection*>(this)->find(key));
    }
    // Position (from 1) of the item under the key, 0 when absent.
    int32_t positionOf(std::string_view key) const;
    // Key of the item at the position ("" for an item without key).
    const std::string& keyAt(int32_t position) const;

    void remove(int32_t position);
    void remove(const std::string& key);
    void remove(const Variant& keyOrPosition);
    void remove(const char* key) { remove(std::string(key)); }
    // The item under the key replaced by `item` and moved to the end, under
    // `key` as given now: what remove(key) and add(item, key) do together,
    // at the cost of the move alone. False, with nothing changed, when no
    // item has the key.
    bool replaceAtEnd(const std::string& key, Variant item);
    bool replaceAtEnd(const Key& key, Variant item);
    // replaceAtEnd of each write, one after the other, done at once: the
    // written items end, in the order of the writes, behind the others.
    // False, with nothing changed, when a key is missing or written twice.
    struct Write {
        const Key* key;
        Variant item;
    };
    bool replaceAtEnd(std::span<Write> writes);
    void clear();

    // The entries in order.
    template <class C, class E>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;
        Iterator() = default;
        Iterator(C* c, std::size_t i) : c_(c), i_(i) {}
        E& operator*() const { return c_->cells_[c_->cellAt(i_)].entry; }
        E* operator->() const { return &**this; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator t = *this;
            ++i_;
            return t;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

    private:
        C* c_ = nullptr;
        std::size_t i_ = 0;
    };
    auto begin() const { return Iterator<const Collection, const Entry>(this, 0); }
    auto end() const { return Iterator<const Collection, const Entry>(this, size()); }
    auto begin() { return Iterator<Collection, Entry>(this, 0); }
    auto end() { return Iterator<Collection, Entry>(this, size()); }

private:
    // Up to this many keyed items a key is looked for by a scan of the
    // hashes; beyond it through an index.
    static constexpr int32_t kScan = 16;
    // No cell: a scan that starts behind it starts at the first.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The entries stay in their cells. While nothing was moved or removed
    // the cells are in the order of the positions; after that order_ lists
    // the cells by position, so that moving an item to the end moves
    // numbers, not entries.
    struct Cell {
        Cell(const std::string& key, Variant&& value, uint32_t h)
            : entry{key, std::move(value)}, hash(h) {}
        Cell(const std::string& key, std::string_view text, uint32_t h)
            : entry{key, Variant(std::string(text))}, hash(h) {}
        Entry entry;
        uint32_t hash = 0;      // case-blind hash of the key (0: no key)
        uint32_t position = 0;  // index in order_, once there is one
    };
    std::vector<Cell> cells_;
    std::vector<uint32_t> order_;            // cell of each position; empty: cell i at i
    std::vector<uint32_t> free_;             // cells of removed items
    std::vector<int32_t> slots_;             // index by hash: cell + 1, 0 free
    int32_t keyed_ = 0;                      // items with a key
    mutable std::size_t lastFound_ = kNone;  // the cell a key was found in last
    // One bit of each key's hash: a key whose bit is not set is not there
    // (removed keys keep their bits until the collection is cleared).
    uint64_t hashBits_ = 0;
    static uint64_t hashBit(uint32_t hash) { return uint64_t{1} << (hash >> 26); }

    std::size_t size() const { return order_.empty() ? cells_.size() : order_.size(); }
    std::size_t cellAt(std::size_t index) const { return order_.empty() ? index : order_[index]; }
    std::size_t indexOfCell(std::size_t cell) const {
        return order_.empty() ? cell : cells_[cell].position;
    }
    // Gives the collection its order_ (before an item moves or goes).
    void makeOrder();
    // The cell of the key, or -1.
    std::ptrdiff_t cellOf(std::string_view key) const;
    std::ptrdiff_t cellOf(std::string_view key, uint32_t hash) const;
    // The cell of a prepared key, or -1. Keys are mostly asked for in the
    // order of the items: the cell behind the one found last is tried
    // first, here, before the scan or the index.
    std::ptrdiff_t cellOfKey(const Key& key) const {
        if (key.text.empty()) return -1;
        const std::size_t next = lastFound_ + 1;
        if (slots_.empty() && next < cells_.size()) {
            const Cell& c = cells_[next];
            if (c.hash == key.hash && !c.entry.key.empty() &&
                text::equalsNoCase(c.entry.key, key.text)) {
                lastFound_ = next;
                return static_cast<std::ptrdiff_t>(next);
            }
        }
        return cellOf(key.text, key.hash);
    }
    // Adds the item made from `value` (a Variant, or the text of a String)
    // under the key.
    template <class V>
    bool addHashed(V&& value, const std::string& key, uint32_t hash);
    bool replaceCell(std::ptrdiff_t cell, const std::string& key, Variant&& item);
    std::size_t checkedCell(int32_t position) const;
    std::size_t checkedCell(std::string_view key) const;
    void eraseCell(std::size_t cell);
    void rebuildIndex();
    void indexCell(std::size_t cell);
};

using CollectionPtr = std::shared_ptr<Collection>;
inline CollectionPtr newCollection() {
    return std::make_shared<Collection>();
}

}  // namespace orv
