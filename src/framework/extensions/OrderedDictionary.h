#pragma once
// A dictionary that keeps its entries in insertion order, as the stored
// dictionary texts and their readers expect. Meant for the small tables of
// saved data (per-language values, remote tables): lookups are linear.

#include <utility>
#include <vector>

namespace framework {

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    const V* Find(const K& key) const {
        for (const auto& e : entries_) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Adds a new key at the end; false, and nothing changes, when it is present.
    bool TryAdd(K key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value in place, or adds the key at the end.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) *v = std::move(value);
        else entries_.emplace_back(key, std::move(value));
    }
    // The value, added as a default value at the end when missing.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    bool Remove(const K& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }

    friend bool operator==(const OrderedDictionary&, const OrderedDictionary&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace framework
