/*
 * Gives the game a typed call for each thing it reports, so that callers need not know event names
 * or parameter keys. The class has only static functions and holds no data. Its logEvent is the
 * way out, which AnalyticsEvent::send uses once an event is built. abTestAssigned and mmpStarted
 * work as a pair, in either order: the first stores an assignment, and the second lets it go out.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

// These types appear below only as pointers and references, so a declaration is enough here. A
// source that reads their fields has to include the full headers.
class CharacterBackgroundProfile;
class CharacterHairstyleProfile;
class CharacterOutfitProfile;
class InAppProductProfile;
class NPCProfile;
class NPCState;
class PlayerLook;
struct RewardData;
// Declared without its values, the enum is still a complete type based on int, so menuOpened can
// take it by value and default it to {}, the value 0.
enum class MenuOpenCause;

/// The catalogue of analytics events: one operation for each, which builds its parameters and sends it at once.
/// Wherever an argument has a default, that value leaves its key out of the event.
class AnalyticsController {
public:
    using Text = std::string_view;

    /// Leaves a number or a price out.
    static constexpr int kNone = -1;

    /// `value` is not passed on.
    static void logEvent(Text name, engine::ValueMap parameters, double value = 0);

    /// The assignment is kept, across restarts if need be, until the attribution service has started.
    static void abTestAssigned(Text testName, Text group);
    // Called when the attribution service reports its start. It sends the waiting assignment, if
    // there is one; from then on abTestAssigned sends at once.
    static void mmpStarted();

    // Economy, offers and purchases
    static void insufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category, int npcId = 0,
                                     Text id = {}, Text placement = {}, int number = 0, int time = 0);
    // Nothing has a default here, so the caller must supply the conversation and the number too.
    static void customDateInsufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category, Text id,
                                               int conversation, int number);
    static void lookBookInsufficientCurrency(int fixedPrice, int currencyPrice,
                                             const CharacterHairstyleProfile* hairstyle,
                                             const CharacterOutfitProfile* outfit,
                                             const CharacterBackgroundProfile* background);
    // Type and category stand together before the prices here, while the neighbouring operations
    // put the category after them. The time is optional, so a time of 0 can be told from no time.
    static void datingExperienceInsufficientCurrency(Text type, Text category, int fixedPrice, int currencyPrice,
                                                     Text name, Text id, int conversation, int number,
                                                     std::optional<int> time = {});
    static void aiCharactersInsufficientCurrency(const NPCProfile& npc, Text type, int fixedPrice, int currencyPrice,
                                                 Text category);
    // Takes the NPC's name as text, where aiCharactersInsufficientCurrency takes the whole
    // profile.
    static void datingShowInsufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category,
                                               Text npcName, int conversation, int chapterIndex, Text id = {});
    // The value may have a fraction but the amount is an int. Swapping them still compiles, and a
    // value of 4.99 would then arrive as 4.
    static void purchaseFailed(Text category, Text offerName, Text id, const InAppProductProfile* product,
                               Text placement, Text paymentProvider, double value, int amount, Text type,
                               std::optional<int> npcId = {});
    // The price is optional rather than kNone, so 0 counts as a price. To give a text without a
    // price, pass {} for the price.
    static void offerShown(Text type, Text placement = {}, Text offerName = {}, std::optional<double> price = {},
                           Text text = {});
    // Takes its arguments in the order of offerShown, without the text, so the same values can
    // serve both calls.
    static void offerPurchased(Text type, Text placement = {}, Text offerName = {}, std::optional<double> price = {});
    static void adWatching(Text name, Text type, Text category, int amount, std::optional<int> number = {});
    static void offerWallClicked();
    static void surveyClicked();
    static void discountProfilesShown(const engine::ValueVector& profiles);
    static void creatorCodeEntered(Text code, Text creatorName, bool valid);

    // Menus, buttons and popups
    static void menuOpened(Text name, Text category = {}, Text placement = {}, MenuOpenCause cause = {},
                           const NPCProfile* npc = nullptr);
    // No conversation is kNone, not 0, so a conversation numbered 0 can still be reported.
    static void buttonClicked(Text name, Text category = {}, Text placement = {}, const NPCProfile* npc = nullptr,
                              int conversationNumber = kNone, Text text = {});
    // Here the placement comes before the category, the reverse of menuOpened and buttonClicked.
    // Both are texts, so the compiler does not notice a swap. The offer name stands between the
    // two prices, each of which is left out with kNone.
    static void popupShown(Text name, Text placement = {}, Text category = {}, double currencyPrice = kNone,
                           Text offerName = {}, double price = kNone, int number = kNone,
                           const NPCProfile* npc = nullptr, int conversationNumber = kNone, Text type = {});
    static void datingShowPopupShown(Text name, Text type = {});
    static void marketingCreativePopupShown(int id, int amount);
    // The NPC and its counterpart have the same type, so only their order tells which is which.
    static void switchCounterpartShown(Text text, const NPCProfile* npc, const NPCProfile* counterpart, Text placement);
    static void loveLetterShown(int npcId, int points, int amount);
    static void existingAccountPopupShown();
    static void experiencesPopupShown(Text name, Text npcName);
    // Keeps popupShown's order of placement before category, after the popup's text and the
    // answer.
    static void popupAnswered(Text name, Text text, Text answer, Text placement = {}, Text category = {},
                              const NPCProfile* npc = nullptr, int conversationNumber = kNone);
    // The answer takes the second place, which in datingShowPopupShown belongs to the type.
    static void datingShowPopupAnswered(Text name, Text answer, Text type = {});
    static void settingChanged(Text name, Text answer);
    static void tutorialStarted(Text name);
    static void tutorialCompleted(Text name, int number);
    static void onboardingHintShown(Text type, Text placement, const NPCProfile* npc = nullptr);
    // The time comes first and the number second; both are ints, so a swap compiles.
    static void sendLoadingFailed(int time, int number);

    // Notifications and deep links
    static void notificationShown(Text name, Text type, int npcId = 0);
    // An npcId of 0 stands for no NPC.
    static void notificationClicked(Text name, Text type, int npcId = 0);
    // Takes the event's name in front of the arguments of notificationShown and
    // notificationClicked, and npcId has no default here.
    static void sendNotificationEvent(Text event, Text name, Text type, int npcId);
    static void datingShowNotificationShown(Text name, Text type, std::optional<int> chapterIndex = {});
    // The chapter index is optional, so index 0 can be told from no chapter, unlike the npcId of 0
    // in notificationClicked.
    static void datingShowNotificationClicked(Text name, Text type, std::optional<int> chapterIndex = {});
    static void deepLinkClicked(Text category, const NPCProfile* npc = nullptr);

    // Accounts
    static void logInMade(Text provider);
    static void logOutMade(Text provider);
    // Takes the event's name in front of the provider, the one argument of logInMade and
    // logOutMade.
    static void sendLoginEvent(Text event, Text provider);
    static void saveGameRestored();

    // Stories and dates
    static void conversationStarted(const NPCProfile& npc, int chapterId);
    // Takes the state instead of a profile and a chapter id, because a state knows its own
    // conversation id and index.
    static void conversationOpened(const NPCState& state);
    static void conversationLoadingViewed(const NPCProfile& npc);
    // Four ints stand in a row before a bool, and an int converts to bool silently, so an argument
    // left out or shifted can still compile.
    static void turnCompleted(int chapterId, int turnIndex, int msSincePreviousTurn, int liveBubbleCount,
                              bool isMediaTurn, const NPCProfile* npc = nullptr);
    static void choiceShown(int chapterId, int instructionId, Text choiceType, const NPCProfile* npc = nullptr);
    // The chapter's id comes before the count: 12, 3 means chapter 12 and a count of 3, not the
    // reverse.
    static void conversationCompleted(const NPCProfile& npc, int chapterId, int completedCount);
    static void dateCompleted(int chapterId, int completedCount);
    static void dreamDateStarted(int dreamDateId, const NPCProfile& npc);
    static void dreamDateCompleted(int dreamDateId, const NPCProfile& npc);
    static void reactionMade(Text type, int emojiId, int amount, const NPCState& state, int nodeIndex = 0);
    static void chatHeartsMessageTapped(int characterId, int cost);

    // Matching
    static void npcSwiped(int npcId, Text action);
    static void NPCShown(const NPCProfile& npc, Text id, Text placement, bool withBatchNumber);
    static void onNPCCardFlipped(const NPCProfile& npc, Text placement);
    static void datePreviewed(int dateId, Text type, const NPCProfile& npc);
    static void trendingProfilesShown(const engine::ValueVector& profiles);
    // The two optional values are independent. To give the number alone, pass {} for the NPC.
    static void traitOpened(int id, Text type, std::optional<int> npcId = {}, std::optional<int> number = {});

    // The first-time flow and customisation
    static void ftueNameChosen(Text name);
    static void ftueLookChosen(const PlayerLook& look, int outfitId, int backgroundId, bool predefined);
    static void ftueZodiacChosen(int zodiacId);
    // Takes the same vector type as ftueNpcTraitsChosen, so genre indexes and trait ids can be
    // mixed up without a compile error.
    static void ftueGenresChosen(const std::vector<int>& genreIndexes);
    static void ftueNpcTraitsChosen(const std::vector<int>& traitIds);
    static void onboardingSplashShown();
    static void customizationLoadingShown();
    /// Reports one choice: the first of the NPC, the scenario, the mood and the three items that is given.
    static void dateCustomized(Text category, int number, int npcId, int scenarioId, Text moodName,
                               bool moodIsFavourite, int playerOutfitId, int playerHairId, int npcOutfitId,
                               bool fromChat);
    // The outfit and hair ids keep the order of dateCustomized, but there is no scenario, mood or
    // chat flag between or after them.
    static void datingExperienceCustomized(Text category, Text name, int number, int npcId, int playerOutfitId,
                                           int playerHairId, int npcOutfitId);
    static void customDateUnlocked(Text type, int conversationId);
    static void experiencePostcardViewed(Text name, int id);

    // Card games, AI characters and milestones
    static void fanGiftsUnlocked(int number);
    static void fanGiftsCardShown(int number);
    static void fanGiftsCardSwiped(int number, Text type);
    static void fanGiftsChoiceMade(const RewardData& reward, int id, int number);
    static void datingShowCardShown(int number);
    static void datingShowCardSwiped(int number, Text type);
    static void AIConversationStarted(const NPCProfile& character);
    static void AIConversationDropped(const NPCProfile& character, int number);
    static void AIPlayerProfileEdited(const NPCProfile& character, const engine::ValueMap& fields);
    // The value is a double and comes first, before the character. The three ints after the
    // character are told apart only by their order.
    static void messageSent(double value, const NPCProfile& character, int conversationNumber, int number, int amount,
                            Text type);
    static void milestoneReached(Text name, int number, int amount);
};
