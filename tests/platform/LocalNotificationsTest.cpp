/*
 * Follows the phone's notifications from the list they are gathered in to the text handed to the
 * Java side, and on to their cancelling or opening. Scheduling puts one into a list or drops it,
 * sorting orders and spaces the list and queues it, and flushing sends the queue as one batch.
 * Most tests let the game do all this by sending it to the background, then split the recorded
 * text back into fields. Some replace the notification parameters after the start, so that only
 * the kinds they are about have anything to say.
 */
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/server/QRSTime.h"
#include "engine/core/Settings.h"
#include "host/java/classes/MmpController.h"
#include "host/java/classes/NotificationHandler.h"
#include "npcs/state/NPCState.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationHandler.h"
#include "shell/state/UIGameState.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

namespace {

// The imported enum values, such as kTitle and kSeconds, are positions in a notification's split
// fields, so a check can name the field it reads.
class LocalNotifications : public ChatTest {
protected:
    using Fields = std::vector<std::string>;
    using enum host::java::NotificationHandler::Field;

    /// The texts of every batch handed to the phone, each split into its notifications and their fields.
    std::vector<std::vector<std::vector<std::string>>> batches() const {
        std::vector<std::vector<std::vector<std::string>>> result;
        // Each call carries its whole batch as one string in its first argument. The outermost
        // vector therefore has one entry per call, and its size tells how often a batch was sent.
        for (const auto& call : java.calls("NotificationHandler.scheduleNotifications")) {
            result.push_back(host::java::NotificationHandler::splitBatch(std::get<std::string>(call.at(0))));
        }
        return result;
    }

    /// Of all the kinds, only the profile visits have a record, whose tap opens the shop.
    static void onlyProfileVisits() {
        // This replaces the whole notifications map, which silences the kinds left out of it. It
        // acts on the batch built when the player next leaves, so call it after the start and
        // before going to the background.
        Parameters::get().parameterMaps["parameters"]["notifications"] =
            ValueMap{{"profileVisits", ValueVector{Value(ValueMap{{"title", Value("Lumiq")},
                                                                  {"body", Value("Someone looked at your profile")},
                                                                  {"openMenuType", Value("Shop")},
                                                                  {"analyticsName", Value("ProfileVisits")}})}}};
    }

    // The fire time is an absolute server time, while the scheduling call also takes the delay in
    // seconds; callers pass the same number to both.
    static LocalNotification dueIn(double seconds, std::string body) {
        return {.title = LocalizedText::createWithoutTranslating("Lumiq"),
                .body = LocalizedText::createWithoutTranslating(std::move(body)),
                .fireTime = QRSTime::currentTimeServer() + seconds};
    }
};

TEST_F(LocalNotifications, TheBatchIsOrderedAndSpacedAndSeparatorsInATextShiftNoField) {
    start(returningPlayer());
    std::vector<LocalNotification> list;
    // The entries are out of order, two share the same second, and one text holds both characters
    // that separate fields and notifications in the batch.
    for (const auto& [seconds, body] : std::vector<std::pair<double, std::string>>{
             {200, "third"}, {100, "Ana|Bel;Cy says hi"}, {100, "second"}, {0.9, "too soon"}}) {
        NotificationHandler::scheduleLocalNotification(list, dueIn(seconds, body), seconds);
    }
    NotificationHandler::scheduleLocalNotification(list, dueIn(50, ""), 50);
    ASSERT_EQ(list.size(), 3u) << "neither the one due in under a second nor the one without a body";

    NotificationHandler::sortAndScheduleNotifications(list);
    NotificationHandler::flush();
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 3u);
    std::vector<std::string> seconds;
    for (const auto& fields : sent[0]) {
        ASSERT_EQ(fields.size(), 8u);
        seconds.push_back(fields[2]);
    }
    // Each notification is moved to at least 900 s after the one before it: the two due at 100 go
    // to 100 and 1000, and the one due at 200 then goes to 1900.
    EXPECT_THAT(seconds, ElementsAre("100", "1000", "1900"));
    // The fields are the body, title, seconds, index counted from 1, story id, menu and analytics
    // name, followed by a last text. A notification without a story has the id 0, and one without
    // a menu or name leaves those fields empty instead of dropping them, so the positions hold.
    EXPECT_EQ(sent[0][2], (std::vector<std::string>{"third", "Lumiq", "1900", "3", "0", "", "", "Open"}));
    // Nothing here relies on which of the two due at the same second comes first, so the one
    // wanted is found by its text.
    const auto& named = sent[0][0][0] == "second" ? sent[0][1] : sent[0][0];
    // The separators are replaced, not escaped: the bar becomes a slash and the semicolon a comma.
    // Left as they were, they would split this body and shift the fields after it.
    EXPECT_EQ(named[0], "Ana/Bel,Cy says hi");

