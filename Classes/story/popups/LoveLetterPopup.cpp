/*
 * Offers to make up the points a date still lacks, and runs the same setup again whenever the
 * points, the videos or the running offer change. init takes the states and the layout, and
 * onEnter adds the observers and starts the entrance. A purchase sets bought_ before it adds the
 * points. That flag then settles who closes the popup, whether leaving counts as a rejection, and
 * which closing animation plays.
 */
#include "story/popups/LoveLetterPopup.h"

#include <array>

#include "Base/animation/AnimationController.h"
#include "Base/events/ProgressEvents.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/meters/DateCompletion.h"
#include "story/meters/DateMeterController.h"

using namespace engine;

namespace {

constexpr float kEntranceDuration = 0.46666667f;
constexpr float kLeaveDuration = 0.15f;
constexpr std::array kHeartDelays{0.3f, 0.2f, 0.f, 0.7f, 0.6f};
/// The envelope is drawn at a tilt, and the letter slides out along it.
constexpr Vec2 kEnvelopeAxis{0.5f, 0.8660254f};

Action* gently(Action* action) {
    return easeInOut(action, 1.5f);
}

}  // namespace

LoveLetterPopup* LoveLetterPopup::create(NPCState* npc, ConversationState* conversation) {
    return createObjectFunction<LoveLetterPopup>(npc, conversation);
}

LoveLetterPopup::LoveLetterPopup() = default;
LoveLetterPopup::~LoveLetterPopup() = default;

bool LoveLetterPopup::init(NPCState* npc, ConversationState*) {
    npcState_ = npc;
    conversationState_ = ConversationController::get().getCurrentConversationState();
    // Both states are checked before the layout is loaded, as setAppearance and the later
    // callbacks use them without checking.
    if (!npcState_ || !conversationState_ || !initScreen("LoveLetterPopup.plist")) return false;
    isPopup = true;
    // Kept because placeButtons moves the button to the middle and must be able to put it back.
    buyButtonPosition_ = node("buyBtn").getPosition();
    setAppearance();
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    return true;
}

Handler LoveLetterPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"buyButtonClicked", &LoveLetterPopup::buyButtonClicked},
                         {"freeFillClicked", &LoveLetterPopup::freeFillClicked}});
}

void LoveLetterPopup::setAppearance() {
    const auto missed = DateMeterController::get().getMissedStage(conversationState_->datePoints);
    // No missed stage means there is nothing left to sell, for example after a video has brought
    // the last points.
    if (!missed) {
        placeButtons(/*withFreeFill=*/false);
        if (!bought_) exitMenu();  // A purchase closes the popup itself.
        return;
    }
    const DateCompletion offer(*missed, npcState_->getNPCId());
    perfectDatePrice_ = offer.fullPrice;
    discountedPrice_ = offer.price;
    offer.showPrice(*this, "buyBtn");
    placeButtons(offer.offerVideos(*conversationState_));
}

void LoveLetterPopup::placeButtons(bool withFreeFill) {
    node("freeBtn").setVisible(withFreeFill);
    // With the free button hidden, the buy button is centred in the menu; the height stays as in
    // the layout.
    node("buyBtn").setPosition(withFreeFill ? buyButtonPosition_.x : node("menu").getContentSize().width / 2,
                               buyButtonPosition_.y);
}

void LoveLetterPopup::onEnter() {
    QELLayer::onEnter();
    addObservers();
    animateEntrance();
    AnalyticsController::loveLetterShown(npcState_->getNPCId(), static_cast<int>(conversationState_->datePoints),
                                         discountedPrice_);
}

void LoveLetterPopup::addObservers() {
    for (std::string_view event :
         {kNotificationVideoAvailabilityChanged, kNotificationFrenzyUIRefresh, kNotificationDatePointsChanged}) {
        // The handler is setAppearance itself, so it has to give the right result however often it
        // runs.
        addObserver(event, &LoveLetterPopup::setAppearance);
    }
}

void LoveLetterPopup::onExit() {
    // The points decide first, so a date completed without buying counts as perfect too. A
    // purchase that leaves it short of perfect posts neither notification here.
    if (DateMeterController::get().isPerfectDate(conversationState_->datePoints)) {
        sendEventNotification(kNotificationPerfectDateAchieved);
    } else if (!bought_) {
        postNotification(kNotificationDateLetterRejected);
    }
    QELLayer::onExit();
}

void LoveLetterPopup::buyButtonClicked() {
    // The captured pointer keeps the popup alive until the payment has been answered, even if it
    // has left the screen by then.
    const auto onPaid = [this, kept = AutoManagedPtr<LoveLetterPopup>(this)](const Callback& addPoints) {
        postNotification(kNotificationLoveLetterBought);
        // Set before the points are added: their change can call setAppearance through the
        // observer, which would close the popup if the flag were still false.
        bought_ = true;
        addPoints();
        // The popup may already be gone from the screen when the payment comes through, and then
        // there is nothing to close.
        if (isRunning()) exitMenu();
    };
    PurchaseUtilities::purchaseDatePoints(perfectDatePrice_, discountedPrice_, *conversationState_, onPaid);
}

