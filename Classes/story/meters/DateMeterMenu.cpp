/*
 * Draws the date points as a half-dial gauge and keeps it in step with the conversation. A change
 * of points arrives as a notification at `onDatePointsChanged`, which runs the front bar and the
 * arrow to the new reading and times the stage effect for the moment the limit is passed. The back
 * bar moves separately, to preview a gain. `successLevel_` remembers which stage indicator is
 * showing. Moves go through `restart`, which cancels what the node was doing, so an action that
 * must survive has to be added after the move. The reward bar's methods also serve the end-of-date
 * menu.
 */
#include "story/meters/DateMeterMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationState.h"
#include "story/meters/DateMeterController.h"
#include "story/meters/LoveMeterHandler.h"
#include "story/popups/LoveLetterPopup.h"

using namespace engine;

namespace {

// A full turn for 100 percent, so the 50 percent of a perfect date turns the arrow by 180 degrees.
constexpr float kDegreesPerPercent = 3.6f;
// In seconds at normal speed; `getPointsDuration` divides it by `speedFactor_`.
constexpr float kPointsDuration = 10;
constexpr float kSlideDuration = 0.2f;
constexpr float kPreviewDuration = 1;
constexpr std::string_view kCountKey = "updatePercentageLabel";
// Ten steps of 0.05 seconds take as long as the 0.5 seconds in which `animateRewardPercent` fills
// the bar, so the label and the bar arrive together.
constexpr float kCountInterval = 0.05f;
constexpr float kCountSteps = 10;

/// The gauge is half a dial; the reward bar shows the same as a whole.
float toRewardPercent(float gaugePercentage) {
    return gaugePercentage * 2;
}

// Stops everything on the node, including delayed calls queued there for another purpose.
void restart(Node& node, Action* action) {
    node.stopAllActions();
    node.runAction(action);
}

}  // namespace

DateMeterMenu* DateMeterMenu::create(NPCState* npc, ConversationState* conversation) {
    return createObjectFunction<DateMeterMenu>(npc, conversation);
}

// The header only forward-declares the classes its smart pointers hold; they are complete here.
DateMeterMenu::DateMeterMenu() = default;
DateMeterMenu::~DateMeterMenu() = default;

bool DateMeterMenu::init(NPCState* npc, ConversationState* conversation, std::string_view layoutFile) {
    if (!conversation || !initScreen(layoutFile)) return false;
    // Both must be set before `setAppearance`, which reads the points through the conversation.
    // The NPC may be null, the conversation may not.
    npcState_ = npc;
    conversationState_ = conversation;
    acceptTouches = false;
    setAppearance();
    return true;
}

// Puts the gauge at the present points without animation. It is virtual and called from `init`, so
// an override runs before the rest of its own class's `init`.
void DateMeterMenu::setAppearance() {
    const float percentage = getGaugePercentage();
    node<ProgressTimer>("progressBack").setPercentage(percentage);
    node<ProgressTimer>("progressFront").setPercentage(percentage);
    node("arrow").setRotation(percentage * kDegreesPerPercent);
    stretchBackground();
    // The same place that `movePositionY(0)` leads to.
    setPositionY(-node("choiceNode").getContentSize().height);
    successLevel_ = DateMeterController::get().getCurrentSuccessLevel(getDatePoints());
    node("statusIndicator_%d", successLevel_).setVisible(true);
}

void DateMeterMenu::stretchBackground() {
    const float window = QELDeviceInfo::getDeviceSize().width / ipadRetinaScaleFactor;
    // Shares out what the centre leaves: a window of 1000 with a centre of 400 gives each side
    // 300.
    const float side = (window - node("backgroundCenter").getContentSize().width) / 2;
    for (const auto* name : {"backgroundLeft", "backgroundRight"}) {
        node(name).setContentSize({side, node(name).getContentSize().height});
    }
}

void DateMeterMenu::onEnter() {
    QELLayer::onEnter();
    heldConversation_ = conversationState_;
    addObservers();
    // Called directly to catch changes made before the observers were added. It is virtual, so a
    // derived menu refreshes itself here as well.
    onDatePointsChanged();
}

