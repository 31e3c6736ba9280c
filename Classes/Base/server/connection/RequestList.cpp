/*
 * Keeps requests sorted by time in a vector, beside a hash set of their ids that answers whether
 * one is there without a walk through the list. Every change is made to both, so an id is in the
 * set exactly when an entry has it. Readers copy from the front, where the oldest stand.
 */
#include "Base/server/connection/RequestList.h"

#include <algorithm>

#include "Base/server/QRSDataManager.h"
#include "Base/util/JsonHelpers.h"

using namespace engine;

bool RequestList::add(Value request) {
    std::string id = identifierFromRequest(request.asValueMap());
    // A duplicate leaves the list untouched, so the record that came first stays.
    if (!ids_.insert(id).second) return false;
    // Requests mostly come in their order, and a list read back from the disk always does: those go last at once.
    const bool latest = entries_.empty() || !compareValueTimestamp(request, entries_.back().request);
    // The upper bound lies behind equal times: among 10, 20 and 30, a new 20 goes between 20 and
    // 30.
    const auto firstYounger =
        latest ? entries_.end() : std::ranges::upper_bound(entries_, request, compareValueTimestamp, &Entry::request);
    // Made before the next line moves the request away.
    auto text = std::make_shared<const std::string>(orvautils::json::fromValueMap(request.asValueMap()));
    entries_.insert(firstYounger, Entry{std::move(id), std::move(request), std::move(text)});
    return true;
}

bool RequestList::remove(std::string_view requestId) {
    const auto found = ids_.find(requestId);
    if (found == ids_.end()) return false;
    ids_.erase(found);
    // The id was in the set, so the search finds an entry; erasing the end iterator would be
    // undefined.
    entries_.erase(std::ranges::find(entries_, requestId, &Entry::id));
    return true;
}

std::vector<std::string> RequestList::removeIf(const std::function<bool(const Value& request)>& drop) {
    std::vector<std::string> removed;
    std::erase_if(entries_, [&](const Entry& entry) {
        if (!drop(entry.request)) return false;
        removed.push_back(entry.id);
        ids_.erase(entry.id);
        return true;
    });
    return removed;
}

void RequestList::clear() {
    entries_.clear();
    ids_.clear();
}

ValueVector RequestList::oldest(std::size_t count) const {
    ValueVector requests;
    requests.reserve(std::min(count, size()));
    for (std::size_t i = 0; i < count && i < size(); ++i) requests.push_back(entries_[i].request);
    return requests;
}

std::vector<RequestList::Text> RequestList::texts() const {
    std::vector<Text> texts;
    texts.reserve(size());
    for (const Entry& entry : entries_) texts.push_back(entry.text);
    return texts;
}
