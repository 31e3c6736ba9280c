// A frame from the game server: arriving on the socket of a session that is established, in a game that has started,
// or in the middle of a login.

#include "Base/server/QRSManager.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/server/connection/WebSocketManager.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Settings.h"
#include "shell/app/GameApp.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WholeGame.h"

using namespace engine;
using host::Response;

namespace {

/// Long enough for the reply to be handled, and for what it sent to be answered.
constexpr double kSettleTime = 0.5;
/// Long enough for a login to end, and for the first screen to open.
constexpr double kLoginTime = 5;
/// A package of gems of the sample content, which a purchase in the web shop brings.
constexpr int kSampleGemsPackage = 91001;
/// Another account of the player's, whose game she chose to restore on this device.
constexpr const char* kOtherAccount = "player-other";
/// What a login asks of the server.
constexpr RequestType kLoginRequests[] = {RequestType::SessionInit, RequestType::FirstCommunication,
                                          RequestType::GetConversationHistory};

/// As the stand-in server frames a response.
std::string encode(const Response& response) {
    ValueMap data = response.data;
    data.try_emplace("status", ResponseStatus::Success);
    const ValueMap header{
        {"messageType", response.kind}, {"responseType", response.type}, {"requestId", response.requestId}};
    return WebSocketManager::encodeMsgPack({{"header", header}, {"data", data}});
}

/// Where the game keeps the user name that it waits for the server to confirm.
constexpr const char* kChosenUsername = "kUserDefaultNewCrossplayUsername";

/// A frame that ends the session or the game has the next input find a game launched anew.
class FramesTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        startIfNeeded();
        game_.phone.server().sendFrame(std::string(input));
        game_.player.wait(kSettleTime);
        // Some frames end the session, or have the game load anew, and that is how the game takes them.
        return game_.phone.isRunning();
    }

    /// What a server sends: in a login, in answer to a feature, and unasked.
    std::vector<std::string> seeds() override {
        using enum ResponseType;
        constexpr MessageType kPush = MessageType::Push;
        const std::vector<Response> responses{
            {.type = ServerTime, .data = {{"serverTime", kFuzzStartTime + 60}}, .kind = kPush},
            {.type = OpenedOnOtherDevice, .kind = kPush},
            {SessionInit, {{"version", "1"}, {"connection", "c-1"}, {"countryCode", "ES"}, {"latestVersion", "9"}}},
            {Username, {{"username", "alex"}}},
            {AbTest, {{"abtest", "store:b"}}},
            {Profiles, {{"profiles", ValueMap{{"npcs", ValueMap{{"url", "npcs.json"}, {"hash", "00"}}}}}}},
            {SavedGame, {{"savegame", ""}}},
            {FirstCommunication},
            {UdidChanged, {{"udid", "u-2"}}},
            {AdvertisingIdChanged, {{"adId", "a-2"}}},
            {TimeZoneChanged, {{"timeZoneOffset", 3600}}},
            {LanguageChanged, {{"languageCode", "es"}}},
            {StoreCountryChanged, {{"countryCodeStore", "FR"}}},
            {DeviceCountryChanged, {{"countryCodeDevice", "FR"}}},
            {ConnectedToQueues},
            {ConversationHistory, {{"conversationHistory", ValueMap{{"1001", ValueMap{{"10011", ""}}}}}}},
            {TrendingProfiles, {{"trendingProfiles", ValueMap{{"m", ValueVector{1007}}}}}},
            // A survey's payout without a request id, as a server that keeps it sends it; one under an id, sent
            // again; one past the gem counter.
            {SurveyPayout, {{"payout_amount", 5}}},
            {SurveyPayout, {{"payout_amount", 30}, {"payout_id", "survey-1"}}, "server-8"},
            {SurveyPayout, {{"payout_amount", 30}, {"payout_id", "survey-1"}}, "server-9"},
            {SurveyPayout, {{"payout_amount", 1e10}, {"payout_id", "survey-2"}}, "server-10"},
            // The server's word on the account that the player chose to restore, and its refusal.
            {SaveRestored, {}, "restore-1"},
            {SaveRestored, {{"status", ResponseStatus::Rejected}}, "restore-2"},
            {Rejected, {{"status", ResponseStatus::Rejected}}},
            {ConnectionLost},
            {LumiqHubPurchases,
             {{"lumiqHubPurchases",
               ValueVector{ValueMap{{"purchaseId", "web-1"},
                                    {"purchaseTimestamp", kFuzzStartTime - 60},
                                    {"purchasedPackageProfileIds", ValueVector{kSampleGemsPackage}},
                                    {"freeDailyRewards", ValueVector{30}}}}}},
             "server-1"},
            {Resources, {{"setGems", 250}}, "server-2"},
            {OfferWallReward, {{"amount", 10}}, "server-3"},
            {CrossplayUsernames,
             {{"users", ValueVector{ValueMap{{"username", "alex"}, {"lastActiveTime", kFuzzStartTime - 3600}}}}},
             "server-4"},
            {AiConversationStarted, {}, "server-5"},
            {CreatorCodeChecked,
             {{"creatorCode", "ABC"},
              {"creatorCodePlatform", "android"},
              {"activationTimestamp", kFuzzStartTime},
              {"creatorName", "Ava Bloom"},
              {"creatorId", "creator-1"}},
             "server-6"},
            {LumiqHubBasketUrl, {{"basket", "https://hub.lumiq.game/basket/1"}}, "server-7"},
            // The purchase again, beside one without an id.
            {LumiqHubPurchases,
             {{"lumiqHubPurchases",
               ValueVector{
                   ValueMap{{"purchaseId", "web-1"},
                            {"purchaseTimestamp", kFuzzStartTime - 60},
                            {"purchasedPackageProfileIds", ValueVector{kSampleGemsPackage}},
                            {"freeDailyRewards", ValueVector{30}}},
                   ValueMap{{"purchaseTimestamp", kFuzzStartTime - 30}, {"freeDailyRewards", ValueVector{20}}}}}},
             "server-8"},
        };
        std::vector<std::string> frames;
        for (const Response& response : responses) frames.push_back(encode(response));
        return frames;
    }

