// A campaign's life: assigned from the attribution, bound at game start, completed, ended; and its screens.

#include "engagement/campaigns/EngagementCampaignsController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engagement/campaigns/screens/EngagementCampaignsExpandedProgressPopup.h"
#include "engagement/campaigns/screens/EngagementCampaignsLevelUpMenu.h"
#include "engagement/campaigns/screens/EngagementCampaignsProgressIcon.h"
#include "engagement/campaigns/screens/EngagementCampaignsTutorialMenu.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "texting/thread/TextingMenuHeader.h"

using engine::ValueMap;

namespace {

// Jobs are scheduled and dropped by these names, so both calls must use the same one.
constexpr std::string_view kCheckJob = "engagementCampaignsCheck";
constexpr std::string_view kLevelUpJob = "engagementCampaignsShowLevelUpMenu";
/// Due at the next run of due jobs.
constexpr double kAtOnce = 0;

}  // namespace

EngagementCampaignsController::EngagementCampaignsController() = default;

EngagementCampaignsController::~EngagementCampaignsController() = default;

const ValueMap& EngagementCampaignsController::getParameters() {
    return Parameters::get().getSection("engagementCampaigns");
}

// Has to run before onGameStarted, which checks the requirements stored here. The configured hours
// are kept as seconds to be added to server timestamps: 24 hours become 86400.
void EngagementCampaignsController::importParameters() {
    requirements_ = valueMapForKey(getParameters(), "requirements");
    secondsActiveAfterCompletion_ = intForKey(getParameters(), "hoursActiveAfterCompletion") * kSecondsPerHour;
}

void EngagementCampaignsController::onGameStarted() {
    // The answer is kept until the next game start; later calls to updateCampaignActivity rely on
    // it and don't check again.
    requirementsSatisfied_ = RequirementsChecker::get().checkIfSatisfied(requirements_);
    updateCampaignActivity();
}

void EngagementCampaignsController::assignEngagementCampaign(std::string_view campaignName) {
    // The stored state outlives the campaign's end, so a player whose campaign is over isn't given
    // another.
    if (MarketingState::get().engagementCampaignsState) return;
    for (const EngagementCampaignsProfile* profile : GameProfile::get().getProfiles(tables::kEngagementCampaigns)) {
        // The order of the profiles matters when prefixes overlap: with "summer" listed before
        // "summer_b", the name "summer_b_1" gets the first. A name that matches no prefix assigns
        // nothing.
        if (!campaignName.starts_with(profile->campaignTypePrefix)) continue;
        MarketingState::get().addEngagementCampaign(profile->profileId);
        // Does nothing if the requirements haven't held yet; the campaign is then bound by a later
        // onGameStarted.
        updateCampaignActivity();
        return;
    }
}

// Can be called repeatedly: a bound campaign stays bound, and the end job is replaced, not
// doubled. Game start, assignment and completion all come through here.
void EngagementCampaignsController::updateCampaignActivity() {
    if (!requirementsSatisfied_) return;
    EngagementCampaignsState* state = MarketingState::get().engagementCampaignsState.get();
    if (!state) return;
    // Comes before the completion check, so that a completed campaign whose hours are still
    // running is bound again after a restart.
    campaignStart(*state);
    if (!state->isCompleted()) return;

    const double end = state->completionTimestamp + secondsActiveAfterCompletion_;
    // Completed at 1000 with 3600 seconds to stay, a campaign ends at 4600: at 4599 the job is
    // scheduled for 4600, and at 4600 or later it ends right here.
    if (QRSTime::currentTimeServer() < end) {
        unscheduleThreadJob(kCheckJob);
        scheduleThreadJob(
            kCheckJob, [this] { campaignEnd(); }, end);
    } else {
        campaignEnd();
    }
}

// Binds state and profile together, and campaignEnd clears them together, so the other methods can
// test one and use both. An unknown profile id binds neither.
void EngagementCampaignsController::campaignStart(EngagementCampaignsState& state) {
    if (activeState_) return;
    const EngagementCampaignsProfile* profile =
        GameProfile::get().getProfile(state.profileId, tables::kEngagementCampaigns);
    if (!profile) return;
    // Borrowed: MarketingState owns the state. It must be set before createHUDProgressIcon, which
    // makes no icon without it.
    activeState_ = &state;
    activeProfile_ = profile;
    createHUDProgressIcon();
}

// Lets go of the campaign without touching the stored state, which still says that it was
// completed.
void EngagementCampaignsController::campaignEnd() {
    if (!activeState_) return;
    // A campaign bound before the welcome bundle has no icon.
    if (EngagementCampaignsProgressIcon* progress = icon()) progress->removeFromParent();
    progressIcon_ = nullptr;
    activeState_ = nullptr;
    activeProfile_ = nullptr;
    // With no campaign the menu would have nothing to show; a completion that waits for it still runs.
    levelUpPending_ = false;
}

