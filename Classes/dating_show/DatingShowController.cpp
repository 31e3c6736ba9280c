// The show's window: its parameters, the schedule that starts and ends it, the download set and the status queries.

#include "dating_show/DatingShowController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/MenuType.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "store/offers/OffersController.h"

using namespace engine;

namespace {

constexpr std::string_view kMainScheduleJob = "datingShowResetMainSchedule";
constexpr std::string_view kNotificatorSeen = "miniGameTabNotificatorSeen";
constexpr std::string_view kRefreshMiniGameMenuAndTab = "refreshMiniGameMenuAndTab";
constexpr std::string_view kRefreshFooterMiniGameTab = "refreshFooterMiniGameTab";
/// The item that holds the show's own art.
constexpr int kShowArtItem = 62000;

// The show's window is measured on the server's clock, so the device's own time does not shift it.
double now() {
    return QRSTime::currentTimeServer();
}

bool isInStory() {
    return GameScene::get().getStoryState() != StoryState::MainMenu;
}

}  // namespace

const ValueMap& DatingShowController::getParameters() {
    return Parameters::get().getSection("datingShow");
}

DatingShowController::DatingShowController() : datingController(std::make_unique<DatingShowDatingController>()) {}
// Defined here because the header only declares DatingShowDatingController, and the unique_ptr
// needs the full type to delete it.
DatingShowController::~DatingShowController() = default;

// The life of the game

void DatingShowController::importParameters() {
    const ValueMap& parameters = getParameters();
    startTimestamp = doubleForKey(parameters, "startTimestamp");
    endTimestamp = doubleForKey(parameters, "endTimestamp");
    requirements = valueMapForKey(parameters, "requirements");
    // Only the "enabled" entry is checked here. The whole set is kept for areRequirementsMet,
    // which checks it anew on each call.
    enabled = RequirementsChecker::get().checkIfSpecificRequirementSatisfied(requirements, "enabled");
    announcementTimestamp = doubleForKey(parameters, "announcementTimestamp");
    comingSoonTimestamp = doubleForKey(parameters, "comingSoonTimestamp");
    datingShowId = intForKey(parameters, "datingShowId");
    chapterEndReplayDescription = stringForKey(parameters, "chapterEndReplayDescription");
    // The dating controller keeps its own copy of the id, which has to change together with this
    // one.
    datingController->datingShowId = datingShowId;
}

void DatingShowController::addDLCIds(std::set<int>& ids) const {
    // There is no check against the start, so the show's content is already listed before it
    // begins.
    if (!enabled || now() >= endTimestamp) return;
    const DatingShowProfile* show = getActiveDatingShowProfile();
    if (!show) return;
    for (const DatingShowConversationParameters& chapter : show->conversations) ids.insert(chapter.conversationId);
    for (const int id : show->npcIds) {
        if (const CharacterProfile* character = GameProfile::get().getCharacterWithId(id))
            ids.merge(character->getLook()->getAllItems());
    }
    ids.insert(kShowArtItem);
    // The item's number is the front of the file name, up to the underscore: "70012_room.png"
    // gives 70012.
    if (!show->conversations.empty())
        ids.insert(extractFrontNumber(show->conversations.front().loadingBackgroundFileName, '_'));
}

void DatingShowController::onEnterForeground() {
    // While the show is awaited or running, a job for its start or end is scheduled. The check for
    // it keeps a return to the app from running startFeature a second time.
    if (enabled && areRequirementsMet() && !isThreadJobScheduled(kMainScheduleJob)) resetMainSchedule();
}

void DatingShowController::onEnterMainMenu() {
    // The notice that the show has ended goes first and alone; returning here keeps the chapter
    // and task notices from appearing along with it. It is passed as inStory because the show
    // ended while the player was in a story.
    if (eventEndedPopupPending) {
        eventEndedPopupPending = false;
        showEventEndedPopup({}, /*inStory=*/true);
        return;
    }
    showNotificationIfNeeded();
    if (taskCompletedNotificationPending) showTaskNotificationIfNeeded(true);
}

// The window

void DatingShowController::resetMainSchedule() {
    // Acts on the present phase and schedules itself for the next change. With a start of 1000 and
    // an end of 5000, a call at 900 sets a job for 1000; that one starts the show and sets a job
    // for 5000, which ends it. The start belongs to the window and the end does not.
    const double time = now();
    if (time < startTimestamp) {
        scheduleThreadJob(
            kMainScheduleJob, [this] { resetMainSchedule(); }, startTimestamp);
    } else if (time < endTimestamp) {
        startFeature();
        scheduleThreadJob(
            kMainScheduleJob, [this] { resetMainSchedule(); }, endTimestamp);
    } else if (featureRunning) {
        // Without this condition, a launch after the show is over would announce the end of a show
        // that had not been running.
        endFeature();
    }
}

