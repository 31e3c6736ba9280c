/*
 * Checks which analytics events reach the Java-side MmpController, under which names and with
 * which exact parameters. Tables of calls go through expectEvents, which hands each call to
 * sentBy; that clears the recorded Java calls, makes the call and reads back the one event it
 * caused. Event shapes that need no loaded game are tested on the platform fixture, while those
 * that describe an NPC start a game first, because they need its profile. Pending test assignments
 * are followed through the settings and a relaunch.
 */
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/util/JsonHelpers.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/core/Settings.h"
#include "host/java/classes/MmpController.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "store/rewards/RewardData.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Analytics = AnalyticsController;

constexpr int kSam = 1001;

/// Runs a call that must send one event of this name, and gives the event's parameters.
ValueMap sentBy(host::JavaSide& java, std::string_view name, const std::function<void()>& call) {
    // Events recorded by an earlier case or by the start of the game would otherwise count towards
    // this call.
    java.forgetCalls();
    call();
    const auto& analytics = java.get<host::java::MmpController>();
    // Exactly one event may go out, so a second one fails here even under another name. The check
    // does not stop the test, which is why an empty list still has to be handled below.
    EXPECT_THAT(analytics.eventNames(), ElementsAre(name));
    const auto events = analytics.events(name);
    return events.empty() ? ValueMap() : events.front();
}

// One row of an event table: the call to make, the event name it must produce, and the parameters
// as JSON, without those that the whole table shares.
struct Case {
    std::function<void()> call;
    const char* name;
    const char* json;
};

// Compares whole maps, so a parameter that is missing and one that should have been left out both
// fail. Parameters in common are expected of every case in the table.
void expectEvents(host::JavaSide& java, std::initializer_list<Case> cases, const ValueMap& common = {}) {
    for (const Case& test : cases) {
        ValueMap expected = orvautils::json::toValueMap(test.json).value();
        // No case in these tables repeats a key of common, so this only adds entries.
        expected.insert(common.begin(), common.end());
        EXPECT_EQ(sentBy(java, test.name, test.call), expected);
    }
}

using AnalyticsEvents = PlatformTest;

