/*
 * Shows an NPC's photos in the base's grid and opens the tapped one in a popup. The popup gets a
 * callback through which a purchase made there reaches the matching cell on this page.
 */
#include "npcs/gallery/NPCPhotoMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/WeakScreen.h"
#include "npcs/cells/PhotoCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/records/PhotoProfile.h"
#include "npcs/viewers/OpenPhotoMenu.h"

NPCPhotoMenu* NPCPhotoMenu::create(engine::Size size) {
    return engine::createObjectFunction<NPCPhotoMenu>(size);
}

void NPCPhotoMenu::setAppearance() {
    // With scaled() changing nothing, three rows make the content 94 + 3 * 235 = 799 high.
    addGrid(openProfile::npc().photos, {.stride = 235, .topMargin = 84, .extraHeight = 94});
}

BaseCollectibleCell* NPCPhotoMenu::createCell(int id, bool seen) const {
    const PhotoProfile* photo = GameProfile::get().getProfile(id, tables::kPhotos);
    return photo ? PhotoCell::create(*photo, seen) : nullptr;
}

void NPCPhotoMenu::openPhoto(int photoId) {
    const auto& tapped = cell<PhotoCell>(photoId);
    if (!tapped.isReady() || tapped.getCollectibleProfile().getStage() == CollectibleStage::Undiscovered) return;

    // The popup may outlast this page, so the callback holds the page weakly and does nothing once
    // it is gone or off the running scene.
    const auto onBought = [page = WeakScreen(this)](int boughtId) {
        if (page && page->isRunning()) static_cast<NPCPhotoMenu*>(page.get())->cell<PhotoCell>(boughtId).imageBought();
    };
    HudLayer::get().showPopup(OpenPhotoMenu::create(photoId, onBought), Show::Queued, Duplicate::Allow);
}
