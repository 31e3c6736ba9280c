// The cards' animations: a reward's flight, opening the chosen card with its turn and the double-reward badge,
// collecting its reward, and dealing the next level. Times are those of a 30 fps timeline.

#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

constexpr float kEase = 2;
constexpr float kNormalCardDrop = 125;
constexpr float kNormalMissedDrop = 93.75f;

}  // namespace

// Records the resting positions and scales that the animations later return to, so it has to run
// while the layout is still untouched. The wheel lists are filled with push_back, so a second call
// would append a second set behind the first.
void FanGiftsMenu::initAnimationData() {
    specialBackgroundHome = node("specialLevelBackground").getPosition();
    const auto record = [this](const Node& label) {
        wheelLabelPositions.push_back(label.getPosition());
        wheelLabelScales.push_back(label.getScale());
    };
    // The order fixes the indices: entry 0 belongs to the passed level, and entry slot + 1 to
    // level label slot, which makes eight entries in all.
    record(node("passedLevelLabel"));
    for (int slot = 0; slot < 7; ++slot) record(node("levelLabel_%d", slot));
    missedCardScale = node("missedReward_0").getScale();
    chosenBubbleScale = node("cardChosenBubble").getScale();
    cupid2Home = node("cupid2").getPosition();
    cardScale = card(0).getScale();
    cardGlobalZ = static_cast<int>(card(0).getGlobalZOrder());
    cupidBodyHome = node("cupidBody").getPosition();
    jackpotAmountScale = node("jackpotAmount").getScale();
    missedCardY = node("missedReward_0").getPositionY();
    chosenCardY = node("chosenCard").getPositionY();
}

// Flights

void FanGiftsMenu::animateRewardMoveToBoxNode(Node& box, Node& icon, std::function<void()> done) {
    const Vec2 end = icon.getParent()->convertToNodeSpace(box.getWorldPosition());
    const float width = icon.getBoundingBox().size.width;
    // Scales the icon so that its width ends equal to the box's. With a box 60 wide and an icon
    // 120 wide at scale 0.5, the result is 60 / 120 * 0.5 = 0.25. An icon without width would
    // divide by zero, so it gets scale 1.
    const float scale = width > 0 ? box.getBoundingBox().size.width / width * icon.getScale() : 1;
    // The callback comes before removeSelf, so the icon still exists while done runs.
    icon.runAction(sequence(AnimationController::getMoveBezierAndScale(0.2997f, scale, icon.getPosition(), end),
                            call(std::move(done)), removeSelf()));
}

// Same flight as animateRewardMoveToBoxNode, but the caller gives the target as a world point and
// the final scale directly.
void FanGiftsMenu::animateRewardMoveAndScale(Vec2 worldPoint, float scale, Node& icon, std::function<void()> done) {
    const Vec2 end = icon.getParent()->convertToNodeSpace(worldPoint);
    icon.runAction(sequence(AnimationController::getMoveBezierAndScale(0.2997f, scale, icon.getPosition(), end),
                            call(std::move(done)), removeSelf()));
}

void FanGiftsMenu::animateRewardLabel(Label& label, const RewardData& reward) {
    // The resting scale is read from the label itself, so the label must not be in the middle of
    // another scaling when this is called.
    const float scale = label.getScale();
    label.setScale(0);
    label.setString(LocalizedText::createAndTranslate(RewardHelper::getUncolectedRewardAmountStringByType(reward)));
    label.runAction(sequence(delay(0.0333f), scaleTo(0.1332f, 1.2f * scale), scaleTo(0.0666f, scale)));
}

// Opening

