// The offer wall and the survey wall, which pay gems through the game server, and the revenue of each ad.

#include <algorithm>
#include <limits>
#include <memory>

#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSTime.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSettingsKeys.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/bridge/TapResearchWrapper.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/GemsResource.h"
#include "store/rewards/GiftedGems.h"

using namespace engine;

namespace {

constexpr std::string_view kUserIdPlaceholder = "[UNIQUEUSERID]";

/// Gems that the server has paid and the balance already holds: their gift shows them arriving, and adds nothing.
class PaidGems : public GemsResource {
public:
    explicit PaidGems(int amount) : GemsResource(ValueMap{{"amount", amount}}) {}
    void collect() override {}
};

/// The sum that the gift still to open will show; it lives with the job that opens it, which a reload may drop.
std::weak_ptr<int> gemsToShow;

/// Tells the player of free gems that the game server paid, in the gift in which a video's gems come. They are
/// credited before it opens, so that neither a kill nor a gift that never shows can lose them. At a game start it
/// waits a frame for the first menu. Payouts that come together, as those that waited for a login, show in one gift.
void showPaidGems(int amount) {
    if (const std::shared_ptr<int> asked = gemsToShow.lock()) {
        *asked = static_cast<int>(
            std::min<long long>(static_cast<long long>(*asked) + amount, std::numeric_limits<int>::max()));
        return;
    }
    const auto gems = std::make_shared<int>(amount);
    gemsToShow = gems;
    ThreadController::get().runOnGLThread([gems] {
        gemsToShow.reset();
        if (!HudLayer::exists()) return;
        HudLayer::get().showCollectPopup(AnimatedGift::create(std::make_shared<PaidGems>(*gems), /*withGiftBox=*/false),
                                         Show::AtOnce);
    });
}

constexpr std::string_view kForgetSurveyPayoutsTag = "forgetSurveyPayouts";

/// Payouts that come together, as those that waited for a login, are each noted before any that none of them brought
/// is forgotten, a frame after the last: one that a long time away left unsent for longer than the game remembers it
/// is still held when the login brings it again after another.
void forgetSurveyPayoutsUnsentAfterThese(double now) {
    ThreadController& threads = ThreadController::get();
    threads.cancelJobsWithTag(kForgetSurveyPayoutsTag);
    threads.runOnGLThread(
        [now] {
            if (GameState::exists()) MarketingState::get().forgetSurveyPayoutsUnsentFor(now);
        },
        kForgetSurveyPayoutsTag);
}

}  // namespace

void AdController::showOfferWall() {
    if (!isOfferWallAvailable()) return;
    AnalyticsController::offerWallClicked();
    std::string url = stringForKey(Parameters::get().getParameters(), "revUOfferwallURL");
    if (const size_t at = url.find(kUserIdPlaceholder); at != std::string::npos) {
        url.replace(at, kUserIdPlaceholder.size(), QRSDataManager::getUdid());
    }
    IosFunctions::openURL(url);
}

void AdController::showSurvey() {
    if (!isSurveyAvailable()) return;
    AnalyticsController::surveyClicked();
    TapResearchWrapper::showSurvey();
}

void AdController::offerWallReward(int amount) {
    if (amount < 1) return;
    if (!GameState::exists()) {
        Settings::get().setInt(kUncollectedOfferWallGemsKey,
                               Settings::get().getInt(kUncollectedOfferWallGemsKey) + amount);
        return;
    }
    PlayerState::get().awardPlayerGems(amount);
    ++MarketingState::get().adsFinishedCount;
    QRSMarketing::get().offerWallRewardCollected(QRSTime::currentTimeServer(), amount);
    showPaidGems(amount);
}

void AdController::surveyReward(long long amount, const std::string& payoutId) {
    if (!GameState::exists()) return;
    const double now = QRSTime::currentTimeServer();
    const bool isNew = MarketingState::get().noteSurveyPayout(payoutId, now);
    forgetSurveyPayoutsUnsentAfterThese(now);
    if (!isNew) return;
    if (const std::optional<std::string> fault = whyGiftedGemsAreRefused(amount, PlayerState::get().getPlayerGems())) {
        logError("The survey payout {} gives {} gems, {}. They are not credited",
                 payoutId.empty() ? "without an id" : payoutId, amount, *fault);
        return;
    }
    PlayerState::get().awardPlayerGems(static_cast<int>(amount));
    MarketingState::get().surveyCompleted();
    postNotification(kNotificationTapResearchPlacementUpdated);
    showPaidGems(static_cast<int>(amount));
}

void AdController::adRevenuePaid(const ValueMap& revenue) {
    if (GameState::exists()) QRSMarketing::get().adRevenuePaid(revenue);
}
