#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"
#include "ai_characters/chat/HighlightedButton.h"

/// Shown once, after the player has picked offered answers a few times: points at the chat's button where they can
/// switch to typing, or tell the characters about themselves. Any touch closes it.
class AICharactersConversationSteerReminder : public QELLayer {
public:
    /// `highlighted` may be null.
    static AICharactersConversationSteerReminder* create(engine::Node* highlighted);
    bool init(engine::Node* highlighted);

    MenuType getType() const override { return MenuType::AICharactersConversationSteerReminder; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void update(float dt) override;

private:
    std::optional<HighlightedButton> highlightedNode;
    bool closing_ = false;
};
