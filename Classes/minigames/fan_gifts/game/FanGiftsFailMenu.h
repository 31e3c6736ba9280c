#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

struct RewardData;

/// The fail card's menu over the card game: the card flies from the board into the trickster's speech bubble, above
/// the rewards collected so far, and the player may pay to go on or give up. A paid continue closes it.
class FanGiftsFailMenu : public QELLayer {
public:
    struct Choices {
        std::function<void()> onContinue;
        std::function<void()> onGiveUp;
        /// The fail card as it lies on the board; not owned.
        engine::Sprite* card = nullptr;
        /// Of the card's button on the board, in degrees.
        float rotation = 0;
    };
    static FanGiftsFailMenu* create(Choices choices);
    bool init(Choices choices);

    void payButtonClicked();
    void giveUpButtonClicked();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FanGiftsFailMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

private:
    void setAppearance();
    void addRewardCard(int index, const RewardData& reward);
    void addEmptyPlaces(int rewards);
    void placeInRow(engine::Node& card, int index);
    void animateMenu();

    std::function<void()> continueCallback;
    std::function<void()> giveUpCallback;
    int continuePrice = 0;
    engine::Sprite* cardSprite = nullptr;
    float bubbleScale = 1;
    float rewardsHolderScale = 1;
};
