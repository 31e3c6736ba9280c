// Paying the gems for all of an experience's postcards.

#include "Base/hud/HudLayer.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/postcards/DatingExperiencePostcardGalleryMenu.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"

using namespace engine;

void DatingExperiencePostcardGalleryMenu::scrollToExperienceAndCollectReward(int experienceId, Node& source) {
    if (!waitingGifts_.contains(experienceId)) return;
    scrollToExperience(experienceId);
    collectReward(experienceId, source, true);
}

void DatingExperiencePostcardGalleryMenu::collectReward(int experienceId, Node& source, bool fromCard) {
    const auto found = waitingGifts_.find(experienceId);
    if (found == waitingGifts_.end()) return;
    const WaitingGift gift = found->second;
    // The gift leaves the waiting ones at once, so that it cannot be collected twice.
    waitingGifts_.erase(found);

    const int gems = DatingExperiencesController::get().getGemsRewardForExperienceId(experienceId);
    const PendingReward pending = PendingRewardController::get().addPendingGems(gems);
    // The gems are the player's from here on, even if the popup never ends: so is the record that they were paid.
    DatingExperiencesController::get().onAllPostcardsRewardCollected(
        experienceId, gems, fromCard ? "ExperienceCard" : "ExperiencePostcardGallery");
    AnimatedGift* popup = AnimatedGift::create(pending, true, AnimatedGift::BoxColor::CustomDate);
    if (!popup) return;
    popup->addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    if (gift.icon) source.setRotation(gift.icon->getRotation());
    popup->setGiftNodeInitialValues(source);

    // What shows that the gift is paid follows once, when the popup has played its end or is removed before.
    auto once = std::make_shared<bool>(false);
    AutoManagedPtr<Node> collectedMark = gift.collectedMark;
    auto finish = [once, experienceId, collectedMark] {
        if (*once) return;
        *once = true;
        if (collectedMark) collectedMark->setVisible(true);
        postNotification(kNotificationDatingExperienceRewardCollected, experienceId);
    };
    popup->closeCallback = finish;
    popup->setOnExitCallback(finish);
    HudLayer::get().showCollectPopup(popup, Show::AtOnce);
    popup->runEnterAnimation();

    if (gift.icon) {
        gift.icon->setVisible(false);
        gift.icon->stopAllActions();
    }
}
