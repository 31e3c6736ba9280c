#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"

class ChatMessages;
class ConversationState;
class StoryInstructionProfile;

/// The chapters that the player has begun, how many have been finished, and the chat messages of the one being read.
///
/// The id of a regular story is that of its NPC.
class ActiveConversationsState : public Saved<engine::Ref> {
public:
    using Messages = std::vector<engine::AutoManagedPtr<StoryInstructionProfile>>;

    static ActiveConversationsState& get();

    ActiveConversationsState();
    ~ActiveConversationsState() override;

    /// Replaces the state that the conversation had.
    void addConversationState(ConversationState& state);
    void removeConversationState(int conversationId) { conversations_.erase(conversationId); }
    ConversationState* getConversationState(int conversationId) const;
    void addChaptersRead(int count, bool recheckOffers);

    // The chapter being read
    void chapterEntered(int storyId, int chapterIndex);
    void resetActiveChapterIndex() { activeChapterIndex_ = kNone; }
    void resetActiveStoryId() { activeStoryId_ = kNone; }
    int getActiveStoryId() const { return activeStoryId_; }
    int getActiveChapterIndex() const { return activeChapterIndex_; }

    // Chat messages
    /// Adds a bubble that the story has shown to the chapter being read.
    void rememberProfile(StoryInstructionProfile& message);
    /// Of the story being read.
    Messages* getMessages(int chapterIndex) { return getMessagesForStory(chapterIndex, activeStoryId_); }
    /// Null when either is negative.
    Messages* getMessagesForStory(int chapterIndex, int storyId);
    void saveChatMessages() const { saveChatMessages(activeStoryId_, activeChapterIndex_); }
    void saveChatMessages(int storyId, int chapterIndex) const;
    void clearChapterMessagesForFirstStart();
    /// Deletes the messages of the story being read.
    void storyFinished();
    void removeChatHistoryForNPC(int npcId);
    /// Gives an NPC's chat to its counterpart. Returns the chapters that changed, packed for the server, by their
    /// conversation id.
    std::map<int, std::string> switchMessagesToNewNPC(int oldNpcId, int newNpcId);
    ChatMessages& getChatMessages() { return *chatMessages_; }

    void listFields(FieldList& field) override;

    /// Over all NPCs.
    int chaptersRead = 0;

private:
    static constexpr int kNone = -1;

    std::map<int, engine::AutoManagedPtr<ConversationState>> conversations_;
    int activeStoryId_ = kNone;
    int activeChapterIndex_ = kNone;
    std::unique_ptr<ChatMessages> chatMessages_;
};
