// What the story being read asks of the custom date, and the end of a date.

#include <algorithm>
#include <charconv>

#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/control/QRSCustomDates.h"
#include "custom_dates/model/CustomDatesState.h"
#include "custom_dates/ui/CustomDateChallengesMenu.h"
#include "engagement/achievements/AchievementController.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating_common/DatePayloads.h"
#include "story/scene/ConversationMenu.h"

namespace {

// A note under this key is a signal from the story and not a value to keep; makeNote takes it out
// before the ordinary notes are touched.
constexpr std::string_view kUnlockedAchievementNote = "unlockedAchievementID";

double now() {
    return QRSTime::currentTimeServer();
}

CustomDatesState& date() {
    return CustomDatesState::get();
}

// Gives 0 when no NPC is set, and the reports below send that 0 on as it is.
int npcOfDate() {
    return date().activeNPCId.value_or(0);
}

const NPCProfile* npcProfileOfDate() {
    return GameProfile::get().getNPCWithId(npcOfDate());
}

}  // namespace

// Where the date is kept

ConversationState* CustomDateController::dateConversationState() const {
    // Null means that no conversation is under way; resumeStory relies on this to stay silent.
    return date().activeConversationState;
}

std::optional<int> CustomDateController::dateNPCId() const {
    return date().activeNPCId;
}

int CustomDateController::datePlayerOutfitId() const {
    return date().PCOutfitId;
}

int CustomDateController::datePlayerHairstyleId() const {
    return date().PCHairstyleId;
}

// Any type other than Outfit is written to the hairstyle, so a new look type would need its own
// case here.
void CustomDateController::storeDatePlayerLook(ChangeLookType type, int lookId) {
    (type == ChangeLookType::Outfit ? date().PCOutfitId : date().PCHairstyleId) = lookId;
}

// Points at the live notes and not at a copy, so what makeNote writes later shows through it.
const BaseDatingController::Notes* CustomDateController::dateNotes() const {
    return &date().notes;
}

// The mood is the one note the feature supplies itself; other keys give an empty string.
std::string CustomDateController::expandFeatureNote(const std::string& key) const {
    return key == "dateMood" ? date().activeMood : "";
}

int CustomDateController::getReadingConversationIndex() const {
    return date().getActiveConversationIndex();
}

// Notes

void CustomDateController::makeNote(const std::string& key, const std::string& value, bool addNumbers,
                                    bool sendToServer) {
    if (key == kUnlockedAchievementNote) {
        // Only a whole number names an achievement; anything else is dropped.
        int id = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
        // The parser stops at the first character that is not a digit, so "12a" yields 12 but ends
        // too early and is dropped. Empty text and numbers too large for an int give an error, and
        // "0" or "-5" fail the last test.
        if (error != std::errc() || end != value.data() + value.size() || id <= 0) return;
        // Kept in the date state until endConversation sends a notification for it.
        date().unlockedAchievements.insert(id);
        QRSCustomDates::get().achievementUnlocked(now(), id);
        return;
    }
    // The server is sent what updateNote returns and not the value passed in, so that with
    // addNumbers it gets the outcome and not the amount added.
    const std::string& stored = updateNote(date().notes, key, value, addNumbers);
    if (sendToServer) QRSCustomDates::get().makeNote(key, stored);
}

// Choices and purchases

void CustomDateController::choiceMade(const MadeChoice& choice) {
    QRSCustomDates::get().choiceMade(now(), choice, getReadingConversationId(), npcOfDate());
}

bool CustomDateController::isChoiceAlreadyBought(int uid) const {
    return date().boughtChoices.contains(uid);
}

// The purchase is recorded in the date state at once, so isChoiceAlreadyBought answers true from
// here on. The method can be const because that state lies outside the controller.
void CustomDateController::premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid,
                                               bool) const {
    date().boughtChoices.insert(uid);
    QRSCustomDates::get().premiumChoicePurchased(now(), fixedPrice, price, choiceId, uid, npcOfDate());
}