    NotificationHandler::flush();
    EXPECT_EQ(batches().size(), 1u) << "an empty queue sends nothing";
}

TEST_F(LocalNotifications, LeavingSchedulesTheBatchAndComingBackCancelsIt) {
    start(returningPlayer());
    onlyProfileVisits();
    // Drops what the start itself has called, so that the counts below cover only the leaving and
    // the return.
    java.forgetCalls();
    player.background();
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    // The delay of 259200 s is three days, which the record does not state.
    EXPECT_EQ(sent[0], (std::vector<std::vector<std::string>>{{"Someone looked at your profile", "Lumiq", "259200", "1",
                                                               "0", "Shop", "ProfileVisits", "Open"}}));
    EXPECT_THAT(java.calls("NotificationHandler.cancelAllNotifications"), IsEmpty());

    player.foreground();
    EXPECT_EQ(java.calls("NotificationHandler.cancelAllNotifications").size(), 1u);
}

TEST_F(LocalNotifications, OpeningOneThatNamesTheShopStartsThereAndClearsWhatItAsked) {
    start(returningPlayer());
    onlyProfileVisits();
    player.background();
    auto& notifications = java.get<host::java::NotificationHandler>();
    ASSERT_EQ(notifications.scheduled().size(), 1u);

    // The only notification in the batch carries the index 1, which is the number given here.
    notifications.openScheduled(1);
    player.foreground();
    // Opening it starts the game again, so for a while there may be no HUD. Its existence is
    // checked first, because the footer is asked for only once that holds.
    player.until([] { return HudLayer::exists() && MainMenuFooter::get().getCurrentTab() == MainFooterTab::Shop; },
                 "the game to start again in the shop");
    EXPECT_THAT(java.get<host::java::MmpController>().events("NotificationClicked"),
                ElementsAre(HasField("Name", "ProfileVisits")));
    // The opened notification hands its data to the game through these settings. They must be
    // empty once used, or a later start could find them and act on them again.
    for (const char* key : {"openMenuType", "analyticsName", "pushType", "pushMsg"}) {
        EXPECT_EQ(Settings::get().getString(key), "") << key;
    }
    EXPECT_EQ(Settings::get().getInt("storyID"), 0);
}

// Applies a matcher to one field of a notification. A field that is missing throws instead of
// being read past the end, and the inner matcher's explanation is passed on to the failure
// message.
MATCHER_P2(FieldIs, field, matcher, "") {
    return testing::ExplainMatchResult(matcher, arg.at(field), result_listener);
}

TEST_F(LocalNotifications, LeavingInTheMiddleOfAChatSchedulesTheFeaturesReminders) {
    // The reply is offered but not tapped in this test, which leaves the chat waiting for the
    // player.
    letSamWrite(line("Hello") + playerLine("Bye!"));
    start(chattingWithSam().with(
        [] { UIGameState::get().addToActivatedButNotRead(kNora, QRSTime::currentTimeServer()); }));
    greetSam();
    player.until("Bye!");
    java.forgetCalls();
    player.background();

    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    const auto& batch = sent[0];
    // The title has more than one wording, so either is accepted, and the story id and analytics
    // name settle which reminder it is.
    EXPECT_THAT(batch, Contains(AllOf(FieldIs(kTitle, testing::MatchesRegex("Sam is (waiting|still here)")),
                                      FieldIs(kStoryID, "1001"), FieldIs(kAnalytics, "ChatExitPlayerResponse"))))
        << "it is the player's turn in the chat left open";
    EXPECT_THAT(batch, Contains(AllOf(FieldIs(kBody, testing::HasSubstr("Nora")), FieldIs(kStoryID, "1002"),
                                      FieldIs(kAnalytics, "UnreadFirstMessage"))));
    EXPECT_THAT(batch, Contains(AllOf(FieldIs(kTitle, "Someone looked at your profile"), FieldIs(kMenu, "Match"))));
    EXPECT_THAT(batch, Contains(FieldIs(kAnalytics, "Flavor")));
    EXPECT_THAT(batch, Contains(FieldIs(kAnalytics, "DatingShowMiddle"))) << "the show runs on every day";
    EXPECT_THAT(batch, Not(Contains(FieldIs(kBody, testing::HasSubstr("["))))) << "every placeholder is filled";

    int previous = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batch[i][kIndex], std::to_string(i + 1));
        // The seconds count from the leaving and not from the notification before, so the gap is
        // the difference of two neighbours. The first has no neighbour and is only checked for its
        // index.
        const int seconds = std::stoi(batch[i][kSeconds]);
        if (i > 0) {
            EXPECT_GE(seconds - previous, 900) << "spaced by a quarter of an hour";
        }
        previous = seconds;
    }
}

