#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Value.h"

/// Request records, oldest first, and each id at most once. Requests of the same moment keep the order of their coming.
class RequestList {
public:
    /// False when the id is there already.
    bool add(engine::Value request);
    bool remove(std::string_view requestId);
    bool contains(std::string_view requestId) const;
    void clear() { requests_.clear(); }

    /// Copies of the first `count` requests, or of all that there are.
    engine::ValueVector oldest(std::size_t count) const;
    const engine::ValueVector& all() const { return requests_; }
    std::size_t size() const { return requests_.size(); }
    bool empty() const { return requests_.empty(); }

private:
    engine::ValueVector::const_iterator find(std::string_view requestId) const;

    engine::ValueVector requests_;
};
