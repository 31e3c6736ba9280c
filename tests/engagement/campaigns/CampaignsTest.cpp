/*
 * Follows an engagement campaign from the ad attribution that assigns it to the hour when its icon
 * leaves the header. MarketingState owns the campaign's state, whose taskCounters hold the raw
 * counts, and the controller turns gems spent, dates and fan gifts into experience points there.
 * Levels, the level-up menu and the completion request follow from those counters. Tests either
 * begin with an attribution or use inTheCampaign() to start with counters already set. Most then
 * spend gems or call the controller, and compare the counters with what the player sees.
 */
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/util/TimeHelpers.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "host/java/classes/MmpController.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

constexpr int kLoveCampaign = 82001;

class Campaigns : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    /// The install came through the sample campaign, whose prefix is "love_".
    void installedThroughAnAd() { java.get<host::java::MmpController>().attribution = R"({"campaign_id": "love_1"})"; }

    // Null until a campaign has been assigned, so tests assert it before they read through it. It
    // is fetched anew at each use, which matters after a restart.
    static EngagementCampaignsState* campaign() { return MarketingState::get().engagementCampaignsState.get(); }
    static EngagementCampaignsController& controller() { return EngagementCampaignsController::get(); }
    // Spending through PlayerState is what moves the campaign's gemsSpent and experience counters.
    static void spend(int gems) { PlayerState::get().spendPlayerGems(gems); }

    /// The sample player, already given the campaign, with these counters.
    static SamplePlayer inTheCampaign(std::map<std::string, int> counters = {}) {
        return holding({kOwen, kPriya, kJonas}).withGems(1000).with([counters] {
            // The order matters: campaign() is null until the campaign has been added, so the
            // counters can be set only afterwards. Marking the tutorial as shown keeps its page
            // from covering the screens under test.
            MarketingState::get().addEngagementCampaign(kLoveCampaign);
            campaign()->taskCounters = counters;
            UIGameState::get().engagementCampaignsTutorialShown = true;
        });
    }

    static SamplePlayer::Change activeFor(int hours) {
        return [hours] {
            // Edits the parameter in place, then has the controller import its parameters again so
            // that the new number of hours takes effect.
            Parameters::get()
                .parameterMaps["parameters"]["engagementCampaigns"]
                .asValueMap()["hoursActiveAfterCompletion"] = hours;
            controller().importParameters();
        };
    }

    static bool hasIcon() {
        // Counts the children of the placeholder and does not look at what is in sight, so the
        // answer does not depend on a menu lying over the header.
        return HudHeader::get().node("engagementCampaignsProgressIconPlaceholder").getChildrenCount() > 0;
    }

    void closeTutorial() {
        // The page has no button to name: a tap on the page itself closes it. Waiting until it is
        // gone keeps the next tap from landing on it.
        player.until("Your own campaign");
        player.tapAt({0.5f, 0.3f});
        player.untilGone("EngagementCampaignsTutorialMenu");
    }
};

TEST_F(Campaigns, TheAttributionGivesTheCampaignWhoseIconLevelsUpWithTheGemsSpent) {
    // Set before start(), so that the launch itself finds the attribution. The late case sets it
    // after start() and has to deliver it by hand.
    installedThroughAnAd();
    start(holding({kOwen, kPriya}).withGems(1000));
    ASSERT_TRUE(campaign());
    EXPECT_EQ(campaign()->profileId, kLoveCampaign);
    player.until("Your own campaign");
    player.wait(1);
    screenshot("campaign_tutorial");
    closeTutorial();
    player.wait(1);
    EXPECT_TRUE(player.sees("lvl: 1"));
    screenshot("campaign_icon");

    // Every full hundred gems earns 5 points. 250 gems make two units, so 10 of the 20 points for
    // the next level, and the remaining 50 show as 50/100.
    spend(250);
    player.wait(2);
    player.tap("progressButton");
    player.until("EngagementCampaignsExpandedProgressPopup");
    player.wait(1);
    screenshot("campaign_progress");
    EXPECT_TRUE(player.sees("10/20xp"));
    EXPECT_TRUE(player.sees("50/100"));
    player.tap("exitButton");
    player.untilGone("EngagementCampaignsExpandedProgressPopup");

    // The 50 left over and these 150 make two more units: 10 + 10 = 20 points, just enough for
    // level 2.
    spend(150);
    player.until("EngagementCampaignsLevelUpMenu");
    // The menu comes in with the old level and changes to the new one while it is open, so both
    // labels are checked, two seconds apart.
    EXPECT_TRUE(player.sees("lvl: 1"));
    player.wait(2);
    screenshot("campaign_level_up");
    EXPECT_TRUE(player.sees("lvl: 2"));
    player.untilGone("EngagementCampaignsLevelUpMenu");
    EXPECT_EQ(campaign()->getTaskCounter("experiencePoints"), 20);

    restart();
    player.wait(3);
    EXPECT_FALSE(player.sees("Your own campaign")) << "the tutorial shows once";
    EXPECT_TRUE(player.sees("lvl: 2"));
    EXPECT_EQ(campaign()->getTaskCounter("gemsSpent"), 400);
}

