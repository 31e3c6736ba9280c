/*
 * Plays the dating experiences from their introduction through two chapters to the gift for the
 * whole set of postcards. Between the chapters lies a wait that can be sat out or skipped for
 * gems, and the tests move time on to follow its price, its end and its banners. Others cover a
 * replay, the end of the event's window and a failed download, some of them starting from a
 * finished state built directly in the model. The last suites visit the screens on two phone sizes
 * and in Spanish, measuring positions and taking pictures.
 */
#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/BaseDatingDownloadController.h"
#include "Base/layout/QELLayer.h"
#include "Base/server/QRSTime.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "host/java/classes/MmpController.h"
#include "tests/dating_experiences/ExperiencesTest.h"
#include "tests/story/OnStage.h"

using namespace engine;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

using Experiences = ExperiencesTest;

TEST_F(Experiences, TheFirstVisitIntroducesThemOnce) {
    start(experienced(/*introduced=*/false));
    player.tap("Chats");
    player.until("New: Experiences!");
    screenshot("experiences_unlocked");
    player.tap("OK");
    player.until("Experiences are here");
    screenshot("experiences_tutorial_1");
    player.tap("Tap to continue");
    player.until("Pick an experience");
    screenshot("experiences_tutorial_2");
    // One tap has been made above and three follow here, so the introduction takes four in all
    // before its button goes.
    for (int page = 1; page < 4; ++page) player.tap("Tap to continue");
    player.untilGone("Tap to continue");
    EXPECT_TRUE(player.sees("CHAPTERS 0/2"));
    screenshot("experiences_tab");
    EXPECT_TRUE(DatingExperienceUIState::get().featureIntroTutorialSeen);

    restart();
    player.tap("Chats");
    // The wait gives a popup time to appear, as its absence right after the tap would prove
    // nothing.
    player.wait(2);
    EXPECT_FALSE(player.sees("New: Experiences!"));
    player.tap("ExperiencesTab");
    player.wait(2);
    EXPECT_FALSE(player.sees("Experiences are here"));
}

TEST_F(Experiences, PayingForTheNextChapterTakesThePriceOfTheWaitLeft) {
    // Fifty gems cover the full price of 20 and leave 30, so the check at the end shows exactly
    // what was taken.
    start(experienced().withGems(50));
    openExperiences();
    player.tap("PLAY");
    player.until("Who comes along?");
    screenshot("experience_picker");
    setUpAndStart();
    // The list holds the answers to give on the way; the reading goes on until the first text
    // shows.
    readUntil("Chapter complete!", {"Give it to Mei."});
    EXPECT_TRUE(player.sees("20"));
    EXPECT_TRUE(player.sees("timerLabel"));
    screenshot("experience_end_menu_locked");
    player.tap("confirmBtn");
    player.wait(3);
    EXPECT_EQ(player.gems(), 30);
    EXPECT_THAT(sent(RequestType::ExperienceNpcChosen), ElementsAre(HasField("npcId", kMei)));
    // Chapters are counted from zero here, so index 1 is the second one.
    EXPECT_THAT(sent(RequestType::ExperienceConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 20))));
}

TEST_F(Experiences, AWaitedCooldownGetsCheaperThenOpensForFreeAndStaysOpen) {
    startTheFirstChapter();
    readUntil("Chapter complete!", {"Hold it to your ear."});
    player.tap("Wait");
    player.until("CHAPTERS 1/2");
    player.wait(1);
    // The full price, with the whole wait of 12 hours still ahead.
    EXPECT_EQ(player.textOf("playLabelGemsAmount"), "20");
    screenshot("experience_card_cooldown");

    player.wait(4 * kHour + 60);  // The wait left drops below 8 hours.
    EXPECT_EQ(player.textOf("playLabelGemsAmount"), "10");
    // A lower price is not an unlock: nothing may be reported until the chapter is paid for or its
    // wait is over.
    EXPECT_THAT(sent(RequestType::ExperienceConversationUnlocked), IsEmpty());

    // Together with the 4 hours and a minute above, this makes 12 hours and a minute, just past
    // the end of the wait.
    player.wait(8 * kHour);
    player.until("RESUME");
    EXPECT_THAT(sent(RequestType::ExperienceConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 0))));
    // The free opening is reported with a price of 0, and the gems must agree with the report.
    EXPECT_EQ(player.gems(), 50);

    // The opened chapter has to come from the save, or the player would face the wait again.
    restart();
    openExperiences();
    EXPECT_TRUE(player.sees("RESUME"));
    EXPECT_TRUE(player.sees("CHAPTERS 1/2"));
}

