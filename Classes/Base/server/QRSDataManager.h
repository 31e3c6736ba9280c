#pragma once

#include <string>
#include <string_view>

#include "Base/server/RequestType.h"
#include "engine/core/Value.h"

/// Who this client is to the game server, and the messages in which it says so.
class QRSDataManager {
public:
    static constexpr int platform = 1;
    /// The build level: 0 in the shipped client.
    static constexpr int debugLevel = 0;
    /// The build level that talks to the development hosts.
    static constexpr int kDevelopmentLevel = 2;

    // Messages. An empty version stands for the app's own.
    static std::string generateRequestIdentifier();
    /// An empty id gets a new one, and a negative timestamp the present server time.
    static engine::ValueMap createRequest(RequestType type, engine::ValueMap data = {}, std::string_view requestId = {},
                                          double timestamp = -1);
    static engine::ValueMap createHeader(std::string_view version);
    static engine::ValueMap createGameMessage(engine::ValueVector requests, std::string_view version);
    static engine::ValueMap createControlMessage(RequestType type);

    // What the server was last told of the device, kept in the settings store.
    /// Fills in what was never stored.
    static void initData();
    static std::string getUdid();
    static void setUdid(std::string_view udid);
    static std::string getAdvertisingId();
    static void setAdvertisingId(std::string_view id);
    static std::string getLanguageCode();
    static void setLanguageCode(std::string_view code);
    static int getTimeZoneOffset();
    static void setTimeZoneOffset(int hours);
    static std::string getCountryCodeDevice();
    static void setCountryCodeDevice(std::string_view code);
    static std::string getCountryCodeStore();
    static void setCountryCodeStore(std::string_view code);
    /// The app version of the last established session, under which left-over requests are sent.
    static std::string getFlushVersion();
    static void setFlushVersion(std::string_view version);

    // What the device says now.
    /// Empty when the player limits tracking.
    static std::string readAdvertisingId();
    static int readTimeZoneOffset();

    // What the server has said in this run of the app. Empty until then; any thread may read.
    static std::string getUsername();
    static void setUsername(std::string username);
    static std::string getLatestVersion();
    static void setLatestVersion(std::string version);
    static std::string getConnectionIdentifier();
    static void setConnectionIdentifier(std::string identifier);
    /// The content version, which is part of every asset's URL.
    static std::string getWorkerVersion();
    static void setWorkerVersion(std::string version);
    static void forgetSession();
};

/// The id of a request record, or of the request that a received message answers. Empty where there is none.
std::string identifierFromRequest(const engine::ValueMap& request);
std::string identifierFromResponse(const engine::ValueMap& message);
/// True when the first request record was made before the second.
bool compareValueMapTimestamp(const engine::ValueMap& a, const engine::ValueMap& b);
bool compareValueTimestamp(const engine::Value& a, const engine::Value& b);
