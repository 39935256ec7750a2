/*
 * Keeps items in an order, each reachable by position from 1 or by a key that ignores case. An
 * item stays in its cell in cells_ while order_ lists the cells by position; order_ is left empty
 * as long as the cells themselves are in order, and is written out at the first change that breaks
 * this. Lookups by key go through cellOf, which scans the cells while there are few keys and
 * probes the hash index in slots_ beyond that. Removed cells go to free_ and are used again by
 * addHashed, so a cell number is no guide to position.
 */
#include "platform/collection.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

Collection::Key::Key(std::string key) : text(std::move(key)), hash(text::hashNoCase(text)) {}

void Collection::reserve(std::size_t n) {
    // Room grows at least twofold, so that reserving item by item stays
    // linear.
    if (n > cells_.capacity()) cells_.reserve(std::max(n, cells_.capacity() * 2));
    if (!order_.empty() && n > order_.capacity())
        order_.reserve(std::max(n, order_.capacity() * 2));
}

void Collection::add(Variant item, const std::string& key) {
    if (!tryAdd(std::move(item), key)) throwError(err::kKeyInUse);
}

bool Collection::tryAdd(Variant item, const std::string& key) {
    return addHashed(std::move(item), key, key.empty() ? 0 : text::hashNoCase(key));
}

bool Collection::tryAdd(Variant item, const Key& key) {
    return addHashed(std::move(item), key.text, key.hash);
}

bool Collection::tryAddText(std::string_view text, const Key& key) {
    return addHashed(text, key.text, key.hash);
}

template <class V>
bool Collection::addHashed(V&& value, const std::string& key, uint32_t hash) {
    if (key.empty()) hash = 0;
    // A key in use, in whatever case, is refused before anything is changed. Items without a key
    // are never compared, so there can be many.
    if (!key.empty() && cellOf(key, hash) >= 0) return false;
    std::size_t cell;
    if (!free_.empty()) {
        cell = free_.back();
        free_.pop_back();
        cells_[cell].entry.key = key;
        if constexpr (std::is_same_v<std::decay_t<V>, Variant>)
            cells_[cell].entry.value = std::move(value);
        else
            cells_[cell].entry.value = Variant(std::string(value));
        cells_[cell].hash = hash;
    } else {
        // Most collections hold a few items: room for them at once.
        if (cells_.capacity() == 0) cells_.reserve(4);
        cell = cells_.size();
        // Growing may move the cells, so a reference from item() or find() must not be kept across
        // an add.
        cells_.emplace_back(key, std::forward<V>(value), hash);
    }
    // While order_ and free_ are both empty, the new cell's number is its position and nothing has
    // to be noted.
    if (!order_.empty() || !free_.empty()) {
        cells_[cell].position = static_cast<uint32_t>(order_.size());
        order_.push_back(static_cast<uint32_t>(cell));
    }
    if (!key.empty()) {
        ++keyed_;
        hashBits_ |= hashBit(hash);
        // The index is kept at most half full. With 64 slots the 32nd key still goes in; the 33rd
        // rebuilds it, and 33 * 4 = 132 leads to 256 slots.
        if (!slots_.empty() && static_cast<std::size_t>(keyed_) * 2 <= slots_.size())
            indexCell(cell);
        else if (keyed_ > kScan)
            rebuildIndex();
    }
    return true;
}

// Needs cells without gaps: eraseCell calls it before it frees its first cell, so cell number and
// position still agree here.
void Collection::makeOrder() {
    if (!order_.empty()) return;
    order_.resize(cells_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    for (std::size_t c = 0; c < cells_.size(); ++c) cells_[c].position = static_cast<uint32_t>(c);
}

std::ptrdiff_t Collection::cellOf(std::string_view key) const {
    if (key.empty()) return -1;
    return cellOf(key, text::hashNoCase(key));
}

// The key must not be empty, and `hash` must be its text::hashNoCase.
std::ptrdiff_t Collection::cellOf(std::string_view key, uint32_t hash) const {
    if (slots_.empty()) {
        // A key none of whose hash bits is in the mask is not there.
        if ((hashBits_ & hashBit(hash)) == 0) return -1;
        // Keys are mostly asked for in the order of the items (a record's
        // properties one after the other): the scan starts behind the cell
        // found last. Free cells and items without key hold an empty key.
        auto matches = [&](std::size_t cell) {
            const Cell& c = cells_[cell];
            return c.hash == hash && !c.entry.key.empty() && text::equalsNoCase(c.entry.key, key);
        };
        // With 5 cells and cell 2 found last, the scan goes 3, 4, 0, 1, 2. A lastFound_ beyond the
        // cells, as removals can leave it, starts it at 0.
        const std::size_t n = cells_.size(), start = lastFound_ + 1 < n ? lastFound_ + 1 : 0;
        for (std::size_t cell = start; cell < n; ++cell)
            if (matches(cell)) return static_cast<std::ptrdiff_t>(lastFound_ = cell);
        for (std::size_t cell = 0; cell < start; ++cell)
            if (matches(cell)) return static_cast<std::ptrdiff_t>(lastFound_ = cell);
        return -1;
    }
    // The size is a power of two, so the mask gives the remainder: hash 130 in 64 slots starts at
    // slot 2. The loop ends because there are empty slots left, as at most half are filled.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
        int32_t slot = slots_[s];
        if (slot == 0) return -1;
        const Cell& c = cells_[static_cast<std::size_t>(slot - 1)];
        if (c.hash == hash && text::equalsNoCase(c.entry.key, key)) return slot - 1;
    }
}

