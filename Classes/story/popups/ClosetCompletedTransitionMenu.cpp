/*
 * Plays a timed transition in which two models and a title slide in, stay, and slide out again
 * while a story place appears behind them. init builds all of it up front and keeps the place
 * hidden at z-order -1. onEnter then starts the timeline, and scheduled calls lead from
 * animateEnter to animateExit and on to exitMenu. Subclasses supply the models, the closing of the
 * closet and the ad placement.
 */
#include "story/popups/ClosetCompletedTransitionMenu.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/PlaceProfile.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/scene/GameLayer.h"
#include "engine/actions/Actions.h"
#include "platform/ads/AdController.h"
#include "story/conversation/ConversationProfile.h"

using namespace engine;

namespace {

constexpr std::string_view kPlayer = "playerModelNode";
constexpr std::string_view kPartner = "NPCModelNode";
constexpr std::string_view kLabel = "haveFunLabel";

constexpr int kPlaceTag = 10;
constexpr float kFadeDuration = 1 / 6.f;
constexpr float kSlideDuration = 4 / 15.f;
constexpr float kStayDuration = 2;
/// Between the top of the taller model and the title.
constexpr float kTitleGap = 24;

Action* slideTo(Vec2 position) {
    return easeInOut(moveTo(kSlideDuration, position), /*rate=*/2);
}

}  // namespace

bool ClosetCompletedTransitionMenu::init(int conversationId, Callback onFinished) {
    if (!initScreen("ClosetCompletedTransitionMenu.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    onFinished_ = std::move(onFinished);
    // The models must exist before fitModelsUnderTitle, which measures the children of both
    // holders.
    createModels();
    fitModelsUnderTitle();
    createConversationBackground(conversationId);
    return true;
}

void ClosetCompletedTransitionMenu::fitModelsUnderTitle() {
    // One factor for both, so that the couple keeps its heights.
    const float room = node(kLabel).getBoundingBox().minY() - scaled(kTitleGap);
    float fit = 1;
    for (const std::string_view name : {kPlayer, kPartner}) {
        const Node& holder = node(name);
        float top = 0;
        for (const Node* model : holder.getChildren()) top = std::max(top, model->getBoundingBox().maxY());
        // With the limit at 500 and a holder at y 100, 400 is allowed; a model 500 tall then gives
        // a factor of 0.8. A holder without children has height 0 and asks for no shrinking.
        const float height = top * holder.getScaleY(), allowed = room - holder.getPositionY();
        // A holder at or above the limit is passed over, as its factor would be zero or negative.
        if (height > allowed && allowed > 0) fit = std::min(fit, allowed / height);
    }
    for (const std::string_view name : {kPlayer, kPartner}) node(name).setScale(node(name).getScale() * fit);
}

void ClosetCompletedTransitionMenu::createConversationBackground(int conversationId) {
    const auto& content = GameProfile::get();
    const ConversationProfile* conversation = content.getProfile(conversationId, tables::kConversations);
    const PlaceProfile* place = conversation ? content.getProfile(conversation->placeId, tables::kPlaces) : nullptr;
    // Without a place the transition still runs; animateExit looks the node up by tag and copes
    // with none.
    if (!place) return;

    const auto layer =
        AutoManagedPtr<GameLayer>::adopt(OrvaObjectFactory::create<GameLayer>(place->getClassName()).release());
    if (!layer || !layer->init(place->profileId)) return;
    layer->setVisible(false);
    rootNode().addChild(layer, -1, kPlaceTag);
}

void ClosetCompletedTransitionMenu::onEnter() {
    QELLayer::onEnter();
    animateEnter();
}

float ClosetCompletedTransitionMenu::getOutsideX(std::string_view name) const {
    if (name == kPlayer) return 0;
    return rootNode().getContentSize().width + (name == kLabel ? node(kLabel).getContentSize().width / 2 : 0);
}

void ClosetCompletedTransitionMenu::animateEnter() {
    node("background").setOpacity(0);
    node("background").runAction(fadeIn(kFadeDuration));
    for (const std::string_view name : {kPlayer, kPartner, kLabel}) {
        Node& part = node(name);
        // The target is the position from the layout, so it has to be read before setPositionX
        // moves the part outside. In the other order the part would slide to where it already
        // waits.
        part.runAction(
            sequence(delay(name == kLabel ? 2 * kFadeDuration : kFadeDuration), slideTo(part.getPosition())));
        part.setPositionX(getOutsideX(name));
    }
    node(kLabel).setOpacity(0);
    node(kLabel).runAction(sequence(delay(2 * kFadeDuration), fadeIn(kSlideDuration)));
    // The stay counts from the start of the entrance. The title arrives last, after 1/3 + 4/15 =
    // 0.6 seconds, which leaves 1.4 seconds of standing still.
    scheduleOnce("animateExit", kStayDuration, [this] { animateExit(); });
}

void ClosetCompletedTransitionMenu::animateExit() {
    closeClosetMenu();
    if (Node* place = rootNode().getChildByTag(kPlaceTag)) place->setVisible(true);
    node("background").runAction(sequence(delay(kSlideDuration), fadeOut(kFadeDuration)));
    for (const std::string_view name : {kPlayer, kPartner, kLabel}) {
        node(name).runAction(slideTo({getOutsideX(name), node(name).getPositionY()}));
    }
    node(kLabel).runAction(fadeOut(kSlideDuration));
    scheduleOnce("exitMenu", kSlideDuration + kFadeDuration, [this] { exitMenu(); });
}

void ClosetCompletedTransitionMenu::exitMenu() {
    // Taking the callback out of the member means that a second call of exitMenu can't run it
    // again.
    showInterstitials([this, onFinished = std::exchange(onFinished_, {})] {
        removeObserver(kNotificationInterstitialWatched);
        exitMenuWithCallback({});
        if (onFinished) onFinished();
    });
}

void ClosetCompletedTransitionMenu::showInterstitials(Callback next) {
    auto& ads = AdController::get();
    const auto placement = getInterstitialPlacement();
    if (!placement || !ads.isInterstitialEnabledForPlacement(*placement) || !ads.isInterstitialAvailable(*placement))
        return next();
    // The observer is added before the ad is shown, so a notification sent early is still caught.
    addObserver(kNotificationInterstitialWatched, [next = std::move(next)] { next(); });
    ads.showInterstitial(*placement);
}
