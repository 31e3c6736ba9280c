/*
 * Shows an NPC's clips in the base's grid and lets the tapped cell play its own clip, provided
 * that the NPC's state lists it as bought.
 */
#include "npcs/gallery/NPCVideoMenu.h"

#include "Base/content/GameProfile.h"
#include "npcs/cells/VideoCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/records/VideoProfile.h"
#include "npcs/state/NPCState.h"

NPCVideoMenu* NPCVideoMenu::create(engine::Size size) {
    return engine::createObjectFunction<NPCVideoMenu>(size);
}

void NPCVideoMenu::setAppearance() {
    // On a page of 750, with scaled() changing nothing, two columns fit; five clips take three
    // rows, 54 + 3 * 355 = 1119 high.
    addGrid(openProfile::npc().videos, {.stride = 355, .topMargin = 74, .extraHeight = 54});
}

BaseCollectibleCell* NPCVideoMenu::createCell(int id, bool seen) const {
    const VideoProfile* video = GameProfile::get().getProfile(id, tables::kVideos);
    return video ? VideoCell::create(*video, seen) : nullptr;
}

void NPCVideoMenu::openVideo(int videoId) {
    const NPCState* state = openProfile::state();
    if (state && state->isCollectibleBought(videoId)) cell<VideoCell>(videoId).openVideo();
}
