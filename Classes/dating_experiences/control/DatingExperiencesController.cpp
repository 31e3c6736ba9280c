/*
 * Runs the dating experiences' event: its time window, the sorting of experiences into progress
 * queues, and the popups, badges and reminders around them. importParameters sets the window and
 * the switch, onGameStarted fills the queues, and onEnterForeground drives resetMainSchedule,
 * which starts or ends the feature and books itself for the next boundary. Starting sorts the
 * queues and sets the timers; later changes of progress move an id between queues. The queries
 * read those queues together with an experience's own state and the UI state.
 */
#include "dating_experiences/control/DatingExperiencesController.h"

#include <algorithm>
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/ui/DatingExperienceClosetMenu.h"
#include "dating_experiences/ui/DatingExperiencesFeatureUnlockedPopup.h"
#include "dating_experiences/ui/DatingExperiencesInfoMenu.h"
#include "dating_experiences/ui/DatingExperiencesTutorialMenu.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "story/dating_common/TimesUpPopup.h"
#include "texting/chats/StoriesTabbedMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kMainScheduleJob = "datingExperienceResetMainSchedule";
constexpr std::string_view kBecameAvailableJob = "datingExperienceBecameAvailable";
constexpr std::string_view kInactivityJob = "datingExperienceInactivity";
constexpr std::string_view kStoriesMenuEntered = "storiesTabbedMenuEntered";

// Null unless the Stories tab is the current one; it may still be covered by another menu, which
// isStoriesMenuOnTop tells apart.
StoriesTabbedMenu* currentStoriesMenu() {
    return dynamic_cast<StoriesTabbedMenu*>(MainMenuFooter::get().getCurrentTabMenu());
}

bool isStoriesMenuOnTop() {
    return dynamic_cast<StoriesTabbedMenu*>(HudLayer::get().getTopActiveObject()) != nullptr;
}

bool isInMainMenu() {
    return GameScene::get().getStoryState() == StoryState::MainMenu;
}

}  // namespace

const ValueMap& DatingExperiencesController::getParameters() {
    return Parameters::get().getSection("datingExperiences");
}

DatingExperiencesController::DatingExperiencesController()
    : closets_({.createCloset = [] { return DatingExperienceClosetMenu::create(); },
                .mode = this,
                .setMusic = [](std::string_view intensity) { WwiseWrapper::get().setDatingFeatureMusic(intensity); },
                .onClosetExit = [this](bool leavingSetup) { onDateClosetExit(leavingSetup); }}) {}
DatingExperiencesController::~DatingExperiencesController() = default;

// The life of the game

void DatingExperiencesController::importParameters() {
    const ValueMap& parameters = getParameters();
    startTimestamp_ = doubleForKey(parameters, "startTimestamp");
    endTimestamp_ = doubleForKey(parameters, "endTimestamp");
    displayCooldown_ = doubleForKey(parameters, "displayCooldown") != 0;
    npcStatusLevelThreshold_ = intForKey(parameters, "npcStatusLevelThreshold");
    enabled_ = RequirementsChecker::get().checkIfSpecificRequirementSatisfied(
        valueMapForKey(parameters, "requirements"), "enabled");
    // Cleared first, so that a repeated import does not double the list, and filled in the
    // parameters' order, which findCurrentSegment relies on.
    unlockPriceSegments_.clear();
    for (const Value& segment : valueVectorForKey(parameters, "unlockPriceSegments")) {
        if (segment.getType() != Value::Type::Map) continue;
        // Hours become seconds: a threshold of 8 hours is stored as 28800.
        unlockPriceSegments_.push_back({.thresholdSeconds = intForKey(segment.asValueMap(), "thresholdHours") * 3600,
                                        .gemCost = intForKey(segment.asValueMap(), "gemCost")});
    }
}

void DatingExperiencesController::addDLCIds(std::set<int>& ids) const {
    // Upcoming experiences count too: the start of the window is not checked, so their ids are
    // given out ahead of it.
    if (!enabled_ || QRSTime::currentTimeServer() >= endTimestamp_) return;
    for (const auto* experience : GameProfile::get().getProfiles(tables::kDatingExperiences))
        ids.insert(experience->profileId);
}

