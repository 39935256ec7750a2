#pragma once
// The containers of the declaration model.
//
// OwnedList<T>: the objects a model object owns (a declaration's operations
// and parties, its lease parties; the presentation's declarations are a
// ListaDeclaraciones),
// in the order added, each optionally under a text key. Positions start at
// 1. Keys are compared without regard to letter case (code page 1252), as
// in Collection. The list owns its objects: they live until the list is
// cleared or destroyed; pointers and references to them stay valid while
// more are added.
//
// KeyIndex: a keyed index of positions (folded key -> position), for the
// declaration's lookups by identifying texts; joinKey builds such keys.
//
// Lookups that may fail are checked: find() gives nullptr (0 for a
// position) and never inserts; item() and last() throw RuntimeError
// (subscript) for a position that is not there.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

// The identifying texts of a key joined by the unit separator, which no
// text of a data-file line holds, so that two different sets of texts never
// give one key.
inline std::string joinKey(std::initializer_list<std::string_view> parts) {
    std::string key;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) key += '\x1f';
        first = false;
        key += part;
    }
    return key;
}

class KeyIndex {
public:
    // The position under the key; 0 when it is not indexed. The key is
    // folded into a buffer of the thread, kept for the next lookup: a
    // lookup allocates nothing.
    int32_t find(std::string_view key) const {
        if (!t_) return 0;
        const std::string& k = folded(key);
        const Slot* s = t_->slotOf(k, std::hash<std::string_view>{}(k));
        return s->key ? s->position : 0;
    }
    // Indexes the key; false (and the first position kept) when it is
    // already there.
    bool tryAdd(std::string_view key, int32_t position) {
        if (!t_) t_ = std::make_unique<Tabla>();
        Tabla& t = *t_;
        // Room for one more at most half full.
        if (static_cast<std::size_t>(t.count + 1) * 2 > t.slots.size()) t.grow();
        const std::string& k = folded(key);
        const std::size_t hash = std::hash<std::string_view>{}(k);
        Slot* s = const_cast<Slot*>(t.slotOf(k, hash));
        if (s->key) return false;
        *s = Slot{hash, t.store(k), static_cast<uint32_t>(k.size()), position};
        ++t.count;
        return true;
    }
    bool contains(std::string_view key) const { return find(key) != 0; }
    int32_t count() const { return t_ ? t_->count : 0; }
    void clear() { t_.reset(); }

private:
    // A slot holds one key's place in the blocks, its hash and its position.
    struct Slot {
        std::size_t hash = 0;
        const char* key = nullptr;  // nullptr: free
        uint32_t length = 0;
        int32_t position = 0;
    };
    // The table, made at the first key: an index that holds none (the many
    // declarations a run keeps) takes one pointer. The folded keys are held
    // one after the other in blocks (a key longer than a block has one of
    // its own), so that no growing text is copied and freed.
    struct Tabla {
        static constexpr std::size_t kPrimerBloque = 256, kBloque = 16 * 1024;
        std::vector<Slot> slots;  // a power of two of them
        std::vector<std::unique_ptr<char[]>> bloques;
        std::size_t tamano = 0, libre = 0;  // of the last block: its size, its first free byte
        int32_t count = 0;

        // A copy of the folded key in the blocks: the first small, each
        // next one twice the last up to kBloque.
        const char* store(std::string_view k) {
            if (bloques.empty() || k.size() > tamano - libre) {
                tamano = std::max(bloques.empty() ? kPrimerBloque : std::min(kBloque, tamano * 2),
                                  k.size());
                bloques.push_back(std::unique_ptr<char[]>(new char[tamano]));
                libre = 0;
            }
            char* at = bloques.back().get() + libre;
            if (!k.empty()) std::memcpy(at, k.data(), k.size());
            libre += k.size();
            return at;
        }
        // The slot of the folded key, or the free slot where it would go.
        const Slot* slotOf(std::string_view k, std::size_t hash) const {
            const std::size_t mask = slots.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& s = slots[i];
                if (!s.key || (s.hash == hash && std::string_view(s.key, s.length) == k)) return &s;
            }
        }
        void grow() {
            std::vector<Slot> old(slots.empty() ? 16 : slots.size() * 2);
            old.swap(slots);
            const std::size_t mask = slots.size() - 1;
            for (const Slot& s : old) {
                if (!s.key) continue;
                std::size_t i = s.hash & mask;
                while (slots[i].key) i = (i + 1) & mask;
                slots[i] = s;
            }
        }
    };
    static const std::string& folded(std::string_view key) {
        thread_local std::string buffer;
        buffer.assign(key);
        for (char& c : buffer) c = text::upperChar(c);
        return buffer;
    }
    std::unique_ptr<Tabla> t_;
};

template <class T>
class OwnedList {
public:
    class iterator {
    public:
        using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit iterator(Base it) : it_(it) {}
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        Base it_;
    };

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // Appends the object (a null pointer throws: there is no object to own)
    // and gives it back.
    T& add(std::unique_ptr<T> item) {
        if (!item) throwError(err::kObjectRequired);
        items_.push_back(std::move(item));
        return *items_.back();
    }
    // Appends the object under the key. When the key is in use, nothing is
    // added, `item` keeps the object and the result is nullptr.
    T* tryAdd(std::unique_ptr<T>& item, const std::string& key) {
        if (!item) throwError(err::kObjectRequired);
        if (!keys_.tryAdd(key, count() + 1)) return nullptr;
        items_.push_back(std::move(item));
        return items_.back().get();
    }

    // The object at the position (from 1); throws when there is none.
    T& item(int32_t position) const {
        if (position < 1 || position > count()) throwError(err::kSubscript);
        return *items_[static_cast<std::size_t>(position - 1)];
    }
    T& first() const { return item(1); }
    T& last() const { return item(count()); }
    // The object under the key, or nullptr.
    T* find(const std::string& key) const {
        int32_t position = keys_.find(key);
        return position == 0 ? nullptr : items_[static_cast<std::size_t>(position - 1)].get();
    }

    // Destroys every object.
    void clear() {
        keys_.clear();
        items_.clear();
    }

    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<T>> items_;
    KeyIndex keys_;
};

}  // namespace orv
