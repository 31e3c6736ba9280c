#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Value.h"

/// What one of the request cache's files gives back. A file that a bad disk cut short or damaged still gives every
/// record that lies whole before the damage: each member of its top object that ends before it and, of the list that
/// the damage falls in, every element before the one that it cuts. The rest is dropped.
struct RequestFileContents {
    engine::ValueMap members;
    /// False when some of the text did not read, and `members` holds only what came before it.
    bool whole = true;

    /// The elements of every list among the members.
    std::size_t recordCount() const;
};

RequestFileContents readRequestFile(std::string_view text);