void DatingExperiencesController::onGameStarted() {
    // enabled_ comes from importParameters, so the import has to run before this.
    if (enabled_) loadExperiences();
}

void DatingExperiencesController::onEnterForeground() {
    // The requirements are checked again at each return to the game, so the schedule can start
    // here once they are met.
    if (enabled_ && RequirementsChecker::get().checkIfSatisfied(valueMapForKey(getParameters(), "requirements")))
        resetMainSchedule();
}

void DatingExperiencesController::onEnterMainMenu() {
    if (!endPopupPending_) return;
    // Cleared before showing, so one ending gives one popup however often the main menu is
    // entered.
    endPopupPending_ = false;
    showEventEndedPopup({});
}

// The queues

void DatingExperiencesController::loadExperiences() {
    for (State state : kDatingExperienceProgressStates) queue(state).clear();
    const double now = QRSTime::currentTimeServer();
    for (const Profile* profile : GameProfile::get().getProfiles(tables::kDatingExperiences.name)) {
        const auto* experience = dynamic_cast<const DatingExperienceProfile*>(profile);
        if (!experience) continue;
        const int id = experience->profileId;
        // The order of the tests matters: a future start outranks any progress, and in progress
        // comes before completed because a finished experience with an active conversation passes
        // both tests.
        const State state = now < experience->startTimestamp ? State::Upcoming
                            : isExperienceInProgress(id)     ? State::InProgress
                            : isExperienceCompleted(id)      ? State::Completed
                                                             : State::Available;
        queue(state).push_front(id);
    }
}

void DatingExperiencesController::sortExperiences(std::deque<int>& ids) const {
    std::ranges::sort(ids, [this](int a, int b) {
        const double lastA = getLastInteractionTimestampForDatingExperience(a);
        const double lastB = getLastInteractionTimestampForDatingExperience(b);
        // NaN is neither above nor below any number, which would break the consistent order that a
        // sort needs, so ids with a NaN time go last.
        if (std::isnan(lastA)) return false;
        if (std::isnan(lastB)) return true;
        // Latest interaction first, then earliest start, then lowest id: times of 500 and 300 put
        // the 500 first, and two untouched experiences with 0 fall back on their starts.
        if (lastA != lastB) return lastA > lastB;
        const double startA = getExperienceStartTimestamp(a);
        const double startB = getExperienceStartTimestamp(b);
        if (startA != startB) return startA < startB;
        return a < b;
    });
}

void DatingExperiencesController::changeDatingExperienceProgressState(int id, State from, State to) {
    std::deque<int>& source = queue(from);
    std::deque<int>& target = queue(to);
    const auto found = std::ranges::find(source, id);
    // An id that is not in the expected queue changes nothing, so a repeated call cannot add it
    // twice.
    if (found == source.end()) return;
    source.erase(found);
    // The front is the place of the latest change, and the target is not sorted again.
    target.push_front(id);
}

void DatingExperiencesController::updateExperiencesOnCreationStarted(int id) {
    // Moved before the notification, so that its listeners find the id in its new queue.
    changeDatingExperienceProgressState(id, State::Available, State::InProgress);
    postNotification(kNotificationDatingExperienceBecameInProgress, id);
}

void DatingExperiencesController::updateExperiencesOnCompleted(int id) {
    changeDatingExperienceProgressState(id, State::InProgress, State::Completed);
    postNotification(kNotificationDatingExperienceCompleted, id);
}

void DatingExperiencesController::updateExperiencesOnRestart(int id, bool wasCompleted) {
    changeDatingExperienceProgressState(id, wasCompleted ? State::Completed : State::InProgress, State::Available);
    scheduleUnlockRefreshPrice();
}

void DatingExperiencesController::updateExperiencesOnNPCUnmatched(int id) {
    changeDatingExperienceProgressState(id, State::InProgress, State::Available);
}

// The window

