#pragma once

#include <map>
#include <string>

#include "host/server/Account.h"
#include "host/server/Protocol.h"

namespace host {

/// What the stand-in server does with each request and what it answers, with no socket in sight.
class ServerRules {
public:
    explicit ServerRules(Account& account) : account_(account) {}

    Answer answer(const Request& request);

    /// From now on, a client whose copy of the content file has another hash is told to fetch this one.
    void offerContent(const std::string& name, std::string hash, std::string url);

    /// Purchases made on the web shop, which the account keeps. They are sent again at every login until the client
    /// says that it has credited them (request 1375).
    void addLumiqHubPurchases(const engine::ValueVector& records) { account_.addLumiqHubPurchases(records); }
    /// The message that carries the purchases still to credit; type None when there are none.
    Response lumiqHubPurchasesMessage(std::string requestId) const;

private:
    Answer startSession(const Request& request);
    Answer sendGame(const Request& firstCommunication) const;
    Response reply(const Request& request);

    Account& account_;
    /// The "hash" and "url" of each content file, by name.
    std::map<std::string, engine::ValueMap> content_;
    int sessionCount_ = 0;
};

}  // namespace host
