// What the card's buttons hand to the controller.

#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/postcards/DatingExperiencePostcardGalleryMenu.h"
#include "dating_experiences/ui/DatingExperienceCard.h"

// Ties the selector names to the methods below; a button with a new name needs its entry here.
Handler DatingExperienceCard::getHandleForSelector(std::string_view name) {
    return select(name, {{"playClicked", &DatingExperienceCard::playButtonClicked},
                         {"restartClicked", &DatingExperienceCard::restartButtonClicked},
                         {"tapToCollectClicked", &DatingExperienceCard::tapToCollectClicked},
                         {"playWithGemsClicked", &DatingExperienceCard::playWithGemsClicked}});
}

void DatingExperienceCard::playButtonClicked() {
    DatingExperiencesController::get().selectDatingExperienceClicked(experienceId_);
}

void DatingExperienceCard::playWithGemsClicked() {
    // The callback carries a copy of the id instead of the card, so it can run without it. It then
    // takes the same path as the plain play button.
    const int id = experienceId_;
    DatingExperiencesController::get().tryToStartNextConversation(
        id, [id] { DatingExperiencesController::get().selectDatingExperienceClicked(id); });
}

void DatingExperienceCard::restartButtonClicked() {
    // The restart comes before the redraw, which reads its counts and locks from the controller.
    DatingExperiencesController::get().restartExperience(experienceId_);
    setExperienceData(DatingExperienceProgressState::Available, true);
}

void DatingExperienceCard::tapToCollectClicked() {
    // Without a gallery the tap has no effect. Otherwise the gallery gets this card's gift node
    // along with the id.
    if (DatingExperiencePostcardGalleryMenu* gallery = DatingExperiencesController::get().showPostcardGallery())
        gallery->scrollToExperienceAndCollectReward(experienceId_, node("giftPlaceholder"));
}
