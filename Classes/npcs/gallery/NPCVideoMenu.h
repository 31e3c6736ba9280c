/*
 * Declares the clip page, which adds playback of bought clips to the grid, scrolling and seen
 * tracking of its base.
 */
#pragma once

#include "npcs/gallery/NPCBaseTabMenu.h"

/// The gallery's grid of clips.
class NPCVideoMenu : public NPCBaseTabMenu {
public:
    static NPCVideoMenu* create(engine::Size size);

    /// Plays the clip, if the player owns it.
    void openVideo(int videoId);

    std::string_view getTabTitle() const override { return "VIDEOS"; }
    MenuType getType() const override { return MenuType::NPCVideoMenu; }

private:
    std::string_view getPlistName() const override { return "NPCVideosMenu.plist"; }
    // The base compares this with the category of whatever was bought, to tell whether this page's
    // cells are affected.
    CollectibleType getCollectibleType() const override { return CollectibleType::Video; }
    void setAppearance() override;
    BaseCollectibleCell* createCell(int id, bool seen) const override;
    void cellTapped(int id, const engine::Touch& /*touch*/) override { openVideo(id); }
};
