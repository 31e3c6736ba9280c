#include "avatar/first_time/WelcomeBundleMenu.h"

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/requests/QRSSession.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/SessionState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"

namespace {

constexpr std::string_view kAnalyticsName = "Welcome Bundle";

}  // namespace

WelcomeBundleMenu* WelcomeBundleMenu::create(Callback onBundleCollected) {
    return engine::createObjectFunction<WelcomeBundleMenu>(std::move(onBundleCollected));
}

bool WelcomeBundleMenu::init(Callback onBundleCollected) {
    if (!initPopup("WelcomeBundleMenu.plist", {.exit = Exit::AtOnce})) return false;
    onBundleCollected_ = std::move(onBundleCollected);
    backKeyAction = BackKeyAction::AskToQuit;
    return true;
}

void WelcomeBundleMenu::onEnter() {
    AnalyticsController::popupShown(kAnalyticsName);
    QELLayer::onEnter();
}

Handler WelcomeBundleMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectButtonClicked", &WelcomeBundleMenu::collectButtonClicked}});
}

void WelcomeBundleMenu::collectButtonClicked() {
    AnalyticsController::popupAnswered(kAnalyticsName, "Welcome Gift!", "Collect");

    const int gems = intForKey(Parameters::get().getParameters(), "welcomeBundleGemReward");
    auto* gift = AnimatedGift::create(PendingRewardController::get().addPendingGems(gems), /*withGiftBox=*/true);
    // The pending gems are paid at the next start if the box is left shut. The bundle counts as collected from the
    // same moment, in the same saved game, or that start would offer it again and pay twice.
    SessionState::get().welcomeBundleCollected = true;
    QRSSession::get().welcomeBundleCollected();
    gift->setGiftNodeInitialValues(node("giftNode"));
    gift->closeCallback = std::move(onBundleCollected_);
    exitMenu();

    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    gift->addOverlayWithDuration(0);
    gift->runEnterAnimation();
}
