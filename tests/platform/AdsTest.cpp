#include <array>
#include <string>

#include <fmt/core.h>

#include "Base/content/Parameters.h"
#include "Base/server/CreditedRecords.h"
#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "engine/scene/MenuItem.h"
#include "host/java/Dialogs.h"
#include "host/java/classes/AdControllers.h"
#include "matching/deck/MatchState.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/ads/AdController.h"
#include "platform/bridge/TapResearchWrapper.h"
#include "platform/marketing/MarketingState.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "store/hub/LumiqHubController.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

constexpr double kAdLength = 15;
constexpr double kGemsVideoPause = 480 * 60;
constexpr std::string_view kUncollectedVideos = "a52c04ce-ce1e-493c-b67c-3a94075b46cb";

class Ads : public MatchingTest {
protected:
    /// A player with gems, in whose shop the video's row stays above the footer: the web shop's row, which comes
    /// first, is left out.
    static host::SamplePlayer shopper() {
        return returningPlayer().withGems(100).with([] {
            Parameters::get().parameterMaps["parameters"]["lumiqHub"].asValueMap()["shopButtonRequirements"] =
                ValueMap{{"enabled", ValueMap{{"value", false}}}};
        });
    }

    /// Below the packages and the creator code.
    void openTheShopsVideoRow() {
        player.tap("Shop");
        player.wait(2);
        player.drag({0.5f, 0.75f}, {0.5f, 0.35f});
        player.wait(1);
    }

    host::java::RewardedAdController& videos() { return java.get<host::java::RewardedAdController>(); }

    void watchToTheEnd() {
        player.until("*Your reward is ready in*");
        player.wait(kAdLength);
        player.tap("Close");
    }

    /// Reloads as after a long time away, and lets the video on screen end while there is no game.
    void finishTheVideoDuringAReload() {
        GameApp::get().reloadGame();
        player.until([] { return !GameState::exists(); }, "the game state to go");
        videos().finish();
        player.until([] { return Settings::get().getInt(kUncollectedVideos) == 1; }, "the video to be counted");
    }

    int collectTheGift() {
        player.tap("Collect");
        player.untilGone("AnimatedGift");
        return player.gems();
    }
};

TEST_F(Ads, TheShopsVideoPaysThroughAGiftAndIsOfferedUntilTheDaysVideosAreWatched) {
    start(shopper());
    openTheShopsVideoRow();
    EXPECT_EQ(player.textOf("videoCouterLabel"), "5");
    player.tap("watchAdButton");
    player.wait(1);
    screenshot("ad_panel");
    watchToTheEnd();
    player.until("AnimatedGift");
    screenshot("ad_gems_gift");
    EXPECT_EQ(collectTheGift(), 105);
    EXPECT_THAT(sent(RequestType::RewardedVideoStarted), ElementsAre(HasField("rewardedVideoType", 1)));
    EXPECT_THAT(server.requests(RequestType::RewardedVideoWatched), SizeIs(1));

    // The eight hours' rest after a paid video quiets the reminders, but the shop offers every video that is left.
    EXPECT_FALSE(AdController::get().isRewardedVideoAvailableGems());
    EXPECT_EQ(player.textOf("videoCouterLabel"), "4");
    EXPECT_TRUE(player.node<MenuItem>("watchAdButton").isEnabled());
    player.tap("watchAdButton");
    watchToTheEnd();
    EXPECT_EQ(collectTheGift(), 110);

    player.wait(kGemsVideoPause);
    EXPECT_TRUE(AdController::get().isRewardedVideoAvailableGems());
    for (int video = 3; video <= 5; ++video) {
        player.tap("watchAdButton");
        watchToTheEnd();
        EXPECT_EQ(collectTheGift(), 100 + 5 * video);
    }
    EXPECT_EQ(player.textOf("videoCouterLabel"), "0");
    EXPECT_FALSE(player.node<MenuItem>("watchAdButton").isEnabled());
}

