#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Base/layout/QELLayer.h"
#include "Base/saving/Saved.h"

class PlayerLook;
class StoryEngine;
class StoryInstructionProfile;
class StoryInstructionProfileBaseChoice;
class StoryInstructionProfileChooseCharacter;
class StoryInstructionProfileShowMedia;
class StoryInstructionProfileShowShortAudio;
class StoryInstructionProfileShowSpine;
enum class ChangeLookType;
struct LookIdWithReward;

/// The staged scene of a conversation: the characters on their place, with their bubbles, choices and meters.
class ConversationMenu : public Saved<QELLayer> {
public:
    using Step = StoryInstructionProfile;

    struct ActorAttributes {
        engine::Vec2 position, anchorPoint;
        float scale = 1;
        bool flipX = false, visible = false;
        int screenLocation = 0;
    };
    struct SavedScene {
        std::set<int> actorsIds;
        std::map<int, ActorAttributes> actorsAttributes;
        bool hintBubbleShown = false;
        std::string hintBubbleText;
        float hintBubbleDelay = 0, zoomedInScale = 0;
        int hintBubbleOption = 1, currentCharacterId = -1, zoomedInCharacterId = -1;
        engine::Vec2 zoomedInPosition;
    };

    static ConversationMenu* create(StoryEngine* story);
    /// The menu of the running story engine, or null when no story runs.
    static ConversationMenu* get();

    virtual bool init(StoryEngine* story);
    StoryEngine* getEngine() const { return engine_; }
    void setEngine(StoryEngine* story) { engine_ = story; }
    const SavedScene& getSavedScene() const { return saved_; }
    void listFields(FieldList&) override {}
    MenuType getType() const override { return MenuType::ConversationMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setRightHeaderState(HeaderRightState state);
    bool onTouchBegan(const engine::Touch&) override { return true; }

    virtual void saveMenu() {}
    virtual void resumeConversationMenu() {}
    virtual void animateBaseChoice(StoryInstructionProfileBaseChoice&) {}
    virtual void showShortAudioBubble(StoryInstructionProfileShowShortAudio&, Callback, bool) {}
    virtual void showMediaBubble(StoryInstructionProfileShowMedia&, Callback, bool) {}
    virtual void showSpineBubble(StoryInstructionProfileShowSpine&, Callback, bool) {}
    virtual std::string getLastBubbleText() const { return {}; }
    virtual void prepareForEndDate(Callback callback) { callback(); }
    virtual bool canExecuteInstruction() const { return true; }
    virtual void simulateTap() {}
    virtual float getHintBubbleOffset() const { return 0; }
    virtual bool isAcceptingTouches() const { return false; }

    void finish() { exitMenu(); }
    void onStartConversation() {}
    void changeActors(int, int) {}
    void changeSkin(int, const PlayerLook&) {}
    void hideCharacter() {}
    void removeEverything(bool) {}
    void removeAllActors() {}
    void playVoiceover(std::string_view, float) {}
    void changeScene(const Step&, Callback next) { next(); }
    void setModelEnter(const Step&, Callback next) { next(); }
    void setModelExit(const Step&, Callback next) { next(); }
    void setModelPosition(const Step&) {}
    void animateSpeechBubble(const Step&, std::string_view, Callback) {}
    void showNarration(std::string_view, bool, Callback) {}
    void showHintBubble(const Step&) {}
    void hideHintBubble() {}
    void exitCharacter(Callback next) { next(); }
    void animateZoomIn(int, float, float, engine::Vec2, Callback next) { next(); }
    void animateZoomOut(int, float, Callback next) { next(); }
    void showInterstitial(Callback next) { next(); }
    void changeLookInStory(ChangeLookType, Callback next, const std::vector<LookIdWithReward>&) { next(); }
    void changeCharacterLook(Callback next, const Step&) { next(); }
    void changeCharacterOutfit(Callback next, const Step&) { next(); }
    void changePlayerOutfitAndSaveToState(int) {}
    void showChooseCharacter(const StoryInstructionProfileChooseCharacter&, std::function<void(int)>) {}
    void startDate() {}
    void animateDateMeterEndDate(Callback next) { next(); }
    void endDate() {}

    bool forceSpeakerEnter = false;

protected:
    enum class TapAction { None };

    StoryEngine* engine_ = nullptr;
    TapAction tapAction_ = TapAction::None;
    HeaderRightState rightHeaderState_ = HeaderRightState::HideResources;
    SavedScene saved_;
};
