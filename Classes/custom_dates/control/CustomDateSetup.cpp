// The road from the event card's start button to the first line of the date: the NPC, the date, the mood, the three
// closets and the transition. The choices wait in the UI state, so that leaving and coming back goes on where it
// stopped.

#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "avatar/looks/ChangeLookType.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/control/CustomDateDownloadController.h"
#include "custom_dates/control/QRSCustomDates.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/model/CustomDatesState.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "custom_dates/ui/ChooseCustomDateMenu.h"
#include "custom_dates/ui/CustomDateChooseNPCMenu.h"
#include "custom_dates/ui/CustomDateClosetCompletedTransitionMenu.h"
#include "custom_dates/ui/PickMoodMenu.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/UIGameState.h"
#include "story/dating/StoryReadingController.h"
#include "story/loading/DateLoadingMenu.h"

using namespace engine;

namespace {

// The setup keeps the date, mood, outfit, hairstyle and NPC outfit here as optionals. An unset
// value means that step is still open, and the methods below test this to decide which menu or
// closet comes next.
UIGameState& ui() {
    return UIGameState::get();
}

// Gives 0 when there is no offer controller, so 0 has to be read as "no special outfit" and not as
// an outfit id.
int specialOutfitId() {
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    return offer ? offer->getSpecialOutfitId() : 0;
}

}  // namespace

// Works out how far the player got and reopens the setup there. A date already being read wins
// over everything else; after that the first gap decides. With an NPC and date stored but no mood,
// the three menus are opened in their usual order, so that the earlier ones are there beneath the
// mood menu. With a mood stored as well, the menus are skipped and the loading screen leads to the
// closets.
void CustomDateController::continueDating() {
    inDateCreationScreen = true;
    if (!ui().customDatesStarted) {
        // Set before the notification goes out, so that it is posted once for as long as the flag
        // stays set.
        ui().customDatesStarted = true;
        postNotification(kNotificationCustomDateStarted);
    }
    const CustomDatesState& state = CustomDatesState::get();
    if (state.activeConversationState) return showLoadingScreenResumeConversation();
    if (!state.activeNPCId) return showChooseNPCMenu();
    if (ui().customDatesDateId) {
        if (ui().customDatesChosenMode) return showLoadingScreenChooseLooks();
        showChooseNPCMenu();
        showChooseDateMenu();
        return showPickMoodMenu(/*animated=*/false);
    }
    showChooseNPCMenu();
    showChooseDateMenu();
}

void CustomDateController::chooseNPC() {
    showChooseNPCMenu();
}

void CustomDateController::chooseCustomDate() {
    showChooseDateMenu();
}

void CustomDateController::pickMood(bool animated) {
    showPickMoodMenu(animated);
}

// The callbacks handed to the menus capture this, so the controller must outlive any menu that can
// still call back.
void CustomDateController::showChooseNPCMenu() {
    HudLayer::get().showMenu(
        CustomDateChooseNPCMenu::create([this](int npcId) { onNPCChosen(npcId); }, statusLevelThreshold_),
        Show::Queued);
}

void CustomDateController::showChooseDateMenu() {
    HudLayer::get().showMenu(ChooseCustomDateMenu::create([this](int dateId) { onDateChosen(dateId); }), Show::AtOnce);
}

// The mood menu is animated when it follows a date just chosen, and still when continueDating puts
// it back.
void CustomDateController::showPickMoodMenu(bool animated) {
    HudLayer::get().showMenu(
        PickMoodMenu::create([this](const std::string& mood, bool favourite) { onMoodChosen(mood, favourite); },
                             animated),
        Show::AtOnce);
}

// The callbacks of the chain

void CustomDateController::reportCustomized(std::string_view category, int npcId, int dateId, std::string_view mood,
                                            bool favourite, int playerOutfit, int playerHair, int npcOutfit) const {
    // The setup steps share one analytics event. A step fills in its own value and passes 0 or an
    // empty string for the rest, so the category tells which field to read.
    AnalyticsController::dateCustomized(category, getDateNumber(), npcId, dateId, mood, favourite, playerOutfit,
                                        playerHair, npcOutfit, /*fromChat=*/false);
}

