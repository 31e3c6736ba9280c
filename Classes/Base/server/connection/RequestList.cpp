#include "Base/server/connection/RequestList.h"

#include <algorithm>

#include "Base/server/QRSDataManager.h"

using namespace engine;

bool RequestList::add(Value request) {
    if (contains(identifierFromRequest(request.asValueMap()))) return false;
    const auto firstYounger = std::ranges::upper_bound(requests_, request, compareValueTimestamp);
    requests_.insert(firstYounger, std::move(request));
    return true;
}

bool RequestList::remove(std::string_view requestId) {
    const auto found = find(requestId);
    if (found == requests_.end()) return false;
    requests_.erase(found);
    return true;
}

bool RequestList::contains(std::string_view requestId) const {
    return find(requestId) != requests_.end();
}

ValueVector RequestList::oldest(std::size_t count) const {
    return ValueVector(requests_.begin(), requests_.begin() + std::min(count, size()));
}

ValueVector::const_iterator RequestList::find(std::string_view requestId) const {
    return std::ranges::find(requests_, requestId,
                             [](const Value& request) { return identifierFromRequest(request.asValueMap()); });
}