void DatingShowController::startFeature() {
    featureRunning = true;
    // Paired with the removal in endFeature.
    addObserver(kNotificatorSeen, [this] { onMiniGameTabNotificatorSeen(); });
    if (const DatingShowProfile* show = getActiveDatingShowProfile()) loadTasks(datingShowId, show->taskIds);
    postNotification(kNotificationDatingShowFeatureStarted);
    const double time = now();
    const int active = activeIndex();
    // An active chapter that is open, or has no cooldown, can be announced straight away.
    // Otherwise scheduleNextConversation opens it at once if its cooldown is over, or sets a job
    // for the time when it will be; silent, because this is only the state found at the start.
    if (isConversationIndexUnlocked(active) || getConversationIndexUnlockDelayParameter(active) <= 0) {
        showNotificationIfNeeded();
    } else {
        scheduleNextConversation(time, /*silent=*/true);
    }
    OffersController::get().recheckOffers();
    QRSDatingShow::get().featureStarted(time, datingShowId);
}

void DatingShowController::endFeature() {
    removeObserver(kNotificatorSeen);
    unloadTasks(datingShowId);
    // A cooldown that is still running would open a chapter of a show that is over.
    unscheduleThreadJob(kCooldownJob);
    // Cleared before the offers are rechecked and the end is posted, so whoever reads the flag in
    // response sees the show as over.
    featureRunning = false;
    OffersController::get().recheckOffers();
    postNotification(kNotificationDatingShowFeatureEnded);
    // Where the player is decides how the end is told. In a story the notice waits for
    // onEnterMainMenu. Over the intro menu or the mini-games menu a popup appears, and the screen
    // behind it is replaced or refreshed when it closes. Elsewhere only the refresh is posted.
    if (isInStory()) {
        eventEndedPopupPending = true;
    } else if (introMenuOpen) {
        showEventEndedPopup(
            [] {
                MainMenuFooter::get().openTab(MainFooterTab::MiniGames, true, MenuOpenCause::Direct, true);
                postNotification(kRefreshFooterMiniGameTab);
            },
            false);
    } else if (const QELLayer* top = HudLayer::get().getTopActiveObject();
               top && top->getType() == MenuType::MiniGameMenu) {
        showEventEndedPopup([] { postNotification(kRefreshMiniGameMenuAndTab); }, false);
    } else {
        postNotification(kRefreshMiniGameMenuAndTab);
    }
}

bool DatingShowController::areRequirementsMet() const {
    return RequirementsChecker::get().checkIfSatisfied(requirements);
}

bool DatingShowController::shouldShowAnnouncementCard() const {
    const double time = now();
    // The card's time ends at the very moment the banner's begins, so the two do not overlap.
    // Swiping the card away hides it for good as long as that flag stays set.
    return enabled && !DatingShowUIState::get().announcementCardSwiped && announcementTimestamp <= time &&
           time < comingSoonTimestamp;
}

bool DatingShowController::shouldShowMiniGameBanner() const {
    const double time = now();
    // Covers both the coming-soon phase and the show itself.
    return comingSoonTimestamp <= time && time < endTimestamp && areRequirementsMet();
}

double DatingShowController::getTimeUntilEventStart() const {
    // Negative once the show has started.
    return startTimestamp - now();
}

double DatingShowController::getRemainingEventTime() const {
    return endTimestamp - now();
}

bool DatingShowController::isOfferBoughtForCurrentEvent() const {
    // Looked up by show id, so buying the offer of one show does not count for another.
    return DatingShowState::get().offerPurchaseEventIds.contains(datingShowId);
}

bool DatingShowController::isDatingShowCompleted() const {
    const DatingShowProfile* show = getActiveDatingShowProfile();
    // Without a show there is nothing left to play, which counts as completed. Indices start at 0,
    // so with a count of 5 an active index of 5 is past the last chapter.
    if (!show || activeIndex() >= show->getConversationCount()) return true;
    const DatingShowStoryState* story = datingController->getActiveDatingShowStoryState();
    // An unlocked bonus scene still belongs to the show, so it is not completed yet. If the scene
    // is locked, the show counts as completed once only the bonus would come next.
    if (!story || story->isBonusSceneUnlocked()) return false;
    return datingController->isNextConversationBonus();
}

const DatingShowProfile* DatingShowController::getActiveDatingShowProfile() const {
    return GameProfile::get().getProfile(datingShowId, tables::kDatingShows);
}

LocalizedText DatingShowController::getChapterTitleLocalized() const {
    // Players count from 1, so the active index 0 reads "CHAPTER 1".
    return LocalizedText::createAndTranslate("CHAPTER [chapterNumber]")
        .with("[chapterNumber]", std::to_string(activeIndex() + 1));
}

DatingShowStoryState* DatingShowController::storyState() const {
    return DatingShowState::get().getDatingShowStoryState(datingShowId);
}

int DatingShowController::activeIndex() const {
    const DatingShowStoryState* story = storyState();
    // The story state can be null, as before the show is entered; the first chapter is the active
    // one then.
    return story ? story->activeConversationIndex : 0;
}

// The story's dating mode

BaseDatingController* DatingShowController::getDatingMode() {
    // The caller gets a plain pointer; this controller keeps the ownership.
    return datingController.get();
}

bool DatingShowController::doesAllowNotifications() const {
    return datingController->doesAllowNotifications();
}
