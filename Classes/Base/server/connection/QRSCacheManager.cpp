#include "Base/server/connection/QRSCacheManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSResponse.h"
#include "Base/server/QRSTime.h"
#include "Base/server/QRSTypesHelper.h"
#include "Base/server/connection/RequestFileReader.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace orvautils;

namespace {

constexpr const char* kCacheFile = "cache.qrs";
constexpr const char* kQueueFile = "queue.qrs";
constexpr double kResendCheckInterval = 0.2;
constexpr int kMaxAttempts = 2;

double now() {
    return QRSTime::currentTimeServer();
}

std::string idOf(const Value& request) {
    return identifierFromRequest(request.asValueMap());
}

bool outlivesSession(const Value& request) {
    return QRSTypesHelper::shouldPersistMessageInCache(RequestType{intForKey(request.asValueMap(), "requestType")});
}

/// Of a damaged file, what lies whole before the damage. `damaged` is set when some of it was dropped.
ValueMap readRequests(const std::string& path, bool& damaged) {
    const std::string text = readFile(path).value_or("");
    RequestFileContents read = readRequestFile(text);
    if (!read.whole && !text.empty()) {
        logWarning("{} is damaged: the {} whole records before the damage are read back, and the rest is dropped", path,
                   read.recordCount());
        damaged = true;
    }
    return std::move(read.members);
}

/// Moves the list out of what was read; an empty one when the file has none.
ValueVector takeList(ValueMap& file, std::string_view key) {
    const auto entry = file.find(key);
    if (entry == file.end() || !entry->second.isVector()) return {};
    return std::move(entry->second.asValueVector());
}

}  // namespace

QRSCacheManager::QRSCacheManager(Owner& owner, std::string folder)
    : owner_(owner), folder_(std::move(folder)), writer_(folder_ + kCacheFile, folder_ + kQueueFile) {
    loadCaches();
    cleanCache();
}

QRSCacheManager::~QRSCacheManager() {
    if (ThreadController::exists()) ThreadController::get().cancelJobsOf(this);
    saveChanges();
}

bool QRSCacheManager::addMessageToQueue(ValueMap request) {
    const std::string id = identifierFromRequest(request);
    if (!queue_.add(std::move(request))) return false;
    initRequestData(id, std::nullopt);
    eventQueued_ = true;
    saveCaches();
    return true;
}

bool QRSCacheManager::cacheMessageAndSend(ValueMap request) {
    const std::string id = identifierFromRequest(request);
    if (!cache_.add(request)) return false;
    initRequestData(id, 0);
    addRequestAttempt(id);
    owner_.sendQRSRequests({Value(std::move(request))}, {});
    saveCaches();
    return true;
}

bool QRSCacheManager::addMessageToInQueue(ValueMap message) {
    // A message without an id is none of the others, however like them it is.
    const std::string id = identifierFromResponse(message);
    const auto idOfReply = [](const Value& reply) { return identifierFromResponse(reply.asValueMap()); };
    if (!id.empty() && std::ranges::count(inQueue_, id, idOfReply) > 0) return false;
    inQueue_.emplace_back(std::move(message));
    saveCaches();
    return true;
}

bool QRSCacheManager::removeMessageFromCacheAndQueue(std::string_view requestId) {
    requestsData_.erase(std::string(requestId));
    const bool wasCached = cache_.remove(requestId);
    const bool wasQueued = queue_.remove(requestId);
    if (wasCached || wasQueued) saveCaches();
    return wasCached || wasQueued;
}

void QRSCacheManager::removeMessagesFromCacheAndQueue() {
    inQueue_.clear();
    queue_.clear();
    cache_.clear();
    requestsData_.clear();
    saveCaches();
}

void QRSCacheManager::cleanCache() {
    bool removed = false;
    for (RequestList* list : {&queue_, &cache_}) {
        for (const std::string& id : list->removeIf([](const Value& request) { return !outlivesSession(request); })) {
            requestsData_.erase(id);
            removed = true;
        }
    }
    if (removed) saveCaches();
}

