/*
 * Plays the game's server over local sockets. `update` drains the listener's events: a message on
 * a relay socket goes to the relay, and one on another socket goes to `receive`, which splits it
 * into requests, has the rules answer each, lets a script change the answer, then encodes and
 * sends it. Relay frames leave from `updateRelay`, once they are due. `sockets_` counts the frames
 * of each open socket both ways, and `isIdle` compares those counts with the client's own, so a
 * frame must be counted wherever it is sent or taken. `relaySockets_` marks the sockets that the
 * server's own messages must pass over.
 */
#include "host/server/StandInServer.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "Base/server/QRSTypesHelper.h"
#include "Base/server/connection/WebSocketManager.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/net/NetworkThread.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace host {
namespace {

// Compared once, when a socket opens: whether the relay or the rules read its frames is settled
// then for as long as it is open.
constexpr std::string_view kRelayPath = "/session";
/// The content's lines for the relay's characters.
constexpr const char* kRelayPersonalities = "aiRelayPersonalities.json";

// A control frame is itself one request, with its type in the header and no id, so `receive` never
// counts it as a repeat. Other frames list their requests, and each gets a copy of the shared
// header, where the rules look up such things as the "udid" at a session's start.
std::vector<Request> requestsIn(const ValueMap& frame) {
    const ValueMap& header = valueMapForKey(frame, "header");
    if (MessageType{intForKey(header, "messageType")} == MessageType::Control) {
        return {{.type = RequestType{intForKey(header, "requestType")}, .header = header}};
    }
    std::vector<Request> requests;
    for (const Value& value : valueVectorForKey(frame, "requests")) {
        const ValueMap& record = value.asValueMap();
        requests.push_back({.type = RequestType{intForKey(record, "requestType")},
                            .id = stringForKey(record, "requestId"),
                            .data = valueMapForKey(record, "data"),
                            .header = header,
                            .timestamp = doubleForKey(record, "timestamp")});
    }
    return requests;
}

/// What the real server gives a new player: an achievement at its start for every achievement of the content, which
/// the game never makes itself. They make a player state, which takes the place of the one that the game makes from
/// the parameters, so it carries their starting balance and quote, as the game's own rule gives them. The game makes
/// every other state afresh.
std::string newPlayersGame(const std::string& content) {
    if (content.empty()) return Account::kBareNewPlayersGame;
    ValueMap player{{"__class__", "PlayerState"}};
    // A file that cannot be read counts as empty text, and one that gives no JSON is passed over
    // below, so a game is made even from a folder that lacks them.
    const auto read = [&](const char* file) { return readFile(content + "/" + file).value_or(""); };
    if (const auto parameters = orvautils::json::toValueMap(read("parameters.json"))) {
        const PlayerState::Start start = PlayerState::startFrom(*parameters);
        player["playerGems"] = start.gems;
        if (start.quote) player["playerQuote"] = *start.quote;
    }
    ValueMap achievements;
    for (const Value& record : orvautils::json::toValueVector(read("achievements.json")).value_or(ValueVector())) {
        if (!record.isMap()) continue;
        const int id = intForKey(record.asValueMap(), "profileId");
        // Keyed by the id as text: a "profileId" of 12 gives the entry "12" with an
        // "achievementId" of 12. Two records with one id leave one entry.
        achievements[std::to_string(id)] = ValueMap{{"__class__", "Achievement"}, {"achievementId", id}};
    }
    player["achievements"] = std::move(achievements);
    const ValueMap game{{"__class__", "SaveGame"},
                        {"gameState", ValueMap{{"__class__", "gameState"}, {"playerState", std::move(player)}}}};
    return orvautils::json::fromValueMap(game);
}

/// The NPCs of the content whose states the game keeps, as it links a state to its NPC: those of its "npcs" table
/// whose love meter its "loveMeters" table has. None without content.
std::optional<std::set<int>> contentsNPCs(const std::string& content) {
    if (content.empty()) return std::nullopt;
    const auto table = [&](const char* file) {
        return orvautils::json::toValueVector(readFile(content + "/" + file).value_or("")).value_or(ValueVector());
    };
    // Gathered first, as the NPCs are checked against it. With a love meter whose "profileId" is
    // 7, an NPC with "profileId" 3 and "loveMeterId" 7 adds 3, not 7, to the result.
    std::set<int> loveMeters;
    for (const Value& record : table("loveMeters.json")) {
        if (record.isMap()) loveMeters.insert(intForKey(record.asValueMap(), "profileId"));
    }
    std::set<int> npcs;
    for (const Value& record : table("npcs.json")) {
        if (record.isMap() && loveMeters.contains(intForKey(record.asValueMap(), "loveMeterId"))) {
            npcs.insert(intForKey(record.asValueMap(), "profileId"));
        }
    }
    return npcs;
}

std::string encode(Response response) {
    // Keeps a status that the rules or a script already set, such as Rejected; any other response
    // goes out as a success.
    response.data.try_emplace("status", ResponseStatus::Success);
    ValueMap header{{"messageType", response.kind}, {"responseType", response.type}, {"requestId", response.requestId}};
    return WebSocketManager::encodeMsgPack({{"header", std::move(header)}, {"data", std::move(response.data)}});
}

}  // namespace

