#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

class ConversationProfile;
class PlayerLook;
class StoryEngine;

inline constexpr std::string_view kNotificationDatePointsChanged = "datePointsChanged";

/// How far one chapter has been read, and all that it takes to reopen it just as it was left.
class ConversationState : public Saved<engine::Ref> {
public:
    static ConversationState* create(int conversationId);
    ConversationState();
    ~ConversationState() override;

    /// Null when the content has no such conversation.
    ConversationProfile* getProfile() const;
    /// Null until the chapter is first entered.
    StoryEngine* getEngine() const { return engine_; }
    void setEngine(StoryEngine* story);

    void setWwiseState(std::string_view group, std::string_view state) { wwiseStates[std::string(group)] = state; }
    void setWwiseSwitch(std::string_view group, std::string_view name);

    /// Posts "datePointsChanged".
    void addDatePoints(float points);
    /// The last video of a date gives all that is still missing.
    float getDatePointsForVideo() const;

    /// The character as dressed in this chapter; null for one that the content lacks.
    PlayerLook* getCharacterLook(int characterId);
    void setCharacterLook(int characterId, PlayerLook* look);
    void setCharacterSkin(int characterId, const PlayerLook& skin);
    void setCharacterClothes(int characterId, const PlayerLook& clothes);
    void clearInstructionsAndSwitchActors(int oldId, int newId);
    void onSwitchCounterPart(int oldId, int newId);

    void listFields(FieldList& field) override;

    int conversationId = 0;
    /// Every instruction that has run, in order.
    std::vector<int> instructionsIndices;
    bool thresholdNotificationPosted = false;
    std::map<int, engine::AutoManagedPtr<PlayerLook>> characterLooks;

    // The place and the camera
    /// -1 until a place has been recorded.
    int placeId = -1;
    int scenesChange = 0;
    float layerScale = 0;
    engine::Vec2 layerPosition;
    /// From before the zoom; 0 while there is none.
    float layerOldScale = 0;
    engine::Vec2 layerOldPosition;
    engine::Vec2 playerPosition;

    // Dates and encounters
    bool onADate = false;
    float datePoints = 0;
    bool endDateAdParametersSet = false;
    float datePointsForVideo = 0;
    int maxVideosCount = 0;
    int videosWatchedCount = 0;
    bool inAnEncounter = false;
    int encounterLovePoints = 0;

    // Sound
    std::map<std::string, std::string> wwiseStates;
    std::string wwiseSwitchGroup;
    std::string wwiseSwitchName;

    // Onboarding
    int activeOnboardingHintPlacement = 0;
    int instructionCountTillNegativeFeedbackForMedia = 0;

private:
    engine::AutoManagedPtr<StoryEngine> engine_;
};
