/*
 * Plays the fan gifts card game from its banner to its end: the unlocking by love points, the
 * opening of cards, claiming, paying for or giving up after a fail card, the jackpot, and the
 * rewards left in an interrupted game. The draws are random in play, so scripted replaces the
 * level lists with ones that leave a single outcome for each level. The helpers then open cards by
 * button and measure the table and the fail menu, and the tests compare balances and requests with
 * exact numbers. The same measurements are repeated on a short phone and, for the heartbreak, in
 * two languages.
 */
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELDeviceInfo.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/info/RewardInfoPopup.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"
#include "tests/minigames/MiniGamesTest.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/Phones.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::StartsWith;

namespace {

using FanGifts = MiniGamesTest;

// The same game on a screen of 750 by 1334, where the cards, the bubble and the buttons have the
// least room.
class FanGiftsOnAShortPhone : public MiniGamesTest {
protected:
    FanGiftsOnAShortPhone() : MiniGamesTest(Size(750, 1334)) {}
};

/// A player for whom the fan gifts have started, whose first game draws what `levels` give: {"1": "gems"}.
SamplePlayer scripted(std::map<std::string, std::string> levels, ValueMap changes = {}) {
    ValueMap list;
    ValueMap types;
    for (const auto& [level, kind] : levels) {
        // Each level names a type of its own kind, and that type has one chance only, so the draw
        // is certain. {"1": "gems"} gives level 1 the type only_gems, whose chances are {gems: 1}.
        // Levels of the same kind share one type.
        list[level] = ValueMap{{"type", "only_" + kind}};
        types["only_" + kind] = ValueMap{{"chances", ValueMap{{kind, 1}}}};
    }
    // Both lists are the same, so the script holds whether or not this is the player's first game.
    // It replaces any levelLists in the caller's changes, while other parameters, such as the
    // jackpot's, are kept.
    changes["levelLists"] = ValueMap{{"firstTimePlaying", list}, {"normal", list}};
    for (auto& [name, type] : types) changes[name] = type;
    return MiniGamesTest::miniGamesPlayer()
        .with([] {
            // Marks the feature as started, so no love points need collecting, and the automatic
            // opening as done, so the tests decide when the game opens.
            PlayerState::get().fanGiftsStarted = true;
            UIGameState::get().didFanGiftsAutomaticOpen = true;
        })
        .with(MiniGamesTest::tuned("fanGifts", changes));
}

/// Each card, wherever in its cell the deal has laid it, keeps clear of the tray of prizes, of Cupid and of his bubble.
void expectTheCardsInTheirRoom(host::Player& player) {
    for (int card = 0; card < 4; ++card) {
        const Rect box = player.node("cardButton_" + std::to_string(card)).getWorldBoundingBox();
        for (const char* neighbour : {"rightBackground", "pickACardBubble", "cupidBody", "cupidArm"}) {
            EXPECT_FALSE(box.intersects(player.node(neighbour).getWorldBoundingBox())) << card << " " << neighbour;
        }
    }
}

// The wait lets the card turn and the table become ready for the next tap; a shorter one could tap
// while the cards are still moving.
void openCard(host::Player& player, int card) {
    player.tap("cardButton_" + std::to_string(card));
    player.wait(2.5);
}

/// Opens cards until the fail card, and waits for its menu to come to rest.
void openUntilTheFailMenu(host::Player& player, int cards) {
    // There are four card buttons, so the count wraps round: with seven cards, the fifth, sixth
    // and seventh taps use buttons 0, 1 and 2 again. The number must be the level of the fail card
    // in the script, or the wait for the menu is in vain.
    for (int card = 0; card < cards; ++card) openCard(player, card % 4);
    player.until("FanGiftsFailMenu");
    player.wait(2);
}

/// The bubble holds a row for each four rewards shown, the lost card lies over its top edge, and every reward card
/// lies inside it, with the places that the last row leaves free shown empty.
void expectTheFailBubbleToShow(host::Player& player, int rewards) {
    const Node& bubble = player.node("bubbleBackground");
    // Adding 3 before the whole-number division rounds the rows up. At a device scale of 1, no
    // reward gives 220, one gives 180 + 220 = 400, and five give 360 + 220 = 580.
    const float height = (static_cast<float>((rewards + 3) / 4) * 180 + 220) * QELDeviceInfo::getDeviceScale();
    EXPECT_FLOAT_EQ(bubble.getContentSize().height, height);
    const Node& placeholder = player.node("failCardSpritePlaceholder");
    // The lost card's position is measured from the bubble's scaled top edge, lowered by 0.35 of
    // the card's own height.
    EXPECT_FLOAT_EQ(placeholder.getPositionY(),
                    height * bubble.getScale() - 0.35f * placeholder.getBoundingBox().size.height);
    const Rect inside = bubble.getWorldBoundingBox();
    int cards = 0;
    int empty = 0;
    for (const Node* card : player.node("rewardsHolder").getChildren()) {
        // Hidden children take no place in the rows, so they are neither counted nor measured.
        if (!card->isVisible()) continue;
        ++(card->getName() == "emptyPlace" ? empty : cards);
        const Rect place = card->getWorldBoundingBox();
        EXPECT_TRUE(inside.contains({place.minX(), place.minY()}) && inside.contains({place.maxX(), place.maxY()}))
            << card->getName() << " " << cards + empty;
    }
    EXPECT_EQ(cards, rewards);
    // One reward leaves three places empty and five leave three in the second row. The outer
    // remainder turns 4 into 0 when the rows are full or there are none.
    EXPECT_EQ(empty, (4 - rewards % 4) % 4);
}

TEST_F(FanGifts, LovePointsUnlockTheGameOnceTheThresholdIsReached) {
    // Not scripted, which would mark the feature as started before any point is collected.
    start(miniGamesPlayer().with([] { UIGameState::get().didFanGiftsAutomaticOpen = true; }));
    player.tap("tab_3");
    player.wait(1);
    player.scrollTo("lovePointsLabel");
    EXPECT_EQ(player.textOf("lovePointsLabel"), "0/100");
    screenshot("fan_gifts_banner_locked");

    FanGiftsController::get().onLovePointsCollected(60);
    FanGiftsController::get().onLovePointsCollected(40);
    // 60 and 40 reach the threshold of 100. This third collection comes after the unlocking, so it
    // must neither raise the total nor send the start a second time.
    FanGiftsController::get().onLovePointsCollected(40);
    EXPECT_THAT(sent(RequestType::FanGiftsStarted), SizeIs(1));
    EXPECT_EQ(FanGiftsState::get().lovePointsCollected, 100);
    EXPECT_TRUE(FanGiftsController::get().isFeatureUnlocked());
}

// Here the threshold is reached in one step while the player is elsewhere. The banner's button
// must open the enter menu and also move the footer to the match tab.
TEST_F(FanGifts, ReachingTheLovePointsAnnouncesAFreeGameThatTheBannerOpens) {
    start(miniGamesPlayer().with([] { UIGameState::get().didFanGiftsAutomaticOpen = true; }));
    FanGiftsController::get().onLovePointsCollected(100);
    player.until("Your fans sent gifts!");
    player.wait(0.5);
    screenshot("banner_fan_gifts_unlocked");
    player.tap("openButton");
    player.until("FanGiftsEnterMenu");
    EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Match);
}

