/*
 * Ends a date in a menu of its own, where the player can still buy the missing points or watch
 * videos for them before the story goes on. It builds on `DateMeterMenu`, whose `onEnter` calls
 * the overridden `addObservers` and `onDatePointsChanged`. `updateNodes` works out the outcome,
 * prices and labels afresh from the points, and what it last stored is what `buyDatePoints`
 * charges and `finishDate` acts on. Closing empties the meter first and then runs `finishDate`,
 * which reports the date and moves the story along.
 */
#include "story/meters/EndDateMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/events/ProgressEvents.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "engine/actions/Actions.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/notifications/InGameNotificationController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/engine/StoryEngine.h"
#include "story/meters/DateCompletion.h"
#include "story/meters/DateMeterController.h"

using namespace engine;

namespace {

// The panel's share of its full height when there is no row for videos.
constexpr float kPanelShareWithoutAd = 0.6f;
constexpr float kGiftFade = 0.2f;
constexpr float kGiftStay = 0.8f;

}  // namespace

EndDateMenu* EndDateMenu::create(NPCState* npc, ConversationState* conversation, std::vector<int> nextInstructionIds,
                                 Callback completion) {
    return createObjectFunction<EndDateMenu>(npc, conversation, std::move(nextInstructionIds), std::move(completion));
}

bool EndDateMenu::init(NPCState* npc, ConversationState* conversation, std::vector<int> nextInstructionIds,
                       Callback completion) {
    // An NPC is required here, though the base menu does without, because the prices and the end
    // of the date depend on it.
    if (!npc || !DateMeterMenu::init(npc, conversation, "EndDateMenu.plist")) return false;
    acceptTouches = true;
    speedFactor_ = kEndDateSpeed;
    // The layout's own size, taken before `layOutPanel` changes it. Measuring at each update
    // instead would shrink the panel again and again: 100, 60, 36.
    rewardFieldSize_ = node("dateRewardField").getContentSize();
    hintLabelY_ = node("hintLabel").getPositionY();
    nextInstructionIds_ = std::move(nextInstructionIds);
    completionCallback_ = std::move(completion);
    addBackground(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    return true;
}

void EndDateMenu::setAppearance() {
    DateMeterMenu::setAppearance();
    // Also sets the points from which the first animated count starts.
    showRewardPercent();
}

void EndDateMenu::addObservers() {
    DateMeterMenu::addObservers();
    // A change in the videos or in the frenzy offer alters the ways to pay but not the points, so
    // the nodes are refreshed without running the bars.
    addObserver(kNotificationVideoAvailabilityChanged, &EndDateMenu::updateNodes);
    addObserver(kNotificationFrenzyUIRefresh, &EndDateMenu::updateNodes);
}

Handler EndDateMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"buyDatePoints", &EndDateMenu::buyDatePoints},
                         {"showAd", &EndDateMenu::showAd},
                         {"closeMenu", &EndDateMenu::closeMenu}});
}

void EndDateMenu::onDatePointsChanged() {
    DateMeterMenu::onDatePointsChanged();
    // Touches stay off until the reward bar has filled, when the callback turns them on again.
    setTouchEnabledOnLayer(false);
    animateRewardPercent([this] { setTouchEnabledOnLayer(true); });
    updateNodes();
}

void EndDateMenu::updateNodes() {
    const auto& meter = DateMeterController::get();
    const auto missed = meter.getMissedStage(getDatePoints());
    meterFull_ = !missed;
    // The instructions follow the order of the stages, with the perfect outcome last: with three
    // stages and four instructions, a miss gives 0 to 2 and a full meter 3. An empty list gives -1
    // for a full meter, which `finishDate` sorts out.
    outcomeIndex_ = missed ? missed->index : std::ssize(nextInstructionIds_) - 1;

    bool withAd = false;
    if (missed) {
        const DateCompletion offer(*missed, npcState_->getNPCId());
        // Kept so that a purchase uses the prices the player was shown.
        perfectDatePrice_ = offer.fullPrice;
        chargedPrice_ = offer.price;
        offer.showPrice(*this, "buyGiftButton");
        withAd = offer.offerVideos(*conversationState_);
    }
    layOutPanel(withAd);

    // A meter filled by the gift does not count as perfect here: it keeps the plain label, and
    // `boughtNode` tells of the purchase.
    const bool perfect = meterFull_ && !giftBought_;
    node("dateRewardPerfectLabel").setVisible(perfect);
    node("statusLabel").setVisible(perfect);
    node("dateRewardStatusLabel").setVisible(!perfect);
    setLabel(perfect ? "dateRewardPerfectLabel" : "dateRewardStatusLabel",
             LocalizedText::createAndTranslate(missed ? missed->text
                                                      : stringForKey(meter.getParameters(), "fullMeterText")));
}