void DatingExperiencesController::resetMainSchedule() {
    // For a window from 1000 to 2000: at 900 this books itself for 1000, at 1000 it starts the
    // feature and books 2000, and at 2000 it ends the feature. The end itself is already outside.
    const double now = QRSTime::currentTimeServer();
    if (now < startTimestamp_) {
        if (!isThreadJobScheduled(kMainScheduleJob))
            scheduleThreadJob(
                kMainScheduleJob, [this] { resetMainSchedule(); }, startTimestamp_);
        return;
    }
    if (now >= endTimestamp_) {
        if (started_) endFeature();
        return;
    }
    // A running feature is not started twice, and any queue with an id in it counts, even Upcoming
    // or Completed.
    if (started_ || !isAnyExperienceAvailable()) return;
    startFeature();
    scheduleThreadJob(
        kMainScheduleJob, [this] { resetMainSchedule(); }, endTimestamp_);
}

void DatingExperiencesController::startFeature() {
    started_ = true;
    // Sorted before scheduleNextExperience, which takes the front of Upcoming as the next to open.
    // started_ is set even earlier, because the intro popup is refused without it.
    for (State state : {State::Upcoming, State::Available, State::InProgress, State::Completed})
        sortExperiences(queue(state));
    const double now = QRSTime::currentTimeServer();
    scheduleNextExperience();
    scheduleConversationCooldowns(now);
    scheduleInactivityInGameNotification();
    scheduleFeatureIntroPopup();
    scheduleUnlockRefreshPrice();
}

void DatingExperiencesController::endFeature() {
    started_ = false;
    // Away from the main menu or while a date is being set up, the news waits for onEnterMainMenu.
    if (!isInMainMenu() || inDateCreationScreen) {
        endPopupPending_ = true;
        return;
    }
    if (!currentStoriesMenu()) return showEventEndedPopup({});
    // The stories screen is built anew, without the experiences' tab.
    showEventEndedPopup(
        [] { MainMenuFooter::get().openTab(MainFooterTab::Stories, true, MenuOpenCause::Direct, true); });
}

void DatingExperiencesController::showEventEndedPopup(std::function<void()> onConfirm) {
    SmallGenericPopup* popup = createTimesUpPopup("Experiences are no longer available.");
    if (popup && onConfirm) popup->confirmCallback = std::move(onConfirm);
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}

// The upcoming experiences and the reminder

void DatingExperiencesController::scheduleNextExperience() {
    const auto next = getNextExperienceId();
    if (!next) return;
    // One job at a time, for the front of the queue; when it runs, onNextExperienceAvailable books
    // the following one.
    scheduleThreadJob(
        kBecameAvailableJob, [this] { onNextExperienceAvailable(); }, getExperienceStartTimestamp(*next));
}

void DatingExperiencesController::onNextExperienceAvailable() {
    const auto next = getNextExperienceId();
    if (!next) return;
    // Moved out of Upcoming before the next is booked, or the same id would be found at the front
    // again.
    changeDatingExperienceProgressState(*next, State::Upcoming, State::Available);
    scheduleNextExperience();
    DatingExperienceUIState::get().newConversationsSeen = false;
    showTabNotificator();
    InGameNotificationController::get().onNextDatingExperienceAvailable();
}

void DatingExperiencesController::scheduleInactivityInGameNotification() {
    // An earlier reminder is dropped first, so each interaction pushes the reminder back.
    unscheduleThreadJob(kInactivityJob);
    const double latest = getLatestInProgressInteractedTimestamp();
    if (latest <= 0) return;
    const double due = latest + InGameNotificationController::get().getDatingExperienceInactivityDelay();
    // With an interaction at 1000 and a delay of 600 the reminder is due at 1600: at 1500 there
    // are 100 seconds left and it is booked, at 1599.5 less than a whole second is left and it is
    // not.
    if (std::trunc(due - QRSTime::currentTimeServer()) < 1) return;
    scheduleThreadJob(
        kInactivityJob, [] { InGameNotificationController::get().datingExperienceInactivity(); }, due);
}

void DatingExperiencesController::stampInteraction(int id, double time) {
    // The UI state takes the time for any id, the experience's own state only if it exists;
    // getLastInteractionTimestampForDatingExperience prefers the latter.
    DatingExperienceUIState::get().setLastInteractionTimestamp(id, time);
    if (DatingExperienceState* state = getDatingExperienceState(id)) state->lastInteractionTimestamp = time;
    // Last, because the reminder is worked out from the times just written.
    scheduleInactivityInGameNotification();
}