void DateMeterMenu::addObservers() {
    addObserver(kNotificationDatePointsChanged, &DateMeterMenu::onDatePointsChanged);
    // The rest belongs to an ending played on the meter. The question is put at each entry, so it
    // follows the content and the text thread as they are then.
    if (!DateMeterController::endsDatesOnTheMeter()) return;
    addObserver(kNotificationPerfectDateAchieved, &DateMeterMenu::onEndDateExit);
    addObserver(kNotificationDateLetterRejected, &DateMeterMenu::onEndDateExit);
    addObserver(kNotificationLoveLetterBought, &DateMeterMenu::loveLetterBought);
}

void DateMeterMenu::onExit() {
    if (Node* particles = findNode("endDateParticleNode")) particles->removeAllChildren();
    if (Node* avatar = findNode("avatarAndLoveInfo")) avatar->setVisible(false);
    QELLayer::onExit();
    // Let go at the end of the frame: the scene that is leaving may go with it.
    if (const auto conversation = std::exchange(heldConversation_, nullptr)) {
        // The local pointer lets go at the end of this block. The extra reference is given back by
        // the autorelease pool, which keeps the conversation until then.
        conversation->retain();
        conversation->autorelease();
    }
}

float DateMeterMenu::getDatePoints() const {
    return conversationState_->datePoints;
}

float DateMeterMenu::getGaugePercentage(float gain) const {
    return DateMeterController::get().getPercentage(getDatePoints() + gain);
}

float DateMeterMenu::getPointsDuration() const {
    return kPointsDuration / speedFactor_;
}

// The gauge

void DateMeterMenu::onDatePointsChanged() {
    // The points of a bought letter are held back until `onEndDateExit`, so the gauge rises as
    // part of the ending.
    if (letterBought_ && !exitingAfterLetter_) return;
    auto& bar = node<ProgressTimer>("progressFront");
    // Read before the move and from the bar itself, which may still be on its way to an earlier
    // target.
    const float from = bar.getPercentage();
    const float to = getGaugePercentage();
    // Must come before the delayed call is added to the bar, since `moveGauge` stops the bar's
    // actions.
    moveGauge(to, getPointsDuration());

    const float crossed = DateMeterController::get().calculateTreshold(from, to);
    if (crossed != DateMeterController::kNoTreshold) {
        // The bar moves evenly, so the time is the share of the way: from 10 to 20 in 10 seconds,
        // 15 is passed after 5. A falling gauge gives the same, both differences being negative.
        // `to` cannot equal `from` here, as no stage is crossed then.
        const float whenPassed = std::max((crossed - from) * getPointsDuration() / (to - from), 0.f);
        bar.runAction(sequence(delay(whenPassed), call([this] { animateStageParticles(); })));
    }
    if (endDateMode_) newEndDateProgressUpdate();
}

void DateMeterMenu::moveGauge(float percentage, float duration) {
    restart(node("progressFront"), progressTo(duration, percentage));
    restart(node("arrow"), rotateTo(duration, percentage * kDegreesPerPercent));
}

void DateMeterMenu::animateStageParticles() {
    // The level comes from the points, not from the limit just passed, so a leap over two stages
    // shows the final indicator at the first crossing.
    const int reached = DateMeterController::get().getCurrentSuccessLevel(getDatePoints());
    // One indicator cannot both leave and arrive, as it would when a second crossing finds the level already shown.
    if (reached != successLevel_) {
        AnimationController::animateDisappearWithBounce(node("statusIndicator_%d", successLevel_), 0.1f, 0.5f);
        successLevel_ = reached;
        Node& indicator = node("statusIndicator_%d", reached);
        indicator.setVisible(true);
        AnimationController::animateAppearWithBounce(indicator, 0.1f, 0.5f);
    }
    AnimationController::animateParticles(node("statusIndicator_%d", reached), "DateStatusHearts.plist",
                                          /*removeWhenFinished=*/true);
}