void Collection::indexCell(std::size_t cell) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = cells_[cell].hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<int32_t>(cell + 1);
}

void Collection::rebuildIndex() {
    if (keyed_ <= kScan) {
        slots_.clear();
        return;
    }
    std::size_t size = 64;
    while (size < static_cast<std::size_t>(keyed_) * 4) size *= 2;
    slots_.assign(size, 0);
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        if (!cells_[cell].entry.key.empty()) indexCell(cell);
}

std::size_t Collection::checkedCell(int32_t position) const {
    if (position < 1 || position > count()) throwError(err::kSubscript);
    return cellAt(static_cast<std::size_t>(position - 1));
}

std::size_t Collection::checkedCell(std::string_view key) const {
    std::ptrdiff_t cell = cellOf(key);
    if (cell < 0) throwError(err::kSubscript);
    return static_cast<std::size_t>(cell);
}

const Variant& Collection::item(int32_t position) const {
    return cells_[checkedCell(position)].entry.value;
}
Variant& Collection::item(int32_t position) {
    return cells_[checkedCell(position)].entry.value;
}
const Variant& Collection::item(const std::string& key) const {
    return cells_[checkedCell(key)].entry.value;
}
Variant& Collection::item(const std::string& key) {
    return cells_[checkedCell(key)].entry.value;
}

const Variant& Collection::item(const Key& key) const {
    const Variant* found = find(key);
    if (!found) throwError(err::kSubscript);
    return *found;
}

const Variant& Collection::item(const Variant& keyOrPosition) const {
    // A text is a key even if it reads as a number: "3" looks for that key, 3 takes the third
    // item.
    if (const std::string* key = keyOrPosition.stringIf()) return item(*key);
    return item(keyOrPosition.toInt32());
}

const Variant* Collection::find(std::string_view key) const {
    std::ptrdiff_t cell = cellOf(key);
    return cell < 0 ? nullptr : &cells_[static_cast<std::size_t>(cell)].entry.value;
}

Variant* Collection::find(std::string_view key) {
    return const_cast<Variant*>(static_cast<const Collection*>(this)->find(key));
}

int32_t Collection::positionOf(std::string_view key) const {
    std::ptrdiff_t cell = cellOf(key);
    return cell < 0 ? 0 : static_cast<int32_t>(indexOfCell(static_cast<std::size_t>(cell)) + 1);
}

const std::string& Collection::keyAt(int32_t position) const {
    return cells_[checkedCell(position)].entry.key;
}

void Collection::eraseCell(std::size_t cell) {
    makeOrder();
    Cell& c = cells_[cell];
    const std::size_t position = c.position;
    if (!c.entry.key.empty()) --keyed_;
    // Lets go of the value at once; the empty key keeps a scan or rebuild from taking the free
    // cell for an item.
    c.entry = Entry{};
    c.hash = 0;
    // Removing cell 1 from the order 0, 1, 2, 3 leaves 0, 2, 3, and cells 2 and 3 get positions 1
    // and 2.
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t p = position; p < order_.size(); ++p)
        cells_[order_[p]].position = static_cast<uint32_t>(p);
    if (order_.empty()) {
        // Nothing is left: the cells start afresh.
        cells_.clear();
        free_.clear();
    } else {
        free_.push_back(static_cast<uint32_t>(cell));
    }
    // Just emptying one slot would break the chain of probes past it and hide other keys, so the
    // index is built again.
    if (!slots_.empty()) rebuildIndex();
}

void Collection::remove(int32_t position) {
    eraseCell(checkedCell(position));
}
void Collection::remove(const std::string& key) {
    eraseCell(checkedCell(key));
}
void Collection::remove(const Variant& keyOrPosition) {
    if (const std::string* key = keyOrPosition.stringIf())
        remove(*key);
    else
        remove(keyOrPosition.toInt32());
}

bool Collection::replaceAtEnd(const std::string& key, Variant item) {
    return replaceCell(cellOf(key), key, std::move(item));
}

bool Collection::replaceAtEnd(const Key& key, Variant item) {
    // The cellOf that takes a hash does not test for an empty key, so it is done here.
    return replaceCell(key.text.empty() ? -1 : cellOf(key.text, key.hash), key.text,
                       std::move(item));
}

