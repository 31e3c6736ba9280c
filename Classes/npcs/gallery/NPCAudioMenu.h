/*
 * Declares the audio page, which supplies only its layout, cells and tap action; scrolling, sale
 * count and seen tracking come from the base.
 */
#pragma once

#include "npcs/gallery/NPCBaseTabMenu.h"

/// The gallery's column of voice messages.
class NPCAudioMenu : public NPCBaseTabMenu {
public:
    static NPCAudioMenu* create(engine::Size size);

    std::string_view getTabTitle() const override { return "AUDIOS"; }
    MenuType getType() const override { return MenuType::NPCAudioMenu; }

private:
    std::string_view getPlistName() const override { return "NPCAudio.plist"; }
    // Purchases of another kind do not match this, so they leave the page's sale count alone.
    CollectibleType getCollectibleType() const override { return CollectibleType::Audio; }
    void setAppearance() override;
    BaseCollectibleCell* createCell(int id, bool seen) const override;
    void cellTapped(int id, const engine::Touch& touch) override;
};
