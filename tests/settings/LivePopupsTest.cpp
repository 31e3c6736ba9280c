#include "host/java/classes/MmpController.h"
#include "settings/live_popups/GenericLivePopupController.h"
#include "settings/live_popups/GenericLivePopupUIState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These ids pick records in the game's content, and the texts below are looked for on the screen,
// so they have to agree with those records word for word.
constexpr int kShopNews = 84002;
constexpr int kNewFaces = 84001;
constexpr double kDay = 86400;
constexpr std::string_view kShopNewsText = "New gem bundles are in the shop this week. Come and see!";
constexpr std::string_view kNewFacesText = "Somebody new is waiting for you!";

// With no delay the map is empty and the stage asks for nothing, so it is due at once. stage(3)
// gives a delayDays entry with the value 3.
ValueMap stage(int delayDays = 0) {
    return delayDays ? ValueMap{{"delayDays", ValueMap{{"value", delayDays}}}} : ValueMap{};
}

ValueMap livePopup(int popupId, ValueVector stages) {
    return {{"profileId", popupId}, {"requirementsArray", std::move(stages)}};
}

/// The announcements as an operator would put them live: in new parameters on the server, which every login fetches.
class LivePopups : public GameTest {
protected:
    using GameTest::GameTest;

    void publish(ValueVector popups) {
        publishParameters([&](ValueMap& parameters) { parameters["genericLivePopups"] = std::move(popups); });
    }

    /// Away long enough for the game to load anew when it comes back. A new day brings its tasks first.
    void comeBackAfter(double seconds) {
        player.stayAway(seconds);
        player.untilGameStarts();
        player.wait(3);
        // The tasks come on some returns and not on others, so they are closed only when seen.
        // Left open, they would stand before the popup that the test waits for.
        if (player.sees("DailyTasksMenu")) {
            player.tap("exitButton");
            player.wait(3);
        }
    }

    // One hash for each stage shown so far. A popup without any stored information gives an empty
    // list, the same as one that has shown no stage.
    static std::vector<std::string> shownHashes(int popupId) {
        const GenericLivePopupShownInfo* info = GenericLivePopupUIState::get().getPopupShownInfo(popupId);
        return info ? info->requirementsHashVector : std::vector<std::string>{};
    }
};

TEST_F(LivePopups, TheShopNewsOpensTheShopAndItsSecondStageWaitsThreeDays) {
    publish({livePopup(kShopNews, {stage(), stage(3)})});
    start(returningPlayer());
    player.until(kShopNewsText);
    player.wait(1);
    screenshot("live_popup_shop");
    EXPECT_THAT(java.get<host::java::MmpController>().events("PopUpShown"), Contains(HasField("Name", "ShopBundles")));

    player.tap("Visit the shop");
    player.until("RedesignedGemsInAppMenu");
    EXPECT_THAT(java.get<host::java::MmpController>().events("PopUpAnswered"),
                Contains(HasField("Name", "ShopBundles")));

    // After two days the second stage's delay of three days is not over. The next absence brings
    // the total to 3.1 days, and the stage is due.
    comeBackAfter(2 * kDay);
    EXPECT_FALSE(player.sees(kShopNewsText));

    comeBackAfter(1.1 * kDay);
    player.until(kShopNewsText);
    player.tap("touchAreaNode");  // Not the button: the shop stays shut.
    EXPECT_THAT(shownHashes(kShopNews), testing::SizeIs(2));

    // Both stages are used up, so a longer absence brings nothing more.
    comeBackAfter(5 * kDay);
    EXPECT_FALSE(player.sees(kShopNewsText));
}

TEST_F(LivePopups, OnlyTheFirstDuePopupShowsAndTheNextWaitsForTheNextPass) {
    publish({livePopup(kShopNews, {stage()}), livePopup(kNewFaces, {stage()})});
    start(returningPlayer());
    player.until(kShopNewsText);
    EXPECT_FALSE(player.sees(kNewFacesText));
    player.tap("exitButton");
    player.untilGone(kShopNewsText);

    // The restart gives the list another pass. The first popup has no stage left, which lets the
    // second one through, and its count of one hash at the end shows that it did not come back.
    restart();
    player.until(kNewFacesText);
    player.wait(1);
    screenshot("live_popup_match");
    player.tap("Take a look");
    player.until("MatchMenu");
    EXPECT_THAT(shownHashes(kShopNews), testing::SizeIs(1));
}

