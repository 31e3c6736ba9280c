/*
 * Keeps a stack of encoded ConversationState snapshots for each conversation id, and rebuilds a
 * state from one of them to go back. A push encodes the current state and posts a notification;
 * back() hands this object to StoryReadingController, and the popConversation overloads decode a
 * snapshot into the state they are given. The two free functions let story code call in without
 * checking whether a controller exists.
 */
#include "story/engine/navigation/ConversationNavigationController.h"

#include <algorithm>

#include "Base/events/ObserverEventHandler.h"
#include "Base/saving/FieldList.h"
#include "Base/scene/GameScene.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/instructions/Instructions.h"
#include "story/scene/ConversationMenu.h"

void rememberSkippedLine(const StoryEngine& story) {
    if (auto* navigation = ConversationNavigationController::get())
        navigation->pushConversation(story.getConversationId(), "");
}

void stopFastForwarding() {
    if (auto* navigation = ConversationNavigationController::get()) navigation->fastForwarding = false;
}

void ConversationNavigationController::pushConversation(int conversationId, std::string instructionType) {
    const ConversationState* state = StoryReadingController::get().getStateForConversationId(conversationId);
    if (!state) return;
    Encoder encoder;
    encoder.encodeData(*state);
    encoder.add(instructionType, "lastInstructionType");
    // An encoding that fails still takes a place in the history, so the places keep matching the
    // pushes.
    histories_[conversationId].push_back(
        {encoder.createString(/*formatted=*/false).value_or(""), std::move(instructionType)});
    postNotification(kNotificationConversationHistoryChanged);
}

void ConversationNavigationController::popConversation(int conversationId, ConversationState& state, int count) {
    std::vector<Snapshot>& history = histories_[conversationId];
    // This also catches the -1 of findConversationHistory, so asking for a type that was never
    // stored changes nothing.
    if (count < 1 || count > std::ssize(history)) return;
    // With 5 snapshots and a count of 2, index 3 is restored, indexes 3 and 4 are dropped and 3
    // snapshots stay.
    const auto restored = history.end() - count;
    Decoder decoder;
    decoder.loadFromString(restored->state);
    if (!decoder.isEmpty()) state.initWithDecoder(decoder);
    history.erase(restored, history.end());
}

void ConversationNavigationController::popConversation(int conversationId, ConversationState& state,
                                                       std::string_view instructionType) {
    popConversation(conversationId, state, findConversationHistory(conversationId, instructionType));
}

int ConversationNavigationController::findConversationHistory(int conversationId,
                                                              std::string_view instructionType) const {
    const auto found = histories_.find(conversationId);
    if (found == histories_.end()) return -1;
    const auto& history = found->second;
    const auto newest =
        std::ranges::find(history.rbegin(), history.rend(), instructionType, &Snapshot::instructionType);
    // The distance from the newest becomes a count for popConversation: for the types choice,
    // line, line it is 2 + 1 = 3.
    return newest == history.rend() ? -1 : static_cast<int>(newest - history.rbegin()) + 1;
}

bool ConversationNavigationController::canBack() const {
    const StoryEngine* story = StoryEngine::get();
    const auto found = story ? histories_.find(story->getConversationId()) : histories_.end();
    // A history can exist and yet be empty, since popConversation erases snapshots but leaves the
    // map entry.
    return found != histories_.end() && !found->second.empty();
}

bool ConversationNavigationController::canBackToChoice() const {
    const StoryEngine* story = StoryEngine::get();
    return story && findConversationHistory(story->getConversationId(), "choice") > 0;
}

void ConversationNavigationController::back(std::optional<std::string> instructionType) {
    if (fastForwarding || GameScene::get().isStoryCameraMoving()) return;
    StoryReadingController::get().rewindConversation(*this, instructionType);
}

void ConversationNavigationController::fastForwardToChoice() {
    // Set before the tap, so that whatever the tap sets off already sees it; it also blocks back()
    // until stopFastForwarding clears it.
    fastForwarding = true;
    if (ConversationMenu* menu = ConversationMenu::get()) menu->simulateTap();
}

void ConversationNavigationController::skipConversation() {
    // The state is refreshed while the story is still running, before finish() ends it.
    ConversationController::get().refreshState();
    if (StoryEngine* story = StoryEngine::get()) story->finish();
}