TEST_F(Ads, AVideoLeftEarlyPaysNothing) {
    start(shopper());
    openTheShopsVideoRow();
    player.tap("watchAdButton");
    player.tap("Close");
    player.wait(2);
    EXPECT_FALSE(player.sees("AnimatedGift"));
    EXPECT_EQ(player.gems(), 100);
    EXPECT_THAT(sent(RequestType::RewardedVideoWatched), IsEmpty());
}

TEST_F(Ads, AVideoThatEndsDuringAReloadPaysOnceAtTheNextStartEvenAfterAKill) {
    start(shopper());
    openTheShopsVideoRow();
    player.tap("watchAdButton");
    player.until("*Your reward is ready in*");
    finishTheVideoDuringAReload();
    phone.terminate();

    start();
    player.until("AnimatedGift");
    EXPECT_EQ(collectTheGift(), 105);
    EXPECT_THAT(sent(RequestType::UncollectedVideoRewardsChecked), SizeIs(1));
    EXPECT_THAT(MarketingState::get().pendingAdRewards, IsEmpty());

    restart();
    player.wait(2);
    EXPECT_FALSE(player.sees("AnimatedGift"));
    EXPECT_EQ(player.gems(), 105);
    EXPECT_THAT(sent(RequestType::UncollectedVideoRewardsChecked), SizeIs(1));
}

TEST_F(Ads, TheEmptyDecksVideoBringsOneMoreProfile) {
    start(holding({kOwen}));
    pass();
    press("getFreeProfileButton");
    watchToTheEnd();
    player.until("swipeRightBtn");
    EXPECT_THAT(deck(), SizeIs(1));
    EXPECT_THAT(sent(RequestType::RewardedVideoStarted), ElementsAre(HasField("rewardedVideoType", 2)));
}

TEST_F(Ads, TheOfferWallAndASurveyPayThroughTheServerAndSaySoInAGift) {
    start(shopper().with([] { ActiveConversationsState::get().chaptersRead = 1; }));
    openTheShopsVideoRow();
    player.tap("earnButton");
    player.until("FreeGemsPopup");
    player.wait(1);
    screenshot("free_gems_popup_open");

    // The server's payout is the balance's at once; its gift only shows it arriving, and adds nothing.
    const auto paysInAGift = [&](std::string_view button, std::string_view taken, int gems, const std::string& shot) {
        const int before = player.gems();
        player.tap(button);
        player.tap(taken);
        player.until("AnimatedGift");
        EXPECT_EQ(PlayerState::get().getPlayerGems(), before + gems) << shot;
        EXPECT_EQ(player.textOf("rewardAmount"), std::to_string(gems)) << shot;
        player.wait(1);
        screenshot(shot);
        EXPECT_EQ(collectTheGift(), before + gems) << shot;
    };
    paysInAGift("offerwallButton", "Complete an offer", 50, "offer_wall_gems_gift");
    EXPECT_THAT(sent(RequestType::OfferWallRewardCollected), ElementsAre(HasField("amount", 50)));
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"),
                ElementsAre(testing::StartsWith("https://offerwall.lumiq.game/?uid=")));

    paysInAGift("surveyButton", "Take a survey", 30, "survey_gems_gift");
    EXPECT_EQ(MarketingState::get().dailySurveyCounter, 1);
    EXPECT_TRUE(player.sees("FreeGemsPopup"));
}

// The gift is only the word: removed before it is collected, it neither pays again nor takes the gems away.
TEST_F(Ads, ASurveysGiftRemovedByAReloadLeavesItsGemsAsTheyWereAndDoesNotComeAgain) {
    start(shopper().with([] { ActiveConversationsState::get().chaptersRead = 1; }));
    openTheShopsVideoRow();
    player.tap("earnButton");
    player.tap("surveyButton");
    player.tap("Take a survey");
    player.until("AnimatedGift");
    GameApp::get().reloadGame();
    player.until([] { return GameState::exists(); }, "the game to load again");
    player.wait(2);
    EXPECT_FALSE(player.sees("AnimatedGift"));
    EXPECT_EQ(player.gems(), 130);

    restart();
    player.wait(2);
    EXPECT_FALSE(player.sees("AnimatedGift"));
    EXPECT_EQ(player.gems(), 130);
}