// The two entries that cannot show stand before the good one, so the test also proves that they do
// not hold it up. Neither leaves a hash behind.
TEST_F(LivePopups, AnEntryWithoutARecordIsSkippedAndOneWithoutStagesNeverShows) {
    publish({livePopup(99999, {stage()}), livePopup(kNewFaces, {}), livePopup(kShopNews, {stage()})});
    start(returningPlayer());
    player.until(kShopNewsText);
    EXPECT_THAT(shownHashes(99999), IsEmpty());
    EXPECT_THAT(shownHashes(kNewFaces), IsEmpty());
}

TEST_F(LivePopups, AnEditedStageStartsThePopupOverAndAnAppendedOneCarriesOn) {
    // A requirement that holds for every player, since nobody has read fewer than 0 chapters. It
    // gives the stage another content, and so another hash, without holding the popup back.
    const ValueMap edited{{"chaptersRead", ValueMap{{"value", 0}, {"comparison", ">="}}}};
    publish({livePopup(kShopNews, {stage()})});
    start(returningPlayer());
    player.until(kShopNewsText);
    player.tap("exitButton");

    // An appended stage with no delay is due at once, and the first is not shown again.
    publish({livePopup(kShopNews, {stage(), edited})});
    restart();
    player.until(kShopNewsText);
    player.tap("exitButton");
    EXPECT_THAT(shownHashes(kShopNews), testing::SizeIs(2));

    // The first stage changed: the popup starts over from it.
    publish({livePopup(kShopNews, {edited, edited})});
    restart();
    player.until(kShopNewsText);
    // A single hash is left, that of the edited first stage: the two old ones were dropped. The
    // second stage has the same content but has not been shown yet. Hashes are stored as decimal
    // strings, hence to_string.
    EXPECT_THAT(shownHashes(kShopNews),
                ElementsAre(std::to_string(GenericLivePopupController::getPopupShowRequirementsHash(Value(edited)))));

    // Taken off the list, it is forgotten.
    publish({});
    restart();
    EXPECT_THAT(shownHashes(kShopNews), IsEmpty());
}

TEST_F(LivePopups, ARecordWithoutPicturesShowsItsTextsAndItsLinkWinsOverItsMenu) {
    constexpr int kBare = 84900;
    // This record names no picture and gives both a link and a menu. The tap has to open the link
    // in the browser and leave the shop shut.
    server.offerContent("genericLivePopups", R"([{"profileId": 84900, "bubbleText": "Bare news", "buttonText": "Read",
                                                  "showButtonIcon": true, "link": "https://lumiq.game/news",
                                                  "openMenuType": "Shop", "analyticsName": "Bare"}])");
    publish({livePopup(kBare, {stage()})});
    start(returningPlayer());
    player.tap("Read");
    player.untilGone("Bare news");
    player.wait(2);

    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), Contains("https://lumiq.game/news"));
    EXPECT_FALSE(player.sees("RedesignedGemsInAppMenu"));
}

TEST_F(LivePopups, TheSampleParametersKeepThemFromAReturningPlayer) {
    start(returningPlayer());
    player.wait(5);
    EXPECT_FALSE(player.sees("GenericLivePopup"));
}

class LivePopupsOnAShortPhone : public LivePopups {
protected:
    LivePopupsOnAShortPhone() : LivePopups(Size(750, 1334)) {}
};

TEST_F(LivePopupsOnAShortPhone, TheCardAndItsButtonFitBetweenTheHeaderAndTheFooter) {
    publish({livePopup(kShopNews, {stage()})});
    start(returningPlayer());
    player.until(kShopNewsText);
    player.wait(1);
    screenshot("live_popup_shop_short");
    // World y runs from 0 at the foot of the window to 1334 at its top, so these two checks keep
    // the button above the lower edge and the card below the upper one.
    EXPECT_GE(player.node("confirmButton").getWorldBoundingBox().minY(), 0);
    EXPECT_LE(player.node("touchAreaNode").getWorldBoundingBox().maxY(), 1334);
}

}  // namespace
