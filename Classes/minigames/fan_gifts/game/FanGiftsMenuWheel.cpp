// The level wheel and its signs, the jackpot, the last level, and leaving with the rewards.

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "store/gifts/AnimatedReward.h"

using namespace engine;

namespace {

constexpr float kEase = 2;
constexpr float kTurn = 0.25f;
// Has to match the number of level labels recorded in initAnimationData, which stores one more
// entry for the passed level.
constexpr int kSlots = 7;

}  // namespace

// Turns the wheel by one level. Each label glides to its neighbour's place and, when it arrives,
// jumps back to its own place with the neighbour's number, so the same labels serve for every
// turn. At level 5 the passed label ends up showing 4, slot 0 shows 5 and slot 1 shows 6.
void FanGiftsMenu::animateLevelNodeAppearance() {
    const FanGiftsController& fanGifts = FanGiftsController::get();
    const int current = level();
    const int last = fanGifts.getMaxLevel();
    if (current == 2) setLabel("claimLabel", LocalizedText::createAndTranslate("CLAIM"));

    auto& passed = node<Label>("passedLevelLabel");
    passed.runAction(sequence(easeInOut(moveTo(kTurn, node("offScreenPosition").getPosition()), kEase),
                              call([this, &passed, current] {
                                  // Level 1 has no level before it, so the passed label stays
                                  // empty.
                                  passed.setString(current < 2 ? LocalizedText::createEmpty()
                                                               : LocalizedText::createFromInteger(current - 1));
                                  passed.setPosition(wheelLabelPositions[0]);
                              })));
    for (int slot = 0; slot < kSlots; ++slot) {
        const int shown = current + slot;
        const bool mega = fanGifts.isLevelMegaSpecial(shown);
        const bool special = fanGifts.isLevelSpecial(shown);
        animateWheelLevelSpecialBackground(slot, mega, special);
        auto& label = node<Label>("levelLabel_%d", slot);
        // The call follows the whole group of moves, so the jump back happens only when the label
        // looks just like the one it replaces.
        label.runAction(sequence(
            together(getActionsForWheelLevel(slot)), call([this, &label, slot, shown, last, mega, special] {
                // Slots beyond the last level stay blank: with 30 levels and level 26 reached,
                // slots 0 to 4 show 26 to 30 and the other two nothing.
                label.setString(shown <= last ? LocalizedText::createFromInteger(shown) : LocalizedText::createEmpty());
                label.setPosition(wheelLabelPositions[slot + 1]);
                // The last slot rests invisible and is faded in during the next turn, so a new
                // number seems to enter from outside the wheel.
                label.setOpacity(slot == kSlots - 1 ? 0 : wheelLabelOpacity(slot, mega || special));
                label.setScale(wheelLabelScales[slot + 1]);
            })));
    }
    const int steps = animateSpecialLevelBackground();
    setTouchEnabledOnScreen(false);
    // Touches stay off until the slowest part is done. A swap of the signs counts 3 steps and
    // takes 0.75 s; without one, 1 step would give 0.25 s, and the lower limit of 0.3663 s covers
    // the dealing of the cards.
    runAction(sequence(delay(std::max(0.25f * static_cast<float>(steps), 0.3663f)),
                       call([this] { setTouchEnabledOnScreen(true); })));
}

// Builds the moves for one label, which the caller runs at the same time. A label's own place is
// entry slot + 1 in the recorded lists, so entry slot is the neighbour it moves to.
std::vector<Action*> FanGiftsMenu::getActionsForWheelLevel(int slot) {
    std::vector<Action*> actions;
    // Slot 0 dims as it becomes the passed level, and the last slot rises from invisible to the
    // same faint 35.
    if (slot == 0 || slot == kSlots - 1) actions.push_back(fadeTo(kTurn, 35));
    // Slot 1 takes the place of the current level, so it goes to full opacity.
    if (slot == 1) actions.push_back(fadeTo(kTurn, 255));
    actions.push_back(easeInOut(moveTo(kTurn, wheelLabelPositions[slot]), kEase));
    actions.push_back(easeInOut(scaleTo(kTurn, wheelLabelScales[slot]), kEase));
    return actions;
}

// Highlights are looked up with findNode and may be absent for a slot, which is then simply
// skipped.
void FanGiftsMenu::animateWheelLevelSpecialBackground(int slot, bool mega, bool special) {
    if (Node* highlight = findNode("megaLevelHighlight_%d", slot))
        highlight->runAction(mega ? AnimationController::getFadeIn(kTurn) : AnimationController::getFadeOut(kTurn));
    if (Node* highlight = findNode("specialLevelHighlight_%d", slot))
        highlight->runAction(special ? AnimationController::getFadeIn(kTurn) : AnimationController::getFadeOut(kTurn));
}