void EngagementCampaignsController::createHUDProgressIcon() {
    progressIcon_ = nullptr;
    // The icon needs the header to hang in, and isn't shown before the welcome bundle is
    // collected. The campaign itself runs without it, so users of icon() must accept null.
    if (!SessionState::get().welcomeBundleCollected || !activeState_ || !HudLayer::exists()) return;
    EngagementCampaignsProgressIcon* progress = EngagementCampaignsProgressIcon::create();
    if (!progress) return;
    engine::Node& placeholder = HudHeader::get().node("engagementCampaignsProgressIconPlaceholder");
    placeholder.addChild(progress);
    progress->setPosition(placeholder.getContentSize().width / 2, placeholder.getContentSize().height / 2);
    progress->updateShadowPosition();
    progressIcon_ = progress;
}

EngagementCampaignsProgressIcon* EngagementCampaignsController::icon() const {
    // The cast holds because createHUDProgressIcon is the one place that stores a screen here.
    return static_cast<EngagementCampaignsProgressIcon*>(progressIcon_.get());
}

// The screens

bool EngagementCampaignsController::tryToShowLevelUpMenu(std::function<void()> onClosed) {
    // When this returns false, onClosed is never called, so the caller has to carry on by itself.
    if (!levelUpPending_) return false;
    if (HudLayer::exists()) {
        const auto* texting = HudHeader::get().tryGetHeaderMenu<TextingMenuHeader>();
        // The level-up stays pending, so a later call can still show it.
        if (texting && texting->loveMeterHandlerIsAnimatedIntimacyGiftAboutToAppear()) return false;
    }
    // Drops a job still waiting under this name, so two requests can't open two menus.
    unscheduleThreadJob(kLevelUpJob);
    scheduleThreadJob(
        kLevelUpJob, [this, onClosed = std::move(onClosed)] { showLevelUpMenu(onClosed); }, kAtOnce);
    return true;
}

void EngagementCampaignsController::showLevelUpMenu(const std::function<void()>& onClosed) {
    // The campaign may have ended between scheduling and now. There is no menu then, but onClosed
    // still runs, since the caller was told to wait for it.
    if (!activeProfile_ || !levelUpPending_) {
        levelUpPending_ = false;
        if (onClosed) onClosed();
        return;
    }
    // Cleared before the menu is made, so a level gained while it is open counts as a new one.
    levelUpPending_ = false;
    auto* menu = EngagementCampaignsLevelUpMenu::create(
        [onClosed] {
            if (onClosed) onClosed();
            // A level-up skips the icon's gain animation, so the icon catches up here. It is
            // looked up at closing time because the campaign, and the icon with it, may be gone by
            // then.
            if (EngagementCampaignsController::get().icon())
                EngagementCampaignsController::get().icon()->refreshProgress();
        },
        experienceBeforeLevelUp_);
    HudLayer::get().showPopup(menu, Show::Queued, Duplicate::Allow);
}

void EngagementCampaignsController::cancelShowingLevelUpMenu() {
    unscheduleThreadJob(kLevelUpJob);
}

bool EngagementCampaignsController::showTutorialIfPossible() {
    EngagementCampaignsProgressIcon* progress = icon();
    if (!progress || UIGameState::get().engagementCampaignsTutorialShown ||
        !progress->shouldAlwaysShowInCurrentTopMenu())
        return false;
    // The seen flag isn't set here but by setFeatureIntroTutorialSeen. Until then,
    // Duplicate::Refuse keeps repeated calls from queuing a second tutorial.
    HudLayer::get().showMenu(EngagementCampaignsTutorialMenu::create(*progress), Show::Queued, Duplicate::Refuse);
    return true;
}

void EngagementCampaignsController::setFeatureIntroTutorialSeen() {
    UIGameState::get().engagementCampaignsTutorialShown = true;
}

void EngagementCampaignsController::showExpandedProgressPopup() {
    HudLayer::get().showPopup(EngagementCampaignsExpandedProgressPopup::create(), Show::Queued, Duplicate::Allow);
}

// What the screens read

bool EngagementCampaignsController::isCampaignCompleted() const {
    // False without a bound campaign, so it turns false again once campaignEnd has run.
    return activeState_ && activeState_->isCompleted();
}

std::optional<int> EngagementCampaignsController::getCurrentExperiencePoints() const {
    if (!activeState_) return std::nullopt;
    return activeState_->getTaskCounter(kCampaignExperiencePoints);
}

std::optional<EngagementCampaignsLevelInfo> EngagementCampaignsController::getLevelInfoForAmount(std::string_view task,
                                                                                                 int amount) const {
    return activeProfile_ ? activeProfile_->getLevelInfoForAmount(task, amount) : std::nullopt;
}

int EngagementCampaignsController::getTaskCounter(std::string_view name) const {
    // Unlike getCurrentExperiencePoints, this gives 0 both for no campaign and for a counter at 0.
    return activeState_ ? activeState_->getTaskCounter(name) : 0;
}