void QRSCacheManager::mainLoop() {
    if (owner_.maySendEvents()) {
        const bool batchIsDue = lastBatchSendTime_ + kBatchInterval < now() || queue_.size() >= kBatchSize;
        // One batch at a time, so that the server meets the events in their order.
        if (cache_.empty() && batchIsDue) batchSendFromQueue();
        if (lastResendTime_ + kResendCheckInterval < now()) batchResendFromCache();
    }
    if (!inQueue_.empty() && owner_.mayDeliverReplies()) flushAllFromInQueue();
}

int QRSCacheManager::flushAll(Flush flush) {
    waitForNewestEvent();
    moveToCache(queue_.all());
    if (cache_.empty()) return 0;

    ValueVector batch = flush == Flush::Everything ? cache_.all() : cache_.oldest(kBatchSize);
    if (flush == Flush::OneBatch) {
        for (const Value& request : batch) addRequestAttempt(idOf(request));
    }
    const int count = static_cast<int>(batch.size());
    owner_.sendQRSRequests(std::move(batch), QRSDataManager::getFlushVersion());
    lastBatchSendTime_ = now();
    saveCaches();
    return count;
}

void QRSCacheManager::resetMessageIntervalChecks() {
    lastBatchSendTime_ = lastResendTime_ = 0;
}

void QRSCacheManager::timeOffsetReceived(double change) {
    if (lastBatchSendTime_ > 0) lastBatchSendTime_ += change;
    if (lastResendTime_ > 0) lastResendTime_ += change;
}

void QRSCacheManager::waitUntilSaved() {
    saveChanges();
    writer_.waitUntilWritten(std::numeric_limits<std::uint64_t>::max());
}

void QRSCacheManager::batchSendFromQueue() {
    lastBatchSendTime_ = now();
    ValueVector batch = queue_.oldest(kBatchSize);
    if (batch.empty()) return;
    // Mostly long done: batches leave seconds apart, and a write takes milliseconds.
    waitForNewestEvent();

    moveToCache(batch);
    for (const Value& request : batch) addRequestAttempt(idOf(request));
    owner_.sendQRSRequests(std::move(batch), {});
    saveCaches();
}

void QRSCacheManager::batchResendFromCache() {
    ValueVector batch;
    // A copy, since whoever hears of a timeout may well ask again.
    for (Value& request : cache_.all()) {
        const std::string id = idOf(request);
        const RequestData data = getRequestData(id);
        if (data.attemptsNumber >= kMaxAttempts) {
            removeMessageFromCacheAndQueue(id);
            owner_.sendTimeoutNotification(id);
            continue;
        }
        if (now() - data.lastSendTimestamp <= kResendAfter) break;

        addRequestAttempt(id);
        batch.push_back(std::move(request));
        if (batch.size() == kBatchSize) break;
    }
    lastResendTime_ = now();
    if (batch.empty()) return;
    owner_.sendQRSRequests(std::move(batch), {});
    saveCaches();
}

void QRSCacheManager::flushAllFromInQueue() {
    const ValueVector held = inQueue_;
    for (const Value& message : held) {
        if (const QRSResponse* response = QRSResponse::create(message.asValueMap())) {
            owner_.sendResponseNotifications(*response);
        }
    }
    std::erase_if(inQueue_, [&](const Value& message) { return std::ranges::find(held, message) != held.end(); });
    saveCaches();
}

void QRSCacheManager::moveToCache(const ValueVector& requests) {
    for (const Value& request : requests) {
        cache_.add(request);
        queue_.remove(idOf(request));
    }
}

void QRSCacheManager::initRequestData(const std::string& requestId, std::optional<int> attempts) {
    if (!requestsData_.contains(requestId)) setRequestData(requestId, {now(), attempts});
}