// The first game is free, and its two gem cards are worth 10 together, so a balance of 100 becomes
// 110. The claim carries them merged under one key, with level 3 as the next to play. A new game
// then costs 20 gems until the hour's cooldown is over.
TEST_F(FanGifts, TwoGemCardsAreClaimedOnceAndTheNextGameCostsGemsDuringTheCooldown) {
    start(scripted({{"1", "gems"}, {"2", "gems"}}));
    player.tap("tab_3");
    player.wait(1);
    screenshot("fan_gifts_banner");
    player.scrollTo("playButtonHolder");
    player.tap("playButtonHolder");
    player.wait(0.6);
    screenshot("fan_gifts_enter");
    player.until("FanGiftsMenu");
    player.wait(2);
    screenshot("fan_gifts_table");
    expectTheCardsInTheirRoom(player);
    EXPECT_THAT(sent(RequestType::FanGiftsStartGame),
                ElementsAre(AllOf(HasField("gemsSpent", 0), HasField("startPlacement", "MiniGameTab"))));

    player.tap("cardButton_0");
    // Four pictures at steps of 0.15 seconds catch the card in the middle of its turn, which
    // openCard would wait through.
    for (const char* moment : {"a", "b", "c", "d"}) {
        player.wait(0.15);
        screenshot(std::string("fan_gifts_open_") + moment);
    }
    player.wait(2);
    openCard(player, 1);
    screenshot("fan_gifts_two_cards");
    player.tap("claimButton");
    player.tap("Yes");
    player.wait(4);
    EXPECT_THAT(sent(RequestType::FanGiftsRewardsClaimed),
                ElementsAre(AllOf(HasField("rewards", ValueMap{{"0", 10}}), HasField("currentLevel", 3))));
    EXPECT_EQ(player.gems(), 110);
    EXPECT_EQ(player.textOf("priceLabel"), "20");
    EXPECT_THAT(player.textOf("timerLabel"), StartsWith("00:59:"));
    screenshot("fan_gifts_banner_cooldown");

    // At the end of the cooldown the button turns to its free face by itself.
    player.wait(3600);
    EXPECT_TRUE(player.sees("playLabel"));
    EXPECT_FALSE(player.sees("payNode"));
}