// The rules and the web shop work on the one account. The relay gets a function that reads its
// lines, not the lines themselves, with its own copy of the folder's path, as `folders` need not
// outlive this call.
StandInServer::StandInServer(const Folders& folders)
    : account_(folders.data + "/server", newPlayersGame(folders.content), contentsNPCs(folders.content)),
      rules_(account_),
      webShop_(account_, folders.content),
      assets_(folders.assets),
      relay_([content = folders.content] {
          return content.empty() ? "" : readFile(content + "/" + kRelayPersonalities).value_or("");
      }),
      listener_([this](std::string_view path) { return assets_.fetch(path); }) {
    // The driver updates the server between frames only, so that each socket opens in the frame after the one that
    // asked for it, in every run.
    listener_.holdOpeningsUntilTaken(true);
}

StandInServer::~StandInServer() {
    // The game's last words: it does not wait for an answer to them.
    onEventsAcknowledged = nullptr;
    // The update below may still take requests in; with no scripts left, the rules alone answer
    // them, and nothing that a script captured is touched.
    scripts_.clear();
    update();
}

std::string StandInServer::serverUrl() const {
    return fmt::format("ws://127.0.0.1:{}/v4", listener_.port());
}

std::string StandInServer::assetUrl() const {
    return fmt::format("http://127.0.0.1:{}/", listener_.port());
}

// Takes the events in the order that the listener gives them. The relay's turn comes even when
// there are none, since its frames fall due by time.
void StandInServer::update() {
    for (const auto& [kind, socket, bytes] : listener_.takeEvents()) {
        switch (kind) {
            using enum LoopbackListener::Event::Kind;
            case Opened:
                // The socket's id is also the client's port, by which this record can equal the
                // client's own record of the same socket in `isIdle`.
                sockets_[socket] = {.clientPort = socket};
                if (bytes == kRelayPath) relaySockets_.insert(socket);
                break;
            case Closed:
                sockets_.erase(socket);
                // Erasing tells whether the socket was still the relay's. One that the server
                // dropped itself is already out of the set, so the relay does not hear of its end
                // twice.
                if (relaySockets_.erase(socket)) relay_.closed(socket);
                break;
            case Message:
                // A message may still come from a socket that the server has dropped. Without this
                // check, the line below would make a new record for it, which no socket of the
                // client would match.
                if (!sockets_.contains(socket)) break;
                ++sockets_[socket].fromClient;
                if (relaySockets_.contains(socket)) {
                    relay_.receive(socket, WebSocketManager::decodeMsgPack(bytes), serverTime());
                } else {
                    receive(socket, WebSocketManager::decodeMsgPack(bytes));
                }
                break;
        }
    }
    updateRelay();
}

