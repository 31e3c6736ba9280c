/*
 * Declares the photo page, which adds opening a photo to the grid, scrolling and seen tracking of
 * its base.
 */
#pragma once

#include "npcs/gallery/NPCBaseTabMenu.h"

/// The gallery's grid of photos.
class NPCPhotoMenu : public NPCBaseTabMenu {
public:
    static NPCPhotoMenu* create(engine::Size size);

    // The id must belong to a cell on this page, as the lookup throws otherwise. Undiscovered
    // photos do not open.
    void openPhoto(int photoId);

    std::string_view getTabTitle() const override { return "PHOTOS"; }
    MenuType getType() const override { return MenuType::NPCPhotoMenu; }

private:
    std::string_view getPlistName() const override { return "NPCPhotosMenu.plist"; }
    CollectibleType getCollectibleType() const override { return CollectibleType::Photo; }
    void setAppearance() override;
    BaseCollectibleCell* createCell(int id, bool seen) const override;
    void cellTapped(int id, const engine::Touch& /*touch*/) override { openPhoto(id); }
};
