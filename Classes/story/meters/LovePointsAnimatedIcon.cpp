/*
 * Pops in a badge and four small hearts, sways them while they wait, and flies them along a curve
 * into a target node. init either starts this at once or leaves the badge hidden until
 * startEntrance. A badge that collects on appearing skips the sway, blocks the touches and takes
 * off when its last heart is in place. The flight ends in exitMenu; onExit then gives the touches
 * back and, if the shared lovePointsAnimationRunning flag is up, lowers it and tells the NPC.
 */
#include "story/meters/LovePointsAnimatedIcon.h"

#include <algorithm>
#include <array>

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "npcs/profile/NPCProfileMenuFull.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/conversation/ConversationController.h"
#include "story/dating/RegularDatingController.h"
#include "texting/chats/ChatController.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

struct Heart {
    std::string_view name;
    /// Behind the badge, when they appear and when they fly.
    float lag;
    // Counted from the moment the badge has popped in. It is longer than the heart's lag, so the
    // sway starts after the heart's own pop is over.
    float idleDelay;
};
constexpr std::array<Heart, 4> kHearts{{{"heartIcon_1_%d", 0.1f, 0.9f},
                                        {"heartIcon_2_%d", 0.2f, 1.1333333f},
                                        {"heartIcon_3_%d", 0.3f, 1.5666667f},
                                        {"heartIcon_4_%d", 0.4f, 2.1333334f}}};
// Is the longest only while the table stays sorted by lag.
constexpr float kLongestLag = kHearts.back().lag;

constexpr float kAppearDelay = 0.2f;
constexpr float kPopDuration = 0.16666667f;
constexpr float kAppeared = kAppearDelay + kPopDuration;
constexpr float kFlightDuration = 1;
/// Swaying, the small hearts rise this far above their places.
constexpr float kSmallHeartsRise = 11;

// `out` and `back` have to cancel each other, or the node would drift further with each round.
Action* swayForever(float startDelay, Action* out, Action* back) {
    return DelayedRepeatForever::create(startDelay,
                                        repeatForever(sequence(easeInOut(out, 1.5f), easeInOut(back, 1.5f))));
}

}  // namespace

LovePointsAnimatedIcon* LovePointsAnimatedIcon::create(Variant variant, int points, bool collectOnAppear,
                                                       bool startHidden) {
    return createObjectFunction<LovePointsAnimatedIcon>(variant, points, collectOnAppear, startHidden);
}

bool LovePointsAnimatedIcon::init(Variant variant, int points, bool collectOnAppear, bool startHidden) {
    if (!initScreen("LovePointsIcon.plist")) return false;
    collectOnAppear_ = collectOnAppear;
    setLovePointsGain(points);
    node("variant_%d", static_cast<int>(variant)).setVisible(true);
    // The table holds name patterns: "heartIcon_1_%d" with variant 2 finds "heartIcon_1_2".
    for (const Heart& heart : kHearts) hearts_.push_back(&node(heart.name, static_cast<int>(variant)));
    // The sway and the flight return to this scale, so it is read before any animation starts.
    iconScale_ = node("lovePointsIcon").getScale();
    setContentSize(rootNode().getContentSize());
    topOfSway_ = getContentSize().height;
    for (const Node* heart : hearts_) {
        // Takes the heart's top edge from its parent's space to the badge's, while the heart is
        // still at rest. In a box 80 high, a heart whose top is at 75 gives 75 + 11 = 86, which
        // replaces the 80.
        const float top = heart->getParent()->convertToOtherNodeSpace(*this, {0, heart->getBoundingBox().maxY()}).y;
        topOfSway_ = std::max(topOfSway_, top + kSmallHeartsRise);
    }

    startHidden ? setVisible(false) : startAnimations();
    acceptTouches = false;
    setTag(kTag);
    return true;
}

void LovePointsAnimatedIcon::setLovePointsGain(int points) {
    // Zero or fewer points leave the label with an empty text.
    setLabel("lovePointsAmount", points > 0 ? LocalizedText::createFromInteger(points, "+") : LocalizedText());
}

float LovePointsAnimatedIcon::getWorldTopOfSway() const {
    return convertToWorldSpace({0, topOfSway_}).y;
}

void LovePointsAnimatedIcon::startEntrance() {
    setVisible(true);
    startAnimations();
}

void LovePointsAnimatedIcon::startAnimations() {
    appearAnimation();
    if (!collectOnAppear_) runIdleAnimation();
}

