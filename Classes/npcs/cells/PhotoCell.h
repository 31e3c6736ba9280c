#pragma once

#include <string_view>

#include "npcs/cells/PictureCell.h"

class PhotoProfile;

inline constexpr std::string_view kNotificationNPCPhotoDownloaded = "npcPhotoDownloaded";

/// A photo in the gallery's grid. It posts "npcPhotoDownloaded" once its files are there.
class PhotoCell : public PictureCell {
public:
    static PhotoCell* create(const PhotoProfile& photo, bool seen);
    bool init(const PhotoProfile& photo, bool seen);

    /// For a purchase made in the photo viewer.
    void imageBought() { onBought(); }

    Handler getHandleForSelector(std::string_view name) override;

private:
    RewardType getRewardType() const override { return RewardType::Image; }
    void onDownloaded() override { postNotification(kNotificationNPCPhotoDownloaded); }
};