TEST_F(Campaigns, AnAttributionBeforeTheWelcomeBundleShowsTheIconOnlyAtTheNextStart) {
    installedThroughAnAd();
    // Without the welcome bundle the campaign is assigned and counts, but gets no icon.
    start(holding({kOwen}).with([] { SessionState::get().welcomeBundleCollected = false; }));
    ASSERT_TRUE(campaign());
    EXPECT_FALSE(player.sees("EngagementCampaignsProgressIcon"));
    spend(100);
    EXPECT_EQ(campaign()->getTaskCounter("experiencePoints"), 5) << "it counts without an icon";

    SessionState::get().welcomeBundleCollected = true;
    // The icon and its tutorial come with a start of the game, so the changed flag is followed by
    // a restart.
    restart();
    player.until("Your own campaign");
}

TEST_F(Campaigns, ALateAttributionStartsTheCampaignAtOnceAndASecondOneChangesNothing) {
    start(holding({kOwen}).withGems(1000));
    EXPECT_FALSE(campaign());
    GameState::get().assignEngagementCampaign("LOVE_1");
    EXPECT_FALSE(campaign()) << "prefixes are compared in their own letter case";
    auto& mmp = java.get<host::java::MmpController>();
    // Another ending than the sample's "love_1": the prefix alone decides which campaign is given.
    mmp.attribution = R"({"campaign_id": "love_summer"})";
    mmp.deliverAttribution();
    player.until("lvl: 1");
    EXPECT_EQ(campaign()->profileId, kLoveCampaign);

    // The 7 is a mark. If a second attribution replaced the campaign, its counters would be new
    // and the mark would be lost.
    campaign()->taskCounters["gemsSpent"] = 7;
    GameState::get().assignEngagementCampaign("love_again");
    EXPECT_EQ(campaign()->getTaskCounter("gemsSpent"), 7);
}

TEST_F(Campaigns, FinishingTheMainTasksIsToldOnceAndTheIconLeavesAfterItsHours) {
    // The other counters are set so that experience is all that is missing: the 100 gems spent
    // below bring 95 points to 100 and complete the campaign.
    start(inTheCampaign({{"experiencePoints", 95}, {"highestIntimacyStatusReached", 1}, {"perfectDateFinished", 3}}));
    EXPECT_TRUE(player.sees("lvl: 3"));
    spend(100);
    player.until("EngagementCampaignsLevelUpMenu");
    player.wait(1.5);
    screenshot("campaign_completed_level_up");
    player.untilGone("EngagementCampaignsLevelUpMenu");
    EXPECT_TRUE(controller().isCampaignCompleted());
    spend(100);
    EXPECT_EQ(campaign()->getTaskCounter("gemsSpent"), 100) << "a completed campaign counts nothing more";
    EXPECT_THAT(sent(RequestType::EngagementCampaignCompleted), ElementsAre(HasField("timestamp")));
    EXPECT_TRUE(player.sees("progressButton"));

    // The hours are counted from completion. After 47 the icon is still there, and two more take
    // the time past the limit.
    player.wait(47 * kSecondsPerHour);
    EXPECT_TRUE(hasIcon());
    player.wait(2 * kSecondsPerHour);
    EXPECT_FALSE(hasIcon());
    // Once the campaign has ended there are no current points to give, although the counter had
    // reached 100.
    EXPECT_FALSE(controller().getCurrentExperiencePoints());
    restart();
    EXPECT_FALSE(hasIcon());
    // The server's list spans both launches, so a size of 1 shows that the restart did not report
    // the completion again.
    EXPECT_THAT(server.requests(RequestType::EngagementCampaignCompleted), SizeIs(1));
}

TEST_F(Campaigns, WithNoHoursAfterItTheCampaignEndsAtItsCompletion) {
    // With 0 hours, completion and end fall together: the request still goes out, but the icon
    // leaves and no level-up menu opens.
    start(inTheCampaign({{"experiencePoints", 95}, {"highestIntimacyStatusReached", 1}, {"perfectDateFinished", 3}})
              .with(activeFor(0)));
    spend(100);
    player.wait(5);
    EXPECT_FALSE(hasIcon());
    EXPECT_FALSE(player.sees("EngagementCampaignsLevelUpMenu"));
    EXPECT_THAT(sent(RequestType::EngagementCampaignCompleted), SizeIs(1));
}