// Sends what is due before it drops sockets, so that a frame due in the same update as its
// socket's drop is still handed to the listener.
void StandInServer::updateRelay() {
    for (auto& [socket, frame, due] : relay_.takeDue(serverTime())) {
        std::string bytes = WebSocketManager::encodeMsgPack(frame);
        if (onRelayFrame) onRelayFrame(bytes);
        sendTo(socket, std::move(bytes));
    }
    for (const SocketId socket : relay_.takeDrops()) {
        listener_.drop(socket);
        sockets_.erase(socket);
        if (relaySockets_.erase(socket)) relay_.closed(socket);
    }
}

double StandInServer::serverTime() const {
    return Clock::now() + clockOffset;
}

// Nothing may wait on either side, and both must have counted the same frames: if the client sent
// 3 on a port and got 2, the server's record must say so too. The order of the sockets does not
// matter. Where the client cannot tell its traffic, the server is not idle.
bool StandInServer::isIdle() const {
    // The client is asked first: by the time it has seen a socket close, all that it sent there is among the events.
    const auto clientSide = NetworkThread::exists() ? NetworkThread::get().getTraffic() : std::vector<SocketTraffic>();
    return clientSide && !listener_.hasEvents() && !relay_.hasDue(serverTime()) &&
           std::ranges::is_permutation(*clientSide, std::views::values(sockets_));
}

void StandInServer::settle() {
    for (update(); !isIdle(); update()) std::this_thread::yield();
}

void StandInServer::receive(SocketId socket, const ValueMap& frame) {
    ++frameCount_;
    bool acknowledgedEvents = false;
    for (Request& request : requestsIn(frame)) {
        request.frame = frameCount_;
        // The clock only moves forward here: at server time 1000, a request stamped 1005 adds 5 to
        // the offset, and one stamped 990 adds nothing. It moves before `receivedAt` is taken, so
        // that the request is not received before it was made.
        if (followsTheClientsClock && request.timestamp > serverTime()) clockOffset += request.timestamp - serverTime();
        request.receivedAt = serverTime();
        request.isRepeat = !request.id.empty() && account_.isRepeat(request.id);
        log_.push_back(request);

        Answer answer = rules_.answer(request);
        // Runs after the rules, so the account has already acted on the request, whatever the
        // script makes of the answer. It runs as a copy, since a script may replace or remove its
        // own entry while it runs.
        if (const auto found = scripts_.find(request.type); found != scripts_.end())
            Script(found->second)(request, answer);
        // A silent server has still logged the request and acted on it; it only sends nothing, and
        // acknowledges no events.
        if (silent) continue;
        acknowledgedEvents |= !answer.empty() && QRSTypesHelper::isEvent(request.type);
        for (Response& response : answer) sendTo(socket, encode(std::move(response)));
    }
    // Flushed once for the whole frame, and before the callback, which thus finds the account's
    // changes already flushed.
    if (frame.contains("requests")) account_.flush();
    if (acknowledgedEvents && onEventsAcknowledged) onEventsAcknowledged();
}

void StandInServer::sendTo(SocketId socket, std::string bytes) {
    // A socket that is gone gets nothing and counts nothing.
    const auto found = sockets_.find(socket);
    if (found == sockets_.end()) return;
    ++found->second.fromServer;
    listener_.send(socket, std::move(bytes));
}

// The asset is named by its hash, so changed content gets an address of its own. The hash is taken
// before the text is moved away. Clients hear of it when they next ask for the game.
std::string StandInServer::offerContent(const std::string& name, std::string json) {
    const std::string hash = orvautils::encryption::md5(json);
    std::string assetName = hash + ".json";
    assets_.put(assetName, std::move(json));
    rules_.offerContent(name, hash, assetUrl() + assetName);
    return assetName;
}

std::vector<ValueMap> StandInServer::requests(RequestType type) const {
    std::vector<ValueMap> data;
    for (const Request& request : log_) {
        if (request.type == type && !request.isRepeat) data.push_back(request.data);
    }
    return data;
}

