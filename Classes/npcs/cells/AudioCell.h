#pragma once

#include "npcs/cells/BaseCollectibleCell.h"

class AudioProfile;

/// A voice message in the gallery: its title, length and wave, blurred until it is bought.
class AudioCell : public BaseCollectibleCell {
public:
    static AudioCell* create(const AudioProfile& audio, bool seen);
    bool init(const AudioProfile& audio, bool seen);

    /// Gives "audiovaweProgress" and "audiovaweBack" of any screen the message's wave.
    static void updateAudioWaveSprite(QELLayer& screen, const AudioProfile& audio);

    void updateAppearance() override { setThumbnailAppearance(); }
    Handler getHandleForSelector(std::string_view name) override;

private:
    RewardType getRewardType() const override { return RewardType::Audio; }
    void setAppearance() override;
    void onBought() override;
    void setThumbnailAppearance();
    void showMessage(bool forSale);
    void unlockClicked() { buy(); }

    const AudioProfile* audio_ = nullptr;
    float mediaDuration_ = 0;
};