// The card's words, and the waiting card's skip for gems above all, keep their size in Spanish, whose words run longer.
TEST_F(Experiences, TheWaitingCardsWordsKeepTheirSizeInSpanish) {
    startTheFirstChapter();
    readUntil("Chapter complete!", {"Hold it to your ear."});
    player.tap("Wait");
    player.until("CHAPTERS 1/2");
    // The player turns her phone to Spanish, and the game, which keeps the language it chose, follows it.
    java.language = "es";
    Settings::get().setString("languageSetInGame", "es");
    restart();
    openExperiences();
    player.until("SALTAR");
    player.wait(1);
    screenshot("experience_card_cooldown_es");
    // A label may draw its text smaller than its set size to make it fit. At least 95 percent must
    // remain, so a size of 40 may shrink to 38 and no further.
    const auto& skip = player.node<Label>("SALTAR");
    EXPECT_GE(skip.getRenderingFontSize(), skip.getFontSize() * 0.95F);
}

TEST_F(Experiences, TheNextChapterAndAnIdleDateAreAnnouncedAndTheBannerOpensTheExperiences) {
    startTheFirstChapter();
    readUntil("Chapter complete!", {"Hold it to your ear."});
    player.tap("Wait");
    player.until("CHAPTERS 1/2");
    // Makes a condition that holds when one of the texts shows. The condition keeps an
    // initializer_list, whose array lives until the end of the full expression, so call this
    // within the wait that uses it, as below; a condition stored in a variable would outlive its
    // texts.
    const auto banner = [this](std::initializer_list<const char*> texts) {
        return [this, texts] {
            return std::ranges::any_of(texts, [this](const char* text) { return player.sees(text); });
        };
    };

    // The whole wait passes here with nobody paying, so the chapter opens by itself and its banner
    // is due.
    player.wait(12 * kHour);
    player.until(banner({"Your date is ready to go on.", "The next part of your experience is open."}),
                 "the banner of the open chapter");
    player.wait(0.5);
    screenshot("banner_experience_chapter");
    // Gives the first banner time to leave before the second one is looked for.
    player.wait(6);

    player.wait(12 * kHour - 60);  // A day after the chapter ended.
    player.until(banner({"Your date is still waiting for you.", "Don't leave your date hanging!"}),
                 "the banner of the date left idle");
    player.wait(0.5);
    player.tap("openButton");
    player.wait(1);
    // The banner's button has to lead to the experience's own card, where the open chapter can be
    // resumed.
    EXPECT_TRUE(player.sees("RESUME"));
    const auto shown = java.get<host::java::MmpController>().events("NotificationShown");
    EXPECT_THAT(shown, Contains(HasField("Name", "DatingExperienceConversation")));
    EXPECT_THAT(shown, Contains(HasField("Name", "DatingExperienceInactivity")));
}

TEST_F(Experiences, AnExperienceThatOpensLaterIsAnnouncedWhenItOpens) {
    // Puts the start an hour ahead of the server's time, so the experience is still closed when
    // the game begins.
    start(experienced().with([] {
        GameProfile::get().getProfile(kSeaWeekend, tables::kDatingExperiences)->startTimestamp =
            QRSTime::currentTimeServer() + kHour;
    }));
    // Stops ten seconds early, so that the wait for the banner covers the moment of opening.
    player.wait(kHour - 10);
    player.until(
        [this] {
            return player.sees("A new dating experience is waiting for you!") ||
                   player.sees("Someone new wants to spend the day with you.");
        },
        "the banner of the new experience");
    player.wait(0.5);
    screenshot("banner_experience_available");
    player.tap("openButton");
    player.until("CHAPTERS 0/2");
    EXPECT_THAT(java.get<host::java::MmpController>().events("NotificationShown"),
                Contains(HasField("Name", "DatingExperienceAvailable")));
}