// Sets each size and place from the layout's own measures rather than from the present ones, so it
// can run any number of times.
void EndDateMenu::layOutPanel(bool withAd) {
    const float height = rewardFieldSize_.height * (withAd ? 1 : kPanelShareWithoutAd);
    node("dateRewardField").setContentSize({rewardFieldSize_.width, height});
    for (const auto* name : {"buyNode", "boughtNode", "statusLabel"}) node(name).setPositionY(height / 2);
    node("buyNode").setAnchorPoint(withAd ? anchor::kBottom : anchor::kCenter);
    node("buyNode").setVisible(!meterFull_ && !giftBought_);
    node("adNode").setVisible(withAd);
    // With a full height of 100, the panel without videos is 60 high and the hint moves up by 0.4
    // * 60 = 24.
    node("hintLabel").setPositionY(hintLabelY_ + (withAd ? 0 : (1 - kPanelShareWithoutAd) * height));
    node("hintLabel").setVisible(!meterFull_);
}

void EndDateMenu::showAd() {
    DateCompletion::watchVideo(*conversationState_);
}

void EndDateMenu::buyDatePoints() {
    // `kept` holds the menu for as long as the purchase holds this callback, so `this` stays valid
    // even if the menu is closed first. Off screen the points are added at once, without the
    // animation.
    const auto onPaid = [this, kept = AutoManagedPtr<EndDateMenu>(this)](Callback addPoints) {
        if (!isRunning()) return addPoints();
        for (const auto* name : {"buyNode", "adNode", "freeGiftBackground"}) node(name).setVisible(false);
        setTouchEnabledOnScreen(false);
        animateCollectGift([this, addPoints] {
            // Set before the points are added, so that an update they set off already treats the
            // date as bought and leaves `buyNode` hidden.
            giftBought_ = true;
            addPoints();
            node("boughtNode").setVisible(true);
            setTouchEnabledOnScreen(true);
        });
    };
    PurchaseUtilities::purchaseDatePoints(perfectDatePrice_, chargedPrice_, *conversationState_, onPaid);
}

// Three runs side by side, each lasting 0.2 + 0.8 + 0.2 = 1.2 seconds: the stage fades in and out,
// the gift flies, and the callback waits for both.
void EndDateMenu::animateCollectGift(Callback callback) {
    Node& stage = node("collectRewardNode");
    setGlobalZOrderRecursive(&stage, 1);
    stage.setOpacity(0);
    stage.setVisible(true);
    stage.runAction(sequence(fadeIn(kGiftFade), delay(kGiftStay), fadeOut(kGiftFade), hide()));
    AnimationController::animateRays(node("rays"), true);
    runAction(sequence(delay(kGiftStay + 2 * kGiftFade), call(std::move(callback))));

    // The nodes have different parents, so their places are brought into this menu's space, where
    // the flying copy lives.
    const auto placeOf = [this](std::string_view name) { return convertToNodeSpace(node(name).getWorldPosition()); };
    Node& gift = detachAndClone("dateRewardGift");
    node("dateRewardGift").setVisible(false);
    gift.setAnchorPoint(anchor::kCenter);
    gift.setPosition(placeOf("dateRewardGift"));
    gift.setGlobalZOrder(1);
    addChild(&gift);
    // The copy grows on its way to the rays, rests there, then shrinks into the gauge's arrow and
    // removes itself.
    gift.runAction(sequence(together(moveTo(kGiftFade, placeOf("rays")), scaleTo(kGiftFade, 2)), delay(kGiftStay),
                            together(moveTo(kGiftFade, placeOf("arrow")), scaleTo(kGiftFade, 0)), removeSelf()));
}

void EndDateMenu::closeMenu() {
    // Keeps a second tap from ending the date again while the meter empties; `finishDate` turns
    // touches back on.
    setTouchEnabledOnScreen(false);
    emptyDateMeter([this] { finishDate(); });
}

void EndDateMenu::finishDate() {
    // Once the story has gone on, the NPC may be in its next chapter.
    const int conversationId = npcState_->getConversationId();

    RegularDatingController::get().endDate();
    if (npcState_->isAspirationMissedOnADate()) {
        InGameNotificationController::get().onAspirationMissed(*npcState_->npcProfile);
    }
    // Cleared after the check above, so that misses already reported do not carry over.
    npcState_->aspirationsMissedOnADate.clear();
    if (meterFull_) sendEventNotification(kNotificationPerfectDateAchieved);

    // Runs before the story goes on, so the caller can finish with this date while it is still the
    // current one.
    if (completionCallback_) completionCallback_();
    if (StoryEngine* story = StoryEngine::get()) {
        // Without a matching instruction, as with an empty list or one shorter than the stages,
        // the story simply takes its next step.
        const bool hasOutcome = outcomeIndex_ >= 0 && outcomeIndex_ < std::ssize(nextInstructionIds_);
        hasOutcome ? story->next(nextInstructionIds_[outcomeIndex_]) : story->next();
    }
    setTouchEnabledOnScreen(true);
    QRSRegularStory::get().endDate(QRSTime::currentTimeServer(), npcState_->getNPCId(), conversationId);
    exitMenuWithCallback({});
}
