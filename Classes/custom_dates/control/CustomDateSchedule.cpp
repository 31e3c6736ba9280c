// The event's window, its two kinds of lock, the love points that open them, and who can be dated.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/ChangeLookType.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/control/QRSCustomDates.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/model/CustomDatesState.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "custom_dates/ui/CustomDateClosetMenu.h"
#include "custom_dates/ui/CustomDateInfoMenu.h"
#include "engagement/achievements/AchievementProfile.h"
#include "minigames/tab/MiniGameMenu.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "settings/popups/LargeGenericPopup.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "store/offers/OffersController.h"
#include "story/dating_common/TimesUpPopup.h"
#include "story/engine/LeadingInteger.h"

using namespace engine;

namespace {

constexpr std::string_view kScheduleJob = "customDateResetMainSchedule";
/// The event's own pack, with its title and its art.
constexpr int kEventPack = 109;

const ValueMap& parameters() {
    return Parameters::get().getSection("customDates");
}

double now() {
    return QRSTime::currentTimeServer();
}

std::vector<std::string> stringsOf(const ValueVector& values) {
    std::vector<std::string> strings;
    for (const Value& value : values) strings.push_back(value.asString());
    return strings;
}

}  // namespace

// The callbacks hold this object's address, so the controller has to stay where it was built.
CustomDateController::CustomDateController()
    : closets_({.createCloset = [] { return CustomDateClosetMenu::create(); },
                .mode = this,
                .setMusic = [this](std::string_view intensity) { setMusic(intensity); },
                .onClosetExit = [this](bool leaving) { onCustomDateClosetExit(leaving); },
                .featureEndedEvent = kNotificationCustomDateFeatureEnded}) {}

CustomDateController::~CustomDateController() = default;

// Has to run before onEnterForeground(), which does nothing while enabled_ has its initial false.
// New times take effect when resetMainSchedule() next runs.
void CustomDateController::importParameters() {
    const ValueMap& section = parameters();
    enabled_ = boolForKey(section, "enabled");
    startTimestamp_ = doubleForKey(section, "startTimestamp");
    endTimestamp_ = doubleForKey(section, "endTimestamp");
    statusLevelThreshold_ = intForKey(section, "statusLevelThreshold");
    lovePointsThreshold_ = intForKey(section, "lovePointsThreshold");
    challengesReward_ = intForKey(section, "challengesReward");
    dateIds_ = getIntVectorFromValueVector(valueVectorForKey(section, "dateIds"));
    npcDescriptions_ = stringsOf(valueVectorForKey(section, "npcDescriptions"));
}

void CustomDateController::onEnterForeground() {
    if (enabled_) resetMainSchedule();
}

// Finds the phase from the server's time and books the next check for the moment that ends it.
// With a window of 1000 to 2000, a run at 500 waits for 1000, a run at 1500 starts the event and
// waits for 2000, and a run at 2000 ends it and books nothing. It can run again at any time, since
// it drops the pending job first.
void CustomDateController::resetMainSchedule() {
    unscheduleThreadJob(kScheduleJob);
    const double time = now();
    const auto again = [this] { resetMainSchedule(); };
    if (time < startTimestamp_) {
        scheduleThreadJob(kScheduleJob, again, startTimestamp_);
    } else if (time < endTimestamp_) {
        startFeature();
        scheduleThreadJob(kScheduleJob, again, endTimestamp_);
    } else {
        endFeature();
    }
}

// Runs when the window opens and again at each later check inside it, such as a return to the
// foreground.
void CustomDateController::startFeature() {
    eventActive_ = true;
    CustomDatesState& state = CustomDatesState::get();
    // Only a start later than the saved one wipes the progress, so each event begins afresh once.
    // A saved 1000 and a new start of 2000 reset the state and store 2000; the next run finds 2000
    // > 2000 false and keeps what the player has collected.
    if (startTimestamp_ > 0 && startTimestamp_ > state.startedTimestamp) {
        state.startedTimestamp = startTimestamp_;
        state.resetState();
        PlayerState::get().resetCustomDateAchievements();
        UIGameState::get().resetCustomDateUIState();
        QRSCustomDates::get().customDateFeatureStarted(now());
    }
    OffersController::get().recheckOffers();
    postNotification(kNotificationCustomDateFeatureStarted);
}