void FanGiftsMenu::animateCupidAndCardsDisappear(int chosen, bool fail, bool special) {
    if (fail || special) {
        Node& body = node("cupidBody");
        // Puts the body's right edge at x = 0 of its parent. With anchor 0.5 and width 200, x is
        // -100, and the right half then reaches exactly to 0.
        const float x = (body.getAnchorPoint().x - 1) * body.getBoundingBox().size.width;
        Action* leave = sequence(delay(0.0333f), moveTo(0.1998f, {x, cupidBodyHome.y}));
        // An action instance drives a single node, so the arm runs a clone of the body's movement
        // and the two stay in step.
        node("cupidArm").runAction(leave->clone());
        body.runAction(leave);
        node("pickACardBubble").runAction(scaleTo(0.0666f, 0));
    }
    if (fail) return;
    // One delay for each unchosen card. The skip of the chosen index keeps dropped inside this
    // table, so chosen has to be a real card index.
    constexpr float kDelays[] = {0.0666f, 0.1332f, 0.1998f};
    int dropped = 0;
    for (int index = 0; index < kCards; ++index) {
        if (index == chosen) continue;
        Node& button = cardButton(index);
        // A world height of one card below the screen's lower edge, expressed in the button's
        // parent space. Only y is used; the card keeps its x.
        const float below = button.getParent()->convertToNodeSpace({0, -button.getBoundingBox().size.height}).y;
        // dropped counts only the cards that fall, so the chosen one leaves no gap in the rhythm:
        // with card 1 chosen, cards 0, 2 and 3 start at 0.0666, 0.1332 and 0.1998 s.
        button.runAction(sequence(delay(kDelays[dropped++]), moveTo(0.2664f, {button.getPositionX(), below})));
    }
}

// The background fades in for every outcome. The second cupid with its bubble needs a special
// level without a fail, and the missed rewards and rays need only that it is no fail.
void FanGiftsMenu::animateCardChosenMenuAppear(bool fail, bool special) {
    Node& background = node("background");
    background.setOpacity(0);
    background.runAction(sequence(delay(0.0999f), fadeIn(0.5994f)));
    node("sparks").setVisible(!fail);
    node("rays").setVisible(!fail);
    node("bottomNode").setVisible(special && !fail);
    if (special && !fail) {
        Node& cupid = node("cupid2");
        const float width = cupid.getBoundingBox().size.width;
        // The cupid starts one of its own widths to the left of its recorded home. Measuring from
        // cupid2Home and not from the current position gives the same start on every call.
        const Vec2 start =
            cupid.getParent()->convertToNodeSpace(cupid.getParent()->convertToWorldSpace({cupid2Home.x - width, 0}));
        cupid.setPositionX(start.x);
        cupid.runAction(sequence(delay(0.0999f), moveTo(0.333f, cupid2Home)));
        setLabel("cupid2Label", LocalizedText::createAndTranslate(FanGiftsController::get().getCupidRewardResponse()));
        Node& bubble = node("cardChosenBubble");
        bubble.setScale(0);
        bubble.runAction(
            sequence(delay(0.666f), scaleTo(0.1998f, 1.1f * chosenBubbleScale), scaleTo(0.0999f, chosenBubbleScale)));
    }
    if (fail) return;
    constexpr float kDelays[] = {0.666f, 0.7326f, 0.7992f};
    for (int slot = 0; slot < 3; ++slot) {
        Node& missed = node("missedReward_%d", slot);
        // Computed from the recorded height each time, so the lowering on normal levels does not
        // add up over several levels.
        missed.setPositionY(special ? missedCardY : missedCardY - scaled(kNormalMissedDrop));
        missed.setScale(0);
        missed.runAction(sequence(delay(kDelays[slot]), scaleTo(0.1332f, 1.1f * missedCardScale),
                                  scaleTo(0.0999f, missedCardScale)));
    }
    Node& rays = node("rays");
    // Read before the scale is set to 0, since this is the size the rays grow back to.
    const float raysScale = rays.getScale();
    rays.setScale(0);
    rays.setOpacity(0);
    rays.runAction(sequence(delay(0.5661f), together(fadeIn(0.0999f), scaleTo(0.0999f, raysScale))));
}