TEST_F(Campaigns, ACampaignBoundWithoutItsIconEndsQuietly) {
    start(inTheCampaign({{"experiencePoints", 95}, {"highestIntimacyStatusReached", 1}, {"perfectDateFinished", 3}})
              .with(activeFor(0))
              .with([] { SessionState::get().welcomeBundleCollected = false; }));
    EXPECT_FALSE(hasIcon());
    // A perfect date with result 3 earns 10 points, which takes 95 past the 100 needed. No gems
    // are spent here, and there is no icon to play the level-up.
    controller().dateFinished(3, /*perfect=*/true);
    player.wait(2);
    EXPECT_FALSE(controller().getCurrentExperiencePoints());
    EXPECT_FALSE(player.sees("EngagementCampaignsLevelUpMenu"));
    EXPECT_THAT(sent(RequestType::EngagementCampaignCompleted), SizeIs(1));
}

TEST_F(Campaigns, ActionsEarnWholeUnitsWithinTheirLimits) {
    start(inTheCampaign());
    // Fan-gift mega levels earn 8 points each, but count only up to 3.
    for (int level = 0; level < 4; ++level) controller().fanGiftsMegaLevelReached();
    EXPECT_EQ(campaign()->getTaskCounter("experiencePoints"), 24);
    EXPECT_EQ(campaign()->getTaskCounter("fanGiftsMegaLevelReached"), 4);
    // A date earns by its result; a result past the list earns nothing.
    controller().dateFinished(3, /*perfect=*/true);
    // The first date added 10 to the 24 points. This one adds nothing, and as it was not perfect,
    // perfectDateFinished stays at 1.
    controller().dateFinished(7, /*perfect=*/false);
    EXPECT_EQ(campaign()->getTaskCounter("experiencePoints"), 34);
    EXPECT_EQ(campaign()->getTaskCounter("perfectDateFinished"), 1);
    // Gems count in units of a hundred, carried over from one spending to the next.
    spend(60);
    // 60 gems alone fill no unit. 120 fill one, so the points go from 34 to 39 and 20 gems are
    // carried over.
    spend(60);
    EXPECT_EQ(campaign()->getTaskCounter("experiencePoints"), 39);
    // Gives the part of the unit under way, 20 of 100, and not the total of 120 spent.
    EXPECT_EQ(controller().getExperienceTaskProgressCounter("gemsSpent"), 20);
}

class CampaignsOnAShortPhone : public Campaigns {
protected:
    // Passes the lower screen size up to the inherited constructors.
    CampaignsOnAShortPhone() : Campaigns(Size(750, 1334)) {}
};

TEST_F(CampaignsOnAShortPhone, TheScreensFit) {
    // This change comes after the one in inTheCampaign() that marked the tutorial as shown, and so
    // undoes it.
    start(inTheCampaign({{"experiencePoints", 15}, {"gemsSpent", 40}}).with([] {
        UIGameState::get().engagementCampaignsTutorialShown = false;
    }));
    player.until("Your own campaign");
    player.wait(1);
    screenshot("campaign_tutorial_short");
    EXPECT_TRUE(player.sees("lvl: 1")) << "the icon shows over the page";
    // The words lie on their own card, clear of the badge and of the line under them, and not over the dimmed screen.
    const Rect card = player.node("captionCard").getWorldBoundingBox();
    for (const char* words : {"Your own campaign", "Chapters, dates and more earn experience.*"}) {
        const Rect text = player.node(words).getWorldBoundingBox();
        // With two opposite corners inside the card, the whole text box is inside it.
        EXPECT_TRUE(card.contains(text.origin) && card.contains({text.maxX(), text.maxY()})) << words;
    }
    // Coordinates grow upwards, so the card's lowest edge must lie above the top of the line
    // beneath it.
    EXPECT_GT(card.minY(), player.node("Tap to continue").getWorldBoundingBox().maxY());
    EXPECT_FALSE(card.intersects(player.node("campaignBadge").getWorldBoundingBox()));
    closeTutorial();
    player.tap("progressButton");
    player.until("EngagementCampaignsExpandedProgressPopup");
    player.wait(1);
    screenshot("campaign_progress_short");
    // It fits between the header and the footer as it is: shrunk to fit, its smaller words would be hard to read.
    EXPECT_FLOAT_EQ(player.node("contentNode").getScaleY(), 1);
    player.tap("exitButton");
    player.untilGone("EngagementCampaignsExpandedProgressPopup");
    // With the 40 gems from the start this makes 240, two full units: 15 + 10 = 25 points, past
    // the 20 that level 2 needs.
    spend(200);
    player.until("EngagementCampaignsLevelUpMenu");
    player.wait(3.05);  // The new level's bar has filled, and its label has come in.
    screenshot("campaign_level_up_short");
}

}  // namespace
