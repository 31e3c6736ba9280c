#pragma once

#include <functional>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "engine/scene/Node.h"
#include "story/engine/profiles/DialogueOption.h"

class BaseConversationBubble;
class ChoiceMenu;
class StoryEngine;

/// The answers under the player's bubble. They slide in one by one, and once one is picked they leave and the story
/// goes on.
class SpeechChoice : public engine::Node, public ObserverEventHandler {
public:
    static SpeechChoice* create(StoryEngine& story, BaseConversationBubble& bubble,
                                std::vector<DialogueOption> options);
    bool init(StoryEngine& story, BaseConversationBubble& bubble, std::vector<DialogueOption> options);

    void animate();
    void onExit() override;

    std::function<void(const DialogueOption&)> onOptionChosen;

protected:
    virtual std::string_view getLayoutName() const { return "ChoiceMenu.plist"; }
    virtual void fitToOptions();
    virtual void reportShown() const;

    engine::Node& getRow(int index) const;

    std::vector<DialogueOption> options_;
    ChoiceMenu* choiceMenu_ = nullptr;

private:
    void setAppearance();
    engine::MenuItem& getChoiceButton(int index) const;
    void animateButton(int index, float wait);
    void finalizeAnimation();
    void optionSelected(int index);
    void finalizeSelection(int index);
    void showOnboardingFeedback(const DialogueOption& option) const;
    void animateReverse(int picked, std::function<void()> callback);

    StoryEngine* engine_ = nullptr;
    BaseConversationBubble* bubble_ = nullptr;
};

/// The same at the foot of the screen, under the date meter.
class DateChoice : public SpeechChoice {
public:
    static DateChoice* create(StoryEngine& story, BaseConversationBubble& bubble, std::vector<DialogueOption> options);

private:
    std::string_view getLayoutName() const override { return "DateChoiceMenu.plist"; }
    void fitToOptions() override;
    void reportShown() const override {}
};