// Empty and sentinel arguments have no single rule; each event decides. An empty answer is kept by
// popupAnswered, but an empty placement is dropped by offerShown. A price of -2 disappears from
// OfferPurchased, while -1 stays in turn_completed. Conversation 7 is a number for custom dates
// and the text "7" for dating shows, where the conversation number 0 is also reported as 1. On a
// repeated key the first value wins, and NAN is not added.
TEST_F(AnalyticsEvents, LeaveOutWhatIsNotGivenAndKeepEachKeysType) {
    // Two genres are enough to tell a position in this list from a genre's id.
    setParameters({{"genres", ValueVector{ValueMap{{"id", 30}}, ValueMap{{"id", 40}}}}});
    expectEvents(
        java,
        {
            {[] { Analytics::surveyClicked(); }, "SurveyClicked", "{}"},
            {[] { AnalyticsEvent("e").add("Id", 1).add("Id", 2).addValidDoubleToDict("x", NAN).send(); }, "e",
             R"({"Id":1})"},
            {[] { Analytics::menuOpened("Shop"); }, "MenuOpened", R"({"Name":"Shop"})"},
            {[] { Analytics::menuOpened("Shop", "c", "p", MenuOpenCause::PushNotification); }, "MenuOpened",
             R"({"Name":"Shop","Category":"c","Placement":"p","Type":"Push"})"},
            {[] { Analytics::popupShown("Gift 💘"); }, "PopUpShown", R"({"Name":"Gift 💘"})"},
            {[] { Analytics::popupShown("n", "p", "c", 1.5, "o", 0, 0, nullptr, 3, "t"); }, "PopUpShown",
             R"({"Name":"n","Placement":"p","Category":"c","CurrencyPrice":1.5,"OfferName":"o","Price":0.0,"Number":0,
             "ConversationNumber":3,"Type":"t"})"},
            {[] { Analytics::popupAnswered("n", "t", ""); }, "PopUpAnswered", R"({"Name":"n","Text":"t","Answer":""})"},
            {[] { Analytics::offerShown("t", "", "o", 4.98999); }, "OfferShown",
             R"({"Type":"t","OfferName":"o","Price":4.99})"},
            {[] { Analytics::offerPurchased("t", "p", "", -2); }, "OfferPurchased", R"({"Type":"t","Placement":"p"})"},
            {[] { Analytics::purchaseFailed("c", "", "i", nullptr, "", "Google", 1, 50, "t", kSam); }, "PurchaseFailed",
             R"({"Category":"c","Id":"i","Placement":"","PaymentProvider":"Google"})"},
            {[] { Analytics::customDateInsufficientCurrency("t", 1, 2, "c", "", 7, 0); }, "InsufficientCurrency",
             R"({"Type":"t","FixedPrice":1,"CurrencyPrice":2,"Category":"c","Id":"","Conversation":7,"Number":0})"},
            {[] { Analytics::datingShowInsufficientCurrency("t", 1, 2, "c", "", 7, 0); }, "InsufficientCurrency",
             R"({"Type":"t","FixedPrice":1,"CurrencyPrice":2,"Category":"c","Conversation":"7","ConversationNumber":1})"},
            {[] { Analytics::datingExperienceInsufficientCurrency("t", "c", 1, 2, "", "", 7, 0, 0); },
             "InsufficientCurrency",
             R"({"Type":"t","FixedPrice":1,"CurrencyPrice":2,"Category":"c","Name":"","Conversation":"7","Number":0,"Time":0})"},
            {[] { Analytics::lookBookInsufficientCurrency(1, 2, nullptr, nullptr, nullptr); }, "InsufficientCurrency",
             R"({"Type":"PC","FixedPrice":1,"CurrencyPrice":2,"Category":"PcLook","Id":"{}"})"},
            {[] { Analytics::turnCompleted(5, 1, -1, 2, true); }, "turn_completed",
             R"({"chapter_id":5,"turn_index":1,"ms_since_prev_turn":-1,"live_bubble_count":2,"is_media_turn":true})"},
            {[] { Analytics::npcSwiped(7, "left"); }, "npc_swipe", R"({"npc_id":7,"action":"left"})"},
            {[] { Analytics::traitOpened(1, "t", 7); }, "TraitOpened", R"({"Id":1,"Type":"t","npc_id":"7"})"},
            {[] { Analytics::ftueNameChosen(""); }, "PcCustomized", R"({"Type":"FTUE","Category":"Name"})"},
            {[] {
                 // The choices are positions in the genres set above, reported as ids in the order
                 // chosen: 1 gives 40, 9 and -1 lie outside the list and are skipped, and 0 gives
                 // 30.
                 Analytics::ftueGenresChosen({1, 9, -1, 0});
             },
             "PcCustomized", R"({"Type":"FTUE","Category":"StoryGenre","Id":[40,30]})"},
            {[] { Analytics::dateCustomized("c", 1, 0, 0, "Bold", true, 5, 0, 0, false); }, "DateCustomized",
             R"({"Category":"c","Number":1,"Name":"Bold","Points":"1"})"},
            {[] { Analytics::dateCustomized("c", 1, 0, 0, "", false, 0, 6, 7, false); }, "DateCustomized",
             R"({"Category":"c","Number":1,"Id":"6"})"},
            {[] { Analytics::customDateUnlocked("t", 0); }, "CustomDateUnlocked",
             R"({"Type":"t","Conversation":"All"})"},
            {[] { Analytics::saveGameRestored(); }, "SaveGameRestored", "{}"},
        });

    const auto choose = [&](RewardType type) {
        return sentBy(java, "FGChoiceMade", [&] { Analytics::fanGiftsChoiceMade({type, 50}, 1, 2); });
    };
    // Both rewards carry the amount 50, but only the gems report it; for an outfit the key is left
    // out altogether.
    EXPECT_THAT(choose(RewardType::Gems), HasField("Amount", 50));
    EXPECT_THAT(choose(RewardType::DateOutfit), Not(HasField("Amount")));
}

// Id is one string that itself holds JSON, and it is compared as text, so the order of its keys
// matters too.
TEST_F(AnalyticsEvents, TheChosenLookIsJsonInsideJson) {
    // The skin called head comes out as Face: 1 is the face, 2 the body and 3 the hair. The outfit
    // 4 and the background 5 come from the call's arguments instead.
    PlayerLook* look = PlayerLook::create({{"skinIds", ValueMap{{"head", 1}, {"body", 2}, {"hair", 3}}}});
    EXPECT_THAT(sentBy(java, "PcCustomized", [&] { Analytics::ftueLookChosen(*look, 4, 5, false); }),
                AllOf(HasField("Name", "Edited"),
                      HasField("Id", R"({"Background":5,"Body":2,"Face":1,"Hair":{"Id":3,"Price":0},)"
                                     R"("Outfit":{"Id":4,"Origin":"Free","Price":0}})")));
}

