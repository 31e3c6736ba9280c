/*
 * Writes profile edits into PlayerState, builds the reports of the profile for the server, and
 * finds look book outfits that the player does not have yet. Name and avatar edits from the
 * profile screens also send a progress event. The first-time flow stores the same values without
 * one, and applyFTUEPlayerState then reports them together. The controller has no fields of its
 * own, so every call works on the current PlayerState.
 */
#include "shell/state/PlayerStateController.h"

#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "engine/core/Random.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"

namespace {

/// The step of unlocking the fan gifts that analytics know as the first game.
constexpr int kFanGiftsStartedStep = 2;

// Shared by both avatar setters and sends no event, which playerAvatarChanged adds for itself. The
// ids and the look must describe the same avatar: currentProfile reports only the ids, and nothing
// here compares them with the look.
void setAvatar(const PlayerLook& look, int skinId, int hairstyleId, int outfitId, int backgroundId) {
    PlayerState& player = PlayerState::get();
    player.skinProfileId = skinId;
    player.hairstyleProfileId = hairstyleId;
    player.outfitProfileId = outfitId;
    player.backgroundProfileId = backgroundId;
    player.setCurrentPlayerLook(look);
}

}  // namespace

void PlayerStateController::playerNameChanged(std::string_view name) {
    PlayerState::get().playerName = name;
    sendEventNotification("nameChanged", 1, PlayerState::get().playerName);
}

void PlayerStateController::playerQuoteChanged(std::string_view quote) {
    PlayerState::get().playerQuote = quote;
}

void PlayerStateController::playerChosenTraitChanged(int slot, int traitId) {
    PlayerState::get().chosenTraitChanged(slot, traitId);
}

void PlayerStateController::playerChosenZodiacChanged(int zodiacId) {
    PlayerState::get().zodiacId = zodiacId;
}

void PlayerStateController::playerAvatarChanged(const PlayerLook& look, int skinId, int hairstyleId, int outfitId,
                                                int backgroundId) {
    setAvatar(look, skinId, hairstyleId, outfitId, backgroundId);
    sendEventNotification("playerAvatarChanged");
}

QRSPlayer::ProfileChange PlayerStateController::currentProfile(std::string sourceType) const {
    const PlayerState& player = PlayerState::get();
    // The stored name goes out whole, not cut as shownName would give it.
    return {.name = player.playerName,
            .timestamp = QRSTime::currentTimeServer(),
            .playerQuote = player.playerQuote,
            .appearance = {.skinProfileId = player.skinProfileId,
                           .hairstyleProfileId = player.hairstyleProfileId,
                           .outfitProfileId = player.outfitProfileId,
                           .backgroundProfileId = player.backgroundProfileId,
                           .zodiacId = player.zodiacId},
            .sourceType = std::move(sourceType)};
}

void PlayerStateController::setPlayerNameFTUE(std::string_view name) {
    PlayerState::get().playerName = name;
}

void PlayerStateController::setPlayerLookFTUE(const PlayerLook& look, int skinId, int hairstyleId, int outfitId,
                                              int backgroundId, bool predefined) {
    setAvatar(look, skinId, hairstyleId, outfitId, backgroundId);
    PlayerState::get().ftueLookPredefined = predefined;
}

// Reads back what setPlayerNameFTUE and setPlayerLookFTUE stored, so it belongs after both and in
// the same run of the game: ftueLookPredefined is not saved and would be false again after a
// restart.
void PlayerStateController::applyFTUEPlayerState() {
    const PlayerState& player = PlayerState::get();
    const QRSPlayer::Appearance appearance{.look = player.currentPlayerLook,
                                           .skinProfileId = player.skinProfileId,
                                           .hairstyleProfileId = player.hairstyleProfileId,
                                           .outfitProfileId = player.outfitProfileId,
                                           .backgroundProfileId = player.backgroundProfileId,
                                           .zodiacId = player.zodiacId};
    QRSPlayer::get().playerProfileCreated(QRSTime::currentTimeServer(), appearance, player.ftueLookPredefined,
                                          player.playerName);
}

void PlayerStateController::setFanGiftsStarted() {
    // Sets the flag and hands back its old value in one step, so a later call ends here. The flag
    // is saved with the player, which keeps the reports below from being repeated in a later
    // session.
    if (std::exchange(PlayerState::get().fanGiftsStarted, true)) return;
    QRSFanGifts::get().fanGiftsStarted();
    AnalyticsController::fanGiftsUnlocked(kFanGiftsStartedStep);
}

std::vector<int> PlayerStateController::getUnboughtPremiumLookBookOutfits() const {
    const auto& looks = valueMapForKey(PlayerState::getParameters(), "looksForLookBook");
    std::vector<int> outfits = getIntVectorFromValueVector(valueVectorForKey(looks, "clothes"));
    // Drops what the player has by any route, not just purchases. With clothes 4, 7 and 9, and 7
    // won on a date, 4 and 9 remain in that order.
    std::erase_if(outfits,
                  [](int id) { return PlayerState::get().isLookBookBoughtItem(ChangeAvatarType::Outfit, id); });
    return outfits;
}

int PlayerStateController::getRandomPremiumLookBookOutfit() const {
    const std::vector<int> outfits = getUnboughtPremiumLookBookOutfits();
    // There is nothing to pick from an empty list, so 0 stands for no outfit. That is also the
    // result when the content lists no clothes at all.
    return outfits.empty() ? 0 : engine::Random::shared().pick(outfits);
}