// Shows the sign for whichever comes sooner, the next mega level or the next special one; on a tie
// the special sign wins. Returns the length of the change in quarter seconds, which
// animateLevelNodeAppearance turns into its touch lock.
int FanGiftsMenu::animateSpecialLevelBackground() {
    const FanGiftsController& fanGifts = FanGiftsController::get();
    const int nextMega = fanGifts.getNextMegaSpecialLevel();
    const int nextSpecial = fanGifts.getNextSpecialLevel();
    const bool showMega = nextMega < nextSpecial;
    Node& mega = node("megaLevelBackground");
    Node& special = node("specialLevelBackground");
    // Whether the mega sign is visible now tells which sign is up, so no separate state is kept.
    // The number is refreshed even when the sign stays.
    const bool swap = showMega != mega.isVisible();
    if (showMega) {
        setLabel("megaNumberLabel", LocalizedText::createFromInteger(nextMega));
        if (swap) animateSpecialBackgroundSwap(mega, special);
    } else {
        setLabel("specialNumberLabel", LocalizedText::createFromInteger(nextSpecial));
        if (swap) animateSpecialBackgroundSwap(special, mega);
    }
    return swap ? 3 : 1;
}

// Both signs share one home place. The old one dips for a quarter second and then slides to the
// hidden position, while the new one waits out that dip, goes down to the low point and rises
// home, 0.75 s in all.
void FanGiftsMenu::animateSpecialBackgroundSwap(Node& shown, Node& hidden) {
    const Vec2 home = specialBackgroundHome;
    const Vec2 low = home - Vec2{0, scaled(10)};
    shown.runAction(
        sequence(show(), delay(kTurn), easeInOut(moveTo(kTurn, low), kEase), easeInOut(moveTo(kTurn, home), kEase)));
    // The closing hide matters beyond the looks: animateSpecialLevelBackground reads the
    // visibility to decide on the next swap.
    hidden.runAction(sequence(easeInOut(moveTo(kTurn, low), kEase),
                              easeInOut(moveTo(kTurn, node("hiddenLevelBackgroundPosition").getPosition()), kEase),
                              hide()));
}

// The jackpot

void FanGiftsMenu::runJackpotAnimation() {
    // The amount is read now and passed on by value, so the popup 0.8 s later does not depend on
    // the game still being active. Without a game it is 0.
    const FanGiftsGameState* game = FanGiftsController::get().getActiveGame();
    const int amount = game ? game->jackpotAmount : 0;
    constexpr float kDelays[] = {0, 0.15f, 0.3f};
    for (int holder = 0; holder < 3; ++holder) {
        if (Node* icon = node("jackpotBg_%d", holder).getChildByTag(kJackpotIconTag))
            icon->runAction(sequence(delay(kDelays[holder]), scaleTo(0.15f, 1.3f), scaleTo(0.15f, 1)));
    }
    // The third icon finishes at 0.3 + 0.15 + 0.15 = 0.6 s, and the gems and label change right
    // then.
    runAction(sequence(delay(0.6f), call([this] { animateJackpotGemsAndLabel(); }), delay(0.2f),
                       call([this, amount] { showJackpotCollectPopup(amount); })));
}

// Both parts are toggles that look at their current state, so calls come in pairs:
// runJackpotAnimation makes the first change and resetJackpotNode the one back.
void FanGiftsMenu::animateJackpotGemsAndLabel() {
    animateJackpotGems();
    animateJackpotLabel();
}

void FanGiftsMenu::animateJackpotGems() {
    Node& gems = node("jackpotReward");
    // Full opacity goes to half, and any other value goes to full, so a call in the middle of a
    // fade brings the gems back.
    gems.runAction(fadeTo(0.2f, gems.getOpacity() == 255 ? 127 : 255));
}

void FanGiftsMenu::animateJackpotLabel() {
    Node& label = node("jackpotAmount");
    // The scale serves as the state: a visible label shrinks to 0, and one at 0 grows a little too
    // far and settles at its recorded size.
    if (label.getScale() > 0) {
        label.runAction(scaleTo(0.1f, 0));
    } else {
        label.runAction(
            sequence(easeSineInOut(scaleTo(0.15f, 1.2f)), easeSineInOut(scaleTo(0.1f, jackpotAmountScale))));
    }
}

void FanGiftsMenu::resetJackpotNode() {
    startNextLevel();
    removeJackpotIcons();
    // The icons take 0.2 + 0.2 s to vanish, and the gems and amount come back only after that.
    runAction(sequence(delay(0.4f), call([this] { animateJackpotGemsAndLabel(); })));
}

void FanGiftsMenu::removeJackpotIcons() {
    for (int holder = 0; holder < 3; ++holder) {
        if (Node* icon = node("jackpotBg_%d", holder).getChildByTag(kJackpotIconTag)) {
            // Changing the tag at once keeps a vanishing icon from being found by later lookups,
            // so a new icon can enter the same holder in the meantime.
            icon->setTag(-1);
            icon->runAction(
                sequence(easeSineInOut(scaleTo(0.2f, 1.3f)), easeSineInOut(scaleTo(0.2f, 0)), removeSelf()));
        }
    }
}

