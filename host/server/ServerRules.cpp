#include "host/server/ServerRules.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>
#include <zlib.h>

#include "Base/saving/Decoder.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "host/server/WebShop.h"
#include "platform/marketing/MarketingState.h"
#include "store/hub/LumiqHubState.h"

using namespace engine;

namespace host {
namespace {

std::string deflated(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    bytes.resize(size);
    return bytes;
}

/// The creators whose codes the server knows. Any other code is rejected.
struct Creator {
    const char* code;
    const char* name;
    const char* id;
};
constexpr Creator kCreators[] = {
    {"ABC", "Ava Bloom", "creator-1017"},
    {"LUMIQLOVE", "Marisol Vega", "creator-1042"},
};

/// An accepted code is active from the moment the server saw it; a rejected one has no time.
Response checkCreatorCode(const Request& request) {
    const std::string code = stringForKey(request.data, "creatorCode");
    ValueMap data{{"creatorCode", code}, {"creatorCodePlatform", stringForKey(request.data, "creatorCodePlatform")}};
    const auto creator = std::ranges::find(kCreators, code, &Creator::code);
    data["activationTimestamp"] = creator == std::end(kCreators) ? 0 : request.receivedAt;
    if (creator != std::end(kCreators)) {
        data["creatorName"] = creator->name;
        data["creatorId"] = creator->id;
    }
    return {ResponseType::CreatorCodeChecked, std::move(data)};
}

/// Reads a state of the saved game into `state` as the game reads it; leaves it as it is where there is none.
void read(const ValueMap& savedGame, const char* key, Serializable& state) {
    const Value* saved = tryGetValue(valueMapForKey(savedGame, "gameState"), key);
    if (!saved || !saved->isMap()) return;
    Decoder decoder;
    decoder.loadFromString(orvautils::json::fromValueMap(saved->asValueMap()));
    state.initWithDecoder(decoder);
}

}  // namespace

Answer ServerRules::answer(const Request& request) {
    Answer answer = request.type == RequestType::SessionInit          ? startSession(request)
                    : request.type == RequestType::FirstCommunication ? sendGame(request)
                                                                      : Answer{reply(request)};
    answer.back().requestId = request.id;
    return answer;
}

void ServerRules::offerContent(const std::string& name, std::string hash, std::string url) {
    content_[name] = {{"hash", std::move(hash)}, {"url", std::move(url)}};
}

// The web shop's purchases

namespace {

/// A time that the game reads as none, or as one that is not positive, is the server's now.
bool timed(ValueMap& record, double now) {
    Value& time = record["purchaseTimestamp"];
    if (time.asDouble() > 0) return false;
    time = now;
    return true;
}

}  // namespace

bool ServerRules::completeLumiqHubPurchase(ValueMap& record, double now) {
    bool changed = timed(record, now);
    // The game refuses a record that none of its states can hold.
    if (!LumiqHubState::canHold(record)) {
        record["purchaseId"] = fmt::format("web-{}-{}", static_cast<long long>(now), account_.nextWebShopSale());
        changed = true;
    }
    return changed;
}

void ServerRules::addLumiqHubPurchases(ValueVector records, double now) {
    for (Value& record : records) completeLumiqHubPurchase(record.asValueMap(), now);
    account_.addLumiqHubPurchases(records);
}

void ServerRules::completeLumiqHubPurchases(double now) {
    account_.changeLumiqHubPurchases([&](ValueMap& record) { return completeLumiqHubPurchase(record, now); });
}

std::string ServerRules::savedGame() const {
    return account_.savedGame();
}

void ServerRules::setSavedGame(std::string_view json) {
    // Until the state is kept, what it holds is still to be sent.
    if (account_.setSavedGame(json)) settlePurchases(json);
}

void ServerRules::settlePurchases(std::string_view savedGame) {
    const ValueMap whole = orvautils::json::toValueMap(savedGame).value_or(ValueMap{});
    LumiqHubState webShop;
    read(whole, "lumiqHubState", webShop);
    account_.forgetLumiqHubPurchases(
        [&](const ValueMap& purchase, bool) { return webShop.holds(stringForKey(purchase, "purchaseId")); });
    MarketingState marketing;
    read(whole, "marketingState", marketing);
    account_.forgetSurveyPayouts(
        [&](const ValueMap& payout) { return marketing.holdsSurveyPayout(stringForKey(payout, "payout_id")); });
}

Response ServerRules::surveyPayout(int gems, double now) {
    ValueMap payout{{"payout_id", newSurveyPayoutId(now)}, {"payout_amount", gems}};
    account_.addSurveyPayout(payout);
    return {ResponseType::SurveyPayout, std::move(payout)};
}

std::string ServerRules::newSurveyPayoutId(double now) {
    return fmt::format("survey-{}-{}", static_cast<long long>(now), account_.nextSurveyPayout());
}

void ServerRules::nameSurveyPayouts(double now) {
    account_.changeSurveyPayouts([&](ValueMap& payout) {
        if (!stringForKey(payout, "payout_id").empty()) return false;
        payout["payout_id"] = newSurveyPayoutId(now);
        return true;
    });
}

Response ServerRules::lumiqHubPurchasesMessage(std::string requestId) const {
    ValueVector purchases = account_.lumiqHubPurchases();
    // The game credits again what no state of its own holds, where the state that it plays lacks it.
    for (Value& credited : account_.creditedLumiqHubPurchases()) purchases.push_back(std::move(credited));
    if (purchases.empty()) return {};
    return {ResponseType::LumiqHubPurchases, {{"lumiqHubPurchases", std::move(purchases)}}, std::move(requestId)};
}

Answer ServerRules::startSession(const Request& request) {
    account_.logIn(stringForKey(request.header, "udid"));
    const std::string version = stringForKey(request.header, "version");
    return {
        {.type = ResponseType::ServerTime, .data = {{"serverTime", request.receivedAt}}, .kind = MessageType::Push},
        {ResponseType::SessionInit,
         {{"connection", "session-" + std::to_string(++sessionCount_)},
          {"version", version},
          {"latestVersion", version}}},
    };
}

Answer ServerRules::sendGame(const Request& firstCommunication) {
    const ValueMap& clientHashes = valueMapForKey(firstCommunication.data, "hashes");
    ValueMap changed;
    for (const auto& [name, file] : content_) {
        if (stringForKey(file, "hash") != stringForKey(clientHashes, name)) changed[name] = file;
    }

    Answer answer{{ResponseType::Username, {{"username", account_.username()}}}};
    if (const auto uiSave = account_.uiSaveMissingFrom(firstCommunication.data)) {
        answer.push_back({ResponseType::UiSaveGame, {{"uiSaveGame", *uiSave}}});
    }
    answer.push_back({ResponseType::Profiles, {{"profiles", std::move(changed)}}});
    answer.push_back(
        {ResponseType::SavedGame, {{"savegame", orvautils::encryption::base64Encode(deflated(savedGame()))}}});
    // What the game's own state holds is not sent again. Under an id of its own, as the server sends what nobody asked
    // for; the client holds it until the game starts.
    completeLumiqHubPurchases(firstCommunication.receivedAt);
    settlePurchases(account_.savedGame());
    if (Response purchases = lumiqHubPurchasesMessage("server-login-" + std::to_string(sessionCount_));
        purchases.type != ResponseType::None) {
        answer.push_back(std::move(purchases));
        lumiqHubPurchasesSent();
    }
    // A survey's payout likewise, which the game credits once however often it comes. One that the account holds
    // without an id, however it came there, is named first: the game would credit it each time, and no state could
    // ever show its credit.
    nameSurveyPayouts(firstCommunication.receivedAt);
    int payouts = 0;
    for (const Value& payout : account_.surveyPayouts()) {
        answer.push_back({ResponseType::SurveyPayout, payout.asValueMap(),
                          fmt::format("server-login-{}-survey-{}", sessionCount_, ++payouts)});
    }
    answer.push_back({ResponseType::FirstCommunication});
    return answer;
}

Response ServerRules::reply(const Request& request) {
    const auto confirm = [&](ResponseType type, const char* requestKey, const char* replyKey) {
        return Response{type, {{replyKey, valueForKey(request.data, requestKey)}}};
    };
    account_.record(request);

    switch (request.type) {
        using enum RequestType;
        case ChangeUdid: return confirm(ResponseType::UdidChanged, "newUdid", "udid");
        case ChangeAdvertisingId: return confirm(ResponseType::AdvertisingIdChanged, "newAdid", "adId");
        case ChangeLanguage: return confirm(ResponseType::LanguageChanged, "newLanguageCode", "languageCode");
        case ChangeTimeZone: return confirm(ResponseType::TimeZoneChanged, "newTimeZoneOffset", "timeZoneOffset");
        case ChangeStoreCountry:
            return confirm(ResponseType::StoreCountryChanged, "countryCodeStore", "countryCodeStore");
        case ChangeDeviceCountry:
            return confirm(ResponseType::DeviceCountryChanged, "countryCodeDevice", "countryCodeDevice");

        case GetConversationHistory: {
            const ValueMap& clientHashes = valueMapForKey(request.data, "conversationHistoryHashes");
            return {ResponseType::ConversationHistory,
                    {{"conversationHistory", account_.historiesMissingFrom(clientHashes)}}};
        }
        case DeleteUserAccount: account_.erase(); return {ResponseType::AccountDeleted};

        // With no data, this means the content's own trending lists.
        case GetTrendingProfiles: return {ResponseType::TrendingProfiles};
        case CheckCreatorCode: return checkCreatorCode(request);
        case LumiqHubRequestBasket:
            return {
                ResponseType::LumiqHubBasketUrl,
                {{"basket", WebShop::basketAddress(stringForKey(request.data, "product_id"), account_.username())}}};
        case LumiqHubConsumePendingPurchases:
            if (!request.isRepeat) account_.creditSentLumiqHubPurchases();
            return {};

        case ConnectToQueues: return {ResponseType::ConnectedToQueues};
        case AiConversationStarted: return {ResponseType::AiConversationStarted};
        // Accounts are known by the hashes of their ids.
        case UpdatePlayerSocialData:
            return {ResponseType::CrossplayUsernames, {{"users", account_.playersLinkedTo(request.data)}}};
        case SetUsernameForSocialData:
            if (!account_.link(request.data, stringForKey(request.data, "username"))) {
                return {ResponseType::SaveRestored, {{"status", ResponseStatus::Rejected}}};
            }
            return {ResponseType::SaveRestored};
        default: return {};
    }
}

}  // namespace host
