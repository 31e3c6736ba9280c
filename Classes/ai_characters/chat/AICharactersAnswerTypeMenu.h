#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"
#include "ai_characters/chat/HighlightedButton.h"

enum class AITextingResponseType;

/// Asks, once a chat has loaded and no way to answer is saved, whether the player types or picks offered answers. Its
/// second screen points at the chat's button where that can be changed later, and a touch closes it.
class AICharactersAnswerTypeMenu : public QELLayer {
public:
    /// `highlighted` may be null; `done` runs once the menu has left the screen, however it left.
    static AICharactersAnswerTypeMenu* create(engine::Node* highlighted, Callback done);
    bool init(engine::Node* highlighted, Callback done);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AICharactersAnswerTypeMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void update(float dt) override;

private:
    void typingButtonClicked();
    void choicesButtonClicked();
    void answer(AITextingResponseType type);

    int currentStep = 0;
    std::optional<HighlightedButton> highlightedNode;
    Callback done_;
};
