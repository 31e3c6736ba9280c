#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Value.h"

/// Request records, oldest first, and each id at most once. Requests of the same moment keep the order of their coming.
/// Each is kept with its JSON text too, made once when it comes, so that a snapshot for the disk costs a pointer a
/// request however long the list grows.
class RequestList {
public:
    using Text = std::shared_ptr<const std::string>;

    /// False when the id is there already.
    bool add(engine::Value request);
    bool remove(std::string_view requestId);
    /// Removes every request for which `drop` is true, and gives their ids.
    std::vector<std::string> removeIf(const std::function<bool(const engine::Value& request)>& drop);
    bool contains(std::string_view requestId) const { return ids_.contains(requestId); }
    void clear();

    /// Copies of the first `count` requests, or of all that there are.
    engine::ValueVector oldest(std::size_t count) const;
    engine::ValueVector all() const { return oldest(size()); }
    /// Each request's JSON text, in the list's order.
    std::vector<Text> texts() const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::string id;
        engine::Value request;
        Text text;
    };

    /// Hashes an id by its characters, so that a view of one is looked up without a copy.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    std::vector<Entry> entries_;
    /// Hashed rather than ordered: a start adds every id of a long queue, and an ordered set's lookups then cost a miss
    /// in the caches at each of its levels.
    std::unordered_set<std::string, IdHash, std::equal_to<>> ids_;
};