// Flies the chosen card to the middle, turns it there, and then hands over either to onFail or to
// the collecting animation. All of it is one sequence on the card's body, so each step waits for
// the one before.
void FanGiftsMenu::animateCardOpen(const RewardData& reward, int index, bool special) {
    const bool fail = reward.type == RewardType::Fail;
    Node& chosen = node("chosenCard");
    // Must come before target is computed, because the card flies to wherever chosenCard stands
    // then.
    chosen.setPositionY(special ? chosenCardY : chosenCardY - scaled(kNormalCardDrop));
    Node& body = card(index);
    // Lifts the card and its children above the other nodes for the flight. animateCollectReward
    // sets the recorded order again once the card has been turned back.
    setGlobalZOrderRecursive(&body, 10);
    const float scale = body.getScale();
    const Vec2 target = body.getParent()->convertToNodeSpace(chosen.getWorldPosition());
    std::vector<Action*> steps{
        delay(0.0999f), AnimationController::getMoveBezierUpAndScale(0.333f, 1.4f * scale, body.getPosition(), target),
        call([this, index, fail, reward] {
            flipCard(index, fail, /*reset=*/false, {});
            WwiseWrapper::get().playUISoundEffect("fansfx_flipcard");
            if (reward.type == RewardType::JackpotCard) WwiseWrapper::get().playUISoundEffect("fansfx_jackpotflipcard");
        })};
    const bool doubled = special && reward.type == RewardType::Gems;
    if (doubled) {
        steps.push_back(delay(0.1f));
        steps.push_back(getDoubleRewardAnimation(index, reward));
        WwiseWrapper::get().playUISoundEffect("fansfx_arrowx2");
    }
    // The wait is 0.2 s after a fail and 1.1322 s after an ordinary reward. A doubled one waits
    // 0.5322 s here, on top of the 0.3 s its badge steps take. A reward cannot be both Fail and
    // Gems, so the result never becomes negative.
    steps.push_back(delay((fail ? 0.2f : 1.1322f) - (doubled ? 0.6f : 0)));
    // Holding body by reference works because this callback is part of an action running on body
    // itself.
    steps.push_back(call([this, index, reward, fail, &body] {
        if (fail) return onFail(index, reward);
        animateCardChosenMenuDissapear();
        animateCollectReward(body, index, reward);
    }));
    body.runAction(sequence(steps));
}

// Prepares the badge at once, visible but fully transparent, and returns the rest as an action for
// the caller to run. That action lasts only 0.2 s: the closing calls merely start animations on
// other nodes, which run on after it has ended.
Action* FanGiftsMenu::getDoubleRewardAnimation(int index, const RewardData& reward) {
    Node& badge = node("doubleRewardNode_%d", index);
    badge.setVisible(true);
    badge.setOpacity(0);
    Node& background = node("doubleRewardBg_%d", index);
    Node& arrow = node("doubleRewardArrowNode_%d", index);
    auto& label = node<Label>("cardLabel_%d", index);
    const auto raise = [&badge, &background, &arrow] {
        const float height = badge.getContentSize().height;
        const Vec2 home = background.getPosition();
        const Vec2 arrowHome = arrow.getPosition();
        // Both parts are shifted away first and then slide to where they stood: the background
        // comes from above, the arrow from above and from the right.
        background.setPosition(home + Vec2{0, height});
        arrow.setPosition(arrowHome + Vec2{height, height});
        background.runAction(easeInOut(moveTo(0.2f, home), kEase));
        arrow.runAction(easeInOut(moveTo(0.2f, arrowHome), kEase));
        badge.runAction(fadeTo(0.2f, 255));
    };
    const auto shadow = [this, index] { node("arrowShadow_%d", index).setVisible(true); };
    const auto burst = [&badge] {
        if (ParticleSystem* stars = AnimationController::animateParticles(badge, "status_star_burst.plist", true, 0,
                                                                          ParticleSystem::PositionType::Free))
            stars->setScale(1.5f);
    };
    const auto wobble = [&background] {
        // The two turns cancel out, so the background ends at the angle it started with.
        background.runAction(sequence(easeInOut(rotateBy(0.15f, -10), kEase), easeInOut(rotateBy(0.15f, 10), kEase)));
    };
    const auto count = [&label, reward] {
        // Each axis is kept separately, so a label with different x and y scales gets its own
        // shape back.
        const float sx = label.getScaleX();
        const float sy = label.getScaleY();
        label.runAction(
            sequence(easeInOut(scaleTo(0.15f, 1.2f * sx, 1.2f * sy), kEase), easeInOut(scaleTo(0.1f, sx, sy), kEase)));
        // reward.amount is the multiplied total, and the label counts up to it from the single
        // amount: 40 gems with multiplier 2 count from 20 to 40. A multiplier of 0 would divide by
        // zero, so the count then starts at 0.
        const int multiplier = static_cast<int>(FanGiftsController::get().getMultiplierForPreviousLevel(reward.type));
        AnimationController::animateCount(label, multiplier == 0 ? 0 : reward.amount / multiplier, reward.amount,
                                          0.25f);
    };
    return sequence(call(raise), delay(0.2f), together(call(count), call(wobble), call(burst), call(shadow)));
}