// The last level

void FanGiftsMenu::animateOnMaxLevelReached(std::function<void()> done) {
    setTouchEnabledOnScreen(false);
    runAction(sequence(delay(0.5661f), call([this, done = std::move(done)] {
                           node("cardsMenuHolder").setVisible(false);
                           node("maxLevelBubbleNode").setVisible(true);
                           Node& right = node("rightBackground");
                           right.runAction(easeSineInOut(moveBy(0.3996f, {0, -300 * right.getScale()})));
                           for (const char* name : {"cupidBody", "cupidArm", "modelBackground"}) {
                               Node& grown = node(name);
                               grown.runAction(easeSineInOut(scaleTo(0.3996f, 1.5f * grown.getScale())));
                           }
                           Node& bubble = node("maxLevelBubbleNode");
                           // The resting scale is kept before the bubble is set to 0. The
                           // overshoot adds a fixed 0.1 to it, not a proportion.
                           const float scale = bubble.getScale();
                           bubble.setScale(0);
                           bubble.runAction(sequence(easeSineInOut(scaleTo(0.2664f, scale + 0.1f)), call([this] {
                                                         node("maxLevelBubbleTitle").runAction(fadeIn(0.2331f));
                                                         node("maxLevelBubbleDescription").runAction(fadeIn(0.2331f));
                                                     }),
                                                     easeSineInOut(scaleTo(0.2331f, scale)), delay(0.3996f),
                                                     call([this, done] {
                                                         // Touches come back before the callback, so that
                                                         // done can switch them off again if it needs to. The
                                                         // callback may be empty.
                                                         setTouchEnabledOnScreen(true);
                                                         if (done) done();
                                                     })));
                       })));
}

// Leaving

void FanGiftsMenu::animateExit() {
    runAction(sequence(delay(0.34f), call([this] {
                           setTouchEnabledOnScreen(false);
                           animateCardsOut();
                           const bool collected = animateRewardsCollect();
                           runAction(sequence(delay(collected ? 1.16f : 0.4498f), call([this, collected] {
                                                  if (collected) {
                                                      FanGiftsController::get().finishGame();
                                                  } else {
                                                      FanGiftsController::get().discardActiveGame();
                                                  }
                                                  exitBackToEnterMenu();
                                              })));
                       })));
}

void FanGiftsMenu::animateCardsOut() {
    // The cards leave in the order 3, 1, 2, 0, each 0.0666 s after the one before.
    constexpr float kDelays[] = {0.2664f, 0.1332f, 0.1998f, 0.0666f};
    for (int index = 0; index < kCards; ++index) {
        Node& button = cardButton(index);
        button.runAction(sequence(delay(kDelays[index]), moveBy(0.25f, {button.getPositionX() + scaled(1000), 0})));
    }
}

// Sends the icons from the boxes up to the header and returns whether at least one was sent.
// Without a HUD there is no target, so nothing moves and the result is false.
bool FanGiftsMenu::animateRewardsCollect() {
    if (!HudLayer::exists()) return false;
    Node* gem = HudHeader::get().getIconForRewardType(RewardType::Gems);
    const float gemX = gem ? gem->getWorldPosition().x : 0;
    // The curve's second control point lies 100 to the left of the gem icon. It is given in that
    // icon's own space, as is the first one below.
    const float c = gem ? gem->convertToNodeSpace({gemX - 100, 0}).x : 0;
    bool collected = false;
    for (int box = 0; box < kBoxes; ++box) {
        Node& holder = node("boxIconNode_" + std::to_string(box));
        Node* icon = holder.getChildByTag(kBoxIconTag);
        // The boxes are taken to be filled from the front without gaps, so the first empty one
        // ends the search.
        if (!icon) break;
        icon->setCascadeColorEnabled(false);
        const Vec2 start = holder.getWorldPosition();
        // The first control point depends on the box: with the gem at 900 and the box at 100, it
        // is (900 + 100) * 0.8 = 800 in world units.
        const float e = gem ? gem->convertToNodeSpace({(gemX + start.x) * 0.8f, 0}).x : 0;
        AnimatedReward::animateCollectRewardWithScaleUp(*icon, 0.33f,
                                                        {.start = start,
                                                         .duration = 0.65f,
                                                         .fade = true,
                                                         .particleFile = "status_star_burst.plist",
                                                         .firstControlX = e,
                                                         .secondControlX = c,
                                                         .bounceTarget = !collected});
        if (Node* full = findNode("fullBox_" + std::to_string(box))) full->runAction(fadeOut(0.33f));
        // Set after the first icon, so bounceTarget is true for that one only and the header icon
        // bounces once, not for every reward.
        collected = true;
    }
    return collected;
}
