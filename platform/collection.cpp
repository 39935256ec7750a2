#include "platform/collection.h"

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

std::string Collection::fold(const std::string& key) { return text::upper(key); }

void Collection::add(Variant item, const std::string& key) {
    if (!tryAdd(std::move(item), key)) throwError(err::kKeyInUse);
}

bool Collection::tryAdd(Variant item, const std::string& key) {
    if (!key.empty()) {
        auto [it, inserted] = index_.try_emplace(fold(key), items_.size());
        if (!inserted) return false;
    }
    items_.push_back({key, std::move(item)});
    return true;
}

std::size_t Collection::checkedIndex(int32_t position) const {
    if (position < 1 || position > count()) throwError(err::kSubscript);
    return static_cast<std::size_t>(position - 1);
}

std::size_t Collection::checkedIndex(const std::string& key) const {
    auto it = key.empty() ? index_.end() : index_.find(fold(key));
    if (it == index_.end()) throwError(err::kSubscript);
    return it->second;
}

const Variant& Collection::item(int32_t position) const {
    return items_[checkedIndex(position)].value;
}
Variant& Collection::item(int32_t position) { return items_[checkedIndex(position)].value; }
const Variant& Collection::item(const std::string& key) const {
    return items_[checkedIndex(key)].value;
}
Variant& Collection::item(const std::string& key) { return items_[checkedIndex(key)].value; }

const Variant& Collection::item(const Variant& keyOrPosition) const {
    if (keyOrPosition.isString()) return item(keyOrPosition.toString());
    return item(keyOrPosition.toInt32());
}

const Variant* Collection::find(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = index_.find(fold(key));
    return it == index_.end() ? nullptr : &items_[it->second].value;
}

Variant* Collection::find(const std::string& key) {
    return const_cast<Variant*>(static_cast<const Collection*>(this)->find(key));
}

int32_t Collection::positionOf(const std::string& key) const {
    if (key.empty()) return 0;
    auto it = index_.find(fold(key));
    return it == index_.end() ? 0 : static_cast<int32_t>(it->second + 1);
}

const std::string& Collection::keyAt(int32_t position) const {
    return items_[checkedIndex(position)].key;
}

void Collection::eraseAt(std::size_t index) {
    if (!items_[index].key.empty()) index_.erase(fold(items_[index].key));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& [k, i] : index_)
        if (i > index) --i;
}

void Collection::remove(int32_t position) { eraseAt(checkedIndex(position)); }
void Collection::remove(const std::string& key) { eraseAt(checkedIndex(key)); }
void Collection::remove(const Variant& keyOrPosition) {
    if (keyOrPosition.isString())
        remove(keyOrPosition.toString());
    else
        remove(keyOrPosition.toInt32());
}

void Collection::clear() {
    items_.clear();
    index_.clear();
}

}  // namespace orv