// Only one assignment is kept while the service has not started, so T2 replaces T1. It has to be
// stored in the settings to outlive the relaunch.
TEST_F(AnalyticsEvents, TheLatestTestAssignmentWaitsForTheServiceEvenAcrossARestart) {
    Analytics::abTestAssigned("T1", "A");
    Analytics::abTestAssigned("T2", "B");
    relaunch();
    EXPECT_THAT(analytics.eventNames(), IsEmpty());

    java.callNative("MmpController.onSingularStarted");
    // A second start signal must not send T2 again. After it, T3 goes out without waiting for
    // another signal.
    java.callNative("MmpController.onSingularStarted");
    Analytics::abTestAssigned("T3", "C");
    EXPECT_THAT(analytics.events("ab_test_assigned"), ElementsAre(ValueMap{{"test_name", "T2"}, {"group", "B"}},
                                                                  ValueMap{{"test_name", "T3"}, {"group", "C"}}));
    // A missing key would give "unset", so this passes only if the stored name was overwritten
    // after sending.
    EXPECT_EQ(Settings::get().getString("pendingABTestAnalyticsName", "unset"), "");
}

using AnalyticsInTheGame = GameTest;

TEST_F(AnalyticsInTheGame, EventsDescribeTheirNpc) {
    start(returningPlayer());
    const NPCProfile& sam = *GameProfile::get().getProfile(kSam, tables::kNPCs);
    // The ids are expected as text, although the calls below pass the NPC as a pointer, a
    // reference or the number 1001.
    const ValueMap names{{"npc_id", "1001"}, {"Npc", sam.name}, {"main_npc_id", "1001"}};
    ValueMap withGender = names;
    withGender["Gender"] = sam.getGenderString();

    // These events name the NPC but not its gender; a Gender key would make the comparison fail.
    // For DatePreviewed, the -1 given as conversation is reported as 10011, number 1.
    expectEvents(java,
                 {
                     {[&] { Analytics::popupAnswered("n", "", "a", "", "", &sam); }, "PopUpAnswered",
                      R"({"Name":"n","Answer":"a"})"},
                     {[&] { Analytics::datePreviewed(-1, "t", sam); }, "DatePreviewed",
                      R"({"Conversation":10011,"ConversationNumber":1,"Type":"t"})"},
                     {[&] { Analytics::datingExperienceCustomized("c", "n", 1, kSam, 5, 0, 0); },
                      "ExperienceCustomized", R"({"Category":"c","Name":"n","Number":1})"},
                 },
                 names);
    // The same NPC parameters, with the gender added. The level 26 completes a conversation with a
    // single event, unlike the 1500 at the end of this test.
    expectEvents(java,
                 {
                     {[&] { Analytics::buttonClicked("n", "", "", &sam); }, "ButtonClicked", R"({"Name":"n"})"},
                     {[&] { Analytics::insufficientCurrency("t", 1, 2, "c", kSam); }, "InsufficientCurrency",
                      R"({"Type":"t","FixedPrice":1,"CurrencyPrice":2,"Category":"c"})"},
                     {[&] { Analytics::conversationStarted(sam, 9); }, "conversation_started",
                      R"({"chapter_id":9,"app_language":"en","conversation_language":"en"})"},
                     {[&] { Analytics::conversationCompleted(sam, 9, 26); }, "conversation_completed",
                      R"({"chapter_id":9,"af_level":26})"},
                 },
                 withGender);
    // No NPC parameters are expected here: the notification has -1 in place of an NPC, and the
    // counterpart popup leaves them out when one of its two profiles is null, even though the
    // other is Sam.
    expectEvents(java, {
                           {[] { Analytics::notificationShown("n", "t", -1); }, "NotificationShown",
                            R"({"Name":"n","Type":"t","Category":"Game Based"})"},
                           {[&] { Analytics::switchCounterpartShown("", &sam, nullptr, ""); }, "PopUpShown",
                            R"({"Name":"SwitchCounterpart","Placement":""})"},
                       });

    // With an NPC's id the category changes from "Game Based" to "Story Based", and the event
    // points to the NPC's first conversation.
    EXPECT_THAT(sentBy(java, "NotificationClicked", [] { Analytics::notificationClicked("n", "t", kSam); }),
                AllOf(HasField("Category", "Story Based"), HasField("Conversation", sam.conversations.at(0)),
                      HasField("ConversationNumber", 1)));
    // With both profiles present their ids share one key, as a single string in the form of a
    // list.
    EXPECT_THAT(sentBy(java, "PopUpShown", [&] { Analytics::switchCounterpartShown("", &sam, &sam, ""); }),
                HasField("npc_id", "[1001, 1001]"));

    // This call sends two events, the second with the level in its name, so sentBy, which accepts
    // exactly one, cannot be used and the record is cleared by hand.
    java.forgetCalls();
    Analytics::conversationCompleted(sam, 9, 1500);
    EXPECT_THAT(java.texts("MmpController.logEvent"),
                ElementsAre("conversation_completed", "conversation_completed_1500"));
}

}  // namespace
