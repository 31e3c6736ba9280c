#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

/// The common frame of the mini-games' end screens: a character who comes in from the left, a result that pops in
/// beside its speech bubble, the play-again button and the header's exit button.
///
/// The layout holds a winning and a losing set of nodes: "characterSpriteWin" or "characterSpriteFail", "rewardsNode"
/// or "failIcon", "bubbleHolder_1" or "bubbleHolder_0", under "winNode" and "loseNode".
class BaseMiniGameEndMenu : public QELLayer {
public:
    static constexpr float kDisappearDuration = 0.17f;

    bool init(std::string_view layoutFile, bool won);

    /// Shows the winning or the losing nodes.
    virtual void setAppearance();
    virtual void animateAppear();
    virtual void playAgainClicked() = 0;

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    float animatePopupDisappear() override;

protected:
    bool won = false;
    engine::Node* characterNode = nullptr;
    engine::Node* resultNode = nullptr;
    engine::Node* bubbleHolder = nullptr;
};
