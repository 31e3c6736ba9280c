/*
 * Plays the match screen as a player would: the tests start the game with a chosen deck or state,
 * then swipe, tap, wait or hand touches straight to a card, and compare the screen, the match
 * state or the requests sent with what is expected. They lean on MatchingTest, whose press waits
 * two seconds after its tap so that nothing is checked in mid-animation. Swiping covers the cards
 * and what an empty deck offers, Trending the grid of popular profiles, and Crushes the offers
 * that interrupt the swiping. State belongs in the changes handed to start, because they must be
 * in place before the match screen is used.
 */
#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/hud/MainLayer.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "engine/input/Touch.h"
#include "matching/cards/MatchFanGiftsCard.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/swipe/MatchMenu.h"
#include "matching/tabs/MatchTabControllers.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"
#include "tests/host/TimedEvents.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::Not, testing::SizeIs;

namespace {

class Swiping : public MatchingTest {
protected:
    // Finds the menu anew at each call, so a test never holds on to one from before a restart.
    MatchMenu& screen() { return player.node<MatchMenu>("MatchMenu"); }

    // Drags from near the card's middle to a point given in fractions of the screen. The wait
    // before lets the card settle, and the one after lets it spring back or fly off before the
    // test looks.
    void dragCard(Vec2 to) {
        player.wait(1);
        player.drag({0.5f, 0.45f}, to);
        player.wait(1);
    }
};

// Feeds the menu a touch by hand and never ends it, so the card can be measured while it is still
// held. A finger a third of the card's width to the right must give a tilt of 22.5 degrees, a full
// overlay on that side and none on the other.
TEST_F(Swiping, ACardFollowsTheFingerAndTiltsWhileTheNextOneGrows) {
    start(holding({kSam, kNora}));
    player.wait(1);
    screenshot("swipe");
    MatchBaseCard& card = *screen().getTopCard();
    Touch finger(card.getWorldPosition());
    screen().onTouchBegan(finger);
    finger.moveTo(finger.getLocation() + Vec2(card.getContentSize().width / 3, 0));
    screen().onTouchMoved(finger);
    screenshot("swipe_dragged");

    EXPECT_NEAR(card.getRotation(), 22.5f, 0.01f);
    EXPECT_GE(card.getOverlay(SwipeDirection::Right).getOpacity(), 254);
    EXPECT_EQ(card.getOverlay(SwipeDirection::Left).getOpacity(), 0);
    EXPECT_NEAR(screen().getBottomCard()->getScale(), 0.975f, 0.001f);
}

// The drags start at 0.5 across the screen. Ending at 0.36 moves the card by 0.14 of the width,
// which is too little and keeps all three cards; ending at 0.1 moves it by 0.4, which passes on
// Sam and reports the picture that was showing.
TEST_F(Swiping, AShortDragSpringsBackAndALongOneFliesOff) {
    start(holding({kSam, kNora, kOwen}));
    dragCard({0.36f, 0.45f});
    EXPECT_EQ(screen().getTopCard()->getDragOffset(), 0);
    EXPECT_THAT(deck(), SizeIs(3));

    dragCard({0.1f, 0.45f});
    EXPECT_FALSE(player.sees("Sam Whitaker"));
    EXPECT_THAT(deck(), ElementsAre(kNora, kOwen));
    EXPECT_THAT(sent(RequestType::NpcSwipedLeft),
                ElementsAre(AllOf(HasField("NPCId", 1001), HasField("mediaId", "1001_profile_match_0.webp"))));
}

// The drag goes 0.4 of the width sideways, as far as one that would swipe, but ends at the very
// edge of the screen, and both cards must remain. The tap after it shows that the unfinished drag
// has not left the card deaf to touches.
TEST_F(Swiping, ATapFlipsTheCardEvenAfterADragThatLeftThePage) {
    start(holding({kSam, kNora}));
    dragCard({0.9f, 0.01f});
    EXPECT_THAT(deck(), SizeIs(2));

    player.tapAt({0.5f, 0.3f});
    player.wait(1);
    EXPECT_TRUE(player.sees("I run the ovens*"));
    screenshot("swipe_back");

    press("readMoreButton");
    EXPECT_FALSE(player.sees("I run the ovens*"));
    EXPECT_THAT(sent(RequestType::ProfileRead), ElementsAre(HasField("NPCId", 1001)));
}

// The pass starts a wait of 120 seconds, of which press has used two by the first check, so the
// label reads between 1:50 and 1:59. Another 60 seconds leave less than a minute, and the restart
// must go on from there instead of beginning the wait again.
TEST_F(Swiping, AnEmptyDeckCountsDownToTheNextCardAcrossARestart) {
    start(holding({kOwen}));
    pass();
    screenshot("deck_empty");
    EXPECT_TRUE(player.sees("00:01:5*"));
    player.wait(kFirstCooldown / 2);

    restart();
    EXPECT_THAT(player.textOf("timerLabel"), testing::StartsWith("00:00:"));
    player.until("swipeRightBtn");
    EXPECT_THAT(deck(), ElementsAre(Not(kOwen)));
}

// The exact balance catches a price charged twice or not at all. The last pass shows that the
// bought cards can be swiped like others, taking the deck from five to four.
TEST_F(Swiping, BuyingProfilesChargesThePriceAndRefillsTheDeck) {
    start(holding({kOwen}));
    pass();
    press("buyProfileButton");

    EXPECT_EQ(player.gems(), 85);
    EXPECT_THAT(deck(), SizeIs(kBatchSize));
    EXPECT_FALSE(player.sees("buyProfileButton"));
    pass();
    EXPECT_THAT(deck(), SizeIs(kBatchSize - 1));
}

// The empty deck waits only two minutes, so a single gift of thirty covers it whole. It brings one
// card, not a new batch.
TEST_F(Swiping, AGiftOfTimeBringsTheNextCardAtOnce) {
    start(holding({kOwen}).with([] { PlayerState::get().setGiftCountByType(RewardType::ReduceTime, 30); }));
    pass();
    screenshot("deck_empty_gift");
    press("-30m");
    EXPECT_THAT(deck(), SizeIs(1));
    EXPECT_TRUE(player.sees("swipeRightBtn"));
}

TEST_F(Swiping, AnIdlePlayerIsShownHowUntilTheyTouch) {
    start(holding({kSam, kNora}));
    player.until("Swipe right to like");
    // The drag that dismisses the hint must also count as a swipe, which is why Sam is gone from
    // the deck afterwards.
    dragCard({0.1f, 0.45f});
    EXPECT_FALSE(player.sees("Swipe right to like"));
    EXPECT_THAT(deck(), ElementsAre(kNora));
}

TEST_F(Swiping, ASwipedCardStaysHiddenWhenTheDiscountChanges) {
    start(holding({kOwen}));
    // Taken before the pass, while Owen's card is still the one on show; the refresh is then
    // called on that same card after it has been swiped away.
    MatchNPCCard& card = player.node<MatchNPCCard>("MatchNPCCard");
    pass();
    card.onFrenzyUIRefresh();
    EXPECT_FALSE(card.isVisible());
}

// With the parameter switched on, liking Vivian, who is premium, opens an offer of gems. Paying
// for it must add the gems and close the menu, yet leave her out of the bought NPCs.
TEST_F(Swiping, APremiumLikeCanSellGemsInsteadOfTheMatch) {
    start(holding({kVivian, kOwen}).with(tuned("matchParameters", {{"buyGemsOnPremiumSwipe", true}})));
    player.wait(1);
    screenshot("swipe_premium");
    like();
    screenshot("premium_gems");
    player.tap("Buy for *");
    press("Pay");

    EXPECT_EQ(player.gems(), 160);
    EXPECT_FALSE(player.sees("BuyPremiumNPCMenu"));
    EXPECT_THAT(state().boughtNPCIds, IsEmpty());
}

TEST_F(Swiping, TheAITabAsksOnceToStayTunedWhileItHasNobody) {
    start(holding({kSam}).with([] {
        // Every AI character gets a state, so the tab has nobody new to offer.
        for (const AICharactersProfile* character : GameProfile::get().getProfiles(tables::kAICharacters)) {
            AICharactersState::get().createNPCState(character->profileId, QRSTime::currentTimeServer());
        }
    }));
    auto& menu = player.node<MatchTabbedMenu>("MatchTabbedMenu");
    // The controller is called directly, twice in a row. Both calls must refuse the tab, and the
    // second must not stack another message on the first.
    for (int tap = 0; tap < 2; ++tap) EXPECT_FALSE(AICharactersMatchTabController().handleTabSelection(menu, false, 1));
    player.wait(1);
    EXPECT_EQ(player.count("Stay tuned*"), 1);
    screenshot("stay_tuned");
    player.untilGone("Stay tuned*");
}

TEST_F(Swiping, ASpecialCardSpringsBackFromASideWithoutACallback) {
    start(holding({kSam}));
    MatchBaseCard& card = *MatchFanGiftsCard::create();
    card.placeInMiddleOf(screen().node("cardHolder"));
    card.setLocalZOrder(2);
    // Only the right side gets a callback, and that one fails the test if it is called. The left
    // side has none, so a drag that way must show no overlay and end with the card back in its
    // place.
    card.swipeRightCallback = [] { ADD_FAILURE(); };
    player.wait(1);
    screenshot("fan_gifts_card");

    Touch finger(card.getWorldPosition());
    card.onTouchBegan(finger);
    finger.moveTo(finger.getLocation() - Vec2(300, 0));
    card.onTouchMoved(finger);
    EXPECT_EQ(card.getOverlay(SwipeDirection::Left).getOpacity(), 0);
    card.onTouchEnded(finger);
    player.wait(1);
    EXPECT_NEAR(card.getDragOffset(), 0, 0.001f);
}

using Trending = MatchingTest;

TEST_F(Trending, TheFirstTapOpensATutorialThatEndsOnTheGrid) {
    // Not holding, which marks this tutorial as already shown.
    start(returningPlayer());
    press("TrendingTab");
    for (const char* page : {"trending_tutorial_1", "trending_tutorial_2", "trending_tutorial_3"}) {
        screenshot(page);
        press("Tap to continue");
    }
    screenshot("trending");
    EXPECT_TRUE(player.sees("Idris Okafor"));

    press("SwipingTab");
    press("TrendingTab");
    EXPECT_FALSE(player.sees("Tap to continue"));
}

/// On the day when every event runs, a regular's row of sub-tabs holds the Frenzy's and the AI characters' too.
class TrendingOnAFullRow : public MatchingTest {
protected:
    // The clock is set before start, so the game already finds the events running when it
    // launches.
    TrendingOnAFullRow() { player.clock().setWallTime(kEveryEventsDay); }
};

// The AI tab's living icon is a layer, and it lies under the skip button once the tutorial lifts the row.
TEST_F(TrendingOnAFullRow, TheTutorialSkipsAtTheFirstTap) {
    start(host::regularPlayer().with([] {
        // Both flags keep other introductions from opening over the row. The trending tutorial's
        // own flag is left alone, since its first opening is what is tested.
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        UIGameState::get().aiCharactersTutorialShown = true;
    }));
    for (const char* greeting : {"DailyTasksMenu", "SeasonalOfferPopup"}) {
        player.until(greeting);
        player.tap("exitButton");
        player.untilGone(greeting);
    }
    // Off the AI tab, whose icon shows only while another tab is open.
    press("SwipingTab");
    player.tap("TrendingTab");
    player.until("TrendingProfilesTutorialMenu");
    screenshot("trending_tutorial_full_row");
    player.tap("Skip");
    player.untilGone("TrendingProfilesTutorialMenu");
    EXPECT_TRUE(UIGameState::get().trendingProfilesTutorialShown);
    EXPECT_TRUE(player.sees("Everyone's talking about them"));
}

// The drag begins on the grid and moves up by 0.1 of the screen. The profile must follow by more
// than half of that, and the touch must not be taken for a like.
TEST_F(Trending, ADragUpwardScrollsAndLikesNobody) {
    start(holding({kOwen}));
    press("TrendingTab");
    const float before = player.placeOf("Idris Okafor").y;
    player.drag({0.25f, 0.5f}, {0.3f, 0.4f}, 2);
    player.wait(1);
    EXPECT_LT(player.placeOf("Idris Okafor").y, before - 0.05f);
    EXPECT_THAT(sent(RequestType::NpcSwipedRight), IsEmpty());
}

class TrendingOnAShortPhone : public MatchingTest {
protected:
    TrendingOnAShortPhone() : MatchingTest(Size(750, 1334)) {}
};

// The header's title and the footer's tabs stay clear of the card and its like button, which a finger can reach.
TEST_F(TrendingOnAShortPhone, AFocusedProfileFitsBetweenTheHeaderAndTheFooter) {
    // World boxes grow upwards, so maxY is the edge at the header and minY the one at the footer.
    // The like button is measured by its visible disc, scaled with the card: a card 343 wide gives
    // a radius of 41. The final press proves that the button can really be reached.
    start(holding({kOwen}));
    press("TrendingTab");
    player.tapOver("Idris Okafor");
    player.until("FocusedNPCProfileMenu");
    player.wait(1);
    screenshot("focused_profile_short");

    const Rect room = MainLayer::get().node("popup_with_footer").getWorldBoundingBox();
    const Rect card = player.node("NPCHolder").getWorldBoundingBox();
    const Rect like = player.node("swipeRightBtn").getWorldBoundingBox();
    EXPECT_LE(card.maxY(), room.maxY());
    const float likeRadius = card.size.width * 82 / 686;  // The disc is 164 points wide, the card 686.
    EXPECT_GT(card.minY(), like.center().y + likeRadius);
    EXPECT_GE(like.center().y - likeRadius, room.minY());
    press("swipeRightBtn");
    EXPECT_TRUE(isMatched(kIdris));
}

using Crushes = MatchingTest;

TEST_F(Crushes, WithoutADelayTheyComeOneAtATime) {
    start(holding({kOwen}).with(tuned("crushParameters", {{"crushDelaySeconds", 0}})));
    // The player's setup has already updated the timestamp once. With no delay, this second update
    // must not bring another crush on top of the first.
    CrushController::get().updateCrushAppearTimestamp(QRSTime::currentTimeServer());
    EXPECT_THAT(sent(RequestType::RegularCrushShown), SizeIs(1));
}

TEST_F(Crushes, APlayerWhoPassesTheFirstBatchTwiceIsOfferedSomebodyFromIt) {
    // The first batch is Owen, 1009, and Nora, 1002. Four passes go through the two of them twice,
    // and the offer must come from Nora, as Owen has no story.
    start(
        returningPlayer().with(tuned("matchParameters", {{"firstBatch", ValueMap{{"en", ValueVector{1009, 1002}}}}})));
    for (int card = 0; card < 4; ++card) pass();
    EXPECT_TRUE(player.sees("Nora has a crush on you!"));

    press("Keep swiping");
    EXPECT_FALSE(player.sees("*has a crush on you!"));
    EXPECT_FALSE(state().firstBatch);
}

}  // namespace