// Also runs on checks made after the window has closed. wasActive tells the two cases apart: the
// end of a running event brings a popup, a later check brings none.
void CustomDateController::endFeature() {
    const bool wasActive = std::exchange(eventActive_, false);
    OffersController::get().recheckOffers();
    postNotification(kNotificationCustomDateFeatureEnded);

    // A story that is being read is not interrupted. If the mini-game tab is open and shows its
    // own popup, the method stops here, and no second popup is left pending.
    if (wasActive && GameScene::exists() && GameScene::get().getStoryState() != StoryState::Reading) {
        auto* tab = dynamic_cast<MiniGameMenu*>(MainMenuFooter::get().getCurrentTabMenu());
        if (tab && tab->showDreamDateExpiredPopup()) return;
    }
    // The or keeps a popup that is still owed when a later check finds the event inactive.
    eventEndedPopupPending_ |= wasActive;
    postNotification(kNotificationRefreshFooterMiniGameTab);
    // A date still read after an earlier end goes on to its end; this later check sends the player back.
    if (!wasActive && active) {
        GameScene::get().enterMainMenu(/*showPopups=*/true, MainFooterTab::MiniGames, /*sendAnalytics=*/true,
                                       MenuOpenCause::Direct);
    }
}

void CustomDateController::onMainMenuEnter() {
    // The exchange clears the flag as it reads it, so one ended event shows the popup once.
    if (!std::exchange(eventEndedPopupPending_, false)) return;
    HudLayer::get().showPopup(getEventEndedPopup(), Show::Queued);
}

SmallGenericPopup* CustomDateController::getEventEndedPopup() {
    return createTimesUpPopup("Darav Ozev is no longer available.");
}

// Locks

int CustomDateController::getLovePointsCollected() const {
    return CustomDatesState::get().lovePointsCollected;
}

// A purchase from an earlier event is older than the current start and so does not count: with a
// start of 2000, one made at 1500 is ignored and one made at 2500 opens every date.
bool CustomDateController::isOfferBoughtForCurrentEvent() const {
    return CustomDatesState::get().offerPurchaseTimestamp >= startTimestamp_;
}

bool CustomDateController::isEventLocked(double) const {
    return !isOfferBoughtForCurrentEvent() && getLovePointsCollected() < lovePointsThreshold_;
}

// The bought offer opens any id. Without it, an id that has no profile counts as locked, and
// reaching the threshold exactly is enough to unlock.
bool CustomDateController::isDateLocked(int dateId, double) const {
    if (isOfferBoughtForCurrentEvent()) return false;
    const CustomDateProfile* date = GameProfile::get().getProfile(dateId, tables::kCustomDates);
    return !date || getLovePointsCollected() < date->lovePointsThreshold;
}

bool CustomDateController::isAnyDateLocked(double time) const {
    if (isOfferBoughtForCurrentEvent()) return false;
    return std::ranges::any_of(dateIds_, [&](int id) { return isDateLocked(id, time); });
}

std::vector<const CustomDateProfile*> CustomDateController::getDateProfiles() const {
    std::vector<const CustomDateProfile*> dates;
    for (const int id : dateIds_) {
        if (const CustomDateProfile* date = GameProfile::get().getProfile(id, tables::kCustomDates)) {
            dates.push_back(date);
        }
    }
    return dates;
}

// Compares thresholds, not positions in dateIds_. With 50 points and thresholds of 80, 30 and 60
// the answer is the date at 60, while getLastLockedDateProfile() gives the one at 80. Between
// equal thresholds the earlier date wins.
const CustomDateProfile* CustomDateController::getFirstLockedDateProfile() const {
    if (isOfferBoughtForCurrentEvent()) return nullptr;
    const CustomDateProfile* first = nullptr;
    for (const CustomDateProfile* date : getDateProfiles()) {
        if (date->lovePointsThreshold <= getLovePointsCollected()) continue;
        if (!first || date->lovePointsThreshold < first->lovePointsThreshold) first = date;
    }
    return first;
}

const CustomDateProfile* CustomDateController::getLastLockedDateProfile() const {
    if (isOfferBoughtForCurrentEvent()) return nullptr;
    const CustomDateProfile* last = nullptr;
    for (const CustomDateProfile* date : getDateProfiles()) {
        if (date->lovePointsThreshold <= getLovePointsCollected()) continue;
        if (!last || date->lovePointsThreshold > last->lovePointsThreshold) last = date;
    }
    return last;
}

// Love points

