#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

/// "Tap to start", over the memory game's board before each game. A tap anywhere starts the game as the screen closes.
///
/// Before the first game of a board the character comes in with a speech bubble; before the next ones only the tap
/// prompt pops in, once the board has shuffled the cards ("memoryGameMenuAppearanceReset"). Taps count only after the
/// entrance. There is no other way out.
class MiniGameEnterMenu : public QELLayer {
public:
    static MiniGameEnterMenu* create(bool withCharacter, bool fadeInOverlay, std::function<void()> onTap);
    bool init(bool withCharacter, bool fadeInOverlay, std::function<void()> onTap);

    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void exitMenu() override;
    MenuType getType() const override { return MenuType::MiniGameEnterMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

private:
    void setAppearance();
    void animateEnterWithCharacter();
    void animateRegularEnter();

    bool withCharacter = false;
    std::function<void()> onTap;
    float tapToStartScale = 1;
};