std::string StandInServer::describeRequests() const {
    std::string text;
    for (const Request& request : log_) {
        text += fmt::format("{:4} {:13} {}{}\n", static_cast<int>(request.type), request.id,
                            orvautils::json::fromValueMap(request.data), request.isRepeat ? " (repeat)" : "");
    }
    return text;
}

// Replaces only the last response, the one that carries the request's id; those before it, such as
// the server time at a session's start, still go out. The data is copied each time, as the script
// may run often.
void StandInServer::answerWith(RequestType type, ResponseType responseType, ValueMap data) {
    script(type, [responseType, data = std::move(data)](const Request& request, Answer& answer) {
        answer.back() = {responseType, data, request.id};
    });
}

// The rules still act on the request; with the answer emptied, its events do not count as
// acknowledged either.
void StandInServer::ignore(RequestType type) {
    script(type, [](const Request&, Answer& answer) { answer.clear(); });
}

void StandInServer::send(Response response) {
    sendFrame(encode(std::move(response)));
}

void StandInServer::push(ResponseType type, ValueMap data) {
    send({.type = type, .data = std::move(data), .kind = MessageType::Push});
}

// The counter is shared with purchases and survey payouts, so no two of these messages have the
// same id.
void StandInServer::sendServerMessage(ResponseType type, ValueMap data) {
    send({type, std::move(data), fmt::format("server-{}", ++serverMessageCount_)});
}

// The account keeps the purchases first, so with no client connected they wait for the next login.
// They are marked as sent only if a socket other than the relay's was there to get them. The
// message is built from the account, so it also carries earlier purchases that still wait.
void StandInServer::pushLumiqHubPurchases(const ValueVector& records) {
    rules_.addLumiqHubPurchases(records, serverTime());
    const bool sent = std::ranges::any_of(std::views::keys(sockets_),
                                          [&](SocketId socket) { return !relaySockets_.contains(socket); });
    send(rules_.lumiqHubPurchasesMessage(fmt::format("server-{}", ++serverMessageCount_)));
    if (sent) rules_.lumiqHubPurchasesSent();
}

void StandInServer::paySurvey(int gems) {
    Response payout = rules_.surveyPayout(gems, serverTime());
    payout.requestId = fmt::format("server-{}", ++serverMessageCount_);
    send(std::move(payout));
}

WebShop::Page StandInServer::webShopPage(std::string_view address, std::string_view language) const {
    return webShop_.page(address, serverTime(), language);
}

// A sale without a record sends nothing to the game and only gives its receipt.
std::string StandInServer::buyOnWebShop(const WebShop::Offer& offer, std::string_view language) {
    WebShop::Sale sale = webShop_.buy(offer, serverTime(), language);
    if (sale.record) pushLumiqHubPurchases({std::move(*sale.record)});
    return sale.receipt;
}

void StandInServer::sendFrame(const std::string& bytes) {
    for (const SocketId socket : std::views::keys(sockets_)) {
        if (!relaySockets_.contains(socket)) sendTo(socket, bytes);
    }
}

// The set is cleared after the loop that walks it; the close events that follow then find nothing
// left to undo.
void StandInServer::dropRelaySockets() {
    for (const SocketId socket : relaySockets_) {
        listener_.drop(socket);
        sockets_.erase(socket);
        relay_.closed(socket);
    }
    relaySockets_.clear();
}

// Sends the bytes as they are, past the relay and `onRelayFrame`.
void StandInServer::sendRelayFrame(const std::string& bytes) {
    for (const SocketId socket : relaySockets_) sendTo(socket, bytes);
}

void StandInServer::refuseRelayConnections(bool refuse) {
    listener_.setRefused(std::string(kRelayPath), refuse);
}

void StandInServer::dropSockets() {
    for (const SocketId socket : std::views::keys(sockets_)) listener_.drop(socket);
    for (const SocketId socket : relaySockets_) relay_.closed(socket);
    sockets_.clear();
    relaySockets_.clear();
}

// Stops accepting before it drops the sockets, so that a client that reconnects at once is not let
// back in.
void StandInServer::setOnline(bool online) {
    listener_.setAccepting(online);
    if (!online) dropSockets();
}

}  // namespace host
