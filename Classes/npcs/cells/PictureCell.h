#pragma once

#include <set>

#include "npcs/cells/BaseCollectibleCell.h"
#include "npcs/records/CollectibleType.h"

/// What the cells of photos and clips share: they download their files, then show a picture that is blurred until it
/// is bought.
class PictureCell : public BaseCollectibleCell {
public:
    void updateAppearance() override;
    /// False while it downloads, and when there is no picture to show.
    bool isReady() const;

protected:
    /// Where the two layouts differ in their names.
    struct Parts {
        std::string_view layoutFile;
        std::string_view placeholder;
        std::string_view background;
        std::string_view controls;  ///< Hidden while there is no picture.
        std::string_view mask;
    };

    bool initPictureCell(const Parts& parts, const CollectibleProfile& collectible, bool seen);
    void onBought() override;
    void buyClicked() { buy(); }

    virtual std::set<int> getContentIds() const;
    virtual void onDownloaded() {}
    virtual void setThumbnailAppearance();

private:
    void setNodeAppearance() override;
    void showLoading(bool loading);
    void addThumbnail();
    void setUnavailableNode(bool shown);
    engine::Node* createUnavailableImage() const;

    Parts parts_;
    engine::Node* thumbnail_ = nullptr;
};
