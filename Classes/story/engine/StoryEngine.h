#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"

class ConversationMenu;
class NPCState;
class StoryInstruction;
class StoryInstructionProfile;
struct DialogueOption;

/// Steps through the instructions of one conversation. It runs one, and waits until the instruction, the menu that
/// shows it or the player's tap moves it on.
///
/// It is saved with its conversation, and on resuming runs again the instruction at which it was left.
class StoryEngine : public Saved<engine::Ref> {
public:
    using Callback = std::function<void()>;

    /// For the conversation that is being entered.
    static StoryEngine* create();
    /// The engine of the conversation being read, or null.
    static StoryEngine* get();

    StoryEngine();
    ~StoryEngine() override;
    bool init();

    /// False when the story's file has changed under a saved engine, and the conversation has been restarted instead.
    bool start();
    void execute();
    /// Runs the instruction that the menu's `canExecuteInstruction` has held back, if there is one.
    void executeHeldInstruction();
    void finish();

    /// Moves on, after running the callback.
    void next(Callback callback = {});
    /// Jumps to the instruction with that id, or moves on when there is none.
    void next(int instructionId);
    void nextInstruction();
    /// `action`, for as long as the engine exists and stands at the present instruction; afterwards it does nothing.
    Callback whileAtThisStep(Callback action) const;
    /// What an instruction hands to the animation that it waits for.
    Callback continuation() {
        return whileAtThisStep([this] { next(); });
    }
    /// The engine moves on at the last of that many calls.
    void prepareSpawn(int count) { numberOfSpawnedInstructions = count; }

    // Waiting for a tap
    void waitBeforeNext(Callback callback = {});
    void finishWaitingBeforeNext();
    void stopWaitingBeforeNext() { waitingBeforeNext_ = false; }
    bool isWaitingBeforeNext() const { return waitingBeforeNext_; }

    /// Lets the NPC finish writing while the player is away.
    void onPauseStoryWhileNPCTyping(NPCState& npc);

    int getConversationId() const { return conversationId_; }
    void setConversation();
    void clearInstructions();
    // Both are null where there is no instruction.
    StoryInstructionProfile* getInstructionProfile() const { return getProfileAt(index); }
    StoryInstructionProfile* getNextInstructionProfile() const { return getProfileAt(index + 1); }
    bool isAtLastInstruction() const { return index + 1 >= std::ssize(profiles_); }
    /// Who writes the thread's next message; -1 when nobody does.
    int getNextCharacterTextingId() const;
    float getLovePointsPerEmoji() const { return lovePointsPerEmojiReaction_; }
    static void setChoiceAlreadyBought(std::vector<DialogueOption>& options);

    ConversationMenu* getMenu() const { return menu_; }
    /// The stage, while a thread has taken its place.
    ConversationMenu* getOldMenu() const { return oldMenu_; }
    void setMenu(ConversationMenu* menu);
    void setOldMenu(ConversationMenu* menu);

    void listFields(FieldList& field) override;

    int index = -1;
    int numberOfSpawnedInstructions = 0;
    std::map<int, int> idToIndex;
    /// The NPC's messages arrive at once and unread, until the player has to act.
    bool skipNPCTextAnimation = false;

private:
    StoryInstructionProfile* getProfileAt(int position) const;
    void loadProfiles();
    std::map<int, int> buildIdToIndex() const;
    bool checkIsOK();
    void calculateLovePointsPerEmojiReaction();

    std::vector<engine::AutoManagedPtr<StoryInstructionProfile>> profiles_;
    /// Shared with its own running call, during which the engine may already make the next one.
    std::shared_ptr<StoryInstruction> currentInstruction_;
    /// Replaced at every step; `whileAtThisStep` watches it.
    std::shared_ptr<const int> step_;
    bool instructionHeld_ = false;
    bool waitingBeforeNext_ = false;
    Callback pendingContinuation_;
    int conversationId_ = -1;
    engine::AutoManagedPtr<ConversationMenu> menu_;
    engine::AutoManagedPtr<ConversationMenu> oldMenu_;
    float lovePointsPerEmojiReaction_ = 0;
    /// The depth of `execute`, which each instruction that moves on at once calls again from within.
    int instructionsAtOnce_ = 0;
};