void CustomDateController::onLovePointsCollected(int points) {
    if (!eventActive_ || isOfferBoughtForCurrentEvent()) return;
    CustomDatesState& state = CustomDatesState::get();
    const int before = state.lovePointsCollected;
    const int after = state.lovePointsCollected = before + points;
    if (before >= lovePointsThreshold_) {
        checkDatesLovePointsUnlock(before, after, /*automatic=*/false);
    } else if (after >= lovePointsThreshold_) {
        onEventUnlockedAutomatically();
        checkDatesLovePointsUnlock(before, after, /*automatic=*/true);
        OffersController::get().recheckOffers();
    }
}

void CustomDateController::onEventUnlockedAutomatically() {
    // Set here for the automatic unlock, as checkDatesLovePointsUnlock() leaves the flag alone
    // then. The request to open the tab so stands even if no date is announced.
    UIGameState::get().miniGameTabShowOnNextTrigger = true;
    OffersController::get().recheckOffers();
    postNotification(kNotificationCustomDateEventUnlockedAutomatically);
}

void CustomDateController::checkDatesLovePointsUnlock(int before, int after, bool automatic) {
    // With nobody to date, nothing is announced and the check timestamp is not touched.
    if (!hasValidNPCToDate()) return;
    UIGameState& ui = UIGameState::get();
    const double time = now();
    // Read once, before the loop changes the stored value, so that all dates of this pass are
    // judged alike. While it is unset, dates reached earlier count too: with thresholds of 30 and
    // 50, a gain from 40 to 60 announces both. Once it is set, the same gain announces only the
    // date at 50.
    const double lastCheck = ui.customDatesLastDateUnlockCheckTimestamp;
    bool announced = false;
    for (const CustomDateProfile* date : getDateProfiles()) {
        const int threshold = date->lovePointsThreshold;
        if (after < threshold || (lastCheck > 0 && before >= threshold)) continue;
        if (!automatic) ui.miniGameTabShowOnNextTrigger = true;
        AnalyticsController::customDateUnlocked("LovePoints", date->conversationId);
        if (lastCheck <= 0) ui.customDatesLastDateUnlockCheckTimestamp = time;
        announced = true;
    }
    if (!announced) return;
    InGameNotificationController::get().newCustomDateUnlocked(automatic);
    ui.customDatesNewDateAvailableButNotStarted = true;
    // Without a HUD there is no footer to refresh. The flag set above keeps the news for
    // shouldShowNotificator().
    if (HudLayer::exists()) MainMenuFooter::get().refreshMiniGameNotificator();
}

// Who can be dated

bool CustomDateController::isValidNPC(const NPCState& npc) const {
    return npc.getIntimacyLevelIndex() >= statusLevelThreshold_;
}

bool CustomDateController::hasValidNPCToDate() const {
    return std::ranges::any_of(ActiveNPCsState::get().getActivatedNPCStatesVector(),
                               [this](const AutoManagedPtr<NPCState>& npc) { return isValidNPC(*npc); });
}

// The pointers are borrowed from ActiveNPCsState. NPCs below the level threshold are listed too,
// but behind all who reach it: one who can be dated, with 2 conversations read, precedes one who
// cannot, with 9.
std::vector<NPCState*> CustomDateController::getSortedNPCs() const {
    std::vector<NPCState*> npcs;
    for (const AutoManagedPtr<NPCState>& npc : ActiveNPCsState::get().getActivatedNPCStatesVector()) {
        npcs.push_back(npc.get());
    }
    std::ranges::sort(npcs, [this](const NPCState* a, const NPCState* b) {
        if (isValidNPC(*a) != isValidNPC(*b)) return isValidNPC(*a);
        return a->conversationsRead() > b->conversationsRead();
    });
    return npcs;
}

// Queries

double CustomDateController::getTimeUntilEnd() const {
    return std::max(0.0, endTimestamp_ - now());
}

int CustomDateController::getDateNumber() const {
    return CustomDatesState::get().finishedDatesCount + 1;
}

// A chosen NPC is enough, so the setup can count as well as the story.
bool CustomDateController::isDateInProgress() const {
    const CustomDatesState& state = CustomDatesState::get();
    return state.activeConversationState || state.activeNPCId;
}

bool CustomDateController::isNPCInActiveDate(int npcId) const {
    return eventActive_ && CustomDatesState::get().activeNPCId == npcId;
}

int CustomDateController::getActiveDateNpcId() const {
    return CustomDatesState::get().activeNPCId.value_or(0);
}

