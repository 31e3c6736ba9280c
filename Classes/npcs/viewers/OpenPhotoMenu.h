#pragma once

#include <array>
#include <vector>

#include "Base/layout/QELLayer.h"

class PhotoProfile;

/// Shows an NPC's photos one at a time, and sells them. Three slots take turns at the left, middle and right place as
/// the player pages.
class OpenPhotoMenu : public QELLayer {
public:
    using BoughtCallback = std::function<void(int photoId)>;

    /// Null when the photo is not one of the NPC's.
    static OpenPhotoMenu* create(int photoId, BoughtCallback onBought);
    bool init(int photoId, BoughtCallback onBought);

    MenuType getType() const override { return MenuType::OpenPhotoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { onEnterForeground(); }
    void onEnter() override;

private:
    static constexpr int kSlots = 3;

    struct Place {
        engine::Vec2 position;
        float scale = 1;
    };

    /// The slot that many places to the right of the middle.
    int slotAt(int offset) const { return (middleSlot_ + offset + kSlots) % kSlots; }
    engine::Node& picture(int slot) const { return node("picture_%d", slot); }
    const PhotoProfile& photoAt(int index) const;
    bool isForSale(int index) const;
    bool shouldShowPhoto(int index) const;

    void setNodeValues();
    void setAppearance();
    void setAppearanceForNode(int slot, int index);
    void setImageHotnessIndicator(bool show, const PhotoProfile& photo, int slot);
    void showOffer(int slot, const PhotoProfile& photo);
    void showImage(int slot, const PhotoProfile& photo);

    void swipe(int direction);
    void buyPhoto();
    void sendMediaViewedAnalyticEvent(const PhotoProfile& photo) const;
    /// Takes back a drag that was cut short.
    void onEnterForeground();

    int npcId_ = 0;
    std::vector<int> photos_;
    int index_ = 0;
    int middleSlot_ = 1;
    std::array<Place, kSlots> places_;
    bool touchMoved_ = false;
    BoughtCallback onBought_;
};
