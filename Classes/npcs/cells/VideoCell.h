#pragma once

#include "npcs/cells/PictureCell.h"

class VideoProfile;

/// A clip in the gallery's grid, shown by its still.
class VideoCell : public PictureCell {
public:
    static VideoCell* create(const VideoProfile& video, bool seen);
    bool init(const VideoProfile& video, bool seen);

    /// Plays the clip over the whole screen.
    void openVideo();
    void videoBought() { onBought(); }

    Handler getHandleForSelector(std::string_view name) override;

private:
    RewardType getRewardType() const override { return RewardType::Video; }
    std::set<int> getContentIds() const override;
    void setThumbnailAppearance() override;

    const VideoProfile* video_ = nullptr;
};