TEST_F(Experiences, EveryMilestoneWinsItsPostcardAndTheGiftPaysOnce) {
    startTheFirstChapter();
    readUntil("Chapter complete!", {"Give it to Mei."});
    // Pays 20 of the 50 gems for the second chapter, so the story goes on without the 12 hours.
    player.tap("confirmBtn");
    readUntil("A paper lantern drifts past*");
    EXPECT_EQ(speakerInSight(), kMei) << "the pier is not left empty";
    screenshot("experience_lantern");
    readUntil("Make a wish together.");
    screenshot("experience_lantern_choice");
    readUntil("Collect your gift!", {"Make a wish together."});
    // ElementsAre also fixes the order: the shell comes from the first chapter's answer and the
    // wish from the last choice of the second.
    EXPECT_THAT(sent(RequestType::ExperienceMilestoneAccomplished),
                ElementsAre(HasField("milestoneTrigger", "seaShell"), HasField("milestoneTrigger", "sunsetWatched"),
                            HasField("milestoneTrigger", "wishMade")));
    EXPECT_TRUE(player.sees("CHAPTERS 2/2"));
    player.wait(1);
    screenshot("experience_card_gift");

    player.tap("tapToCollectButton");
    player.until("collectButton");
    player.tap("collectButton");
    for (int tap = 0; tap < 3; ++tap) player.tapAt({0.5f, 0.2f});
    player.untilGone("collectButton");
    player.wait(2);
    // 50 less the 20 for the chapter leaves 30, and the gift adds 30 more, which makes the 60
    // checked again after the restart.
    EXPECT_EQ(player.gems(), 30 + 30);
    EXPECT_THAT(sent(RequestType::ExperienceAllPostcardsRewardCollected),
                ElementsAre(AllOf(HasField("placement", "ExperienceCard"), HasField("rewardAmount", 30))));
    screenshot("experience_postcard_gallery");

    player.tap("Tap to view");
    player.until("DatingExperienceOpenPhotoMenu");
    screenshot("experience_postcard_viewer");
    player.drag({0.8f, 0.55f}, {0.1f, 0.55f});
    player.wait(1);
    screenshot("experience_postcard_viewer_swiped");
    // Looking at a postcard takes it off the list of new ones, so fewer than the three that were
    // won remain.
    EXPECT_TRUE(DatingExperienceUIState::get().newlyUnlockedPostcards.size() < 3);

    restart();
    openExperiences();
    EXPECT_FALSE(player.sees("Collect your gift!"));
    EXPECT_EQ(player.gems(), 60);
}

/// A player who has played the experience to its end and collected its gift, in a window that closes in a minute.
SamplePlayer finishedItAll(bool giftCollected = true) {
    return ExperiencesTest::experienced().with([giftCollected] {
        // Writes the end of the story straight into the model: both chapters completed, the
        // second, at index 1, unlocked, and the three milestones reached. This spares the tests
        // that use it the reading of the whole story.
        DatingExperienceState* state = DatingExperienceState::create(
            {.experienceId = ExperiencesTest::kSeaWeekend, .npcId = ExperiencesTest::kMei});
        state->completedConversationCount = 2;
        state->lastUnlockedConversationIndex = 1;
        state->accomplishedMilestones = {"seaShell", "sunsetWatched", "wishMade"};
        state->rewardCollected = giftCollected;
        ActiveDatingExperienceStates::get().addDatingExperienceState(*state);
        // A reference into the shared parameters. The new end has to be written before
        // importParameters reads it, and the experiences are loaded after that.
        ValueMap& parameters = Parameters::get().parameterMaps["parameters"]["datingExperiences"].asValueMap();
        parameters["endTimestamp"] = QRSTime::currentTimeServer() + 60;
        DatingExperiencesController::get().importParameters();
        DatingExperiencesController::get().loadExperiences();
    });
}