void LoveLetterPopup::freeFillClicked() {
    DateCompletion::watchVideo(*conversationState_);
}

void LoveLetterPopup::animateEntrance() {
    Node& content = node("contentNode");
    const Vec2 place = content.getPosition();
    // The start is worked out in world space, one content height below zero, and converted to the
    // parent's space. So the content begins below the screen wherever its parent stands.
    content.setPosition(
        content.getParent()->convertToNodeSpace({content.getWorldPosition().x, -content.getContentSize().height}));
    content.setOpacity(0);
    // The content rises 100 past its place and settles back. The two moves take 0.373 + 0.093
    // seconds, which adds up to kEntranceDuration, so the fade ends with them.
    content.runAction(together(
        easeInOut(sequence(moveTo(0.37333333f, {place.x, place.y + scaled(100)}), moveTo(0.09333333f, place)), 2),
        fadeIn(kEntranceDuration)));
    AnimationController::animateAppearWithBounce(node("loveLetterNode"), 0.1f, 0.15f, kEntranceDuration);
    runAction(sequence(delay(kEntranceDuration), call([this] { startIdleAnimation(); })));
}

void LoveLetterPopup::startIdleAnimation() {
    const auto& hearts = node("heartsNode").getChildren();
    // Stops at the shorter of the two lists, so hearts beyond the fifth stay still.
    for (size_t k = 0; k < std::min(hearts.size(), kHeartDelays.size()); ++k) {
        // Starting 15 low and then moving 30 up and 30 down makes the heart swing evenly around
        // its place in the layout, in a cycle of two seconds.
        hearts[k]->setPositionY(hearts[k]->getPositionY() - scaled(15));
        hearts[k]->runAction(DelayedRepeatForever::create(
            kHeartDelays[k],
            repeatForever(sequence(gently(moveBy(1, {0, scaled(30)})), gently(moveBy(1, {0, scaled(-30)}))))));
    }
}

void LoveLetterPopup::endIdleAnimation() {
    for (const auto& heart : node("heartsNode").getChildren()) heart->stopAllActions();
}

float LoveLetterPopup::getZeroHeightDifference(const Node& part) const {
    return part.getPositionY() - rootNode().getPositionY();
}

float LoveLetterPopup::animatePopupDisappear() {
    // Without a purchase the whole popup leaves in 0.15 seconds. After one, the content drops away
    // and the letter plays its opening, whose length is returned instead.
    if (!bought_) return AnimationController::animatePopupDisappear(rootNode(), kLeaveDuration);

    Node& content = node("contentNode");
    const Vec2 below{content.getPositionX(), getZeroHeightDifference(content) - content.getContentSize().height / 2};
    content.runAction(together(easeIn(moveTo(kLeaveDuration, below), 1.5f), fadeOut(kLeaveDuration)));
    node("heartsNode").setVisible(false);
    endIdleAnimation();
    AnimationController::animateFadeIn(node("raysEffect"), 0.2f);
    return animateLetterOpening();
}

float LoveLetterPopup::animateLetterOpening() {
    // The sequence runs on the letter while the sheet is another node, so the sheet's move is
    // started from a call. A call takes no time of its own, which is why a delay follows each
    // slide.
    const auto slideSheet = [this](float distance) {
        return call([this, distance] {
            // The axis has length 1, so the distance is measured along the envelope: 30 moves the
            // sheet by 15 across and about 26 up, before scaling.
            node("letterMiddle").runAction(gently(moveBy(0.2f, kEnvelopeAxis * scaled(distance))));
        });
    };
    Node& letter = node("loveLetterNode");
    // The turns of 6, -12 and 6 degrees add up to zero, so the letter ends upright. The steps last
    // 2.5 seconds in all, with both sheet slides counted as zero.
    Action* opening =
        sequence(together(gently(moveBy(0.2f, {0, scaled(-100)})), scaleBy(0.2f, 1.15f)),
                 gently(moveBy(0.25f, {0, scaled(20)})), slideSheet(30), delay(0.2f), gently(rotateBy(0.2f, 6)),
                 gently(rotateBy(0.4f, -12)), gently(rotateBy(0.2f, 6)), slideSheet(-30), delay(0.45f),
                 together(call([this] { node("raysEffect").runAction(fadeOut(0.15f)); }),
                          gently(moveTo(0.3f, {letter.getPositionX(), 0})), scaleTo(0.3f, 0)),
                 delay(0.3f));
    return letter.runAction(opening)->getDuration();
}