TEST_F(FanGifts, AHeartbreakIsPaidOnceThenGivenUp) {
    start(scripted({{"1", "fail"}, {"2", "fail"}}));
    enterTheFanGiftsGame();
    player.tap("cardButton_2");
    player.wait(0.55);  // Turned, before the fail menu covers it.
    EXPECT_TRUE(player.sees("HEARTBREAK"));
    screenshot("fan_gifts_heartbreak");
    player.until("FanGiftsFailMenu");
    player.wait(2);
    screenshot("fan_gifts_fail_menu");
    // The very first card failed, so the bubble has no row at all, just its base height.
    expectTheFailBubbleToShow(player, 0);
    // The first rescue costs 10 gems, taking 100 to 90. The second is priced at 20, but giving up
    // spends nothing, so the balance stays at 90, and the request still names the price that was
    // refused.
    player.tap("payButton");
    player.wait(2);
    EXPECT_EQ(player.gems(), 90);
    EXPECT_THAT(sent(RequestType::FanGiftsFailCardOpen), ElementsAre(HasField("gemsSpent", 10)));

    openCard(player, 0);
    openCard(player, 1);
    player.until("FanGiftsFailMenu");
    player.wait(2);
    player.tap("giveUpButton");
    player.until("FanGiftsFailPopup");
    player.wait(1);
    screenshot("fan_gifts_fail_popup");
    player.tap("Give up");
    player.wait(3);
    EXPECT_FALSE(player.sees("FanGiftsMenu"));
    EXPECT_THAT(sent(RequestType::FanGiftsFailCardOpen).back(),
                AllOf(HasField("FixedPrice", 20), HasField("gemsSpent", 0)));
    EXPECT_EQ(player.gems(), 90);
    EXPECT_EQ(FanGiftsState::get().gamesPlayed, 1);
}

// Six cards come before the fail card on level 7, but the jackpot card is left out of the bubble.
// The five others fill one row and start a second, which shows three empty places.
TEST_F(FanGifts, TheFailMenuShowsTheRewardsSoFarInRowsOfFourButNoJackpotCard) {
    start(scripted({{"1", "gems"},
                    {"2", "jackpot_card"},
                    {"3", "reduce_time"},
                    {"4", "image_fragment"},
                    {"5", "video_fragment"},
                    {"6", "audio_fragment"},
                    {"7", "fail"}}));
    enterTheFanGiftsGame();
    openUntilTheFailMenu(player, 7);
    screenshot("fan_gifts_fail_menu_rows");
    expectTheFailBubbleToShow(player, 5);
}

TEST_F(FanGifts, ThreeJackpotCardsPayTheJackpot) {
    start(scripted({{"1", "jackpot_card"}, {"2", "jackpot_card"}, {"3", "jackpot_card"}},
                   {{"jackpotGemsAmountsStep", 10}, {"jackpotChances", ValueVector{Value(1), Value(1), Value(0)}}}));
    enterTheFanGiftsGame();
    for (int card : {0, 1, 2}) openCard(player, card);
    player.wait(1);
    screenshot("fan_gifts_jackpot");
    // The win is reported as soon as the third card is open, before the gift is collected. The
    // balance is read only after the gift has closed: 100 and the 30 won make 130.
    EXPECT_THAT(sent(RequestType::FanGiftsJackpotWon),
                ElementsAre(AllOf(HasField("gemsGained", 30), HasField("currentLevel", 4))));
    player.until("AnimatedGift");
    player.wait(2);
    player.tap("collectButton");
    player.untilGone("AnimatedGift");
    player.wait(2);
    EXPECT_EQ(player.gems(), 130);
}

