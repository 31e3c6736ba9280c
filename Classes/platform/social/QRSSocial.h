#pragma once

#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// Tells the server which social accounts the player has linked. Accounts are known to it by hashes of their ids, so
/// no id leaves the device in the clear.
class QRSSocial : public engine::Ref, public ObserverEventHandler {
public:
    static QRSSocial& get();
    /// Sends the ids again whenever the player signs in with any account.
    QRSSocial();

    /// Asks which user names the signed-in accounts belong to; the server answers with its list of accounts.
    void updatePlayerSocialData();
    /// Binds the signed-in accounts, and this device, to that user name.
    void setUsernameForSocialData(std::string_view username);
    /// "facebookId", "googleId" and "appleId" for each account that is signed in; nothing for the others.
    static void addSocialIds(engine::ValueMap& data);
};
