/*
 * Fills the game's dating state with finished copies of one sample experience and one sample show.
 * For each copy, `addEndedDatingProgress` passes the sample's profile and a new id to
 * `addExperience` and `addShow`, which walk through the sample's conversations and record what a
 * player would leave behind in each. Both write to the game's shared states, and the profiles are
 * read from the loaded content, so both must exist first.
 */
#include "bench/support/DatingProgress.h"

#include <cstddef>
#include <string>

#include "Base/content/GameProfile.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowState.h"

namespace bench {

namespace {

constexpr int kSeaWeekend = 86001;
constexpr int kRealDeal = 87001;
constexpr int kSam = 1001;
/// Ended shows and experiences have ids of their own, above the sample's.
constexpr int kIdStride = 1000;

void addExperience(const DatingExperienceProfile& sample, int id, double now) {
    // The sample must have an outfit for the player, since front() has no answer for an empty
    // list.
    DatingExperienceState* state =
        DatingExperienceState::create({.experienceId = id, .npcId = kSam, .playerOutfitId = sample.PCOutfits.front()});
    int chapter = 0;
    for (const auto& conversation : sample.conversations) {
        state->notes["chapter" + std::to_string(chapter)] = "went for a swim at dawn";
        // A choice's id is made from its conversation's: conversation 12 gets choice 121.
        state->boughtChoices.insert(conversation.conversationId * 10 + 1);
        for (const auto& postcard : conversation.postcardRewards) {
            for (const std::string& milestone : postcard.milestoneTriggers)
                state->addToAccomplishedMilestones(milestone);
            ActiveDatingExperienceStates::get().addCollectedPostcardBackground(postcard.postcardId);
        }
        ++chapter;
    }
    // `chapter` has counted past the last one by now: after two conversations the count is 2 and
    // the last index 1.
    state->completedConversationCount = chapter;
    state->lastUnlockedConversationIndex = chapter - 1;
    state->lastInteractionTimestamp = now;
    state->rewardCollected = true;
    ActiveDatingExperienceStates::get().addDatingExperienceState(*state);
}

void addShow(const DatingShowProfile& sample, int id, double now) {
    DatingShowStoryState& story = DatingShowState::get().addDatingShowStoryState(id);
    for (int index = 0; index < sample.getConversationCount(); ++index) {
        // The new conversation state is the one that the next line fetches as active. It is filled
        // in, taken out of its active place and only then reported as ended, before the next
        // chapter makes its own.
        story.createConversationState(sample.getConversationParameters(index).conversationId, sample.npcIds);
        DatingShowConversationState& chapter = *story.getActiveDatingShowConversationState();
        chapter.notes["toast"] = "to the show, and to us";
        // Everyone gets the same points, which grow by chapter: 10 in the first, 20 in the second.
        for (const int npc : sample.npcIds) chapter.addLovePointsForNPCId(npc, 10 * (index + 1));
        // Nobody leaves in the first chapter. With four characters, the next three chapters
        // eliminate the second, third and fourth. The first one, who is the final choice below,
        // stays in as long as there are no more chapters than characters.
        if (index > 0)
            chapter.eliminatedNPCIds.insert(sample.npcIds[static_cast<std::size_t>(index) % sample.npcIds.size()]);
        chapter.wearingPlayerOutfitId = 14011;
        story.boughtChoices.insert(sample.getConversationParameters(index).conversationId * 10 + 1);
        story.removeActiveConversationState();
        story.onDatingShowConversationEnd(now);
    }
    // The final choice belongs to the last chapter, so the sample must have at least one
    // conversation.
    story.datingShowConversationStates.back().finalChoiceNPCId = sample.npcIds.front();
}

}  // namespace

void addEndedDatingProgress(int count, double now) {
    const GameProfile& content = GameProfile::get();
    const DatingExperienceProfile* experience = content.getProfile(kSeaWeekend, tables::kDatingExperiences);
    const DatingShowProfile* show = content.getProfile(kRealDeal, tables::kDatingShows);
    // Counting from 1 keeps the sample's own ids free: the first pair is experience 87001 and show
    // 88001. A count of 0 adds nothing.
    for (int ended = 1; ended <= count; ++ended) {
        addExperience(*experience, kSeaWeekend + ended * kIdStride, now);
        addShow(*show, kRealDeal + ended * kIdStride, now);
    }
}

}  // namespace bench