void CustomDateController::sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price,
                                                                 std::string_view choiceId) const {
    AnalyticsController::customDateInsufficientCurrency("CustomDate", fixedPrice, price, "SpecialChoice", choiceId,
                                                        getReadingConversationId(),
                                                        getOrdinalNumberForConversationId(getReadingConversationId()));
}

// Looks

void CustomDateController::setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) {
    // A null result means there is no conversation state to report for, and then nothing is sent.
    if (const ConversationState* state = dressDateCharacter(characterId, outfit)) {
        QRSCustomDates::get().characterOutfitChanged(state->conversationId, characterId, outfit.profileId);
    }
}

void CustomDateController::setCharacterSkin(int characterId, const PlayerLook& skin) {
    if (const ConversationState* state = setDateCharacterSkin(characterId, skin)) {
        QRSCustomDates::get().characterLookChanged(state->conversationId, characterId, &skin);
    }
}

void CustomDateController::playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price,
                                            int lovePoints) {
    // The look is set without its own message to the server, because playerLookChosen below
    // carries it together with the prices and love points.
    setPlayerLook(type, lookId, /*sendToServer=*/false);
    QRSCustomDates::get().playerLookChosen(
        now(),
        {.type = type, .lookId = lookId, .lovePoints = lovePoints, .fixedPrice = fixedPrice, .currentPrice = price},
        getReadingConversationId(), npcOfDate());
}

void CustomDateController::reportPlayerLookChanged(ChangeLookType type, int lookId) {
    QRSCustomDates::get().playerLookChanged(type, lookId);
}

// A look counts as bought if it was paid for in a date or, for outfits alone, if it came with an
// offer. A hairstyle whose id happens to be in the offer list does not count.
bool CustomDateController::isLookBought(ChangeLookType type, int lookId) const {
    if (date().boughtItems.contains(lookId)) return true;
    return type == ChangeLookType::Outfit && std::ranges::find(PlayerState::get().offerBoughtOutfitIdsFemale, lookId) !=
                                                 PlayerState::get().offerBoughtOutfitIdsFemale.end();
}

// Purchases for the NPC and for the player land in the same set. The progress event goes out for
// outfits only, and its last argument tells whose outfit it was.
void CustomDateController::premiumLookPurchased(int, int price, ChangeLookType type, int lookId, bool forNPC, bool) {
    date().boughtItems.insert(lookId);
    if (type == ChangeLookType::Outfit) sendEventNotification("customDateOutfitChanged", 1, forNPC ? "npc" : "pc");
    QRSCustomDates::get().premiumLookPurchased(now(), forNPC, type, lookId, price, npcOfDate());
}

void CustomDateController::sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type,
                                                               int lookId, bool forNPC) {
    AnalyticsController::customDateInsufficientCurrency(
        "CustomDate", fixedPrice, price, PlayerLook::getAnalyticDatingFeatureNameForLookType(type, forNPC),
        std::to_string(lookId), getReadingConversationId(),
        getOrdinalNumberForConversationId(getReadingConversationId()));
}

// Entering and leaving

void CustomDateController::resetActiveConversationState() {
    date().resetActiveConversationState();
}

void CustomDateController::reportConversationEntered(double time, ConversationState& state, int,
                                                     int loadingMilliseconds) {
    QRSCustomDates::get().customDateEntered(time, state, loadingMilliseconds);
}

void CustomDateController::resumeStory() {
    // Reports the date as entered again, with 0 milliseconds because nothing is loaded here. Both
    // tests are needed: the state is dereferenced in the call, and an ended event gets no report.
    if (eventActive_ && dateConversationState()) {
        QRSCustomDates::get().customDateEntered(now(), *dateConversationState(), 0);
    }
}

void CustomDateController::sendConversationResetRequest(int) {
    QRSCustomDates::get().resetCustomDateConversation();
}

