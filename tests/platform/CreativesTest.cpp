/*
 * Plays through the offer of a marketing mini game: popup, web view, gift of gems, and the outcome
 * reported to the server. A test publishes its levels, starts a player who has read enough
 * chapters, and answers the popup through the UI. The index of the next level is saved in
 * MarketingState and moves on whether the level was played, declined or passed over, so a test
 * calls restart() to see what is offered next. The music tells whether the game's sound was
 * stopped for the web view and came back.
 */
#include "engine/core/Settings.h"
#include "engine/sound/SoundEngine.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/marketing/MarketingState.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kTitle = "Heart Catcher";

/// The sample's creative, which is offered to players who installed the game in 2026 or later, and have read 20
/// chapters. The test clock lies before that, so each test publishes parameters that open it to all.
class Creatives : public GameTest {
protected:
    using GameTest::GameTest;

    /// The community prompts, which open at such counts too, have been answered.
    static SamplePlayer reader(int chapters = 20) {
        // Runs when the sample is applied, after reader() has returned, hence the copy of
        // `chapters`.
        return returningPlayer().with([chapters] {
            ActiveConversationsState::get().chaptersRead = chapters;
            Settings::get().setBool("instagramLiked", true);
            UIGameState::get().discordPopupShown = true;
            UIGameState::get().signInMenuSeen = true;
        });
    }

    /// Levels of the heart catcher, each with its own file and gems; none gives the sample's one level.
    void publishLevels(std::vector<std::pair<std::string, int>> levels = {}) {
        publishParameters([&](ValueMap& parameters) {
            ValueMap& creatives = parameters["inGameMarketingCreatives"].asValueMap();
            creatives["minInstallTimestamp"] = 0;
            if (levels.empty()) return;
            // A copy, not a reference: it is the template for each new level, and the list it
            // comes from is replaced at the end.
            const ValueMap sample = creatives["levels"].asValueVector().front().asValueMap();
            ValueVector published;
            for (const auto& [file, gems] : levels) {
                ValueMap level = sample;
                // Only the file and the gems differ; all other fields, the creative's id among
                // them, stay those of the sample.
                level["creativeFileName"] = file;
                level["gemsReward"] = gems;
                published.push_back(Value(std::move(level)));
            }
            creatives["levels"] = std::move(published);
        });
    }

    std::vector<ValueMap> outcomes() {
        // Events are not sent at once, so the requests are complete only after this wait.
        player.wait(kUntilEventsAreSent);
        return server.requests(RequestType::MarketingCreativeLevelFinished);
    }

    // Three pairs occur: both true when the web view opened, true and false when the player agreed
    // but it could not open, both false when the level was declined or its file is missing.
    static auto outcome(bool shown, bool successfully) {
        return AllOf(HasField("creativeShown", shown), HasField("shownSuccessfully", successfully));
    }

    static bool musicPlays() { return WwiseWrapper::get().soundEngine().isPlaying("startgamemenu"); }

    // Returns the gems after the gift has gone, when its amount has been added.
    int collectTheGift(const std::string& shot) {
        player.until("Collect");
        player.wait(1);
        screenshot(shot);
        player.tap("Collect");
        player.untilGone("AnimatedGift");
        return player.gems();
    }
};

TEST_F(Creatives, PlayingPaysFiftyGemsOnceTheWebViewClosesAndTheLevelIsNotOfferedAgain) {
    publishLevels();
    start(reader());
    player.until(kTitle);
    player.wait(1);
    screenshot("creative_popup");
    ASSERT_TRUE(musicPlays());

    player.tap("Play");
    player.until("Web view");
    screenshot("creative_web_view");
    EXPECT_FALSE(musicPlays());
    EXPECT_TRUE(MarketingCreativesController::creativeIsShowing);
    // The outcome is reported while the web view is still open, but the gems are not paid yet: the
    // player keeps 100 until the view closes and the gift is collected.
    EXPECT_THAT(outcomes(), ElementsAre(outcome(true, true)));
    EXPECT_EQ(player.gems(), 100);

    player.tap("Close");
    EXPECT_EQ(collectTheGift("creative_gift"), 150);
    EXPECT_TRUE(musicPlays());
    EXPECT_FALSE(MarketingCreativesController::creativeIsShowing);

    restart();
    player.wait(3);
    EXPECT_EQ(player.gems(), 150);
    EXPECT_FALSE(player.sees(kTitle));
    // Index 1 is past the only level, so nothing is offered after the restart, and the 150 gems
    // show that the reward was saved and not paid twice.
    EXPECT_EQ(MarketingState::get().marketingCreativesUnfinishedLevelIndex, 1);
}