TEST_F(Experiences, ARestartKeepsThePostcardsAndTheWindowsEndTakesTheTabAway) {
    start(finishedItAll());
    openExperiences();
    EXPECT_TRUE(player.sees("CHAPTERS 2/2"));
    // Playing again puts the chapters back to 0/2 but leaves the postcards at 3/3, as the next
    // checks show.
    player.tap("PLAY AGAIN");
    player.until("CHAPTERS 0/2");
    player.wait(1);
    EXPECT_FALSE(player.sees("PLAY AGAIN")) << "a button that has faded out is hidden, and takes no taps";
    EXPECT_TRUE(player.sees("PLAY"));
    EXPECT_EQ(player.textOf("postcardCounter"), "3/3");
    EXPECT_THAT(sent(RequestType::ExperienceReset), ElementsAre(HasField("datingExperienceId", kSeaWeekend)));

    // The helper set the end a minute ahead, and this waits until that minute has run out.
    player.until("Experiences are no longer available.");
    screenshot("experiences_times_up");
    player.tap("Ok");
    player.wait(2);
    // The tab goes with the event's window, and the player is left in the chats.
    EXPECT_FALSE(player.sees("ExperiencesTab"));
    EXPECT_TRUE(player.sees("ChatMenu"));
}

TEST_F(Experiences, AGiftThatIsClosedBeforeItsEndStillPaysOnce) {
    start(finishedItAll(/*giftCollected=*/false));
    openExperiences();
    player.tap("Collect your gift!");
    player.until("collectButton");
    // Restarts with the gift open and its button untapped. The 30 gems must be there all the same,
    // on top of the starting 100, and the card must not offer them again.
    restart();
    EXPECT_EQ(player.gems(), 100 + 30);
    EXPECT_THAT(sent(RequestType::ExperienceAllPostcardsRewardCollected),
                ElementsAre(HasField("placement", "ExperienceCard")));
    openExperiences();
    EXPECT_FALSE(player.sees("Collect your gift!"));
    EXPECT_TRUE(player.sees("PLAY AGAIN"));
}

TEST_F(Experiences, ALoadingScreenThatGivesUpLeavesTheSetUp) {
    start(experienced());
    openExperiences();
    player.tap("PLAY");
    player.tap("Choose");
    player.until("DateLoadingMenu");
    // Banners are held back during the set-up. If the failed download did not lift this, they
    // would stay away for good.
    EXPECT_FALSE(DatingExperiencesController::get().doesAllowNotifications());

    postNotification(kNotificationStoryDownloadFailed);
    player.tap("OK");
    player.untilGone("DateLoadingMenu");
    EXPECT_TRUE(DatingExperiencesController::get().doesAllowNotifications());
    EXPECT_TRUE(player.sees("RESTART")) << "the partner stays chosen, and the set-up goes on from there next time";
}

/// Every screen of the experiences, on a tall and on a short phone.
class ExperiencesOnEachPhone : public ExperiencesTest, public testing::WithParamInterface<Size> {
protected:
    // Hands the suite's screen size to the base, which sets up the phone with it before the game
    // starts.
    ExperiencesOnEachPhone() : ExperiencesTest(GetParam()) {}
    void look(const std::string& name) {
        player.wait(1);
        // The width in the name keeps the pictures of the two phones apart.
        screenshot(name + "_" + std::to_string(static_cast<int>(GetParam().width)));
    }
};