void CustomDateController::exitToMainMenu() {
    GameScene::get().enterMainMenu(/*showPopups=*/true, MainFooterTab::MiniGames, /*sendAnalytics=*/true,
                                   MenuOpenCause::Direct);
}

// Takes the looks from the date state and not from the setup choices, so the look book gets what
// the date was created with or changed to since.
void CustomDateController::startConversation() {
    CustomDatesState& state = date();
    PlayerState::get().addToLookBookDateOutfits(state.PCOutfitId);
    PlayerState::get().addToLookBookDateHairstyles(state.PCHairstyleId);
    if (const NPCProfile* npc = npcProfileOfDate())
        AnalyticsController::dreamDateStarted(state.getActiveConversationId(), *npc);
    if (state.activeConversationState) {
        ConversationController::get().startOrResumeConversation(*state.activeConversationState,
                                                                state.getActiveConversationId(), state.activeNPCId);
    }
    // The setup is over once the story starts. A date and mood left in the UI state would make
    // continueDating skip the menus for the next date.
    UIGameState::get().resetCustomDatesDateSetting();
}

void CustomDateController::reportPaused(double time, ConversationState& state) {
    QRSCustomDates::get().customDatePaused(time, npcOfDate(), state, date().activeDateId);
}

// The end of a date

void CustomDateController::sendUnlockedAchievementNotifications() const {
    // The achievement's number serves as the event name, so id 42 is sent as "42".
    for (const int id : date().unlockedAchievements) sendEventNotification(std::to_string(id));
}

// The reports read the NPC, date and achievements from the live state, so they must all come
// before onDateEnd. The time is taken once, so that the finish and the NPC interaction carry the
// same moment.
void CustomDateController::endConversation() {
    const double time = now();
    const int conversationId = getReadingConversationId();
    sendUnlockedAchievementNotifications();
    sendEventNotification("customDateCompleted", 1, std::to_string(conversationId));
    if (const NPCProfile* npc = npcProfileOfDate()) AnalyticsController::dreamDateCompleted(conversationId, *npc);
    QRSCustomDates::get().finishCustomDate(time, npcOfDate(), conversationId, date().activeDateId);
    reportNPCInteracted(time);

    ConversationMenu* menu = stopDateStory();
    // The server has the date as finished from here on, so the saved game has it so too, whenever the game is cut
    // off: a date left unfinished would be resumed, and would end and be reported again. The scene that is still
    // on screen holds its conversation until the end has played.
    date().onDateEnd();
    // Without a menu there is no ending to play, and the reports and state are already done.
    if (!menu) return;
    // The callback holds its own copy of this pointer, which keeps the menu alive until its ending
    // has played and onDateEndShown has used it.
    const engine::AutoManagedPtr<ConversationMenu> kept(menu);
    menu->prepareForEndDate([this, kept] { onDateEndShown(*kept); });
}

void CustomDateController::onDateEndShown(ConversationMenu& menu) {
    // Decided before the main menu is entered, because the answer also turns off that menu's
    // popups, which would otherwise compete with the challenges menu.
    challengesMenuPending_ = eventActive_ && AchievementController::get().hasUncollectedCustomDateAchievements();
    clearConversationMenuAndScene(menu);
    GameScene::get().enterMainMenu(/*showPopups=*/!challengesMenuPending_, MainFooterTab::MiniGames,
                                   /*sendAnalytics=*/true, MenuOpenCause::Direct);
    CustomDateChallengesMenu* challenges = challengesMenuPending_ ? CustomDateChallengesMenu::create() : nullptr;
    // The menu may fail to be created, in which case neither the menu nor its analytics event
    // follows.
    if (challenges) {
        HudLayer::get().showMenu(challenges, Show::Queued);
        AnalyticsController::menuOpened("CustomDateRewards", "", "EndDate", MenuOpenCause::Direct);
    }
    // Cleared whether or not the menu was shown, so that the flag does not outlast this date's
    // end.
    challengesMenuPending_ = false;
}