// The server keeps the state that the phone hands over, and the game's credit of a survey sends no word, so the server
// sends the payout again at each login until it holds a state that shows the credit. A kill leaves the server as it
// was.
enum class SurveyKill { BeforeTheGameTakesIt, AfterTheCredit, AfterTheHandOver, InTheBackground, AfterTheReturn };

class SurveyKilled : public Ads, public testing::WithParamInterface<SurveyKill> {};

TEST_P(SurveyKilled, TheSurveysPayoutIsCreditedOnce) {
    using enum SurveyKill;
    const SurveyKill kill = GetParam();
    start(shopper().with([] { ActiveConversationsState::get().chaptersRead = 1; }));
    if (kill == BeforeTheGameTakesIt) {
        server.paySurvey(30);
    } else {
        openTheShopsVideoRow();
        player.tap("earnButton");
        player.tap("surveyButton");
        player.tap("Take a survey");
        player.until("AnimatedGift");
        EXPECT_EQ(player.gems(), 130);
    }
    // As the phone hands it over when the server acknowledges the game's events.
    if (kill == AfterTheHandOver) server.setSavedGame(SaveGameController::encodeSavedGame());
    if (kill == InTheBackground || kill == AfterTheReturn) player.background();
    if (kill == AfterTheReturn) {
        player.foreground();
        player.wait(2);
    }
    phone.terminate();
    EXPECT_THAT(server.surveyPayouts(), SizeIs(kill >= AfterTheHandOver ? 0 : 1));

    // Credited on the state that lacks it, and not again at a later start, killed or quit, whatever the server holds.
    start();
    player.wait(2);
    EXPECT_EQ(player.gems(), 130);
    EXPECT_EQ(MarketingState::get().dailySurveyCounter, 1);
    phone.terminate();
    start();
    player.wait(2);
    EXPECT_EQ(player.gems(), 130);
    restart();
    EXPECT_EQ(player.gems(), 130);
    EXPECT_EQ(MarketingState::get().dailySurveyCounter, 1);
    EXPECT_THAT(server.surveyPayouts(), IsEmpty());
}

std::string nameOf(const testing::TestParamInfo<SurveyKill>& info) {
    constexpr std::array kNames{"BeforeTheGameTakesIt", "AfterTheCredit", "AfterTheHandOver", "InTheBackground",
                                "AfterTheReturn"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, SurveyKilled,
                         testing::Values(SurveyKill::BeforeTheGameTakesIt, SurveyKill::AfterTheCredit,
                                         SurveyKill::AfterTheHandOver, SurveyKill::InTheBackground,
                                         SurveyKill::AfterTheReturn),
                         nameOf);

// A payout that the server does not name, as a server that holds the payout in its own state sends it, pays each time
// that it comes: with the request id of a server message or with none, in a running game or while it loads.
TEST_F(Ads, ASurveysPayoutThatComesAgainUnderItsIdPaysOnceAndOneWithoutAnIdEachTime) {
    start(shopper());
    int round = 0;
    for (const bool whileLoading : {false, true}) {
        for (const bool withRequestIds : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", whileLoading ? "while the game loads" : "in a running game",
                                     withRequestIds ? "with request ids" : "without"));
            const std::string named = fmt::format("survey-{}", ++round);
            const auto pay = [&] {
                for (const std::string& id : {named, named, std::string(), std::string()}) {
                    const ValueMap payout{{"payout_amount", 30}, {"payout_id", id}};
                    withRequestIds ? server.sendServerMessage(ResponseType::SurveyPayout, payout)
                                   : server.send({ResponseType::SurveyPayout, payout});
                }
            };
            const int gemsBefore = player.gems();
            if (whileLoading) {
                player.quit();
                server.script(RequestType::GetConversationHistory, [&](const host::Request&, host::Answer&) { pay(); });
                start();
                server.answerNormally(RequestType::GetConversationHistory);
            } else {
                pay();
            }
            player.wait(1);
            EXPECT_EQ(player.gems(), gemsBefore + 90);
        }
    }
    EXPECT_EQ(MarketingState::get().dailySurveyCounter, 12);
    restart();
    EXPECT_EQ(player.gems(), 100 + 4 * 90);
}