TEST_P(ExperiencesOnEachPhone, EveryScreenFitsThePhone) {
    // The same ending as in look(), passed on to the set-up steps that the tests share.
    const std::string size = "_" + std::to_string(static_cast<int>(GetParam().width));
    start(experienced(/*introduced=*/false).withGems(50));
    player.tap("Chats");
    player.until("New: Experiences!");
    look("experiences_unlocked");
    player.tap("OK");
    player.until("Experiences are here");
    look("experiences_tutorial_1");
    player.tap("Tap to continue");
    look("experiences_tutorial_2");
    player.tap("Skip");
    player.untilGone("Skip");
    look("experiences_tab");
    // The card's button sits inside the card, clear of its lower edge.
    EXPECT_GT(player.node("playButtonCenter").getWorldBoundingBox().minY(),
              player.node("backgroundImage").getWorldBoundingBox().minY() + QELLayer::scaled(8));
    player.tap("infoButton");
    look("experiences_info");
    player.back();
    player.tap("PLAY");
    player.until("Who comes along?");
    look("experience_picker");
    // It puts no dim over the tab: the ground of its layout hides what lies around its card.
    EXPECT_FALSE(player.node<QELLayer>("DatingExperiencePickNPCMenu").dimsWhatIsBehind());
    // Two matches sit in the middle of their row, and the card closes up under them.
    const engine::Rect nora = player.node("Nora Callahan").getWorldBoundingBox();
    const engine::Rect mei = player.node("Mei Tanaka").getWorldBoundingBox();
    // The midpoint between the two cards has to be the middle of the screen. At a width of 828
    // that is 414, so centres at 250 and 578 would do. The check allows 4 scaled units either way.
    EXPECT_NEAR((nora.center().x + mei.center().x) / 2, GetParam().width / 2, QELLayer::scaled(4));
    // Measures the space between the cards and the line below them, which would grow if the card
    // kept the height of a fuller list.
    EXPECT_LT(nora.minY() - player.node("bottomSeparator").getWorldBoundingBox().maxY(), QELLayer::scaled(90));
    // Nora is listed but her level is too low, so her card leads to the popup and not to the
    // set-up.
    player.tap("Nora Callahan");
    player.until("Not quite yet");
    look("experience_low_intimacy");
    player.tap("Keep chatting");
    player.untilGone("Not quite yet");
    setUpAndStart(size);
    look("experience_story");
    readUntil("The tide has left a line of shells along the sand.");
    EXPECT_EQ(speakerInSight(), kMei) << "the beach is not left empty";
    look("experience_narration");
    readUntil("Give it to Mei.");
    look("experience_choice");
    readUntil("Chapter complete!", {"Give it to Mei."});
    look("experience_end_menu");
    player.tap("Wait");
    player.until("CHAPTERS 1/2");
    look("experience_card_cooldown");
    player.tap("postcardGalleryButton");
    player.until("1 of 3 postcards");
    look("experience_postcard_gallery");
    // The three postcards share a row on the screen.
    const engine::Node& photos = player.node("photosNode");
    // An ASSERT, because the checks below take the first child, which an empty node does not have.
    ASSERT_EQ(photos.getChildrenCount(), 3);
    for (const engine::Node* photo : photos.getChildren()) {
        const engine::Rect box = photo->getWorldBoundingBox();
        // Equal upper edges mean one row, as a postcard moved to a second row would sit lower. The
        // right edge is checked against the screen's width.
        EXPECT_EQ(box.maxY(), photos.getChildren().front()->getWorldBoundingBox().maxY());
        EXPECT_LE(box.maxX(), GetParam().width);
    }
    // The new postcard's badge keeps inside its picture.
    int badges = 0;
    for (const engine::Node* photo : photos.getChildren()) {
        const engine::Node* badge = photo->getChildByName("tapToViewBackground");
        // A postcard may lack the badge or carry it hidden, and neither counts as new.
        if (!badge || !badge->isVisible()) continue;
        // The picture is found by its negative z-order, which draws it behind the postcard's other
        // children. A change to that order in the layout would have to be followed here.
        const auto picture = std::ranges::find_if(
            photo->getChildren(), [](const engine::Node* child) { return child->getLocalZOrder() < 0; });
        // Keeps the lines below from reading through the end iterator when no such child is found.
        ASSERT_NE(picture, photo->getChildren().end());
        EXPECT_GT(badge->getWorldBoundingBox().minX(), (*picture)->getWorldBoundingBox().minX());
        EXPECT_LT(badge->getWorldBoundingBox().maxX(), (*picture)->getWorldBoundingBox().maxX());
        ++badges;
    }
    // The first chapter won one postcard, the one for the shell, so exactly one badge is due. The
    // count also keeps the loop from passing without having checked a badge.
    EXPECT_EQ(badges, 1);
    player.tap("Tap to view");
    player.until("DatingExperienceOpenPhotoMenu");
    look("experience_postcard_viewer");
    player.drag({0.8f, 0.55f}, {0.1f, 0.55f});
    look("experience_postcard_viewer_locked");
    // The swipe leads to a postcard not won yet, which names the chapter it belongs to.
    EXPECT_TRUE(player.sees("Chapter 2"));
}