// Turns a card face up, or with reset puts it face down at once with duration 0. The callback is
// used only in the reset branch; when opening, it is ignored.
void FanGiftsMenu::flipCard(int index, bool fail, bool reset, std::function<void()> done) {
    Node& front = setNode("CardFront", index);
    Node& failFace = node("basicCardFrontFail_%d", index);
    Node& back = setNode("CardBack", index);
    Node& icon = node("iconNode_%d", index);
    auto& label = node<Label>("cardLabel_%d", index);
    Node& face = fail ? failFace : front;
    float duration = 0;
    if (reset) {
        // A reset also clears the amount and swaps the fail face for the normal front, so nothing
        // of the old reward is left for the next deal.
        label.setString(LocalizedText::createEmpty());
        front.setVisible(true);
        failFace.setVisible(false);
        back.setVisible(true);
        back.runAction(AnimationController::getFlipAnimation(0));
        face.runAction(AnimationController::getPerspectiveFlipAnimation(face, 0, 1, {}, std::move(done)));
    } else {
        front.setVisible(!fail);
        failFace.setVisible(fail);
        back.runAction(AnimationController::getPerspectiveFlipAnimation(back, 0.05f, 1));
        face.runAction(AnimationController::getFlipAnimation(0.05f));
        duration = 0.05f;
    }
    // The icon is turned only for a card with a reward; a fail card shows its own face instead.
    if (!fail) icon.runAction(AnimationController::getPerspectiveFlipAnimation(icon, duration, 1));
    label.runAction(AnimationController::getPerspectiveFlipAnimation(label, duration, 1));
}

// Collecting

void FanGiftsMenu::animateCardChosenMenuDissapear() {
    for (int slot = 0; slot < 3; ++slot) {
        node("missedReward_%d", slot)
            .runAction(sequence(scaleTo(0.0999f, 1.1f * missedCardScale), scaleTo(0.0999f, 0)));
    }
    Node& cupid = node("cupid2");
    // The second cupid is sent off only if it is actually on screen, which saves moving it on
    // levels where it never came in.
    if (cupid.isVisibleInTree()) {
        node("cardChosenBubble").runAction(sequence(delay(0.0999f), scaleTo(0.1665f, 0)));
        const float width = cupid.getBoundingBox().size.width;
        const float x =
            cupid.getParent()->convertToNodeSpace(cupid.getParent()->convertToWorldSpace({cupid2Home.x - width, 0})).x;
        cupid.runAction(sequence(delay(0.1998f), moveTo(0.2331f, {x, cupid.getPositionY()})));
    }
    node("background").runAction(sequence(delay(0.333f), fadeOut(0.0666f)));
}

