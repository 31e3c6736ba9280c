/*
 * Plays the matching screens as a player does, with likes, swipes and buttons, and checks what
 * follows. Each test starts a game with a given deck and given matches, acts through the screen,
 * and then compares the deck, the state of the NPCs and the requests sent to the server. The last
 * fixture goes over several days to see a neglected match end.
 */
#include "Base/layout/QELLayer.h"
#include "npcs/state/NPCState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::Not;

namespace {

using Matches = MatchingTest;

/// The space that the screens keep free along the edges, in design points.
constexpr float kMargin = 32;

TEST_F(Matches, ALikeMatchesOnlyAnNPCWithAStory) {
    // Owen has no story, so the first like sends matchSuccessful as false and shows no match. Sam,
    // who comes next, has one.
    start(holding({kOwen, kSam, kNora}));
    like();
    EXPECT_FALSE(player.sees("It's a match!"));

    // A swipe to the right in place of the button. The points are fractions of the screen.
    player.drag({0.5f, 0.45f}, {0.9f, 0.45f});
    player.wait(3);
    EXPECT_TRUE(player.sees("He likes you too"));
    screenshot("its_a_match");
    press("Back to matching");

    EXPECT_THAT(controller().justActivatedNPCs, IsEmpty());
    EXPECT_THAT(sent(RequestType::NpcSwipedRight),
                ElementsAre(HasField("matchSuccessful", false),
                            AllOf(HasField("NPCId", 1001), HasField("matchSuccessful", true))));

    // The match and the shorter deck have to come from what was saved, as the game starts anew
    // here.
    restart();
    EXPECT_TRUE(isMatched(kSam));
    EXPECT_THAT(deck(), ElementsAre(kNora));
    EXPECT_TRUE(player.sees("Nora Callahan"));
}

class MatchesOnAShortPhone : public MatchingTest {
protected:
    MatchesOnAShortPhone() : MatchingTest(Size(750, 1334)) {}
};

TEST_F(MatchesOnAShortPhone, TheMatchScreenKeepsItsButtonsBetweenTheNameAndTheMargin) {
    start(holding({kSam}));
    like();
    player.until("He likes you too");
    player.wait(2);
    screenshot("its_a_match_short");

    const Rect back = player.node("backToMatchingButton").getWorldBoundingBox();
    // Heights count upwards from the bottom edge: the lower button must clear the margin, and the
    // top of the upper one must stay below the name.
    EXPECT_GE(back.minY(), QELLayer::scaled(kMargin));
    EXPECT_LE(player.node("chatNowButton").getWorldBoundingBox().maxY(),
              player.node("nameLabel").getWorldBoundingBox().minY());
}

TEST_F(Matches, ChatNowOpensTheStory) {
    start(returningPlayer());
    like();
    press("Chat now");
    player.until("TextingMenu");
    // Exactly one request, and it carries no fields.
    EXPECT_THAT(sent(RequestType::NpcFirstActivation), ElementsAre(IsEmpty()));
}

TEST_F(Matches, EveryThirdUnopenedMatchWaitsInTheChatList) {
    start(holding({kSam, kNora, kMei, kOwen}));
    // None of the three chats is opened. Only the third match, Mei, ends up in the list, and Owen
    // keeps the deck from running empty.
    for (int match = 0; match < 3; ++match) {
        like();
        press("Back to matching");
    }
    EXPECT_THAT(ActiveNPCsState::get().justMatchedNPCs, ElementsAre(testing::Pair(kMei, testing::_)));
}

TEST_F(Matches, AFormerMatchCanKeepTheOldChatForGems) {
    // Sam was matched, earned points and was then unmatched, so liking him meets an old chat
    // instead of none.
    start(holding({kSam, kOwen}).matchedWith("Sam").with([] {
        NPCState::get(kSam)->lovePoints = 4;
        ActiveNPCsState::get().unmatchNPC(kSam, QRSTime::currentTimeServer());
    }));
    like();
    EXPECT_FALSE(player.sees("Chat now"));
    screenshot("its_a_match_again");

    press("Keep chat");
    EXPECT_EQ(player.gems(), 75);
    // The state is a pointer that may be null, so this has to hold before the points are read.
    ASSERT_TRUE(NPCState::get(kSam));
    EXPECT_EQ(NPCState::get(kSam)->lovePoints, 4);
}

TEST_F(Matches, LikingACounterpartOffersTheSwitchAndKeepsTheLovePoints) {
    // Thea is the counterpart of Theo, and the player can have only one of them at a time. The 7
    // points belong to Theo and must be found with Thea after the switch.
    start(holding({kThea, kOwen}).matchedWith("Theo").with([] { NPCState::get(kTheo)->lovePoints = 7; }));
    like();
    press("Switch");
    press("Back to matching");

    EXPECT_FALSE(isMatched(kTheo));
    ASSERT_TRUE(NPCState::get(kThea));
    EXPECT_EQ(NPCState::get(kThea)->lovePoints, 7);
    EXPECT_FALSE(player.sees("Thea Lindqvist"));
    EXPECT_THAT(sent(RequestType::SwitchNpcs), ElementsAre(HasField("placement", "Matching")));
}

TEST_F(Matches, DecliningTheSwitchPassesTheCard) {
    start(holding({kThea, kOwen}).matchedWith("Theo"));
    like();
    press("Not now");
    EXPECT_TRUE(isMatched(kTheo));
    EXPECT_FALSE(player.sees("Thea Lindqvist"));
    // The like is still sent, marked as one that offered the switch.
    EXPECT_THAT(sent(RequestType::NpcSwipedRight), ElementsAre(HasField("switchCounterpartShown", true)));
}

TEST_F(Matches, ALikedTrendingNPCLeavesBothTheGridAndTheDeck) {
    start(holding({kOwen, kNora}));
    press("TrendingTab");
    player.drag({0.1f, 0.3f}, {0.45f, 0.3f});
    press("Back to matching");

    EXPECT_TRUE(isMatched(kNora));
    EXPECT_FALSE(player.sees("Nora Callahan"));
    // Nora leaves the deck too, although she was liked in the grid. Another NPC fills her place at
    // the end, and the request names that one.
    ASSERT_THAT(deck(), ElementsAre(kOwen, Not(kNora)));
    EXPECT_THAT(sent(RequestType::NpcSwipedRight),
                ElementsAre(AllOf(HasField("matchCardLocation", 1), HasField("newNPCId", deck().back()))));
}

TEST_F(Matches, APremiumPurchaseUnlocksTheLikedNPCAndNotTheLastOneOfTheDeck) {
    // Set before the game starts, so that the answer is ready whenever the grid asks for it.
    server.answerWith(RequestType::GetTrendingProfiles, ResponseType::TrendingProfiles,
                      {{"trendingProfiles", ValueMap{{"m", ValueVector{1007}}}}});
    start(holding({kVivian, kOwen}));
    // Vivian becomes the last card handled in the deck, the one that a purchase could wrongly be
    // booked on.
    pass();
    press("TrendingTab");
    player.tapOver("Rafael Duarte");
    player.wait(1);
    screenshot("focused_profile");
    like();
    screenshot("premium_purchase");
    player.tap("Match for *");
    player.tap("Pay");
    player.until("It's a match!");

    EXPECT_THAT(state().boughtNPCIds, ElementsAre(kRafael));
    EXPECT_TRUE(isMatched(kRafael));
    EXPECT_FALSE(isMatched(kVivian));
}

TEST_F(Matches, ACrushPeriodEndsOnTheMatchScreenWithAnOffer) {
    start(holding({kIdris}));
    // One second more than half an hour, to get past the end of the period.
    player.wait(1801);
    player.until("Mei has a crush on you!");  // Idris comes first, but is in the deck.
    player.wait(1);
    screenshot("crush");
    press("Match now");

    EXPECT_TRUE(player.sees("It's a match!"));
    EXPECT_TRUE(isMatched(kMei));
    EXPECT_THAT(sent(RequestType::RegularCrushShown), ElementsAre(HasField("priorityCrushIndex", 2)));
}

class AutoUnmatch : public MatchingTest {
protected:
    // Brings each test to the point just after the warning. Nora was last spoken to eight days
    // ago, the other three matches are recent. The end of the crush period is moved beyond the
    // days played here, or its own screen could come up in between.
    void SetUp() override {
        start(holding({kOwen}).matchedWith("Sam").matchedWith("Nora").matchedWith("Idris").matchedWith("Mei").with([] {
            NPCState::get(kNora)->lastInteractTimestamp -= 8 * kDay;
            state().crushEndTime += 9 * kDay;
        }));
        player.until("Nora Callahan is going to unmatch you soon!*");
        player.wait(1);
        screenshot("unmatch_warning");
        press("Ok");
    }

    // A day away and a new start, which is when a neglected match is ended.
    void comeBackTomorrow() {
        player.stayAway(kDay);
        player.wait(10);
        player.untilGameStarts();
    }
};

TEST_F(AutoUnmatch, ANeglectedMatchIsWarnedAboutAndEndsADayLater) {
    // Starting again on the same day neither repeats the warning nor ends the match.
    restart();
    player.wait(2);
    EXPECT_FALSE(player.sees("Heads up!"));
    EXPECT_TRUE(isMatched(kNora));

    comeBackTomorrow();
    EXPECT_FALSE(isMatched(kNora));
    // A single request: of the four matches only Nora's ends, and it is marked as automatic.
    EXPECT_THAT(sent(RequestType::NpcUnmatched),
                ElementsAre(AllOf(HasField("NPCId", 1002), HasField("autoUnmatch", true))));
}

TEST_F(AutoUnmatch, TalkingToThemInTimeSavesIt) {
    // Reports the contact straight to the controller, without opening a chat. It comes after the
    // warning and still cancels the ending.
    AutoUnmatchController::get().onNPCInteractedOrUnmatched(kNora);
    comeBackTomorrow();
    EXPECT_TRUE(isMatched(kNora));
}

}  // namespace