std::string CustomDateController::getActiveDateMood() const {
    return CustomDatesState::get().activeMood;
}

bool CustomDateController::isSpecialOutfitBought() const {
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    return offer && isLookBought(ChangeLookType::Outfit, offer->getSpecialOutfitId());
}

int CustomDateController::getOrdinalNumberForConversationId(int conversationId) const {
    for (const CustomDateProfile* date : getDateProfiles()) {
        if (date->conversationId != conversationId) continue;
        // The place is counted in dateIds_, so an id without a profile still takes a number: in 7,
        // 8, 9 with no profile for 8, date 9 is the third. The 0 below means that no date has this
        // conversation.
        const auto at = std::ranges::find(dateIds_, date->profileId);
        return static_cast<int>(at - dateIds_.begin()) + 1;
    }
    return 0;
}

bool CustomDateController::shouldShowNotificator() const {
    return eventActive_ && UIGameState::get().customDatesNewDateAvailableButNotStarted;
}

// Asking has an effect: an answer of true stamps the time and clears the flag, so call it only
// when about to open the tab. A second call on the same local day gives false, unless an unlock
// has set the flag again or a date is being read. A stamp of 0 counts as not yet shown.
bool CustomDateController::shouldForceOpenMiniGameTab() {
    if (!SessionState::get().welcomeBundleCollected || !enabled_ || !eventActive_) return false;
    UIGameState& ui = UIGameState::get();
    const double time = now();
    const double last = ui.miniGameTabShownTimestamp;
    if (last > 0 && checkIfSameDateLocal(static_cast<std::int64_t>(last), static_cast<std::int64_t>(time)) &&
        !ui.miniGameTabShowOnNextTrigger && !active) {
        return false;
    }
    ui.miniGameTabShownTimestamp = time;
    ui.miniGameTabShowOnNextTrigger = false;
    return true;
}

bool CustomDateController::doesAllowNotifications() const {
    return !active && !inDateCreationScreen && !challengesMenuPending_;
}

void CustomDateController::addDLCIds(std::set<int>& ids) const {
    // The start is not tested, so the ids are listed ahead of the event too. From its end on, none
    // are.
    if (!enabled_ || now() >= endTimestamp_) return;
    for (const AchievementProfile* achievement : GameProfile::get().getProfiles(tables::kAchievements)) {
        if (!achievement->enabled || achievement->achievementType != AchievementType::CustomDate) continue;
        ids.insert(achievement->profileId);
        if (const int icon = leadingInteger(achievement->iconName).value_or(0); icon > 0) ids.insert(icon);
    }
    ids.insert(dateIds_.begin(), dateIds_.end());
    ids.insert(kEventPack);
}

// Events from elsewhere

void CustomDateController::onNPCUnmatched(int npcId) {
    // The saved NPC stays: only what was chosen for them goes.
    if (CustomDatesState::get().activeNPCId == npcId) UIGameState::get().resetCustomDatesDateSetting();
}

void CustomDateController::onSwitchCounterPart(int oldId, int newId) {
    CustomDatesState::get().onSwitchCounterPart(oldId, newId);
}

// The event card

void CustomDateController::startDateClicked() {
    // Someone to date is looked for before the lock, so a player without a match hears of that
    // first, even while the event is locked. On a locked event without an offer controller the tap
    // does nothing.
    if (!hasValidNPCToDate()) return showNoValidNPCToDate();
    if (isEventLocked(now())) {
        if (CustomDateOfferController* offer = CustomDateOfferController::get()) offer->showPopup("UnlockButton");
        return;
    }
    continueDating();
    UIGameState::get().customDatesNewDateAvailableButNotStarted = false;
    MainMenuFooter::get().refreshMiniGameNotificator();
}

void CustomDateController::infoClicked() {
    HudLayer::get().showPopup(CustomDateInfoMenu::create(), Show::Queued);
}

void CustomDateController::showNoValidNPCToDate() {
    HudLayer::get().showPopup(
        LargeGenericPopup::create(
            LocalizedText::createAndTranslate("You have no one to date yet!"),
            LocalizedText::createAndTranslate("You need a relationship status \"Sweethearts\" with at least one "
                                              "person to be able to go on dates."),
            LocalizedText::createAndTranslate("OK")),
        Show::Queued);
    AnalyticsController::popupShown("CustomDate-NoNpcs");
}
