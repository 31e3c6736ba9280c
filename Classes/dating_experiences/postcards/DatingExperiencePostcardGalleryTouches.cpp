// What a tap in the gallery opens: a postcard in the viewer, or a waiting gift.

#include "Base/downloads/DownloaderNode.h"
#include "Base/hud/HudLayer.h"
#include "dating_experiences/postcards/DatingExperienceOpenPhotoMenu.h"
#include "dating_experiences/postcards/DatingExperiencePostcardGalleryMenu.h"
#include "engine/input/Touch.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

bool contains(const Node& node, const Touch& touch) {
    return node.getParent() &&
           node.getBoundingBox().contains(node.getParent()->convertToNodeSpace(touch.getLocation()));
}

}  // namespace

void DatingExperiencePostcardGalleryMenu::onListTapped(const Touch& touch) {
    for (PhotoCell& photo : photoCells_) {
        if (!contains(*photo.cell, touch)) continue;
        // A picture still on its way opens nothing, and the gift beneath is not tried either.
        if (!DownloaderNode::areAllItemsDownloaded(*photo.cell)) return;
        hideTapToView(photo);
        HudLayer::get().showPopup(DatingExperienceOpenPhotoMenu::create(photo.experienceId, photo.photoIndex),
                                  Show::Queued, Duplicate::Allow);
        return;
    }
    for (const auto& [id, gift] : waitingGifts_) {
        if (gift.icon && gift.icon->isVisible() && contains(*gift.icon, touch)) {
            const int experienceId = id;
            return collectReward(experienceId, *gift.placeholder, false);
        }
    }
}

void DatingExperiencePostcardGalleryMenu::hideTapToView(PhotoCell& photo) {
    if (photo.tapToView) photo.tapToView->setVisible(false);
    photo.tapToView = nullptr;
    if (photo.sparkles) photo.sparkles->removeFromParent();
    photo.sparkles = nullptr;
}