// Lasts until the last heart has faded, which is the emission time plus a particle's life. If the
// hearts fail to load, the duration is 0 and the callback still runs. It waits as an action of
// this menu, so a `movePositionY` in the meantime would cancel it.
void DateMeterMenu::emptyDateMeter(Callback callback) {
    float duration = 0;
    if (auto* hearts = ParticleSystem::create("DateRewardHeartsCollect.plist")) {
        Node& meter = node("meterNode");
        hearts->setAnchorPoint(anchor::kBottom);
        hearts->setPositionX(meter.getContentSize().width / 2);
        meter.addChild(hearts);
        duration = hearts->getDuration() + hearts->getLife();
    }
    moveGauge(0, duration);
    restart(node("progressBack"), progressTo(duration, 0));
    runAction(sequence(delay(duration), call(std::move(callback))));
}

// Moves the back bar alone. A gain of 0 brings it back to the present points.
void DateMeterMenu::showPotentialProgress(int points) {
    restart(node("progressBack"), progressTo(kPreviewDuration, getGaugePercentage(points)));
}

// The menu comes to rest the height of `choiceNode` below y: 300 with a height of 200 gives 100.
void DateMeterMenu::movePositionY(float y) {
    restart(*this, moveTo(kSlideDuration, {getPositionX(), y - node("choiceNode").getContentSize().height}));
}

float DateMeterMenu::getTopAt(float y) const {
    // The dome behind the gauge rises highest, and its picture leaves a little air above its rim.
    const Node& dome = node("backgroundCenter");
    // The rim is measured in the menu's own space and scaled into the parent's. The sum then
    // starts from the target y rather than the present position, so it also holds during a slide.
    const float top = dome.convertToOtherNodeSpace(*this, {0, dome.getContentSize().height}).y;
    return y - node("choiceNode").getContentSize().height + top * getScaleY();
}

void DateMeterMenu::resetPosition() {
    hidePotentialProgress();
    movePositionY(0);
}

void DateMeterMenu::decreaseZOrder() {
    setGlobalZOrderRecursive(this, 0);
}

void DateMeterMenu::increaseZOrder() {
    setGlobalZOrderRecursive(this, 1);
}

// The reward bar

void DateMeterMenu::showRewardPercent() {
    const int percent = static_cast<int>(toRewardPercent(getGaugePercentage()));
    node<ProgressTimer>("dateRewardProgressFront").setPercentage(percent);
    setRewardLabel(percent);
    // The next `animateRewardPercent` counts from here.
    displayedPoints_ = getDatePoints();
}

// Fills the bar in one run while the label counts in steps. From 40 to 60 points each step is 2
// points. The first update runs at once, so the label does not wait for the timer.
void DateMeterMenu::animateRewardPercent(Callback onBarFilled) {
    rewardPercentTarget_ = static_cast<int>(toRewardPercent(getGaugePercentage()));
    node("dateRewardProgressFront")
        .runAction(sequence(progressTo(0.5f, rewardPercentTarget_), call(std::move(onBarFilled))));
    pointsStep_ = (getDatePoints() - displayedPoints_) / kCountSteps;
    updatePercentageLabel();
    schedule(kCountKey, kCountInterval, [this] { updatePercentageLabel(); });
}

void DateMeterMenu::updatePercentageLabel() {
    // Counts in points and converts each time, so the label follows the uneven slopes of the
    // stages instead of rising evenly.
    const float percent = toRewardPercent(DateMeterController::get().getPercentage(displayedPoints_));
    // The target was rounded down, so the count can meet it in spite of small float errors. If the
    // points have fallen or not changed, the first pass already writes the target.
    if (percent >= rewardPercentTarget_) {
        setRewardLabel(rewardPercentTarget_);
        unschedule(kCountKey);
    } else {
        setRewardLabel(std::lround(percent));
    }
    displayedPoints_ += pointsStep_;
}

void DateMeterMenu::setRewardLabel(int percent) {
    setLabel("dateRewardProgressLabel", LocalizedText::createFromInteger(percent, "", "%"));
}
