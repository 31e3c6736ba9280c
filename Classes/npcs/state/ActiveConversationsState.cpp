/*
 * Keeps the states of the chapters begun, by conversation id, and passes the chat messages on to
 * ChatMessages, by story and chapter. chapterEntered sets the active story and chapter, on which
 * saving, clearing and finishing then work, so it has to come before them. An id of -1 means that
 * nothing is being read, and the lookups then give null.
 */
#include "npcs/state/ActiveConversationsState.h"

#include "Base/saving/FieldList.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "npcs/state/NPCState.h"
#include "platform/ads/AdSegmentationController.h"
#include "store/offers/OffersController.h"
#include "store/products/InAppSegmentationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/profiles/StoryInstructionProfile.h"
#include "texting/history/ChatMessages.h"

namespace {

const FactoryRegister<ActiveConversationsState> registration("ActiveConversationsState");

}  // namespace

ActiveConversationsState::ActiveConversationsState() : chatMessages_(std::make_unique<ChatMessages>()) {}

// Defined here, where ChatMessages is a complete type; the header only declares it, and a
// unique_ptr cannot delete it there.
ActiveConversationsState::~ActiveConversationsState() = default;

void ActiveConversationsState::listFields(FieldList& field) {
    field("conversations", conversations_);
    field("chaptersRead", chaptersRead);
    // The open chapter's messages have a file of their own, which must not fall behind the saved game.
    if (!field.isReading() && activeStoryId_ >= 0 && activeChapterIndex_ >= 0) saveChatMessages();
}

void ActiveConversationsState::addConversationState(ConversationState& state) {
    conversations_[state.conversationId] = &state;
}

ConversationState* ActiveConversationsState::getConversationState(int conversationId) const {
    const auto found = conversations_.find(conversationId);
    return found == conversations_.end() ? nullptr : found->second.get();
}

void ActiveConversationsState::addChaptersRead(int count, bool recheckOffers) {
    // Counted first, so that the controllers called below find the new total if they ask for it.
    chaptersRead += count;
    InAppSegmentationController::get().updateUserSegment();
    AdSegmentationController::get().forceUserSegmentReset();
    if (recheckOffers) OffersController::get().recheckOffers();
    EngagementCampaignsController::get().conversationFinished();
}

void ActiveConversationsState::chapterEntered(int storyId, int chapterIndex) {
    activeStoryId_ = storyId;
    activeChapterIndex_ = chapterIndex;
}

void ActiveConversationsState::rememberProfile(StoryInstructionProfile& message) {
    // The chapter comes from the reading controller, not from `activeChapterIndex_`. With no story
    // active there is no list, and the message is dropped.
    if (Messages* messages = getMessages(StoryReadingController::get().getReadingConversationIndex())) {
        messages->emplace_back(&message);
    }
}

ActiveConversationsState::Messages* ActiveConversationsState::getMessagesForStory(int chapterIndex, int storyId) {
    return storyId < 0 || chapterIndex < 0 ? nullptr : &chatMessages_->get(storyId, chapterIndex);
}

void ActiveConversationsState::saveChatMessages(int storyId, int chapterIndex) const {
    chatMessages_->save(storyId, chapterIndex);
}

void ActiveConversationsState::clearChapterMessagesForFirstStart() {
    chatMessages_->clear(activeStoryId_, activeChapterIndex_);
}

void ActiveConversationsState::storyFinished() {
    // Cleared before the reset, which would leave only -1 to clear by. The chapter index keeps its
    // value.
    chatMessages_->clear(activeStoryId_);
    resetActiveStoryId();
}

void ActiveConversationsState::removeChatHistoryForNPC(int npcId) {
    chatMessages_->clear(npcId);
}

std::map<int, std::string> ActiveConversationsState::switchMessagesToNewNPC(int oldNpcId, int newNpcId) {
    // The state is looked up under the old id, so this has to run while the old NPC still has it.
    // An unmatched NPC counts too; one without a state changes nothing and gives an empty map.
    const NPCState* state = NPCState::get(oldNpcId, /*includeUnmatched=*/true);
    if (!state) return {};
    // The chapter after the last one read may have messages already: with 3 read, 4 are passed on.
    const int chaptersBegun = state->conversationsRead() + 1;
    return chatMessages_->switchMessagesToNewNPC(oldNpcId, newNpcId, chaptersBegun);
}