void QRSCacheManager::setRequestData(const std::string& requestId, RequestData data) {
    requestsData_.insert_or_assign(requestId, stored(requestId, data));
}

QRSCacheManager::StoredRequestData QRSCacheManager::stored(const std::string& requestId, RequestData data) {
    ValueMap entry{{"lastSendTimestamp", data.lastSendTimestamp}};
    if (data.attemptsNumber) entry["attemptsNumber"] = *data.attemptsNumber;
    const std::string object = json::fromValueMap({{requestId, std::move(entry)}});
    // The member alone, without the object's braces.
    return {data, std::make_shared<const std::string>(object.substr(1, object.size() - 2))};
}

void QRSCacheManager::addRequestAttempt(const std::string& requestId) {
    // An event has no entry when only one of the two files survived.
    RequestData data = getRequestData(requestId);
    data.lastSendTimestamp = now();
    if (data.attemptsNumber) ++*data.attemptsNumber;
    setRequestData(requestId, data);
}

QRSCacheManager::RequestData QRSCacheManager::getRequestData(const std::string& requestId) const {
    const auto found = requestsData_.find(requestId);
    return found != requestsData_.end() ? found->second.data : RequestData{};
}

void QRSCacheManager::loadCaches() {
    removeDrafts(folder_ + kCacheFile);
    removeDrafts(folder_ + kQueueFile);
    bool dropped = false;
    ValueMap cacheFile = readRequests(folder_ + kCacheFile, dropped);
    ValueMap queueFile = readRequests(folder_ + kQueueFile, dropped);

    // The file lists them in the map's order, so each goes in at the end.
    for (const auto& [id, data] : valueMapForKey(cacheFile, "requestsData")) {
        const RequestData read{doubleForKey(data.asValueMap(), "lastSendTimestamp"),
                               tryGetInt(data.asValueMap(), "attemptsNumber")};
        requestsData_.insert_or_assign(requestsData_.end(), id, stored(id, read));
    }
    // The requests are moved out of what was read rather than copied: a long queue is then neither held twice nor
    // freed whole at a start. A request without an id could never be answered, and would hold up all that follow it.
    const auto restore = [&dropped](RequestList& list, ValueVector requests) {
        for (Value& request : requests) {
            if (idOf(request).empty() || !list.add(std::move(request))) dropped = true;
        }
    };
    inQueue_ = takeList(queueFile, "inQueue");
    restore(queue_, takeList(queueFile, "queue"));
    restore(cache_, takeList(cacheFile, "cache"));
    // What was read is saved again only when it changed on the way in, so that a start costs no write. A damaged file
    // is written whole again at once.
    if (dropped) saveCaches();
}

void QRSCacheManager::saveCaches() {
    // A snapshot copies a pointer for every request, so that one for each change would make a long queue cost its
    // length squared. A job a change, rather than one a frame, since a reload drops the jobs that are waiting; the
    // socket's tag lets it run in the background, where the socket alone changes the cache.
    changed_ = true;
    if (ThreadController::exists()) {
        ThreadController::get().runAtTimestamp([this] { saveChanges(); }, 0, kWebSocketTag, this);
    }
}

void QRSCacheManager::saveChanges() {
    if (!std::exchange(changed_, false)) return;
    std::vector<RequestFileWriter::Text> requestsData;
    requestsData.reserve(requestsData_.size());
    for (const auto& [id, stored] : requestsData_) requestsData.push_back(stored.text);
    const std::uint64_t number = writer_.write({.cache = cache_.texts(),
                                                .requestsData = std::move(requestsData),
                                                .queue = queue_.texts(),
                                                .inQueue = inQueue_});
    if (std::exchange(eventQueued_, false)) lastQueuedSnapshot_ = number;
}

void QRSCacheManager::waitForNewestEvent() {
    saveChanges();
    writer_.waitUntilWritten(lastQueuedSnapshot_);
}