private:
    bool isPlaying() {
        return game_.phone.isRunning() && GameApp::get().gameStarted &&
               QRSManager::get().getConnectionManager().getState() == QRSConnectionState::Established;
    }

    void startIfNeeded() {
        if (isPlaying()) return;
        if (game_.phone.isRunning()) game_.phone.terminate();
        game_.phone.launch(host::returningPlayer());
        game_.player.untilGameStarts();
        game_.player.until([this] { return isPlaying(); }, "the session to be established");
        // As when she has chosen to restore another account, and the server has not confirmed it yet.
        Settings::get().setString(kChosenUsername, kOtherAccount);
    }

    WholeGame game_;
};

/// The frame comes just before the server's answer to the first communication of a login, which it may upset in any
/// way.
class LoginFramesTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        host::Phone& phone = game_.phone;
        if (phone.isRunning()) phone.terminate();
        phone.server().script(RequestType::FirstCommunication,
                              [&server = phone.server(), frame = std::string(input)](
                                  const host::Request&, host::Answer&) { server.sendFrame(frame); });
        phone.launch(host::returningPlayer());
        game_.player.wait(kLoginTime);
        return phone.isRunning();
    }

    /// The frames of a login by a returning player, and the UI save that a new device of the player's would be sent.
    std::vector<std::string> seeds() override {
        host::Phone& phone = game_.phone;
        phone.launch(host::returningPlayer());
        game_.player.untilGameStarts();
        game_.player.quit();

        std::vector<std::string> frames;
        const auto record = [&frames](const host::Request&, host::Answer& answer) {
            for (const Response& response : answer) frames.push_back(encode(response));
        };
        for (const RequestType type : kLoginRequests) phone.server().script(type, record);
        phone.launch();
        game_.player.untilGameStarts();
        for (const RequestType type : kLoginRequests) phone.server().answerNormally(type);

        const std::string archive = game_.data / "uiSave.zip";
        orvautils::file::createZipWithFile(phone.appFolder() + "gameUI.sav", "gameUI.sav", archive);
        const std::string uiSave = orvautils::encryption::base64EncodeFromFile(archive);
        frames.push_back(encode({ResponseType::UiSaveGame, {{"uiSaveGame", uiSave}}}));
        return frames;
    }

private:
    WholeGame game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("frames", FramesTarget);
LUMIQ_FUZZ_TARGET("login-frames", LoginFramesTarget);
