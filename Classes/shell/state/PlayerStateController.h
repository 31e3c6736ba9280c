#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/server/requests/QRSPlayer.h"
#include "engine/core/Ref.h"

class PlayerLook;

/// The edits that the profile screens and the first-time flow make to the player's profile.
///
/// Edits from the profile screens count towards objectives; those of the first-time flow do not.
class PlayerStateController : public engine::Ref {
public:
    static PlayerStateController& get();

    void playerNameChanged(std::string_view name);
    void playerQuoteChanged(std::string_view quote);
    void playerChosenTraitChanged(int slot, int traitId);
    void playerChosenZodiacChanged(int zodiacId);
    void playerAvatarChanged(const PlayerLook& look, int skinId, int hairstyleId, int outfitId, int backgroundId);

    /// The profile as it stands, stamped now, for a report of a change to it: the name, the quote, the four profile
    /// ids and the zodiac sign; no traits changed, no look and no prices.
    QRSPlayer::ProfileChange currentProfile(std::string sourceType) const;

    void setPlayerNameFTUE(std::string_view name);
    void setPlayerLookFTUE(const PlayerLook& look, int skinId, int hairstyleId, int outfitId, int backgroundId,
                           bool predefined);
    /// Reports the finished profile to the server.
    void applyFTUEPlayerState();

    /// Only the first call has an effect.
    void setFanGiftsStarted();

    std::vector<int> getUnboughtPremiumLookBookOutfits() const;
    /// 0 when the player has them all.
    int getRandomPremiumLookBookOutfit() const;
};
