/*
 * Passes the start and end of chapters on to ActiveConversationsState, which tracks the active
 * story and chapter.
 */
#include "texting/history/ChatStorageController.h"

#include "npcs/state/ActiveConversationsState.h"

void ChatStorageController::onChapterEnter(int storyId, int chapterIndex, bool firstStart) {
    auto& conversations = ActiveConversationsState::get();
    conversations.chapterEntered(storyId, chapterIndex);
    // Takes no ids, so the chapter has to be entered first.
    if (firstStart) conversations.clearChapterMessagesForFirstStart();
}

void ChatStorageController::onChapterExit(bool storyFinished) {
    auto& conversations = ActiveConversationsState::get();
    conversations.resetActiveChapterIndex();
    // An unfinished story stays active; only its chapter is reset.
    if (!storyFinished) return;
    // Takes no id either, so the active story is reset only afterwards.
    conversations.storyFinished();
    conversations.resetActiveStoryId();
}

void ChatStorageController::removeChatHistory(int storyId) {
    auto& conversations = ActiveConversationsState::get();
    conversations.removeChatHistoryForNPC(storyId);
    conversations.resetActiveStoryId();
}