void DatingExperiencesController::selectDatingExperienceClicked(int id) {
    // Selected first, so getActiveDatingExperienceState answers for this id while dating goes on.
    selectedExperienceId_ = id;
    continueDating();
    stampInteraction(id, QRSTime::currentTimeServer());
}

void DatingExperiencesController::onExperienceInteracted(int id, double time) {
    stampInteraction(id, time);
}

// Badges, introductions and help

void DatingExperiencesController::showTabNotificator() {
    // Outside the main menu and on other tabs the badge goes to the footer's Stories button; with
    // the Stories menu open its own tabs are updated instead.
    if (!isInMainMenu()) return MainMenuFooter::get().addNotificator(MainFooterTab::Stories, true);
    if (StoriesTabbedMenu* stories = currentStoriesMenu()) return stories->updateTabNotificators(true);
    MainMenuFooter::get().addNotificator(MainFooterTab::Stories, false);
}

bool DatingExperiencesController::shouldShowTabNotificator() const {
    const DatingExperienceUIState& ui = DatingExperienceUIState::get();
    return !ui.newConversationsSeen || !ui.newlyUnlockedPostcards.empty();
}

bool DatingExperiencesController::scheduleFeatureIntroPopup() {
    // The result says whether the popup was queued now: false also covers the cases that wait for
    // a notification.
    if (DatingExperienceUIState::get().featureIntroPopupShown) return false;
    if (currentStoriesMenu()) {
        // Only a popup that shows stops the other popups: before the feature starts there is none, and the intro
        // waits for its start.
        if (isStoriesMenuOnTop()) return showFeatureIntroPopup();
        // Stories is the current tab but something covers it, so the check is repeated when the
        // notification comes.
        addObserver(kNotificationExecutionControllerRefreshed, [this] { checkIfIntroPopupAllowedInMenu(); });
        return false;
    }
    addObserver(kStoriesMenuEntered, [this] { checkIfIntroPopupAllowedInMenu(); });
    return false;
}

void DatingExperiencesController::checkIfIntroPopupAllowedInMenu() {
    // Still covered: the observers stay and the next notification tries again.
    if (!isStoriesMenuOnTop()) return;
    // Both go, since either may have led here, and the intro must not come a second time.
    removeObserver(kNotificationExecutionControllerRefreshed);
    removeObserver(kStoriesMenuEntered);
    showFeatureIntroPopup();
}

bool DatingExperiencesController::showFeatureIntroPopup() {
    if (!started_) return false;
    DatingExperienceUIState::get().featureIntroPopupShown = true;
    HudLayer::get().showPopup(DatingExperiencesFeatureUnlockedPopup::create(), Show::Queued, Duplicate::Allow);
    return true;
}

bool DatingExperiencesController::wasFeatureIntroTutorialSeen() const {
    return DatingExperienceUIState::get().featureIntroTutorialSeen;
}

void DatingExperiencesController::setFeatureIntroTutorialSeen() {
    DatingExperienceUIState::get().featureIntroTutorialSeen = true;
}

void DatingExperiencesController::showFeatureIntroTutorial(BaseTabbedMenu& menu) {
    auto* stories = dynamic_cast<StoriesTabbedMenu*>(&menu);
    if (!stories) return;
    HudLayer::get().showMenu(DatingExperiencesTutorialMenu::create(*stories), Show::Queued);
}

void DatingExperiencesController::showFeatureInfoMenu() {
    HudLayer::get().showPopup(DatingExperiencesInfoMenu::create(), Show::Queued, Duplicate::Allow);
}

// Queries

const DatingExperienceProfile* DatingExperiencesController::getProfile(int id) const {
    return GameProfile::get().getProfile(id, tables::kDatingExperiences);
}

const std::deque<int>* DatingExperiencesController::findQueue(State state) const {
    const auto found = sortedExperienceIds_.find(state);
    // Looked up with find, as a const method cannot let the map create a missing queue; callers
    // get null for it.
    return found == sortedExperienceIds_.end() ? nullptr : &found->second;
}

