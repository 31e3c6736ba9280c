/*
 * Keeps a short list of distinct names by linear search; inserting a name twice or erasing an
 * unknown one changes nothing.
 */
#include "Base/threads/PendingNames.h"

#include <algorithm>

bool PendingNames::contains(std::string_view name) const {
    return std::ranges::find(names_, name) != names_.end();
}

void PendingNames::insert(std::string_view name) {
    if (!contains(name)) names_.emplace_back(name);
}

void PendingNames::erase(std::string_view name) {
    std::erase(names_, name);
}