// The icon is taken off the card and pops while the card shrinks to nothing. Once the pop is over,
// the empty card is reset unseen and the reward goes on its way.
void FanGiftsMenu::animateCollectReward(Node& body, int index, const RewardData& reward) {
    Node& holder = node("iconNode_%d", index);
    Node* icon = holder.getChildrenCount() > 0 ? holder.getChildren().front() : nullptr;
    if (icon) {
        // Under the root the icon is independent of its holder, so turning the holder back below
        // no longer affects it.
        changeNodeParentAndKeepPosition(*icon, rootNode());
        // A turned card can leave a negative, mirrored x scale. The absolute value gives a plain
        // scale for both axes.
        const float scale = std::abs(icon->getScaleX());
        icon->setScale(scale);
        icon->setRotation(cardButton(index).getRotation());
        icon->runAction(sequence(delay(0.1665f), easeInOut(scaleTo(0.2331f, 1.1f * scale), kEase),
                                 easeInOut(scaleTo(0.1332f, scale), kEase)));
    }
    body.runAction(sequence(delay(0.1665f), easeInOut(scaleTo(0.2664f, 0), kEase)));
    animateCupidEnter(true);
    // The sum of the icon's three steps, 0.5328 s, so the reward moves on just as the pop ends.
    const float end = 0.1665f + 0.2331f + 0.1332f;
    runAction(sequence(delay(end), call([this, index, reward, icon, &body] {
                           if (node("doubleRewardNode_%d", index).isVisible()) {
                               node("doubleRewardNode_%d", index).setVisible(false);
                               node("arrowShadow_%d", index).setVisible(false);
                           }
                           // Hidden before the reset, so the player does not see the card turn
                           // back.
                           cardButton(index).setVisible(false);
                           flipCard(index, false, /*reset=*/true, [this, index, &body] {
                               // The body was shrunk to 0 and moved to the middle for the opening,
                               // so its scale, its place at the button's centre and its draw order
                               // are all restored here.
                               body.setScale(cardScale);
                               const Size button = cardButton(index).getContentSize();
                               body.setPosition(button.width / 2, button.height / 2);
                               setGlobalZOrderRecursive(&body, static_cast<float>(cardGlobalZ));
                           });
                           if (icon) {
                               collectReward(reward, *icon);
                           } else {
                               // With no icon there is nothing to fly, so the game goes straight
                               // on.
                               startNextLevel();
                           }
                       })));
}

// After collecting, the cupid waits longer so that the chosen card can go first. The bubble starts
// growing exactly when he arrives, at 0.4995 + 0.2664 = 0.7659 s in that case, and stays away once
// the levels are used up.
void FanGiftsMenu::animateCupidEnter(bool afterCollect) {
    const float wait = afterCollect ? 0.4995f : 0.1665f;
    Action* enter = sequence(delay(wait), easeInOut(moveTo(0.2664f, cupidBodyHome), kEase));
    node("cupidArm").runAction(enter->clone());
    node("cupidBody").runAction(enter);
    if (level() <= FanGiftsController::get().getMaxLevel()) {
        node("pickACardBubble")
            .runAction(sequence(delay(wait + 0.2664f), easeInOut(scaleTo(0.0666f, pickBubbleScale), kEase)));
    }
}

// Dealing

void FanGiftsMenu::animateCardEnterNewLevel() {
    const float width = getContentSize().width;
    // A point just outside the right edge: the menu's width, half a card and 40 more, in the space
    // of the buttons' parent.
    const float x0 = cardButton(0)
                         .getParent()
                         ->convertToNodeSpace({width + 0.5f * cardButton(0).getBoundingBox().size.width + 40, 0})
                         .x;
    // Delay and move together give the landing times 0.2664, 0.3663, 0.333 and 0.2997 s, so card 1
    // lands last. animateLevelNodeAppearance keeps touches off for at least those 0.3663 s.
    constexpr float kDelays[] = {0.0333f, 0.1998f, 0.0999f, 0.1332f};
    constexpr float kMoves[] = {0.2331f, 0.1665f, 0.2331f, 0.1665f};
    for (int index = 0; index < kCards; ++index) {
        node("basicCardFrontFail_%d", index).setVisible(false);
        Node& button = cardButton(index);
        // Each button's current position is taken as its place in the row, so the buttons must
        // already be back there when this is called.
        const Vec2 home = button.getPosition();
        button.setPositionX(x0);
        button.runAction(sequence(delay(kDelays[index]), easeInOut(moveTo(kMoves[index], home), kEase)));
    }
}