bool DatingExperiencesController::isAnyExperienceAvailable() const {
    return std::ranges::any_of(sortedExperienceIds_, [](const auto& entry) { return !entry.second.empty(); });
}

std::optional<DatingExperienceProgressState> DatingExperiencesController::getExperienceProgressState(int id) const {
    for (const auto& [state, ids] : sortedExperienceIds_) {
        // An id sits in one queue at a time, because it is moved rather than copied, so the first
        // hit is the answer.
        if (std::ranges::find(ids, id) != ids.end()) return state;
    }
    return std::nullopt;
}

bool DatingExperiencesController::isExperienceInProgress(int id) const {
    // A chosen NPC is enough, even before the experience has a state.
    if (DatingExperienceUIState::get().getChosenNPCId(id)) return true;
    const DatingExperienceState* state = getDatingExperienceState(id);
    if (!state) return false;
    if (state->getActiveConversationState()) return true;
    // With no conversation active, a completed count of 2 means in progress as long as
    // isExperienceCompleted is false.
    return !isExperienceCompleted(id) && state->completedConversationCount > 0;
}

bool DatingExperiencesController::isExperienceCompleted(int id) const {
    return getConversationsReadCount(id) >= getTotalConversationsCount(id);
}

std::optional<int> DatingExperiencesController::getNextExperienceId() const {
    const std::deque<int>* upcoming = findQueue(State::Upcoming);
    if (!upcoming || upcoming->empty()) return std::nullopt;
    // The front opens next only once startFeature has sorted the queue.
    return upcoming->front();
}

double DatingExperiencesController::getExperienceStartTimestamp(int id) const {
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->startTimestamp : 0;
}

double DatingExperiencesController::getTimeUntilNextExperience(int id) const {
    // Negative once the start has passed, and for an unknown id too, whose start counts as 0.
    return getExperienceStartTimestamp(id) - QRSTime::currentTimeServer();
}

double DatingExperiencesController::getTimeUntilFeatureEnd() const {
    return endTimestamp_ - QRSTime::currentTimeServer();
}

double DatingExperiencesController::getLatestInProgressInteractedTimestamp() const {
    double latest = 0;
    if (const std::deque<int>* inProgress = findQueue(State::InProgress)) {
        for (int id : *inProgress) {
            if (const DatingExperienceState* state = getDatingExperienceState(id))
                latest = std::max(latest, state->lastInteractionTimestamp);
        }
    }
    // 0 means that no experience in progress has a time, and scheduleInactivityInGameNotification
    // then books no reminder.
    return latest;
}

double DatingExperiencesController::getLastInteractionTimestampForDatingExperience(int id) const {
    if (const DatingExperienceState* state = getDatingExperienceState(id)) return state->lastInteractionTimestamp;
    return DatingExperienceUIState::get().getLastInteractionTimestamp(id).value_or(0);
}

std::string DatingExperiencesController::getExperienceName(int id) const {
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->title : std::string();
}

std::string DatingExperiencesController::getBackgroundForExperience(int id) const {
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->cardBackgroundFileName : std::string();
}

std::string DatingExperiencesController::getBackgroundOverlayForExperience(int id) const {
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->cardOverlayFileName : std::string();
}

DatingExperienceState* DatingExperiencesController::getDatingExperienceState(int id) const {
    return ActiveDatingExperienceStates::get().getDatingExperienceState(id);
}

DatingExperienceState* DatingExperiencesController::getActiveDatingExperienceState() const {
    return selectedExperienceId_ ? getDatingExperienceState(*selectedExperienceId_) : nullptr;
}

bool DatingExperiencesController::isNPCInActiveDate(int npcId) const {
    // After the end no NPC counts as taken, though the queues are still filled.
    if (!started_) return false;
    const std::deque<int>* inProgress = findQueue(State::InProgress);
    if (!inProgress) return false;
    return std::ranges::any_of(*inProgress, [&](int id) {
        const DatingExperienceState* state = getDatingExperienceState(id);
        // The second test finds an NPC chosen in the UI state without a matching experience state;
        // an empty choice equals no id.
        return (state && state->chosenNPCId == npcId) || DatingExperienceUIState::get().getChosenNPCId(id) == npcId;
    });
}
