#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/SocketTransport.h"
#include "host/server/AIRelay.h"
#include "host/server/Account.h"
#include "host/server/AssetHost.h"
#include "host/server/LoopbackListener.h"
#include "host/server/Protocol.h"
#include "host/server/ServerRules.h"
#include "host/server/WebShop.h"

namespace host {

/// A game server and asset host to play and test against. It speaks the real protocol over real sockets, on the
/// loopback interface. Requests are answered on the main thread, in `update`, so a test scripts and inspects it without
/// a lock:
///
///     server.answerWith(RequestType::DeleteUserAccount, ResponseType::AccountDeleted, {{"status", 1}});
///     player.tap("Delete");
///     EXPECT_THAT(server.requests(RequestType::DeleteUserAccount), SizeIs(1));
class StandInServer {
public:
    struct Folders {
        /// The account is kept in a folder below this one.
        std::string data;
        /// What the asset host serves.
        std::string assets;
        /// The content pack, from which a new player's saved game is made. Without one it holds the bare minimum.
        std::string content;
    };

    /// May change the usual answer to a request in any way.
    using Script = std::function<void(const Request& request, Answer& answer)>;

    explicit StandInServer(const Folders& folders);
    ~StandInServer();

    std::string serverUrl() const;
    std::string assetUrl() const;

    /// Answers what has arrived, and lets the WebSockets that asked to open since the last update open. Call it every
    /// frame, in the background too.
    void update();
    /// True when every message that either side has sent has been answered here, or handed to the game's main thread,
    /// and no socket is opening or closing.
    bool isIdle() const;
    /// Updates until it is idle.
    void settle();

    // The player's data
    /// The game's own state, as JSON, which the next login is served.
    void setSavedGame(std::string_view json) { rules_.setSavedGame(json); }
    /// What the next login is served: the game's own state, as it last handed it over.
    std::string savedGame() const { return rules_.savedGame(); }
    std::string username() const { return account_.username(); }
    /// Another device's player, whose game a device that signs in to one of her accounts is offered.
    void keep(const Account::OtherPlayer& player) { account_.keep(player); }
    /// Called after each batch of events, which is when the real server's saved game would have changed.
    std::function<void()> onEventsAcknowledged;

    // Content
    AssetHost& assets() { return assets_; }
    /// Publishes a new version of a table, of "parameters" or of "downloads". Returns its name on the asset host.
    std::string offerContent(const std::string& name, std::string json);

    // What was received
    /// The data of each request of the type, without repeats.
    std::vector<engine::ValueMap> requests(RequestType type) const;
    /// Everything, in the order of arrival.
    const std::vector<Request>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    /// A line for each request: its type, its id and its data.
    std::string describeRequests() const;

    // Scripted behaviour. A script lasts until its type is answered normally again.
    void script(RequestType type, Script script) { scripts_[type] = std::move(script); }
    /// Replaces the reply proper, and keeps whatever is sent before it.
    void answerWith(RequestType type, ResponseType responseType, engine::ValueMap data = {});
    void ignore(RequestType type);
    void answerNormally(RequestType type) { scripts_.erase(type); }

    // These go to every open socket.
    void send(Response response);
    void push(ResponseType type, engine::ValueMap data = {});
    /// A reply to a request that this client never made, which is how payouts and web purchases arrive.
    void sendServerMessage(ResponseType type, engine::ValueMap data = {});
    void sendFrame(const std::string& bytes);
    /// Purchases made on the web shop ({"purchaseId", "purchaseTimestamp", "purchasedPackageProfileIds",
    /// "freeDailyRewards"}), sent now and at every login until a state of the game holds them.
    void pushLumiqHubPurchases(const engine::ValueVector& records);
    /// A survey's payout, as the survey wall makes it: sent now, under an id of its own, and at every login until a
    /// state of the game holds it.
    void paySurvey(int gems);
    engine::ValueVector surveyPayouts() const { return account_.surveyPayouts(); }
    /// Puts survey payouts into the account as they stand, unsent, as a server of another version may have kept them.
    void keepSurveyPayouts(const engine::ValueVector& payouts) {
        for (const engine::Value& payout : payouts) account_.addSurveyPayout(payout.asValueMap());
    }
    /// Puts web-shop purchases into the account as they stand, unsent and with no time given, as a server of another
    /// version may have kept them.
    void keepLumiqHubPurchases(const engine::ValueVector& records) { account_.addLumiqHubPurchases(records); }
    /// The web-shop purchases that the game has yet to say that it credited.
    engine::ValueVector lumiqHubPurchases() const { return account_.lumiqHubPurchases(); }

    // The web shop, whose pages the phone's browser opens
    /// The page at the address, as the current player sees it in a browser that asks for the language.
    WebShop::Page webShopPage(std::string_view address, std::string_view language = "en") const;
    /// Buys on the web shop, whose purchase this server sends the game as `pushLumiqHubPurchases` does. Returns what
    /// the page says then.
    std::string buyOnWebShop(const WebShop::Offer& offer, std::string_view language = "en");
    WebShop& webShop() { return webShop_; }

    // The relay to the AI characters, on the same port under "/session". Its sockets are apart from the game server's.
    AIRelay& relay() { return relay_; }
    void dropRelaySockets();
    /// While refused, every relay socket fails as it opens; the game server's do not.
    void refuseRelayConnections(bool refuse);
    /// To every relay socket, as though the relay had sent it.
    void sendRelayFrame(const std::string& bytes);
    /// Told of every frame that the relay sends.
    std::function<void(const std::string& bytes)> onRelayFrame;

    void dropSockets();
    /// Going offline drops the sockets, and refuses new ones and all downloads.
    void setOnline(bool online);
    /// While silent, requests are only logged.
    bool silent = false;
    /// How many seconds the server's clock is ahead of the device's.
    double clockOffset = 0;
    /// Whether the clock moves ahead to the time of a request that is later, before the request is answered: so a
    /// server in another process keeps time with a script, whose clock jumps (see docs/server.md).
    bool followsTheClientsClock = false;

private:
    using SocketId = LoopbackListener::SocketId;

    void receive(SocketId socket, const engine::ValueMap& frame);
    void sendTo(SocketId socket, std::string bytes);
    void updateRelay();
    double serverTime() const;

    Account account_;
    ServerRules rules_;
    WebShop webShop_;
    AssetHost assets_;
    std::map<RequestType, Script> scripts_;

    std::vector<Request> log_;
    int frameCount_ = 0;
    int serverMessageCount_ = 0;

    AIRelay relay_;

    std::map<SocketId, engine::SocketTraffic> sockets_;
    std::set<SocketId> relaySockets_;
    LoopbackListener listener_;
};

}  // namespace host