// The NPC goes straight into CustomDatesState and to QRSCustomDates, while the later choices stay
// in the UI state until startNewCustomDate. That is why continueDating looks for the NPC in one
// place and for the date and mood in the other.
void CustomDateController::onNPCChosen(int npcId) {
    CustomDatesState::get().activeNPCId = npcId;
    QRSCustomDates::get().npcSelected(npcId);
    showChooseDateMenu();
    reportCustomized("NPC", npcId, 0, "", false, 0, 0, 0);
}

void CustomDateController::onDateChosen(int dateId) {
    ui().customDatesDateId = dateId;
    showPickMoodMenu(/*animated=*/true);
    reportCustomized("Scenario", 0, dateId, "", false, 0, 0, 0);
}

void CustomDateController::onMoodChosen(const std::string& mood, bool isFavourite) {
    // The mood must be stored before the loading screen is shown. That screen asks the NPC menu to
    // close, and onCustomDateChooseNPCMenuExit takes an exit without a stored mood as the player
    // giving up the setup.
    ui().customDatesChosenMode = mood;
    showLoadingScreenChooseLooks();
    reportCustomized("Mood", 0, 0, mood, isFavourite, 0, 0, 0);
}

// Loading screens

void CustomDateController::showDateLoadingMenu(int dateId, std::function<void()> next, bool resuming) {
    // Shared by a new date and a resumed one. The download begins in onStart, and the caller's
    // next step runs through onNextStep. The profile and NPC are looked up when onStart runs, not
    // when the menu is created, and a missing one is passed on as id 0.
    DateLoadingMenu* loading = DateLoadingMenu::create(
        {.onStart =
             [dateId] {
                 const CustomDateProfile* date = GameProfile::get().getProfile(dateId, tables::kCustomDates);
                 CustomDateDownloadController::get().startConversationDownloading(
                     date ? date->conversationId : 0, CustomDatesState::get().activeNPCId.value_or(0), dateId);
             },
         .onNextStep = std::move(next),
         .onAbandoned = [this] { onLoadingAbandoned(); }},
        resuming);
    if (!loading) return;
    // If the event ends while the menu is loading, the menu closes itself instead of leading on
    // into the date.
    loading->addObserver(kNotificationCustomDateFeatureEnded, [loading] { loading->exitMenu(); });
    HudLayer::get().showMenu(loading, Show::AtOnce);
}

void CustomDateController::onLoadingAbandoned() {
    // Else the banners would stay away, and looks bought in other stories would count as this event's.
    inDateCreationScreen = false;
}

// Popups are cleared and the main layer is set for reading before the loading menu appears. The
// date id comes from CustomDatesState, because the choices in the UI state belong to a date that
// has not begun.
void CustomDateController::showLoadingScreenResumeConversation() {
    HudLayer::get().clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    showDateLoadingMenu(
        CustomDatesState::get().activeDateId, [this] { resumeConversation(); }, /*resuming=*/true);
}

void CustomDateController::showLoadingScreenChooseLooks() {
    showDateLoadingMenu(
        ui().customDatesDateId.value_or(0),
        [this] {
            // These tests run when loading is done, so they see the choices as they are then. With
            // an outfit stored but no hairstyle, the hairstyle closet opens; with both stored, the
            // chain goes on to the NPC's outfit; with no outfit, it starts from the first closet.
            if (!ui().customDatesChosenPlayerOutfitId) return pickPCOutfit();
            if (ui().customDatesChosenPlayerHairstyleId) return pickNPCOutfit();
            pickPCHairstyle();
        },
        /*resuming=*/false);
    postNotification(kNotificationCustomDateCloseChooseNPCMenu);
    setMusic("low");
}

// Returns null when no date is chosen or its profile is not found, so callers have to check before
// reading from it.
const CustomDateProfile* CustomDateController::chosenDate() const {
    return GameProfile::get().getProfile(ui().customDatesDateId.value_or(0), tables::kCustomDates);
}

// The closets

