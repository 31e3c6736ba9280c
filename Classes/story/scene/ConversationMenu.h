#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"
#include "story/scene/SavedScene.h"

class BaseConversationBubble;
class ChooseLookMenu;
class DateMeterMenu;
class DatingShowLoveMeter;
class Model;
class PlayerLook;
class SpeechChoice;
class StoryEngine;
class StoryInstructionProfileBaseChoice;
class StoryInstructionProfileChangeCharacterLook;
class StoryInstructionProfileChangeCharacterOutfit;
class StoryInstructionProfileChoice;
class StoryInstructionProfileChooseCharacter;
class StoryInstructionProfileDialogueLine;
class StoryInstructionProfileEnter;
class StoryInstructionProfileExit;
class StoryInstructionProfileScene;
class StoryInstructionProfileShowHintBubble;
class StoryInstructionProfileShowMedia;
class StoryInstructionProfileShowShortAudio;
class StoryInstructionProfileShowSpine;
enum class ChangeLookType;
struct LookIdWithReward;
enum class ConversationBubbleType;
struct DialogueOption;

/// The staged scene of a conversation: the characters on their place, with their bubbles, choices and meters.
///
/// Instructions call it, and it calls their `next` when the effect is over. One speaker is on stage at a time, at the
/// left or the right edge. Character 0 is the player.
class ConversationMenu : public Saved<QELLayer> {
public:
    static ConversationMenu* create(StoryEngine* story);
    /// The menu of the running story engine, or null when no story runs.
    static ConversationMenu* get();

    ConversationMenu();
    ~ConversationMenu() override;
    /// Only the first call does anything.
    virtual bool init(StoryEngine* story);

    // Life, touches and saving: ConversationMenu.cpp

    StoryEngine* getEngine() const { return engine_; }
    void setEngine(StoryEngine* story) { engine_ = story; }
    void onStartConversation();
    void finish();
    void removeEverything(bool keepBubble);
    void setRightHeaderState(HeaderRightState state);
    virtual bool canExecuteInstruction() const { return true; }
    virtual bool isAcceptingTouches() const { return static_cast<bool>(currentBubble_); }
    virtual void simulateTap();

    virtual void saveMenu();
    virtual void resumeConversationMenu();
    void changeActors(int oldId, int newId);
    const SavedScene& getSavedScene() const { return saved_; }
    void listFields(FieldList& field) override { saved_.listFields(field); }

    MenuType getType() const override { return MenuType::ConversationMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderMenuState::Conversation, rightHeaderState_); }
    void onActivateToTop() override;
    QELLayer* createContextualDebugMenu() override;
    void exitMenu() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

    // Actors and the camera: ConversationMenuActors.cpp

    void changeScene(const StoryInstructionProfileScene& scene, Callback next);
    void setModelEnter(const StoryInstructionProfileEnter& enter, Callback next);
    void setModelExit(const StoryInstructionProfileExit& exit, Callback next);
    void setModelPosition(const StoryInstructionProfileDialogueLine& line);
    void animateZoomIn(int characterId, float duration, float scale, engine::Vec2 point, Callback next);
    void animateZoomOut(int characterId, float duration, Callback next);
    void exitCharacter(Callback next);
    /// Shows the character beside a conversation item of the place.
    void spawnCharacter(int characterId, int itemId, engine::Vec2 offset, bool flipX, Callback next);
    void swapCharactersToPlayer(Callback next, float enterDuration);
    /// Changes the character's expression at once.
    void animateCharacter(int characterId, std::string_view animation, Callback next);
    void setPlayerVisible(bool visible);
    bool isPlayerVisible() const;
    void hideCharacter();
    void removeAllActors();

    // Bubbles and choices: ConversationMenuBubbles.cpp

    void animateSpeechBubble(const StoryInstructionProfileDialogueLine& line, std::string text, Callback next);
    void showNarration(const std::string& text, bool characterStays, Callback next);
    /// A scene has no voices.
    void playVoiceover(std::string_view /*voiceover*/, float /*duration*/) {}
    virtual void animateBaseChoice(StoryInstructionProfileBaseChoice& choice);
    void showChooseCharacter(const StoryInstructionProfileChooseCharacter& choice, std::function<void(int)> onPicked);
    void showHintBubble(const StoryInstructionProfileShowHintBubble& hint);
    void hideHintBubble();
    virtual std::string getLastBubbleText() const { return "Date in progress"; }
    // Only a thread shows media.
    virtual void showShortAudioBubble(StoryInstructionProfileShowShortAudio&, Callback next, bool /*animated*/) {
        next();
    }
    virtual void showMediaBubble(StoryInstructionProfileShowMedia&, Callback next, bool /*animated*/) { next(); }
    virtual void showSpineBubble(StoryInstructionProfileShowSpine&, Callback next, bool /*animated*/) { next(); }

    // Meters: ConversationMenuMeters.cpp

    void startDate();
    void endDate();
    virtual void prepareForEndDate(Callback next);
    void animateDateMeterEndDate(Callback next);
    /// The dating show's meter.
    void showLoveMeter(int loveMeterId, int characterId);
    void loveMeterPointsGained(int points);
    void hideLoveMeter();

    // Looks: ConversationMenuLooks.cpp. A look whose items are not on the device is not put on.

    void changeLookInStory(ChangeLookType type, Callback next, const std::vector<LookIdWithReward>& looks);
    void changeCharacterLook(Callback next, const StoryInstructionProfileChangeCharacterLook& change);
    void changeCharacterOutfit(Callback next, const StoryInstructionProfileChangeCharacterOutfit& change);
    void changePlayerOutfitAndSaveToState(int outfitId);
    void changeSkin(int characterId, const PlayerLook& look);
    void resetClothes(int characterId);
    void showInterstitial(Callback next);

    /// The next speaker makes a full entrance, even if on stage already.
    bool forceSpeakerEnter = false;

