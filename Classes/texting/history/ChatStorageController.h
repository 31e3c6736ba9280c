#pragma once

#include "engine/core/Serializable.h"

/// Tells the chat histories which chapter is being read, and when one is to be forgotten.
class ChatStorageController : public engine::Serializable {
public:
    static ChatStorageController& get();

    /// A chapter that is entered afresh begins with an empty history.
    void onChapterEnter(int storyId, int chapterIndex, bool firstStart);
    /// `storyFinished` deletes the history of the whole story.
    void onChapterExit(bool storyFinished);
    void removeChatHistory(int storyId);
};