void CustomDateController::pickPCOutfit() {
    const CustomDateProfile* date = chosenDate();
    // The special outfit goes in front of the date's own outfits: special outfit 7 and date
    // outfits 3 and 5 give 7, 3, 5.
    std::vector<int> offered{specialOutfitId()};
    if (date) offered.insert(offered.end(), date->PCOutfits.begin(), date->PCOutfits.end());
    closets_.pickPlayerOutfit({.offered = std::move(offered),
                               .onLookApplied =
                                   [this](int id) {
                                       // Stored as soon as the look is applied, not when the
                                       // closet moves on, so a player who leaves in between comes
                                       // back to the next closet.
                                       ui().customDatesChosenPlayerOutfitId = id;
                                       reportCustomized("PcOutfit", 0, 0, "", false, id, 0, 0);
                                   },
                               .next = [this] { pickPCHairstyle(); }});
}

void CustomDateController::pickPCHairstyle() {
    const CustomDateProfile* date = chosenDate();
    // The hairstyle closet is told which outfit was chosen before it, or 0 if none is stored.
    closets_.pickPlayerHairstyle(ui().customDatesChosenPlayerOutfitId.value_or(0),
                                 {.offered = date ? date->PCHairstyles : std::vector<int>{},
                                  .onLookApplied =
                                      [this](int id) {
                                          ui().customDatesChosenPlayerHairstyleId = id;
                                          reportCustomized("PcHair", 0, 0, "", false, 0, id, 0);
                                      },
                                  .next = [this] { showPCToNPCTransition(); }});
}

void CustomDateController::showPCToNPCTransition() {
    closets_.showPCToNPCTransition([this] { pickNPCOutfit(); });
}

void CustomDateController::pickNPCOutfit() {
    const CustomDateProfile* date = chosenDate();
    const NPCProfile* npc = GameProfile::get().getNPCWithId(CustomDatesState::get().activeNPCId.value_or(0));
    // The closet takes the NPC by reference and the outfits are picked for that NPC, so without a
    // profile there is nothing to open.
    if (!npc) return;
    closets_.pickNPCOutfit(*npc, {.offered = date ? date->npcOutfits.forNPC(*npc) : std::vector<int>{},
                                  .onLookApplied =
                                      [this](int id) {
                                          ui().customDatesChosenNpcOutfitId = id;
                                          reportCustomized("NpcOutfit", 0, 0, "", false, 0, 0, id);
                                      },
                                  .next = [this] { showClosetCompletedTransitionMenu(); }});
}

// Last stop before the date. It shows the chosen looks, with 0 for one not chosen, and the date
// state is not created until the menu calls back into startNewCustomDate.
void CustomDateController::showClosetCompletedTransitionMenu() {
    HudLayer::get().clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    const CustomDateProfile* date = chosenDate();
    HudLayer::get().showMenu(CustomDateClosetCompletedTransitionMenu::create(
                                 date ? date->conversationId : 0,
                                 {.npcId = CustomDatesState::get().activeNPCId.value_or(0),
                                  .npcOutfitId = ui().customDatesChosenNpcOutfitId.value_or(0),
                                  .playerOutfitId = ui().customDatesChosenPlayerOutfitId.value_or(0),
                                  .playerHairstyleId = ui().customDatesChosenPlayerHairstyleId.value_or(0)},
                                 [this] { startNewCustomDate(); }),
                             Show::AtOnce);
    WwiseWrapper::get().playUISoundEffect("uisfx_customdate");
}

void CustomDateController::closeClosetMenu() {
    closets_.closeCloset();
}

// An exit with leaving false is a step within the chain, so the creation flag and the music stay
// as they are.
void CustomDateController::onCustomDateClosetExit(bool leaving) {
    if (!leaving) return;
    inDateCreationScreen = false;
    WwiseWrapper::get().returnToMainMenu();
}

void CustomDateController::onCustomDateChooseNPCMenuExit() {
    // This menu also closes when the setup moves on to the closets. A stored mood marks that case,
    // and the creation flag must then survive.
    if (!ui().customDatesChosenMode) inDateCreationScreen = false;
}

