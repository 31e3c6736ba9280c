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
/// login may lack it, and the game credits it there if it does. A state holds a purchase where the game's own state
/// lists it among the purchases that it credited or that wait in it, as the game reads it to credit none twice.
class ServerRules {
public:
    explicit ServerRules(Account& account) : account_(account) {}

    Answer answer(const Request& request);

    /// From now on, a client whose copy of the content file has another hash is told to fetch this one.
    void offerContent(const std::string& name, std::string hash, std::string url);

    /// What the next login is served: the game's own state, as it was handed over.
    std::string savedGame() const;
    /// The game's own state. Once it is written, the purchases that it holds wait no longer.
    void setSavedGame(std::string_view json);

    /// Purchases made on the web shop, which the account keeps. They are sent again at every login until a state of
    /// the game holds them. One without a time, or with one that the game reads as none or as not positive, takes the
    /// server time `now`, which the game notes as the time of its credit; one without a "purchaseId" takes an id of
    /// its own, as a sale of the web shop does.
    void addLumiqHubPurchases(engine::ValueVector records, double now);
    /// Gives the time `now`, and an id, to each purchase that the account holds without one, however it came there.
    void completeLumiqHubPurchases(double now);
    /// The message that carries the purchases that no state holds; type None when there are none.
    Response lumiqHubPurchasesMessage(std::string requestId) const;
    /// A survey's payout of `gems` to the current player, which the account keeps. Sent again at every login until a
    /// state of the game holds it, by the game's own record of the payouts that it credited.
    Response surveyPayout(int gems, double now);

    /// The message has reached a client: request 1375 is about its purchases.
    void lumiqHubPurchasesSent() { account_.markLumiqHubPurchasesSent(); }

private:
    Answer startSession(const Request& request);
    Answer sendGame(const Request& firstCommunication);
    Response reply(const Request& request);

    /// Forgets the purchases and survey payouts that the saved game holds.
    void settlePurchases(std::string_view savedGame);
    /// An id for a survey's payout that no other payout has had.
    std::string newSurveyPayoutId(double now);
    /// Gives the id of a payout made at `now` to each that the account holds without one.
    void nameSurveyPayouts(double now);
    /// Gives the purchase the time `now` where it has none, and an id of its own where it has none; says whether it
    /// changed it.
    bool completeLumiqHubPurchase(engine::ValueMap& record, double now);

    Account& account_;
    /// The "hash" and "url" of each content file, by name.
    std::map<std::string, engine::ValueMap> content_;
    int sessionCount_ = 0;
};

}  // namespace host
