/*
 * Builds the maps sent to the game server and keeps the values that tell it who this client is.
 * What describes the device goes through the settings store and outlasts a run; what the server
 * said lives in the static `session`, behind locks, until forgetSession empties it. A header
 * copies both at the moment it is built, so a later change shows only in later messages. initData
 * has to run before the first header if that one is to carry a stored device id. The free
 * functions at the end read ids and times back out of such maps.
 */
#include "Base/server/QRSDataManager.h"

#include <mutex>

#include "Base/alerts/Native.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/MessageType.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/bridge/OrvaIdentifierWrapper.h"

using namespace engine;

namespace {

constexpr std::string_view kGameCode = "TS";
/// The first two groups of a UUID.
constexpr std::size_t kRequestIdLength = 13;
// Real offsets from UTC run from -12 to +14 hours, so 15 can stand for "never stored". 0 could
// not, being the offset of UTC itself.
constexpr int kUnsetTimeZoneOffset = 15;

// Installed apps hold their values under these names. Under a changed name the old value is no
// longer found, and initData would fill in a new one as on a first start.
constexpr std::string_view kUdidKey = "QRS_udid";
constexpr std::string_view kAdvertisingIdKey = "QRS_adid";
constexpr std::string_view kLanguageCodeKey = "QRS_languageCode";
constexpr std::string_view kTimeZoneOffsetKey = "QRS_timeZoneOffset";
constexpr std::string_view kFlushVersionKey = "QRS_flushVersion";
constexpr std::string_view kCountryCodeDeviceKey = "countryCodeDevice";
constexpr std::string_view kCountryCodeStoreKey = "countryCodeStore";

/// A text that the main thread writes and workers read.
class SharedText {
public:
    // The copy is made while the lock is held, so the caller's text stays whole when another
    // thread calls `set` right after.
    std::string get() const {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

    void set(std::string text) {
        const std::scoped_lock lock(mutex_);
        text_ = std::move(text);
    }

private:
    // Mutable because `get` is const and still has to lock.
    mutable std::mutex mutex_;
    std::string text_;
};

// Each text has a lock of its own. Two texts read one after the other may therefore come from
// before and after a change.
struct {
    SharedText username;
    SharedText latestVersion;
    SharedText connectionIdentifier;
    SharedText workerVersion;
} session;

// Leaves the key out altogether, so that the receiver sees a missing value and not an empty one.
void putUnlessEmpty(ValueMap& map, const char* key, std::string text) {
    if (!text.empty()) map[key] = std::move(text);
}

ValueMap commonHeader(MessageType type, std::string_view version) {
    ValueMap header{{"messageType", type},
                    {"game", kGameCode},
                    {"udid", QRSDataManager::getUdid()},
                    {"platform", QRSDataManager::platform},
                    {"buildType", QRSDataManager::debugLevel},
                    {"version", version.empty() ? IosFunctions::getBundleVersion() : std::string(version)}};
    // Absent until the server has named the connection, and again after forgetSession.
    putUnlessEmpty(header, "connection", QRSDataManager::getConnectionIdentifier());
    return header;
}

}  // namespace

std::string QRSDataManager::generateRequestIdentifier() {
    // Eight digits, a hyphen and four digits make the 13 characters: "123e4567-e89b-12d3-..."
    // becomes "123e4567-e89b".
    return Native::generateUUID().substr(0, kRequestIdLength);
}

// The time is that of the making, not of the sending, so an event that waits in the queue or is
// repeated keeps its first timestamp. A timestamp of 0 is kept as given; only those below 0 are
// replaced. A new id is found only in the returned map, from which identifierFromRequest reads it.
ValueMap QRSDataManager::createRequest(RequestType type, ValueMap data, std::string_view requestId, double timestamp) {
    return {{"requestType", type},
            {"data", std::move(data)},
            {"requestId", requestId.empty() ? generateRequestIdentifier() : std::string(requestId)},
            {"timestamp", timestamp < 0 ? QRSTime::currentTimeServer() : timestamp}};
}

ValueMap QRSDataManager::createHeader(std::string_view version) {
    ValueMap header = commonHeader(MessageType::Game, version);
    header["store"] = IosFunctions::getStoreVersion();
    header["deviceModel"] = IosFunctions::getUpdatedDeviceModel();
    // This is the stored id, not what the device would say now; readAdvertisingId asks the device.
    putUnlessEmpty(header, "advertisingId", getAdvertisingId());
    return header;
}

ValueMap QRSDataManager::createGameMessage(ValueVector requests, std::string_view version) {
    return {{"header", createHeader(version)}, {"requests", std::move(requests)}};
}

// Unlike a game message, this one names its request type in the header, and its single request
// stays an empty map.
ValueMap QRSDataManager::createControlMessage(RequestType type) {
    ValueMap header = commonHeader(MessageType::Control, {});
    header["requestType"] = type;
    return {{"header", std::move(header)}, {"request", ValueMap{}}};
}

// A value already stored is left alone even if the device has changed since, because it records
// what the server was last told. Comparing it with the matching read function shows the change.
// While tracking is limited the advertising id stays empty, so each call asks for it again.
void QRSDataManager::initData() {
    if (getUdid().empty()) setUdid(OrvaIdentifierWrapper::uuidForDevice());
    if (getAdvertisingId().empty()) setAdvertisingId(readAdvertisingId());
    if (getLanguageCode().empty()) setLanguageCode(LocalizationController::get().getAppliedLanguageCode());
    if (getTimeZoneOffset() == kUnsetTimeZoneOffset) setTimeZoneOffset(readTimeZoneOffset());
}

std::string QRSDataManager::getUdid() {
    return Settings::get().getString(kUdidKey);
}
void QRSDataManager::setUdid(std::string_view udid) {
    Settings::get().setString(kUdidKey, udid);
}

std::string QRSDataManager::getAdvertisingId() {
    return Settings::get().getString(kAdvertisingIdKey);
}
void QRSDataManager::setAdvertisingId(std::string_view id) {
    Settings::get().setString(kAdvertisingIdKey, id);
}

std::string QRSDataManager::getLanguageCode() {
    return Settings::get().getString(kLanguageCodeKey);
}
void QRSDataManager::setLanguageCode(std::string_view code) {
    Settings::get().setString(kLanguageCodeKey, code);
}

int QRSDataManager::getTimeZoneOffset() {
    return Settings::get().getInt(kTimeZoneOffsetKey, kUnsetTimeZoneOffset);
}
void QRSDataManager::setTimeZoneOffset(int hours) {
    Settings::get().setInt(kTimeZoneOffsetKey, hours);
}

std::string QRSDataManager::getCountryCodeDevice() {
    return Settings::get().getString(kCountryCodeDeviceKey);
}
void QRSDataManager::setCountryCodeDevice(std::string_view code) {
    Settings::get().setString(kCountryCodeDeviceKey, code);
}

std::string QRSDataManager::getCountryCodeStore() {
    return Settings::get().getString(kCountryCodeStoreKey);
}
void QRSDataManager::setCountryCodeStore(std::string_view code) {
    Settings::get().setString(kCountryCodeStoreKey, code);
}

std::string QRSDataManager::getFlushVersion() {
    return Settings::get().getString(kFlushVersionKey);
}
void QRSDataManager::setFlushVersion(std::string_view version) {
    Settings::get().setString(kFlushVersionKey, version);
}

std::string QRSDataManager::readAdvertisingId() {
    // With tracking limited the id is all zeros, written with or without the hyphens of a UUID.
    std::string id = IosFunctions::getAdvertisingIdentifier();
    // An empty id ends up here too, since a search in it finds nothing. One digit other than 0 is
    // enough for the id to be kept as it is.
    return id.find_first_not_of("0-") == std::string::npos ? std::string() : id;
}

int QRSDataManager::readTimeZoneOffset() {
    // The offset is asked for a given moment, since summer time can change it within a year. The
    // server's time is used, cut to whole seconds.
    return localTimeOffset(static_cast<std::int64_t>(QRSTime::currentTimeServer()));
}

std::string QRSDataManager::getUsername() {
    return session.username.get();
}
void QRSDataManager::setUsername(std::string username) {
    session.username.set(std::move(username));
}

std::string QRSDataManager::getLatestVersion() {
    return session.latestVersion.get();
}
void QRSDataManager::setLatestVersion(std::string version) {
    session.latestVersion.set(std::move(version));
}

std::string QRSDataManager::getConnectionIdentifier() {
    return session.connectionIdentifier.get();
}
void QRSDataManager::setConnectionIdentifier(std::string identifier) {
    session.connectionIdentifier.set(std::move(identifier));
}

std::string QRSDataManager::getWorkerVersion() {
    return session.workerVersion.get();
}
void QRSDataManager::setWorkerVersion(std::string version) {
    session.workerVersion.set(std::move(version));
}

// Touches nothing in the settings store, so the next session still goes under the same device id.
// The four texts are emptied one by one, and a reader on another thread may meet some emptied and
// others not.
void QRSDataManager::forgetSession() {
    setUsername({});
    setLatestVersion({});
    setConnectionIdentifier({});
    setWorkerVersion({});
}

std::string identifierFromRequest(const ValueMap& request) {
    return stringForKey(request, "requestId");
}

// A reply carries the id in its header, while a request record has it at the top level.
std::string identifierFromResponse(const ValueMap& message) {
    return stringForKey(valueMapForKey(message, "header"), "requestId");
}

// Strictly less, as the standard sorting functions require: of two records with equal times
// neither comes first.
bool compareValueMapTimestamp(const ValueMap& a, const ValueMap& b) {
    return doubleForKey(a, "timestamp") < doubleForKey(b, "timestamp");
}

bool compareValueTimestamp(const Value& a, const Value& b) {
    return compareValueMapTimestamp(a.asValueMap(), b.asValueMap());
}