bool Collection::replaceCell(std::ptrdiff_t found, const std::string& key, Variant&& item) {
    if (found < 0) return false;
    const auto cell = static_cast<std::size_t>(found);
    const std::size_t last = size() - 1;
    if (indexOfCell(cell) != last) {
        makeOrder();
        // The positions behind it come one place forward; the cells stay.
        const std::size_t from = cells_[cell].position;
        // With order 0, 1, 2, 3 and cell 1 to go last, two entries move up and the order becomes
        // 0, 2, 3, 1.
        std::memmove(order_.data() + from, order_.data() + from + 1,
                     (last - from) * sizeof(uint32_t));
        order_[last] = static_cast<uint32_t>(cell);
        for (std::size_t p = from; p <= last; ++p)
            cells_[order_[p]].position = static_cast<uint32_t>(p);
    }
    Cell& c = cells_[cell];
    // The match ignores case, so the new spelling is taken over; the hash does not depend on case
    // and the index stays right.
    if (!text::sameBytes(c.entry.key, key)) c.entry.key = key;
    c.entry.value = std::move(item);
    return true;
}

// All or nothing: no change is made until all keys are found and none is repeated, so False leaves
// the items, their order and `writes` as they were.
bool Collection::replaceAtEnd(std::span<Write> writes) {
    if (writes.empty()) return true;
    const std::size_t n = size();
    // Room on the stack for the usual record, else on the heap.
    constexpr std::size_t kRoom = 64;
    std::size_t cellsRoom[kRoom];
    char writtenRoom[kRoom];
    uint32_t orderRoom[kRoom];
    std::vector<std::size_t> cellsHeap;
    std::vector<char> writtenHeap;
    std::vector<uint32_t> orderHeap;
    const bool onStack = writes.size() <= kRoom && cells_.size() <= kRoom;
    if (!onStack) {
        cellsHeap.resize(writes.size());
        writtenHeap.resize(cells_.size());
        orderHeap.resize(n);
    }
    std::size_t* cells = onStack ? cellsRoom : cellsHeap.data();
    char* written = onStack ? writtenRoom : writtenHeap.data();
    uint32_t* order = onStack ? orderRoom : orderHeap.data();
    // The usual call writes the last items in their order (a record loaded
    // property by property): then the order stays as it is, and no item can
    // be written twice.
    bool atTheEnd = writes.size() <= n;
    const std::size_t first = atTheEnd ? n - writes.size() : 0;
    for (std::size_t w = 0; w < writes.size(); ++w) {
        // While the writes follow the last items, the item at the expected
        // place is tried first: the same key to the byte is that item, as
        // keys are unique; any other key is found by its hash.
        std::ptrdiff_t cell = -1;
        if (atTheEnd && text::sameBytes(cells_[cellAt(first + w)].entry.key, writes[w].key->text))
            cell = static_cast<std::ptrdiff_t>(cellAt(first + w));
        else
            cell = cellOfKey(*writes[w].key);
        if (cell < 0) return false;
        cells[w] = static_cast<std::size_t>(cell);
        atTheEnd = atTheEnd && cells[w] == cellAt(first + w);
    }
    bool identity = atTheEnd;
    if (!atTheEnd) {
        std::fill(written, written + cells_.size(), 0);
        for (std::size_t w = 0; w < writes.size(); ++w) {
            // The same cell twice means a key given twice. The case at the end needs no such test,
            // as each write there has its own position.
            if (written[cells[w]]) return false;
            written[cells[w]] = 1;
        }
        // The new order: the other items as they stand, then the written ones.
        std::size_t k = 0;
        // Items A, B, C, D with writes for C and A give B, D, C, A.
        for (std::size_t p = 0; p < n; ++p)
            if (!written[cellAt(p)]) order[k++] = static_cast<uint32_t>(cellAt(p));
        for (std::size_t w = 0; w < writes.size(); ++w)
            order[k++] = static_cast<uint32_t>(cells[w]);
        identity = true;
        for (std::size_t p = 0; p < n && identity; ++p) identity = order[p] == cellAt(p);
    }
    if (!identity) {
        order_.assign(order, order + n);
        for (std::size_t p = 0; p < n; ++p) cells_[order_[p]].position = static_cast<uint32_t>(p);
    }
    for (std::size_t w = 0; w < writes.size(); ++w) {
        Cell& c = cells_[cells[w]];
        if (!text::sameBytes(c.entry.key, writes[w].key->text)) c.entry.key = writes[w].key->text;
        // The values are moved out of the caller's writes, which is why this comes after the last
        // return of False.
        c.entry.value = std::move(writes[w].item);
    }
    return true;
}

void Collection::clear() {
    cells_.clear();
    order_.clear();
    free_.clear();
    slots_.clear();
    keyed_ = 0;
    // Removals leave the mask's bits set, which can cost a needless scan but hides no key; here it
    // starts afresh.
    hashBits_ = 0;
    lastFound_ = kNone;
}

}  // namespace orv
