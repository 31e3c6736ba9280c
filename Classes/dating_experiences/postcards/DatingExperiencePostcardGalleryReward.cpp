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
    AnimatedGift* popup = AnimatedGift::create(pending, true, AnimatedGift::BoxColor::CustomDate);
    if (!popup) return;
    popup->addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    if (gift.icon) source.setRotation(gift.icon->getRotation());
    popup->setGiftNodeInitialValues(source);

    // The gift credits its gems also when it is removed early, so the rest of the collection may not wait for its
    // exit animation: it runs once, whichever comes first.
    auto once = std::make_shared<bool>(false);
    AutoManagedPtr<Node> collectedMark = gift.collectedMark;
    const std::string placement = fromCard ? "ExperienceCard" : "ExperiencePostcardGallery";
    auto finish = [once, experienceId, gems, placement, collectedMark] {
        if (*once) return;
        *once = true;
        DatingExperiencesController::get().onAllPostcardsRewardCollected(experienceId, gems, placement);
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
