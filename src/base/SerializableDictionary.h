#pragma once
// SerializableDictionary<K, V>: a keyed map that remembers insertion order (the order its
// entries are written in). Saved as two parallel arrays, "_keys" and "_values" (see
// JsonCodec). Main thread only.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace tintora {

template <class K, class V> class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    bool ContainsKey(const K& key) const { return index.count(key) != 0; }

    // The value under `key`, or nullptr.
    V* Find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    // The value under `key`, added with V's default when missing.
    V& operator[](const K& key) {
        auto it = index.find(key);
        if (it != index.end())
            return entries[it->second].second;
        index.emplace(key, entries.size());
        entries.emplace_back(key, V{});
        return entries.back().second;
    }

    // Adds or replaces; a replaced entry keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool Remove(const K& key) {
        auto it = index.find(key);
        if (it == index.end())
            return false;
        const std::size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index) {
            if (i > at)
                --i;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

    // Entries in insertion order.
    const std::vector<Entry>& Entries() const { return entries; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::map<K, std::size_t> index;
};

} // namespace tintora
