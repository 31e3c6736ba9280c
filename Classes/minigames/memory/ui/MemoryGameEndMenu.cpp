/*
 * Fills the end menu from the result of a game and sends the reward flying when the menu closes.
 * The result is copied in init, and setAppearance picks the speech bubble and reward nodes from
 * it. Both ways out go through exitMenuWithCallback: one asks the controller for another game, the
 * other posts that the exit is confirmed.
 */
#include "minigames/memory/ui/MemoryGameEndMenu.h"

#include <algorithm>

#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "minigames/memory/MemoryGameController.h"
#include "store/gifts/AnimatedReward.h"

using namespace engine;

namespace {

constexpr std::string_view kNotificationExitConfirmed = "memoryGameExitConfirmed";
constexpr float kRewardFlight = 0.6f;
constexpr float kRewardsShrink = 0.17f;

}  // namespace

MemoryGameEndMenu* MemoryGameEndMenu::create(const Result& result) {
    return createObjectFunction<MemoryGameEndMenu>(result);
}

bool MemoryGameEndMenu::init(const Result& result) {
    capReached = result.capReached;
    gemsAmount = result.gemsAmount;
    outfitId = result.outfitId;
    return BaseMiniGameEndMenu::init("MemoryGameEndMenu.plist", result.won);
}

void MemoryGameEndMenu::setAppearance() {
    BaseMiniGameEndMenu::setAppearance();
    // A lost game shows no reward. The bubble depends only on whether the day's rewarded games are
    // used up.
    if (!won) {
        node("loseBubbleNode").setVisible(!capReached);
        node("failPracticeBubbleNode").setVisible(capReached);
        return;
    }
    // A win in practice carries 0 gems, so it skips the reward nodes and leaves the header alone.
    if (gemsAmount > 0) {
        if (outfitId > 0) {
            if (Sprite* thumb = MemoryGameController::get().getOutfitThumb(outfitId)) {
                auto& holder = node<Sprite>("outfitHolder");
                holder.setTexture(thumb->getTexture());
                holder.setTextureRect({Vec2{}, thumb->getContentSize()});
                holder.setVisible(true);
            }
        }
        // Gems have one label for standing alone and another for standing beside an outfit; 5 gems
        // read "+5" in either.
        setLabel(outfitId > 0 ? "amountLabel_1" : "amountLabel_0", LocalizedText::createFromInteger(gemsAmount, "+"));
        node("gemsReward").setVisible(outfitId <= 0);
        node("outfitAndGemsReward").setVisible(outfitId > 0);
        HudHeaderStateController::get().setRightState(HeaderRightState::ShowGems);
    }
    node("rewardsNode").setVisible(gemsAmount > 0);
    node("winBubbleNode").setVisible(!capReached);
    node("practiceBubbleNode").setVisible(capReached);
}

void MemoryGameEndMenu::playAgainClicked() {
    exitMenuWithCallback([] { MemoryGameController::get().onPlayAgainClicked(); });
}

void MemoryGameEndMenu::exitMenu() {
    exitMenuWithCallback([] { postNotification(kNotificationExitConfirmed); });
}

// Returns the longer of the base animation and the 0.17 seconds in which the rewards shrink. The
// 0.6 second flight is not included, as it runs on a detached copy.
float MemoryGameEndMenu::animatePopupDisappear() {
    float collecting = 0;
    if (won && gemsAmount > 0) {
        animateRewardCollect();
        collecting = kRewardsShrink;
    }
    return std::max(collecting, BaseMiniGameEndMenu::animatePopupDisappear());
}

void MemoryGameEndMenu::animateRewardCollect() {
    const std::string_view name = outfitId == 0 ? "gemHolder" : "outfitAndGemsHolder";
    const Node& holder = node(name);
    // The holder's position is relative to its parent, so the parent converts it. This happens
    // before the rewards node starts to shrink.
    const Vec2 start = holder.getParent()->convertToWorldSpace(holder.getPosition());
    Node& flying = detachAndClone(name);
    node(name).setVisible(false);
    AnimatedReward::animateCollectReward(flying, {.start = start, .duration = kRewardFlight, .fade = true});
    node("rewardsNode").runAction(scaleTo(kRewardsShrink, 0));
}
