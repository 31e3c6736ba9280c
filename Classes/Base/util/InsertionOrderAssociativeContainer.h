#pragma once

#include <list>
#include <unordered_map>
#include <utility>

/// A map that is walked in the order in which its keys were added.
template <class Key, class Mapped>
class InsertionOrderAssociativeContainer {
public:
    using Entries = std::list<std::pair<const Key, Mapped>>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    InsertionOrderAssociativeContainer() = default;
    // The index points into the list, so a copy would point into the original.
    InsertionOrderAssociativeContainer(InsertionOrderAssociativeContainer&&) noexcept = default;
    InsertionOrderAssociativeContainer& operator=(InsertionOrderAssociativeContainer&&) noexcept = default;

    /// A key that is present keeps its place and its value. Returns the key's entry, and whether it is new.
    std::pair<iterator, bool> try_emplace_back(const Key& key, Mapped value) {
        const auto [slot, added] = index_.try_emplace(key);
        if (added) slot->second = entries_.emplace(entries_.end(), key, std::move(value));
        return {slot->second, added};
    }

    void erase(const Key& key) {
        if (const auto slot = index_.extract(key)) entries_.erase(slot.mapped());
    }

    void clear() { *this = {}; }

    bool contains(const Key& key) const { return index_.contains(key); }
    iterator find(const Key& key) { return contains(key) ? index_.at(key) : end(); }
    const_iterator find(const Key& key) const { return contains(key) ? index_.at(key) : end(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
    std::unordered_map<Key, iterator> index_;
};
