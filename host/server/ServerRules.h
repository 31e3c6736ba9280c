#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/server/Account.h"
#include "host/server/Protocol.h"

namespace host {

/// What the stand-in server does with each request and what it answers, with no socket in sight.
///
/// The saved game that it serves is the one that the game last handed over, as the real server would have rebuilt it
/// from the events. Only the web shop's purchases are the server's own, and the game credits them by its own rules: a
/// sale's extra gems, an offer that the package ends, the counter's end. The server never adds gems of its own to the
/// saved game. It sends a purchase at every login until the game hands over a state that holds it: one that the game
/// said it credited (request 1375) is sent again while no state holds it, since the state that the game plays at that
/// login lacks it, and the game, which keeps no record of the purchases credited in an earlier load, credits it there.
/// A state holds a purchase when it notes a credit of its kind at its time or later: the game notes the time of the
/// newest package and of the newest free gift that it credits, and the web shop's purchases come in the order of
/// their times. The packages that the content lacks wait in the game's state, and a state holds them when they wait
/// there.
class ServerRules {
public:
    /// `packageGems` are the gems of each package of the content, by its profile id.
    explicit ServerRules(Account& account, std::map<int, int> packageGems = {})
        : account_(account), packageGems_(std::move(packageGems)) {}

    Answer answer(const Request& request);

    /// From now on, a client whose copy of the content file has another hash is told to fetch this one.
    void offerContent(const std::string& name, std::string hash, std::string url);

    /// What the next login is served: the game's own state, as it was handed over.
    std::string savedGame() const;
    /// The game's own state. Once it is written, the purchases that it holds wait no longer.
    void setSavedGame(std::string_view json);

    /// Purchases made on the web shop, which the account keeps. They are sent again at every login until a state of
    /// the game holds them. One without a time, or with one that the game reads as none or as not positive, takes the
    /// server time `now`: a state shows that it holds a purchase only by the time of its credit.
    void addLumiqHubPurchases(engine::ValueVector records, double now);
    /// Gives the time `now` to each purchase that the account holds without one, however it came there.
    void timeLumiqHubPurchases(double now);
    /// The message that carries the purchases that no state holds; type None when there are none.
    Response lumiqHubPurchasesMessage(std::string requestId) const;
    /// The message has reached a client: request 1375 is about its purchases.
    void lumiqHubPurchasesSent() { account_.markLumiqHubPurchasesSent(); }

    /// What the game's state shows of a purchase once the game has credited it, to a balance without a sale: the gems
    /// of either kind, whose time it notes where there are any, and the packages that the content lacks, which wait in
    /// it. The game's sale adds to the gems, and changes none of the marks.
    struct Credit {
        int paid = 0;
        int free = 0;
        engine::ValueVector toCome;

        bool isNothing() const { return paid == 0 && free == 0 && toCome.empty(); }
    };

private:
    Answer startSession(const Request& request);
    Answer sendGame(const Request& firstCommunication);
    Response reply(const Request& request);

    /// To a player who has `balance` gems.
    Credit creditOf(const engine::ValueMap& purchase, int balance) const;
    bool holds(const engine::ValueMap& game, const engine::ValueMap& purchase) const;
    /// Forgets the purchases that the saved game holds.
    void settlePurchases(std::string_view savedGame);

    Account& account_;
    const std::map<int, int> packageGems_;
    /// The "hash" and "url" of each content file, by name.
    std::map<std::string, engine::ValueMap> content_;
    int sessionCount_ = 0;
};

}  // namespace host
