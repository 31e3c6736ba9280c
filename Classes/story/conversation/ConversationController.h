#pragma once

#include <optional>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

class ConversationState;
class GameLayer;
class NPCState;
class StoryEngine;

/// Holds the conversation that is being read, whichever dating mode it belongs to. It starts or revives its engine, and
/// records where the camera stands so that the conversation reopens there.
class ConversationController {
public:
    static ConversationController& get();

    ConversationController();
    ~ConversationController();

    /// `readingId` is the dating mode's own, and is handed back to it.
    void startOrResumeConversation(ConversationState& state, int readingId, std::optional<int> npcId);

    /// Null while no conversation is being read, as is the engine.
    ConversationState* getCurrentConversationState() const { return conversationState_; }
    StoryEngine* getEngine() const;
    /// -1 while there is none.
    int getConversationId() const;
    void setConversationState(ConversationState* state);
    void clearInstructions();
    void instructionExecuted(int index, int count);

    // The camera
    void changeGameLayerData();
    void sceneChanged();
    void zoomIn(float scaleBefore, engine::Vec2 positionBefore);
    void zoomOut();
    /// Records the camera and the actors, before a save.
    void refreshState();

    void NPCInteracted(NPCState& npc, double time);
    void onLovePointsCollected(int points);

    /// While hearts are flying to a love meter, the NPC holds the news of its points back.
    bool lovePointsAnimationRunning = false;
    /// Reported with the next entry.
    int storyLoadingMilliseconds = 0;

private:
    static StoryEngine* createNewStoryEngine(ConversationState& state);
    static StoryEngine* resumeStoryEngine(ConversationState& state);
    static void restoreCamera(ConversationState& state, GameLayer& place);
    static void restoreSound(const ConversationState& state);

    engine::AutoManagedPtr<ConversationState> conversationState_;
};