TEST_F(FanGifts, TicketsLeftInAnInterruptedGameAreClaimedAtTheNextStart) {
    start(scripted({{"1", "image_fragment"},
                    {"2", "image_fragment"},
                    {"3", "image_fragment"},
                    {"4", "image_fragment"},
                    {"5", "image_fragment"}}));
    enterTheFanGiftsGame();
    for (int card = 0; card < 5; ++card) openCard(player, card % 4);
    screenshot("fan_gifts_boxes");
    player.tap("rewardBoxButton_0");
    player.until("RewardInfoPopup");
    player.wait(1);
    screenshot("fan_gifts_reward_info");
    player.tap("OK");
    player.wait(1);
    // Going to the background must send the unclaimed rewards, five fragments under one key. It
    // comes before the phone is terminated, since a game that is cut off has no later chance to
    // report them.
    player.background();
    EXPECT_THAT(server.requests(RequestType::FanGiftsUnclaimedRewardsUpdated),
                testing::Contains(HasField("rewards", ValueMap{{"11", 5}})));
    phone.terminate();
    // Started without a sample player, the game goes on from what the last run saved, and the
    // claim must carry the same five fragments.
    start();
    player.until("Thank you for playing! Your rewards have been claimed. Play again to get lucky at the Dodi zi Ruve!");
    screenshot("fan_gifts_claimed");
    EXPECT_THAT(sent(RequestType::FanGiftsRewardsClaimed), ElementsAre(HasField("rewards", ValueMap{{"11", 5}})));
    player.tap("OK");
    player.wait(1);
    player.tap("tab_3");
    player.wait(1);
    player.scrollTo("walletBtn");
    player.tap("walletBtn");
    player.until("FanGiftsWalletMenu");
    player.wait(1);
    screenshot("fan_gifts_wallet");
    EXPECT_TRUE(player.sees("FREE IMAGE"));
    // The five image fragments have become one whole image, which the wallet shows as a ticket.
    EXPECT_EQ(PlayerState::get().getGiftCountByType(RewardType::Image), 1);
}

TEST_F(FanGifts, ARewardPopupThatEntersTheSceneAgainKeepsOneIconInEachSlot) {
    start(miniGamesPlayer());
    const std::vector<RewardData> media = {
        {RewardType::VideoFragment, 1}, {RewardType::AudioFragment, 0}, {RewardType::ImageFragment, 2}};
    for (const bool isMedia : {false, true}) {
        // The pointer keeps the popup alive while it has no parent, so the same object can enter
        // the scene twice.
        const AutoManagedPtr<RewardInfoPopup> popup(isMedia ? RewardInfoPopup::createMediaPopup(media)
                                                            : RewardInfoPopup::create({RewardType::Gems, 5}));
        const auto icons = [&] {
            std::vector<int> counts;
            for (int slot = 0; slot < 3; ++slot) counts.push_back(popup->node("icon_%d", slot).getChildrenCount());
            return counts;
        };
        std::vector<int> first = icons();
        // Counted before the popup enters, then raised by the one icon each used slot should gain.
        // Three media rewards use all three slots, even the one with an amount of 0, while a
        // single reward uses only the middle one.
        for (int slot = 0; slot < 3; ++slot) first[slot] += isMedia || slot == 1;
        HudLayer::get().addChild(popup.get());
        player.wait(0.5);
        EXPECT_EQ(icons(), first) << isMedia;
        popup->removeFromParent();
        // On this second entry the counts must not grow again, as they would if the icons were
        // simply added each time.
        HudLayer::get().addChild(popup.get());
        player.wait(0.5);
        EXPECT_EQ(icons(), first) << isMedia;
        popup->removeFromParent();
    }
}

TEST_F(FanGifts, TheEnterScreenOffersPlayAndTheRulesListWhatCanBeWon) {
    // An empty script is enough, because no card is opened here.
    start(scripted({}));
    FanGiftsController::get().showFanGiftsEnterWhenReady(MenuOpenCause::InGameNotification, false, false);
    player.until("FanGiftsEnterMenu");
    player.wait(1.5);
    screenshot("fan_gifts_enter_free");
    player.back();
    player.wait(1);
    player.tap("tab_3");
    player.wait(1);
    player.scrollTo("fanGiftsInfoButton");
    player.tap("fanGiftsInfoButton");
    player.until("FanGiftsInfoMenu");
    player.wait(1);
    screenshot("fan_gifts_info");
    player.tap("HOW TO PLAY");
    player.until("FanGiftsTutorialMenu");
    player.wait(1);
    screenshot("fan_gifts_tutorial");
}

