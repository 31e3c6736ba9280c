/*
 * Starts the game as a phone would and checks what the Java side has a say in: consent, music,
 * attribution and notification permission. What Java is to answer is set before the start, because
 * the game asks while loading. Some tests then restart, to see what the phone remembers.
 */
#include "Base/server/RequestType.h"
#include "engine/core/Settings.h"
#include "engine/sound/SoundEngine.h"
#include "host/java/classes/ConsentController.h"
#include "host/java/classes/MmpController.h"
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "platform/marketing/MarketingState.h"
#include "platform/notifications/NotificationController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingSceneProgress.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class StartOnAPhone : public GameTest {
protected:
    host::java::MmpController& analytics = java.get<host::java::MmpController>();
};

TEST_F(StartOnAPhone, LoadingWaitsForTheConsentNotice) {
    java.get<host::java::ConsentController>().required = true;
    phone.launch(returningPlayer());
    player.until("Agree");
    // Thirty seconds without progress show that loading really waits for the answer at 95 percent
    // and isn't just slow.
    player.wait(30);
    screenshot("consent_notice");
    EXPECT_FALSE(GameApp::get().gameStarted);
    EXPECT_EQ(player.node<LoadingSceneProgress>("LoadingSceneProgress").getPercentage(), 95);

    player.tap("Agree");
    player.untilGameStarts();
    EXPECT_THAT(analytics.events("PopUpAnswered"),
                ElementsAre(ValueMap{{"Name", "CMP"}, {"Answer", "1"}, {"Placement", "Auto"}}));
    EXPECT_THAT(java.texts("MmpController.onConsentNoticeAnswered"), ElementsAre(server.username()));
}

TEST_F(StartOnAPhone, AReturningPlayerHearsTheMenuMusicUnlessItIsOff) {
    start(returningPlayer());
    EXPECT_TRUE(WwiseWrapper::get().soundEngine().isPlaying("startgamemenu"));
    EXPECT_EQ(WwiseWrapper::get().soundEngine().getState("zone"), "menu");

    // The setting outlives the restart, while the trace begins anew. Otherwise the post from the
    // first start would still be in it.
    Settings::get().setBool("settingsMusicOn", false);
    restart();
    EXPECT_THAT(WwiseWrapper::get().soundEngine().trace(), Not(Contains("post startgamemenu")));
}

TEST_F(StartOnAPhone, AttributionThatArrivesTwiceIsHandedOnOnce) {
    analytics.attribution = R"({"network": "Billboards", "campaign_id": 42})";
    start(returningPlayer());
    // A second, different answer shows which one counts: the first must win, and the server must
    // hear of it once.
    java.callNative("MmpController.setAttributionParameters", R"({"network": "Radio"})");
    player.background();

    EXPECT_EQ(MarketingState::get().networkName, "Billboards");
    const auto requests = server.requests(RequestType::AttributionDataUpdated);
    // Counted after the app went to the background, so a request sent at that moment would be
    // noticed.
    ASSERT_THAT(requests, SizeIs(1));
    // The number 42 is sent as text. Values that the answer lacks, such as Afid, are sent empty,
    // so the map has six entries here too.
    EXPECT_THAT(requests[0].at("attributionData").asValueMap(),
                AllOf(HasField("Network", "Billboards"), HasField("Campaign", "42"), HasField("Afid", ""), SizeIs(6)));
}

TEST_F(StartOnAPhone, APlayerWhoRefusedNotificationsIsPointedToTheSettings) {
    java.get<host::java::OrvaAndroidFunctions>().asksForNotificationPermission = true;
    start(returningPlayer());
    // The first request brings up the phone's own dialog, which is refused. After the restart the
    // same call must lead to the game's popup instead, which names the system settings.
    NotificationController::showSystemNotificationChoice();
    player.tap("Don't allow");

    restart();
    NotificationController::showSystemNotificationChoice();
    player.until("Enable notifications in system settings to receive notifications!");
    player.wait(1);
    screenshot("enable_notifications");
    player.tap("Ok");
    player.untilGone("Ok");
    EXPECT_THAT(analytics.events("PopUpShown"), Contains(ValueMap{{"Name", "Enable notifications popup"}}));
}

}  // namespace
