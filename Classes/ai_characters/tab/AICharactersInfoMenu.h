#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// What the AI characters are and how chatting with them works, opened from the AI tab of the match screen.
class AICharactersInfoMenu : public BaseInfoMenu {
public:
    static AICharactersInfoMenu* create();
    bool init();

    void onEnter() override;
    MenuType getType() const override { return MenuType::AICharactersInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
};