TEST_F(FanGiftsOnAShortPhone, TheScreensFit) {
    // Walks through the banner, the rules, the tutorial, the table and both fail screens in one
    // game. The script fails on level 2, so the bubble must show one reward and three empty
    // places.
    start(scripted({{"1", "gems"}, {"2", "fail"}}));
    player.tap("tab_3");
    player.wait(1);
    screenshot("fan_gifts_banner_short");
    player.scrollTo("fanGiftsInfoButton");
    player.tap("fanGiftsInfoButton");
    player.until("FanGiftsInfoMenu");
    player.wait(1);
    screenshot("fan_gifts_info_short");
    player.tap("HOW TO PLAY");  // In sight below its list.
    player.until("FanGiftsTutorialMenu");
    player.tap("Skip");
    player.untilGone("FanGiftsTutorialMenu");
    player.scrollTo("playButtonHolder");
    player.tap("playButtonHolder");
    player.until("FanGiftsMenu");
    player.wait(2);
    screenshot("fan_gifts_table_short");
    expectTheCardsInTheirRoom(player);
    openUntilTheFailMenu(player, 2);
    screenshot("fan_gifts_fail_menu_short");
    expectTheFailBubbleToShow(player, 1);
    player.tap("giveUpButton");
    player.until("FanGiftsFailPopup");
    player.wait(1);
    screenshot("fan_gifts_fail_popup_short");
    player.tap("Give up");
    player.untilGone("FanGiftsMenu");
}

// All five cards before the fail card are rewards that the bubble shows, so it needs its second
// row, on the screen with the least height for it.
TEST_F(FanGiftsOnAShortPhone, TheFailMenuFitsTwoRowsOfRewards) {
    start(scripted({{"1", "gems"},
                    {"2", "reduce_time"},
                    {"3", "image_fragment"},
                    {"4", "video_fragment"},
                    {"5", "audio_fragment"},
                    {"6", "fail"}}));
    enterTheFanGiftsGame();
    openUntilTheFailMenu(player, 6);
    screenshot("fan_gifts_fail_menu_rows_short");
    expectTheFailBubbleToShow(player, 5);
}

/// The heartbreak on either phone, in English and in Spanish.
class FanGiftsHeartbreak : public MiniGamesTest, public testing::WithParamInterface<PhoneAndLanguage> {
protected:
    // The parameter can already be read here, because GoogleTest sets it before it builds the
    // fixture.
    FanGiftsHeartbreak() : MiniGamesTest(std::get<0>(GetParam())) {}

    void SetUp() override {
        MiniGamesTest::SetUp();
        // Set after the base's own setup and before the test calls start, so the game launches in
        // this language.
        java.language = std::get<1>(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, FanGiftsHeartbreak, everyPhoneAndLanguage(), phoneAndLanguageName);

/// Jinx's bubble, with the lost card on its top edge, his name, the prize and the empty places of its row, and the
/// two buttons read whole; the bubble's white ground is the bubble's own size on a dense screen too. Jinx stands above
/// the tray of prizes, whose prize won and next place stay in sight under the dim, and below his bubble.
TEST_P(FanGiftsHeartbreak, EveryWordOfTheFailMenuReadsWhole) {
    const auto& [size, language] = GetParam();
    start(scripted({{"1", "gems"}, {"2", "fail"}}));
    enterTheFanGiftsGame();
    openUntilTheFailMenu(player, 2);
    // The height and the language go into the name, so each combination keeps its own picture.
    screenshot("fan_gifts_heartbreak_" + std::to_string(static_cast<int>(size.height)) + "_" + language);
    expectTheFailBubbleToShow(player, 1);
    EXPECT_NEAR(player.node("bubbleGround").getWorldBoundingBox().size.height,
                player.node("bubbleBackground").getWorldBoundingBox().size.height, 1);
    EXPECT_TRUE(player.sees(language == "en" ? "HEARTBREAK!" : "¡DESAMOR!"));
    // The three boxes must stack without overlapping: the tray's top edge, then Jinx, then the
    // bubble's lower edge. The buttons are checked apart, as they may lie beside him.
    const Rect jinx = player.node("tricksterSprite").getWorldBoundingBox();
    EXPECT_GE(jinx.minY(), player.node("rightBackground").getWorldBoundingBox().maxY());
    EXPECT_LE(jinx.maxY(), player.node("bubbleBackground").getWorldBoundingBox().minY());
    for (const char* button : {"payButton", "giveUpButton"}) {
        EXPECT_FALSE(jinx.intersects(player.node(button).getWorldBoundingBox())) << button;
    }
    for (const LabelFault& fault : findLabelFaults()) {
        // A prize's amount lies on its own shadow.
        if (fault.above && fault.label->getName() == fault.above->getName() + "_shadow") continue;
        ADD_FAILURE() << fault.what() << " under " << fault.aboveName();
    }
}

}  // namespace