void LovePointsAnimatedIcon::appearAnimation() {
    AnimationController::animateAppearWithBounce(node("lovePointsIcon"), 0.1f, kPopDuration, kAppearDelay);
    for (size_t k = 0; k < hearts_.size(); ++k) {
        AnimationController::animateAppearWithBounce(*hearts_[k], 0.1f, kPopDuration, kAppearDelay + kHearts[k].lag);
    }
    if (!collectOnAppear_) return;
    // Stays up until onExit lowers it, and the NPC is told only then.
    ConversationController::get().lovePointsAnimationRunning = true;
    setTouchEnabledOnScreen(false);
    // Waits 0.4 + 0.2 + 0.17, about 0.77 seconds, until the last heart has popped in.
    runAction(sequence(delay(kLongestLag + kAppeared), call([this] { collectAnimationFromTextingMenu(); })));
}

void LovePointsAnimatedIcon::runIdleAnimation() {
    node("lovePointsIcon").runAction(swayForever(kAppeared, scaleTo(1, iconScale_ * 1.1f), scaleTo(1, iconScale_)));
    for (size_t k = 0; k < hearts_.size(); ++k) {
        hearts_[k]->runAction(swayForever(kHearts[k].idleDelay + kAppeared, moveBy(1, {0, kSmallHeartsRise}),
                                          moveBy(1, {0, -kSmallHeartsRise})));
    }
}

void LovePointsAnimatedIcon::collectAnimationFromTextingMenu() {
    if (TextingMenuHeader* header = TextingMenuHeader::get()) {
        // Has to come before the flight, because collectAnimation converts the target's position
        // into the badge's space as it is at that moment.
        header->attachLovePointsIconToAvatar(*this);
        collectAnimation(header->getStatusIcon());
    } else if (collectOnAppear_) {
        exitMenu();  // With nowhere to fly to, it would block the touches for good.
    }
}

void LovePointsAnimatedIcon::collectAnimationFromNPCProfileMenu() {
    NPCProfileMenuFull* profile = ChatController::get().activeNPCMenu;
    if (!profile) return exitMenu();
    profile->attachLovePointsIconToAvatar(*this);
    collectAnimation(profile->getStatusIcon());
}

float LovePointsAnimatedIcon::collectAnimation(Node& target) {
    setTouchEnabledOnScreen(false);
    // Fixed at the start: a target that moves during the flight isn't followed.
    const Vec2 end = rootNode().convertToNodeSpace(target.getWorldPosition());
    // `swell` and `dissolve` together should last kFlightDuration, as 0.25 + 0.75 = 1 does, so
    // that a part has faded out just as it arrives.
    const auto fly = [end](const Node& part, Action* swell, Action* dissolve) {
        return together(AnimationController::getMoveBezier(kFlightDuration, part.getPosition(), end),
                        easeSineInOut(sequence(swell, dissolve)));
    };

    Node& badge = node("lovePointsIcon");
    badge.runAction(
        fly(badge, scaleTo(0.25f, iconScale_ * 1.5f), together(scaleTo(0.75f, iconScale_), fadeOut(0.75f))));
    for (size_t k = 0; k < hearts_.size(); ++k) {
        // Ends the sway, whose moves would otherwise pull against the flight.
        hearts_[k]->stopAllActions();
        hearts_[k]->runAction(sequence(delay(kHearts[k].lag), fly(*hearts_[k], delay(0.25f), fadeOut(0.75f))));
    }

    const auto land = [target = AutoManagedPtr<Node>(&target)] {
        WwiseWrapper::get().playUISoundEffect("uisfx_lovepointscollect");
        AnimationController::animateParticles(*target, "status_star_burst.plist", /*removeWhenFinished=*/true);
    };
    // The badge lands after 1 second, but the last heart sets off 0.4 later, so the exit waits for
    // 1.4 seconds, the time returned below.
    runAction(sequence(delay(kFlightDuration), call(land), delay(kLongestLag), call([this] { exitMenu(); })));
    return kFlightDuration + kLongestLag;
}

// The NPC of an open profile menu comes first, then the one of the active date. The result can be
// null, which onExit checks.
NPCState* LovePointsAnimatedIcon::getCurrentNPCState() {
    const NPCProfile* shown = ChatController::get().getCurrentNPCMenuProfile();
    return shown ? NPCState::get(shown->profileId) : RegularDatingController::get().getActiveNPCState();
}

void LovePointsAnimatedIcon::onExit() {
    // Runs however the badge leaves, so one removed in mid-flight doesn't keep the touches
    // blocked.
    setTouchEnabledOnScreen(true);
    // Reads and lowers the flag in one step, so the NPC is told once for each time it was raised.
    if (std::exchange(ConversationController::get().lovePointsAnimationRunning, false)) {
        if (NPCState* npc = getCurrentNPCState()) npc->onLovePointsHeartsAnimationFinished();
    }
    QELLayer::onExit();
}