TEST_F(LocalNotifications, AnNPCWhoGoesOfflineIsAnnouncedWhenBackAndAReturnCancelsIt) {
    letSamWrite(line("Hello") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.tap("Bye!");
    player.until("went offline");
    leaveChat();
    java.forgetCalls();
    player.background();

    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    // The body opens with a quotation mark because it quotes his coming message, whose words the
    // test leaves open.
    EXPECT_THAT(sent[0], Contains(AllOf(FieldIs(kTitle, "Sam Whitaker"), FieldIs(kBody, testing::StartsWith("'")),
                                        FieldIs(kStoryID, "1001"), FieldIs(kAnalytics, "NPC Message"))))
        << "back online with what he will write";
    player.foreground();
    EXPECT_EQ(java.calls("NotificationHandler.cancelAllNotifications").size(), 1u);
}

TEST_F(LocalNotifications, LeavingDuringTheWinterEventsRemindsOfThemAndOfAnUncollectedReward) {
    constexpr double kDecemberEventsRunning = 1765843200;  // A day into the custom dates' window, at midnight.
    constexpr int kSwipesAchievement = 80002;
    // The clock is set before the start, so that the game's state and the time of the uncollected
    // reward both fall within the events.
    player.clock().setWallTime(kDecemberEventsRunning);
    start(returningPlayer().with(
        [] { UIGameState::get().addUncollectedAchievement(kSwipesAchievement, QRSTime::currentTimeServer()); }));
    java.forgetCalls();
    player.background();

    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> names;
    for (const auto& fields : sent[0]) names.push_back(fields[kAnalytics]);
    EXPECT_THAT(names, Contains("AchievementPartial"));
    EXPECT_THAT(names, Contains("CustomDateCollect")) << "the event is locked: its love points are wanted, at 18:00";
    EXPECT_THAT(sent[0], Contains(AllOf(FieldIs(kTitle, "24 hours left"), FieldIs(kMenu, "MiniGame"))))
        << "the hours are filled in";
    EXPECT_THAT(sent[0], Contains(FieldIs(kTitle, "3 hours left")));
}

TEST_F(LocalNotifications, NPCsBackOnlineAreAnnouncedWhenDueButNeverSoonerThanTheDelaysAllowAndNoMoreThanTheCap) {
    start(returningPlayer().with([] {
        const double now = QRSTime::currentTimeServer();
        // The NPCs are deliberately not listed in the order they are due, so the batch can only
        // come out right if it is ordered by time.
        for (const auto& [npcId, seconds] : {std::pair{kSam, 600}, {kNora, 60}, {kMei, 3000}}) {
            NPCState& npc = startChatWith(npcId);
            npc.onlineStatus = false;
            npc.timestampForNextConversation = now + seconds;
        }
    }));
    // Only the NPCs coming back have something to say.
    Parameters::get().parameterMaps["parameters"]["notifications"] =
        ValueMap{{"newNotificationsParameters", ValueMap{{"localStoryDelaysMinutes", ValueVector{Value(10), Value(30)}},
                                                         {"maxStoryNotificationsPerSession", Value(2)}}}};
    java.forgetCalls();
    player.background();

    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::pair<std::string, std::string>> whoAndWhen;
    for (const auto& fields : sent[0]) whoAndWhen.emplace_back(fields[kStoryID], fields[kSeconds]);
    // The delays of 10 and 30 minutes are 600 s and 1800 s. Nora is due at 60 s but is held until
    // 600. Sam is due at 600 but has to come 1800 s after her, at 2400. Mei would be third, and
    // the cap is two.
    EXPECT_THAT(whoAndWhen, ElementsAre(std::pair<std::string, std::string>{"1002", "600"},
                                        std::pair<std::string, std::string>{"1001", "2400"}))
        << "Nora, due first, waits for the first delay; Sam for the second after her; Mei is past the cap";
}

}  // namespace
