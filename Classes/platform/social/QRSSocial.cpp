/*
 * Gathers the ids of the signed-in accounts and sends them to the server, either alone or with a
 * chosen user name. A sign-in event from one of the three providers triggers the first kind of
 * request. Both requests build their data through `addSocialIds`, so they identify the player in
 * the same way.
 */
#include "platform/social/QRSSocial.h"

#include "Base/server/QRSManager.h"
#include "Base/server/RequestType.h"
#include "Base/util/Encryption.h"
#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "platform/social/SocialNotifications.h"

using namespace engine;

namespace {

constexpr int kListenerPriority = 1;

}  // namespace

QRSSocial::QRSSocial() {
    for (const std::string_view event :
         {kNotificationGoogleUserIdSet, kNotificationAppleUserIdSet, kNotificationFacebookConnected}) {
        addObserver(
            event, [this] { updatePlayerSocialData(); }, kListenerPriority);
    }
}

void QRSSocial::addSocialIds(ValueMap& data) {
    if (FacebookCommunicator::isOpen()) {
        // This id arrives already hashed, unlike the other two, and hashing it again would give a
        // different value. A session can be open while the digest is still empty; the key is then
        // left out.
        if (std::string id = FacebookCommunicator::hashedFacebookId(); !id.empty()) data["facebookId"] = std::move(id);
    }
    // The digest of an empty id would be the same for every player, and link them all to one account.
    const auto addHashed = [&data](const char* key, const std::string& id) {
        if (!id.empty()) data[key] = orvautils::encryption::sha1Base64(id);
    };
    if (AppleSignInController::isSignedIn()) addHashed("appleId", AppleSignInController::getUserId());
    if (GoogleSignInController::isSignedIn()) addHashed("googleId", GoogleSignInController::getUserId());
}

void QRSSocial::updatePlayerSocialData() {
    ValueMap data;
    // With no account signed in the map stays empty, and the request is sent all the same.
    addSocialIds(data);
    QRSManager::get().sendRequestWithoutCacheOrQueue(RequestType::UpdatePlayerSocialData, std::move(data));
}

void QRSSocial::setUsernameForSocialData(std::string_view username) {
    ValueMap data;
    addSocialIds(data);
    data["username"] = std::string(username);
    QRSManager::get().sendRequestWithoutCacheOrQueue(RequestType::SetUsernameForSocialData, std::move(data));
}
