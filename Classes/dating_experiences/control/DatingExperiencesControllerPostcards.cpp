// The postcards that milestones award, and the gems for collecting them all.

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/server/QRSTime.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/control/QRSDatingExperiences.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/postcards/DatingExperiencePostcardGalleryMenu.h"
#include "settings/profile/PlayerProfileController.h"

// Derives the postcards of an experience from the milestones in its saved state instead of storing
// which ones are collected. A postcard is unlocked once the state holds all of its triggers, and
// the counts walk through the postcards of all chapters with that test. When the story reaches a
// milestone, the postcards it completes are marked as new for the gallery and added as
// backgrounds. That the gems for the full set were collected is a flag in the same state, so
// without a state there is neither progress nor a reward.
std::pair<int, int> DatingExperiencesController::getCollectedAndTotalPostcardsCountForExperienceId(int id) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    int collected = 0;
    int total = 0;
    for (const auto& conversation : getConversationsParametersForExperience(id)) {
        for (const auto& postcard : conversation.postcardRewards) {
            ++total;
            // The total is counted even without a saved state, so an experience with 6 postcards
            // that was never played gives 0 of 6.
            if (state && isPostcardUnlocked(*state, postcard)) ++collected;
        }
    }
    return {collected, total};
}

std::pair<int, int> DatingExperiencesController::getCollectedAndTotalPostcardsCount() const {
    std::pair<int, int> sums;
    // The ids are grouped by experience state, and all groups count, so the total includes
    // experiences that were not started. One with 2 of 5 and one with 0 of 3 add up to 2 of 8.
    for (const auto& [state, ids] : sortedExperienceIds_) {
        for (int id : ids) {
            const auto [collected, total] = getCollectedAndTotalPostcardsCountForExperienceId(id);
            sums.first += collected;
            sums.second += total;
        }
    }
    return sums;
}

bool DatingExperiencesController::isPostcardUnlocked(const DatingExperienceState& state,
                                                     const DatingExperiencePostcardParameters& postcard) {
    // All triggers are needed: with two of them and one accomplished, the postcard stays locked. A
    // postcard without triggers passes at once, as all_of is true for an empty list.
    return std::ranges::all_of(postcard.milestoneTriggers, [&](const std::string& trigger) {
        return state.accomplishedMilestones.contains(trigger);
    });
}

bool DatingExperiencesController::hasCollectedAllPostcardsForExperienceId(int id) const {
    // Without a saved state, not even an experience without postcards has a gift to pay: it was never played.
    if (!getDatingExperienceState(id)) return false;
    const auto [collected, total] = getCollectedAndTotalPostcardsCountForExperienceId(id);
    // Once there is a state, an experience without postcards passes with 0 of 0.
    return collected >= total;
}

bool DatingExperiencesController::isMilestoneCompleted(int id, const std::string& trigger) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    return state && state->accomplishedMilestones.contains(trigger);
}

bool DatingExperiencesController::isPostcardNewlyUnlocked(int id,
                                                          const DatingExperiencePostcardParameters& postcard) const {
    return getDatingExperienceState(id) && DatingExperienceUIState::get().isPostcardNewlyUnlocked(postcard.postcardId);
}

bool DatingExperiencesController::shouldShowPostcardGalleryNotificator() const {
    return !DatingExperienceUIState::get().newlyUnlockedPostcards.empty();
}

// Turns a position in the gallery, counted from 0 across all chapters, into the chapter and its
// postcard. If the first chapter has 2 postcards and the second has 3, index 3 gives chapter 1 and
// its second postcard.
std::pair<int, const DatingExperiencePostcardParameters*> DatingExperiencesController::getPostcardInfoForPhotoIndex(
    int id, int index) const {
    const auto& conversations = getConversationsParametersForExperience(id);
    int number = 0;
    for (std::size_t chapter = 0; chapter < conversations.size(); ++chapter) {
        for (const auto& postcard : conversations[chapter].postcardRewards) {
            if (number++ == index) return {static_cast<int>(chapter), &postcard};
        }
    }
    // Chapter 0 is also a valid answer, so callers have to test the pointer to tell that the index
    // was out of range.
    return {0, nullptr};
}

int DatingExperiencesController::getGemsRewardForExperienceId(int id) const {
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->allPostcardsCollectedGemsReward : 0;
}

bool DatingExperiencesController::isRewardCollectedForExperienceId(int id) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    return state && state->rewardCollected;
}

// Expects the milestone to be in the state already, as makeNote sees to, because the unlock test
// reads it from there. Only the chapter that counts as the next one is searched for postcards.
void DatingExperiencesController::onMilestoneAccomplished(int id, const std::string& trigger) {
    const DatingExperienceState* state = getDatingExperienceState(id);
    const auto* conversation = getNextConversationParametersForExperience(id);
    if (!state || !conversation) return;
    bool unlocked = false;
    for (const auto& postcard : conversation->postcardRewards) {
        // Postcards that this milestone has no part in are passed over. Otherwise those unlocked
        // earlier in the chapter would be marked as new again with each further milestone.
        if (std::ranges::find(postcard.milestoneTriggers, trigger) == postcard.milestoneTriggers.end()) continue;
        if (!isPostcardUnlocked(*state, postcard)) continue;
        DatingExperienceUIState::get().postcardIsNewlyUnlocked(postcard.postcardId);
        ActiveDatingExperienceStates::get().addCollectedPostcardBackground(postcard.postcardId);
        unlocked = true;
    }
    // Shown once, however many postcards a single milestone has completed.
    if (unlocked) showTabNotificator();
}

// Records that the reward was taken and reports it. The amount is just passed on to the server; no
// gems are added here.
void DatingExperiencesController::onAllPostcardsRewardCollected(int id, int gems, std::string_view placement) {
    DatingExperienceState* state = getDatingExperienceState(id);
    if (!state) return;
    state->rewardCollected = true;
    QRSDatingExperiences::get().allPostcardsRewardCollected(QRSTime::currentTimeServer(), id, gems, placement);
}

DatingExperiencePostcardGalleryMenu* DatingExperiencesController::showPostcardGallery() {
    DatingExperiencePostcardGalleryMenu* gallery = DatingExperiencePostcardGalleryMenu::create();
    HudLayer::get().showMenu(gallery, Show::Queued);
    return gallery;
}

void DatingExperiencesController::openLookbookBackgrounds() {
    PlayerProfileController::get().openLookBook(false, "ExperiencePostcardGallery", MenuOpenCause::Direct,
                                                ChangeAvatarType::Background);
}