protected:
    enum class TapAction { None, FinishBubble, Continue };

    virtual float getHintBubbleOffset() const { return 10; }
    void checkForHintBubble();

    StoryEngine* engine_ = nullptr;
    TapAction tapAction_ = TapAction::None;
    HeaderRightState rightHeaderState_ = HeaderRightState::HideResources;

private:
    static constexpr int kLeft = 1;
    static constexpr int kHintTag = 318;
    static constexpr int kChooseCharacterTag = 320;

    static bool isZoomed();

    void checkForOnboardingHint() const;
    void fitToWindow();
    void removeBubble();
    void removeChoice();

    /// Made on first use. Null without a place, and for a character that the content lacks.
    Model* getActor(int characterId);
    Model* createActor(int characterId);
    static void applyDefaultSettingsToActor(Model& actor, int characterId);
    void setVisibilityOfAllModelsOnActiveLayer(bool visible) const;
    void setModelPosition(Model& actor, int screenLocation);
    engine::Vec2 getActorPosition(const Model& actor, float offset) const;
    float getActorPositionX(int screenLocation, engine::Size size, float offset) const;
    float moveGameLayerXPosition(float duration, const Model& actor, bool reverse);
    void swapCharacters(int characterId, float enterDuration, Callback next);
    /// Pans back from the speaker, who is then nobody. Returns the actor, if there was one.
    Model* dismissSpeaker();
    void animateSceneTransition(const StoryInstructionProfileScene& scene, Callback next);

    void keepBubbleIfCompatible(ConversationBubbleType type, int characterId, bool thinking);
    void createBubble(int characterId, const std::string& text, bool thinking);
    void createNarration(const std::string& text, bool characterStays);
    void setAndAddBubble(BaseConversationBubble* bubble, float anchorX, float x);
    /// Where the top of a bubble stands, unless it has risen over a date's meter.
    float getBubbleRestingY() const;
    void animateBubbleAndCharacter(Callback next, int characterId, std::string animation, std::string_view text,
                                   float delayFactor);
    void animateChoice(const StoryInstructionProfileChoice& choice);
    void createRegularChoice(const std::vector<DialogueOption>& options);
    void createDateChoice(const std::vector<DialogueOption>& options);
    void addHintBubble();
    DatingShowLoveMeter* getLoveMeter() const;

    void changeLook(ChooseLookMenu& closet, ChangeLookType type, Callback next,
                    const std::vector<LookIdWithReward>& looks);
    void showTransition(Callback next);

    SavedScene saved_;
    bool initialized_ = false;
    /// Each is a child of the place.
    std::map<int, engine::AutoManagedPtr<Model>> actors_;
    engine::AutoManagedPtr<BaseConversationBubble> currentBubble_;
    engine::AutoManagedPtr<SpeechChoice> currentChoice_;
    engine::AutoManagedPtr<DateMeterMenu> dateMeterMenu_;
};