// Away for longer than the game remembers a payout, she comes back to a login that brings a new one before one that
// was credited: the first forgets nothing that the second brings again, and those that the login does not bring are
// forgotten.
TEST_F(Ads, APayoutThatALoginAfterAMonthAwayBringsAgainAfterANewOneIsCreditedOnce) {
    start(shopper());
    const auto pay = [&](const char* id) {
        server.sendServerMessage(ResponseType::SurveyPayout, {{"payout_id", id}, {"payout_amount", 30}});
    };
    pay("survey-old");
    pay("survey-once");
    player.wait(1);
    player.quit();
    player.clock().advance(kCreditedRecordsRememberedFor + kSecondsPerDay);
    server.script(RequestType::GetConversationHistory, [&](const host::Request&, host::Answer&) {
        pay("survey-new");
        pay("survey-old");
    });
    start();
    server.answerNormally(RequestType::GetConversationHistory);
    player.wait(2);
    EXPECT_EQ(player.gems(), 190);
    EXPECT_TRUE(MarketingState::get().holdsSurveyPayout("survey-old"));
    EXPECT_FALSE(MarketingState::get().holdsSurveyPayout("survey-once"));
}

/// Payouts that the server's account holds, as it kept them, and what they pay beside 100 gems.
struct KeptPayouts {
    const char* name;
    ValueVector payouts;
    int gems;
    /// What the log says of each that is refused.
    std::vector<std::string> refused;
};

ValueVector payoutsOfOneGem(int count) {
    ValueVector payouts;
    for (int number = 1; number <= count; ++number) {
        payouts.push_back(ValueMap{{"payout_id", fmt::format("kept-{}", number)}, {"payout_amount", 1}});
    }
    return payouts;
}

const KeptPayouts kKeptPayouts[] = {
    {"101 at one login", payoutsOfOneGem(101), 201, {}},
    {"150 at one login", payoutsOfOneGem(150), 250, {}},
    {"250 at one login", payoutsOfOneGem(250), 350, {}},
    {"without an id",
     {ValueMap{{"payout_amount", 30}}, ValueMap{{"payout_amount", 30}, {"payout_id", ""}},
      ValueMap{{"payout_amount", 30}, {"payout_id", Value()}}},
     190,
     {}},
    {"of no gems",
     {ValueMap{{"payout_amount", 0}}, ValueMap{{"payout_id", "minus"}, {"payout_amount", -30}},
      ValueMap{{"payout_id", "none"}}},
     100,
     {"gives 0 gems, which is no gift", "gives -30 gems, which is no gift", "gives 0 gems, which is no gift"}},
    {"past the counter",
     {ValueMap{{"payout_id", "huge"}, {"payout_amount", 1e10}},
      ValueMap{{"payout_id", "counter"}, {"payout_amount", 2147483647}}, ValueMap{{"payout_amount", 5}}},
     105,
     {"gives 10000000000 gems, more than the gem counter holds on top of the player's",
      "gives 2147483647 gems, more than the gem counter holds on top of the player's"}},
};

class SurveyPayoutsKept : public Ads, public testing::WithParamInterface<KeptPayouts> {};