void CustomDateController::setMusic(std::string_view intensity) const {
    WwiseWrapper::get().setDatingFeatureMusic(intensity);
}

// The start of the date

void CustomDateController::startNewCustomDate() {
    const CustomDateProfile* date = chosenDate();
    if (!date) return;
    // Each choice is made on the way here; a missing one falls back to what the player and the NPC wear.
    const int outfit = ui().customDatesChosenPlayerOutfitId.value_or(0);
    const int hairstyle = ui().customDatesChosenPlayerHairstyleId.value_or(0);
    CustomDatesState& state = CustomDatesState::get();
    state.createDateState(date->conversationId, outfit, hairstyle, ui().customDatesChosenMode.value_or(""),
                          date->profileId, ui().customDatesChosenNpcOutfitId.value_or(0));
    // Reads the mood, date and outfit from CustomDatesState, so it has to follow createDateState.
    sendAchievementNotifications();
    StoryReadingController::get().makeWearingNotes(ChangeLookType::Outfit, outfit);
    StoryReadingController::get().makeWearingNotes(ChangeLookType::Hairstyle, hairstyle);
    activateConversation(state.activeNPCId.value_or(0), date->conversationId);
}

// New and resumed dates both pass through here. The creation flag drops as reading begins, so the
// two phases do not overlap.
void CustomDateController::activateConversation(int npcId, int conversationId) {
    active = true;
    inDateCreationScreen = false;
    StoryReadingController::get().activateConversation(npcId, conversationId);
}

void CustomDateController::resumeConversation() {
    activateConversation(CustomDatesState::get().activeNPCId.value_or(0), getReadingConversationId());
}

void CustomDateController::sendAchievementNotifications() const {
    const CustomDatesState& state = CustomDatesState::get();
    const DateMood* favourite = getNPCFavoriteDateMood(state.activeNPCId.value_or(0), state.activeDateId);
    if (favourite && favourite->name == state.activeMood) sendEventNotification("favoriteNPCMoodPicked");
    // The test against 0 is needed because a date without a chosen outfit also carries 0. Without
    // an offer, 0 would equal 0 and the notification would go out for no special outfit.
    if (specialOutfitId() != 0 && state.PCOutfitId == specialOutfitId()) {
        sendEventNotification("customDateSpecialOutfitWorn");
    }
    if (!state.datedNPCs.contains(state.activeNPCId.value_or(0))) sendEventNotification("customDateNewNPCPicked");
    if (!wasMoodPreviouslyPicked(state.activeMood)) sendEventNotification("customDateNewMoodPicked");
}

// Moods

const DateMood* CustomDateController::getNPCFavoriteDateMood(int npcId, int dateId) const {
    const CustomDateProfile* date = GameProfile::get().getProfile(dateId, tables::kCustomDates);
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!date || date->moods.empty()) return nullptr;
    return &date->moods[getNPCFavoriteDateMoodIndex(npc ? npc->hotness : 0, date->moods)];
}

// Picks the mood with the lowest threshold that still reaches the NPC's hotness. With thresholds
// 30, 60, 100 and hotness 45, 30 is too low, 60 is taken and 100 does not beat it, so the result
// is 1. On a tie the earlier mood stays. For hotness 120 none fits, favourite remains -1 and the
// result is raised to 0.
int CustomDateController::getNPCFavoriteDateMoodIndex(int hotness, const std::vector<DateMood>& moods) {
    int favourite = -1;
    for (int index = 0; index < std::ssize(moods); ++index) {
        const int threshold = moods[index].hotnessThreshold;
        if (threshold >= hotness && (favourite < 0 || threshold < moods[favourite].hotnessThreshold)) favourite = index;
    }
    return std::max(favourite, 0);
}

// Looks through the finished dates whatever their id, so a mood picked on one date is no longer
// new on another.
bool CustomDateController::wasMoodPreviouslyPicked(const std::string& mood) const {
    for (const auto& [dateId, moods] : CustomDatesState::get().finishedDates) {
        if (moods.contains(mood)) return true;
    }
    return false;
}