TEST_F(Creatives, DecliningGrantsNothingAndPassesTheLevel) {
    // Both levels use the same file, so the reward tells them apart: seeing 20 means the second
    // one is on offer.
    publishLevels({{"1202_heart_catcher.html", 50}, {"1202_heart_catcher.html", 20}});
    start(reader());
    player.tap("Not now");
    player.untilGone("MarketingCreativePopup");
    EXPECT_THAT(outcomes(), ElementsAre(outcome(false, false)));
    EXPECT_EQ(player.gems(), 100);

    // The second level waits for the next visit to the main menu.
    restart();
    player.until(kTitle);
    EXPECT_TRUE(player.sees("20"));
}

// A level whose file is missing opens no popup, yet it is reported and passed like a declined one.
// The next level does not take its place at once but comes after the restart.
TEST_F(Creatives, ALevelWithoutItsFileIsPassedOverUnseen) {
    publishLevels({{"1202_missing.html", 50}, {"1202_heart_catcher.html", 30}});
    start(reader());
    player.wait(3);
    EXPECT_FALSE(player.sees("MarketingCreativePopup"));
    EXPECT_THAT(outcomes(), ElementsAre(outcome(false, false)));

    restart();
    player.until(kTitle);
    EXPECT_TRUE(player.sees("30"));
}

TEST_F(Creatives, AWebViewThatCannotOpenSaysSorryAndOkHandsTheGemsOut) {
    publishLevels();
    // Java refuses to open the page. The failure is not the player's fault, so "Ok" still leads to
    // the gift and 100 gems become 150.
    java.answer("OrvaAndroidFunctions.showFileInWebView", false);
    start(reader());
    player.tap("Play");
    player.until("Couldn't load this mini game");
    player.wait(1);
    screenshot("creative_failed");
    EXPECT_TRUE(musicPlays());
    EXPECT_THAT(outcomes(), ElementsAre(outcome(true, false)));

    player.tap("Ok");
    EXPECT_EQ(collectTheGift("creative_failed_gift"), 150);
}

// Takes the conditions one at a time. First the sample's own date shuts the player out despite 20
// chapters; then the date is opened but 19 chapters are one too few; with 20 the offer appears.
TEST_F(Creatives, TheSampleWaitsForPlayersWhoInstalledSinceItsDateAndReadTwentyChapters) {
    start(reader());
    player.wait(3);
    EXPECT_FALSE(player.sees(kTitle));

    publishLevels();
    ActiveConversationsState::get().chaptersRead = 19;
    restart();
    player.wait(3);
    EXPECT_FALSE(player.sees(kTitle));

    ActiveConversationsState::get().chaptersRead = 20;
    restart();
    player.until(kTitle);
}

// With a reward of 0 there is nothing to collect, so closing the web view leads straight back to
// the game and its music. The level still counts as shown successfully.
TEST_F(Creatives, AFreeLevelShowsNoGiftWhenTheWebViewCloses) {
    publishLevels({{"1202_heart_catcher.html", 0}});
    start(reader());
    player.tap("Play");
    player.tap("Close");
    player.wait(2);
    EXPECT_FALSE(player.sees("AnimatedGift"));
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(player.gems(), 100);
    EXPECT_THAT(outcomes(), ElementsAre(outcome(true, true)));
}

class CreativesOnAShortPhone : public Creatives {
protected:
    CreativesOnAShortPhone() : Creatives(Size(750, 1334)) {}
};

TEST_F(CreativesOnAShortPhone, TheOfferFits) {
    publishLevels();
    start(reader());
    player.until(kTitle);
    player.wait(1);
    screenshot("creative_popup_short");
    // The cancel button's box must not reach below y 0, where a popup too tall for this screen
    // would push it.
    EXPECT_GE(player.node("cancelButton").getWorldBoundingBox().minY(), 0);
}

}  // namespace