// Each is credited, or refused with an error, once: at the login after the server kept them, at each of five starts
// (the second after a kill, on a state that may lack the credit), and when the server sends them again in a running
// game. The server lets each go once it holds a state that shows it.
TEST_P(SurveyPayoutsKept, AreCreditedOnceOverFiveStartsAndWhenSentAgain) {
    const KeptPayouts& kept = GetParam();
    start(shopper());
    phone.terminate();
    server.keepSurveyPayouts(kept.payouts);
    std::vector<testing::Matcher<std::string>> refusals;
    for (const std::string& fault : kept.refused) refusals.push_back(testing::HasSubstr(fault));

    for (int login = 1; login <= 5; ++login) {
        SCOPED_TRACE(fmt::format("start {}", login));
        // Those that the server still holds come to a state that lacks their credit, and are refused on it again.
        const bool sentAgain = !server.surveyPayouts().empty();
        start();
        player.wait(2);
        EXPECT_EQ(player.gems(), kept.gems);
        // Those that pay show in one gift.
        if (login == 1 && kept.gems > 100) {
            EXPECT_EQ(player.textOf("rewardAmount"), std::to_string(kept.gems - 100));
            screenshot(fmt::format("survey_payouts_at_one_login_{}", kept.gems - 100));
            collectTheGift();
            EXPECT_FALSE(player.sees("AnimatedGift"));
        }
        EXPECT_THAT(log.takeErrors(), testing::UnorderedElementsAreArray(sentAgain ? refusals : decltype(refusals){}));
        login == 1 ? phone.terminate() : player.quit();
    }
    EXPECT_THAT(server.surveyPayouts(), IsEmpty());

    start();
    std::vector<std::string> ids;
    for (const auto& [id, time] : MarketingState::get().creditedSurveyPayouts) ids.push_back(id);
    EXPECT_THAT(ids, SizeIs(kept.payouts.size())) << "Each that the server kept has an id, its own or the server's";
    for (const std::string& id : ids) {
        server.sendServerMessage(ResponseType::SurveyPayout, {{"payout_id", id}, {"payout_amount", 30}});
    }
    player.wait(2);
    restart();
    EXPECT_EQ(player.gems(), kept.gems);
}

INSTANTIATE_TEST_SUITE_P(, SurveyPayoutsKept, testing::ValuesIn(kKeptPayouts),
                         [](const testing::TestParamInfo<KeptPayouts>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// On a phone these are pages of another app, which the back key leaves.
TEST_F(Ads, TheBackKeyClosesThePhonesPagesAndTheGameHearsOfTheSurveyWallsClosing) {
    start(shopper().with([] { ActiveConversationsState::get().chaptersRead = 1; }));
    const auto closesOnBack = [&](std::string_view kind, std::string_view title) {
        player.until([&] { return java.dialogs().top() && java.dialogs().top()->kind == kind; }, kind);
        EXPECT_THAT(java.dialogs().top()->title, testing::HasSubstr(std::string(title)));
        player.back();
        player.until([&] { return !java.dialogs().top(); }, "the page to close");
    };

    openTheShopsVideoRow();
    player.tap("earnButton");
    player.tap("surveyButton");
    EXPECT_TRUE(TapResearchWrapper::contentShowing);
    closesOnBack("survey", "Surveys");
    player.until([] { return !TapResearchWrapper::contentShowing; }, "the game to hear that the wall closed");
    player.tap("offerwallButton");
    closesOnBack("offerWall", "Offers");
    EXPECT_EQ(player.gems(), 100);
    EXPECT_TRUE(player.sees("FreeGemsPopup"));
    player.back();
    player.untilGone("FreeGemsPopup");

    LumiqHubController::get().openLumiqHub("shopButton");
    closesOnBack("browser", "lumiq.game");

    PlayerProfileController::get().openSettings(/*throughProfile=*/false);
    player.until("SettingsMenu");
    player.scrollTo("termsButton");
    player.tap("termsButton");
    closesOnBack("browser", "lumiq.game/terms");
    player.scrollTo("privacyPolicyButton");
    player.tap("privacyPolicyButton");
    player.tap("privacyPolicyItem");
    closesOnBack("browser", "lumiq.game/privacy");
    EXPECT_TRUE(player.sees("PrivacyPolicyMenu"));
}

// A stray press of the key neither throws the reward away nor cuts short what the game waits for.
TEST_F(Ads, AVideoIgnoresTheBackKeyWhileItPlaysAndClosesOnItOncePlayed) {
    start(shopper());
    openTheShopsVideoRow();
    player.tap("watchAdButton");
    player.until("*Your reward is ready in*");
    player.back();
    player.wait(2);
    EXPECT_TRUE(videos().isShowing());
    EXPECT_TRUE(player.sees("*Your reward is ready in*"));

    player.wait(kAdLength);
    player.back();
    player.until("AnimatedGift");
    EXPECT_FALSE(videos().isShowing());
    EXPECT_EQ(collectTheGift(), 105);
    EXPECT_THAT(sent(RequestType::RewardedVideoWatched), SizeIs(1));
}

}  // namespace