/// The same screens in Spanish, where the experience has words of its own.
class ExperiencesInSpanish : public ExperiencesOnEachPhone {
protected:
    void SetUp() override {
        ExperiencesOnEachPhone::SetUp();
        // Set before the test calls start(), so the game finds the phone in Spanish from its first
        // launch.
        java.language = "es";
    }

    static constexpr const char* kTitle = "Un fin de semana junto al mar";
};

TEST_P(ExperiencesInSpanish, NameTheExperienceInSpanishWhereverItIsNamed) {
    start(experienced());
    openExperiences();
    EXPECT_TRUE(player.sees(kTitle));
    EXPECT_TRUE(player.sees("Dos días, una playa y ningún plan."));
    look("experiences_tab_es");

    player.tap("postcardGalleryButton");
    player.until("0 de 3 postales");
    EXPECT_TRUE(player.sees(kTitle));
    look("experience_postcard_gallery_es");
    const Size window = Director::get().getWinSize();
    const Vec2 photo = player.node("photosNode").getChildren().front()->getWorldBoundingBox().center();
    // tapAt takes fractions of the screen counted from the top, while world positions count
    // upwards from the bottom, hence the flip. In a window of 828 by 1792, a centre at (207, 1344)
    // gives 0.25 across and 1 - 0.75 = 0.25 down.
    player.tapAt({photo.x / window.width, 1 - photo.y / window.height});
    player.until("DatingExperienceOpenPhotoMenu");
    EXPECT_TRUE(player.sees(kTitle));
    look("experience_postcard_viewer_es");
    // The viewer lies over the gallery, so it takes two steps back, each waited for, to reach the
    // tab.
    player.back();
    player.untilGone("DatingExperienceOpenPhotoMenu");
    player.back();
    player.untilGone("0 de 3 postales");

    player.tap("JUGAR");
    player.until("¿Quién te acompaña?");
    EXPECT_TRUE(player.sees(kTitle));
    look("experience_picker_es");
}

TEST_P(ExperiencesOnEachPhone, TheInfoPagesTextKeepsItsMarginsAndScrollsToItsLastLine) {
    start(experienced());
    openExperiences();
    player.tap("infoButton");
    player.until("DatingExperiencesInfoMenu");
    const auto& page = player.node<QELLayer>("DatingExperiencesInfoMenu");
    const Node& text = page.node("descriptionNode");
    const Node& column = page.node("scrollNode");
    // The text stands 15 scaled units above the foot of its column. The column is 30 taller than
    // the text, which leaves the other 15 as the margin at the top.
    EXPECT_FLOAT_EQ(text.getPositionY(), QELLayer::scaled(15));
    EXPECT_FLOAT_EQ(column.getContentSize().height, text.getBoundingBox().size.height + QELLayer::scaled(30));

    // Its words are longer than the page on either phone: the fade at the foot says so, until the last line is
    // scrolled into sight above it.
    ASSERT_GT(column.getContentSize().height, page.node("body").getContentSize().height);
    EXPECT_TRUE(player.sees("scrollFade"));
    // Four drags of 0.4 of the screen's height ask for 1.6 screens of travel in all, meant to be
    // more than the text needs, so that the page stops at its end.
    for (int drag = 0; drag < 4; ++drag) player.drag({0.5f, 0.6f}, {0.5f, 0.2f});
    player.wait(2);
    look("experiences_info_end");
    EXPECT_FALSE(player.sees("scrollFade"));
    // At the end of the scroll the last line must rest on the same margin of 15 above the foot of
    // the page, give or take one unit.
    EXPECT_NEAR(text.getWorldBoundingBox().minY(),
                page.node("body").getWorldBoundingBox().minY() + QELLayer::scaled(15), 1);
}

// A parameterised test belongs to the suite named in its TEST_P. The Spanish suite therefore needs
// sizes of its own, and does not run the tests of the fixture it derives from.
INSTANTIATE_TEST_SUITE_P(Experiences, ExperiencesInSpanish, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& size) { return std::to_string(static_cast<int>(size.param.width)); });

// The width serves as the name of the run, so the two sizes must differ in width for the names to
// stay unique.
INSTANTIATE_TEST_SUITE_P(Experiences, ExperiencesOnEachPhone, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& size) { return std::to_string(static_cast<int>(size.param.width)); });

}  // namespace
