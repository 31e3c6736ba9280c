/*
 * Checks the C++ side of the Java bridge by scripting Java methods through `java` (making them
 * throw, removing them, fixing their answer) and then calling the wrappers the game calls. Results
 * are judged by the returned value, the logged errors, the calls Java recorded and the observer
 * events the fixture collects. Some answers arrive in a later frame, so tests that wait for them
 * advance `player` first. Values read at launch or kept for a whole run need relaunch() before a
 * change made in Java shows.
 */
#include <thread>

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "host/java/VirtualMachine.h"
#include "host/java/classes/ConsentController.h"
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "host/java/classes/RemoteConfigController.h"
#include "host/server/StandInServer.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/bridge/DeviceLocale.h"
#include "platform/bridge/DidomiController.h"
#include "platform/bridge/FileDownloader.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/bridge/Network.h"
#include "platform/bridge/OrvaIdentifierWrapper.h"
#include "platform/bridge/TapResearchWrapper.h"
#include "platform/notifications/NotificationController.h"
#include "tests/platform/PlatformTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Bridges : public PlatformTest, public ObserverEventHandler {
protected:
    // The callbacks capture `this`, so they are removed here, before `heard` is destroyed.
    ~Bridges() override { removeAllObservers(); }

    // Adds the event's name to `heard` each time it fires, so one list shows both how often and in
    // what order the events came. The name is captured by value because the callback outlives the
    // reference passed in.
    void listenFor(const std::string& event) {
        addObserver(event, [this, event] { heard.push_back(event); });
    }

    std::vector<std::string> heard;
};

// Asks each wrapper twice, once while its Java method throws and once after the method is removed,
// because a pending exception and a failed lookup are different failures. Both must end in the
// same fallback.
TEST_F(Bridges, AMethodThatThrowsOrIsMissingGivesItsFallbackAndLeaksNoReference) {
    struct Case {
        const char* method;
        std::function<Value()> ask;
        Value fallback;
    };
    // Value lets strings, flags, numbers and lists share one table. Not every fallback is empty,
    // false or zero: the version gives "1.0", music counts as on, the device identifier is "1",
    // and the remote string hands back the default its caller passed.
    const Case cases[] = {
        {"Tessarine.getBundleVersion", IosFunctions::getBundleVersion, "1.0"},
        {"Tessarine.getBuildNumber", IosFunctions::getBuildNumber, ""},
        {"EngineHelper.getUpdatedDeviceModel", IosFunctions::getHardwareDeviceModel, ""},
        {"OrvaAndroidFunctions.isMusicOn", IosFunctions::isDeviceMusicOn, true},
        {"OrvaAndroidFunctions.getLanguageCode", getDeviceLanguageCode, ""},
        {"OrvaAndroidFunctions.createDirectory", [&] { return IosFunctions::createDirectory(data / "a"); }, false},
        {"OrvaAndroidFunctions.getAllFilesInDirectory",
         [&] { return toValueVector(IosFunctions::getAllFilesInDirectory(data.path())); }, ValueVector{}},
        {"RemoteConfigController.getString", [] { return IosFunctions::getRemoteConfigString("k", "mine"); }, "mine"},
        {"RemoteConfigController.getDouble", [] { return IosFunctions::RemoteConfigGetDouble("k"); }, 0.0},
        {"OpenUDID_manager.getOpenUDID", OrvaIdentifierWrapper::uuidForDevice, "1"},
        {"RewardedAdController.isAdAvailable", ApplovinWrapper::isVideoAvailable, false},
        {"FileDownloader.downloadFile", [&] { return FileDownloader::downloadFile(data.path(), "a", "b"); }, false},
    };
    // Counted before the first call, so a reference kept on either failing path shows up as
    // growth, and the check inside the loop ties it to the row that caused it.
    const int references = java.vm().liveReferences();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.method);
        java.makeThrow(test.method);
        EXPECT_EQ(test.ask(), test.fallback);
        java.remove(test.method);
        EXPECT_EQ(test.ask(), test.fallback);
        // Exactly two errors per row, in the order of the two asks. This holds from row to row
        // because taking the errors also empties the log.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("threw"), HasSubstr("not found")));
        EXPECT_EQ(java.vm().liveReferences(), references);
    }
}

TEST_F(Bridges, AWrongSignatureFailsAsOnAPhone) {
    // The int argument makes the looked-up signature (I)V. Java methods are found by name and
    // signature together, so the name alone does not match, and the log shows the signature that
    // was tried.
    EXPECT_FALSE(kAndroidFunctions.call("openURL", 7));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("openURL(I)V")));
}

// The version is remembered only once Java has given a real one. The fallback after a throw and
// the empty answer are both dropped, "2.5" is kept, and "3.0" goes unnoticed until relaunch()
// starts a new run.
TEST_F(Bridges, TheVersionIsAskedForUntilJavaGivesOne) {
    java.makeThrow("Tessarine.getBundleVersion");
    EXPECT_EQ(IosFunctions::getBundleIdentifier(), "4.4");
    log.takeErrors();
    java.answer("Tessarine.getBundleVersion", {});
    EXPECT_EQ(IosFunctions::getBundleVersion(), "");

    java.answer("Tessarine.getBundleVersion", "2.5");
    EXPECT_EQ(IosFunctions::getBundleVersion(), "2.5");
    java.answer("Tessarine.getBundleVersion", "3.0");
    // getBundleIdentifier() shares the remembered version: it returns the "2.5" that
    // getBundleVersion() fetched, although Java would now say "3.0".
    EXPECT_EQ(IosFunctions::getBundleIdentifier(), "2.5");
    relaunch();
    EXPECT_EQ(IosFunctions::getBundleVersion(), "3.0");
}

TEST_F(Bridges, FilesAreMadeCopiedHashedAndRemoved) {
    const std::string original = data.write("in/a.txt", "abc");
    // Takes the path of a file and makes the folders above it, so "out" exists for the copy that
    // follows and the listing finds "deep".
    EXPECT_TRUE(IosFunctions::createRequiredDirectories(data / "out/deep/b.txt"));
    // The emoji takes four bytes in UTF-8 but a surrogate pair in a Java string, so the name must
    // survive conversion both on the way in and on the way back in the listing.
    EXPECT_TRUE(IosFunctions::copyItem(original, data / "out/b 💘.txt"));
    EXPECT_FALSE(IosFunctions::copyItem(data / "absent", data / "out/c.txt"));
    // The listing gives bare names of direct children, folders included. The failed copy has left
    // no "c.txt" behind.
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory(data / "out"), ElementsAre("b 💘.txt", "deep"));

    // This is the MD5 of "abc", so it also proves that the copy carried the content over.
    EXPECT_EQ(IosFunctions::fileMD5(data / "out/b 💘.txt"), "900150983cd24fb0d6963f7d28e17f72");
    // An empty file gives an empty string, not the MD5 of no bytes, so a caller cannot tell it
    // from an absent file by the result.
    EXPECT_EQ(IosFunctions::fileMD5(data.write("empty", "")), "");
    EXPECT_EQ(IosFunctions::fileMD5(data / "absent"), "");

    // Clears what is inside, subfolders too, but keeps the folder itself, whereas
    // removeFileOrDirectory() below takes the folder along with its content.
    EXPECT_TRUE(IosFunctions::removeAllFilesInDirectory(data / "out"));
    EXPECT_TRUE(isDirectory(data / "out"));
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory(data / "out"), IsEmpty());
    EXPECT_TRUE(IosFunctions::removeFileOrDirectory(data / "in"));
    EXPECT_FALSE(isFile(original));
}

TEST_F(Bridges, DeviceFactsAndRemoteValuesArriveWithTheirTypes) {
    auto& remote = java.get<host::java::RemoteConfigController>();
    remote.set("fee", "2.5");
    remote.set("on", "true");
    EXPECT_EQ(IosFunctions::getRemoteConfigString("fee", "0"), "2.5");
    // The remote value is the text "2.5"; asked for as an int it loses its fraction and becomes 2.
    EXPECT_EQ(IosFunctions::RemoteConfigGetInt("fee"), 2);
    EXPECT_EQ(IosFunctions::RemoteConfigGetFloat("fee"), 2.5f);
    EXPECT_TRUE(IosFunctions::RemoteConfigGetBool("on"));

    EXPECT_EQ(getUserCountryCode() + getUserCountryCodeISO3() + getUserLanguageCode(), "USUSAen");
    // A language chosen in the game wins over the device's. Clearing the user defaults drops that
    // choice, and the device's "en" returns.
    Settings::get().setString("languageSetInGame", "de");
    EXPECT_EQ(getUserLanguageCode(), "de");
    IosFunctions::clearUserDefault();
    EXPECT_EQ(getUserLanguageCode(), "en");

    IosFunctions::setCustomCrashlyticsLog("loaded");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.setCustomCrashlyticsLog"), ElementsAre("Custom log loaded"));

    const std::string device = OrvaIdentifierWrapper::uuidForDevice();
    relaunch();
    // 36 characters are the 32 hex digits of a UUID and its four hyphens. The same identifier must
    // come back after the relaunch.
    EXPECT_THAT(device, SizeIs(36));
    EXPECT_EQ(OrvaIdentifierWrapper::uuidForDevice(), device);
}

TEST_F(Bridges, EightThreadsDownloadAtOnceAndDetachWhenTheyEnd) {
    host::StandInServer server({data / "server", data / "remote"});
    // Each file is 100,000 copies of its own letter, 'a' for 0 up to 'h' for 7, so bytes mixed up
    // between simultaneous downloads would show.
    const auto contentOf = [](int number) { return std::string(100'000, static_cast<char>('a' + number)); };
    const auto download = [&](const std::string& name) {
        return FileDownloader::downloadFile(app.downloadsPath, "de/" + name, server.assetUrl() + "/" + name);
    };
    {
        // A jthread joins when it is destroyed, so at the end of this block all downloads are
        // finished and the threads have ended. The checks below depend on that.
        std::vector<std::jthread> threads;
        for (int number = 0; number < 8; ++number) {
            server.assets().put(std::to_string(number), contentOf(number));
            // `number` is copied because the loop goes on changing it while the thread runs. The
            // rest is captured by reference and outlives the threads.
            threads.emplace_back([&, number] { EXPECT_TRUE(download(std::to_string(number))); });
        }
    }
    EXPECT_EQ(readFile(app.downloadsPath + "de/7"), contentOf(7));
    // Only the test's own thread is still attached to the virtual machine; each download thread
    // had to detach before it ended.
    EXPECT_EQ(java.vm().attachedThreads(), 1);

    // With the asset withdrawn the download fails, and the file fetched earlier must stay whole
    // rather than be emptied or cut short.
    server.assets().put("7", std::nullopt);
    EXPECT_FALSE(download("7"));
    EXPECT_EQ(readFile(app.downloadsPath + "de/7"), contentOf(7));
    EXPECT_FALSE(FileDownloader::downloadFile(app.downloadsPath, "de/x", "file://" + data.write("secret", "!")));
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory(app.downloadsPath + "de"), SizeIs(8));
}

TEST_F(Bridges, AFileNameCannotLeadOutOfTheDownloadsFolder) {
    // Java would agree to any download, so each refusal below must come from the C++ check on the
    // name.
    java.answer("FileDownloader.downloadFile", true);
    for (const char* name : {"/etc/a", "../a", "de/../../a", "de/..", "..", ""}) {
        EXPECT_FALSE(FileDownloader::downloadFile("downloads/", name, "url")) << name;
    }
    // Two dots matter only when they make up a whole path component. "..a..b" is an ordinary file
    // name and passes.
    EXPECT_TRUE(FileDownloader::downloadFile("downloads/", "de/..a..b", "url"));
    // One recorded call means that the six refused names never reached Java.
    EXPECT_THAT(java.calls("FileDownloader.downloadFile"),
                ElementsAre(host::JavaArguments{"downloads/de/..a..b", "url"}));
}

// Neither answer may arrive inside the call that asks for it: `heard` is still empty after both
// calls, and one step of the player delivers both.
TEST_F(Bridges, AnswersComeInALaterFrame) {
    int reachable = 0;
    addObserver(kNotificationHostReachabilityChecked, [&](int answer) { reachable = answer; });
    listenFor("consentNoticeClosed");
    Network::isHostNameReachable("example.org");
    DidomiController::showConsentNotice();
    EXPECT_THAT(heard, IsEmpty());

    player.step();
    EXPECT_EQ(reachable, 1);
    EXPECT_THAT(heard, ElementsAre("consentNoticeClosed"));
}

TEST_F(Bridges, ConsentIsAskedOnceUntilItIsReset) {
    // Set before the relaunch, because whether consent is required is found out at launch.
    java.get<host::java::ConsentController>().required = true;
    relaunch();
    EXPECT_TRUE(DidomiController::m_consentRequired);
    listenFor("consentPreferencesClosed");

    DidomiController::showConsentPreferences();
    player.tap("Disagree");
    player.step();
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(analytics.events("PopUpShown"), ElementsAre(ValueMap{{"Name", "CMP"}, {"Placement", "Settings"}}));
    // "Disagree" is reported as answer "0", with the placement the preferences were opened from.
    EXPECT_THAT(analytics.events("PopUpAnswered"),
                ElementsAre(ValueMap{{"Name", "CMP"}, {"Answer", "0"}, {"Placement", "Settings"}}));

    DidomiController::showConsentNotice();
    player.step();
    EXPECT_FALSE(player.sees("Agree"));
    // An answer keeps the notice closed, as the check above shows. Resetting forgets the answer,
    // so the same call opens the notice again, and hideUI() then takes it away without a choice.
    DidomiController::resetConsentPreferences();
    DidomiController::showConsentNotice();
    player.until("Agree");
    DidomiController::hideUI();
    player.untilGone("Agree");
}

TEST_F(Bridges, ARewardedVideoLoadsShowsAndIsFollowedByTheNext) {
    player.until(ApplovinWrapper::isInterstitialAvailable);  // Which nobody asked for.
    listenFor("videoAvailabilityChanged");
    listenFor("videoStarted");
    ApplovinWrapper::init();
    EXPECT_FALSE(ApplovinWrapper::isVideoAvailable());
    player.until(ApplovinWrapper::isVideoAvailable);

    ApplovinWrapper::playVideo("IAP Menu");
    EXPECT_TRUE(ApplovinWrapper::isRewardVideoShowing());
    // An interstitial is loaded as well, but the two kinds are tracked apart: a rewarded video on
    // screen does not count as an interstitial.
    EXPECT_FALSE(ApplovinWrapper::isInterstitialShowing());
    player.until("*Your reward is ready in 15 s.");
    player.wait(15);
    player.tap("Close");
    player.until(ApplovinWrapper::isVideoAvailable);
    EXPECT_FALSE(ApplovinWrapper::isRewardVideoShowing());
    // One change comes before the start, when the first video has loaded. Two follow it, by which
    // time the next video is available without a second init().
    EXPECT_THAT(heard, ElementsAre("videoAvailabilityChanged", "videoStarted", "videoAvailabilityChanged",
                                   "videoAvailabilityChanged"));
}

TEST_F(Bridges, SurveysWaitForTheServiceAndKeepTheGameFromReloading) {
    listenFor("tapResearchPlacementUpdated");
    EXPECT_FALSE(TapResearchWrapper::isSurveyAvailable());
    player.until(TapResearchWrapper::isSurveyAvailable);

    TapResearchWrapper::showSurvey();
    player.until("Surveys");
    // While the surveys cover the game, blockGLResume must be set along with contentShowing.
    EXPECT_TRUE(TapResearchWrapper::contentShowing && app.blockGLResume);
    player.tap("Close");
    player.until([] { return !TapResearchWrapper::contentShowing; });
    EXPECT_THAT(heard, SizeIs(2));
}

// A topic subscribed before permission is dropped, not saved for later: Java hears of the second
// topic and never of "early". Once permission is given, asking for it again sends no further
// request.
TEST_F(Bridges, TopicsAreSubscribedOnlyOnceNotificationsAreAllowed) {
    java.get<host::java::OrvaAndroidFunctions>().asksForNotificationPermission = true;
    relaunch();
    NotificationController::subscribeToTopic("early");

    NotificationController::showSystemNotificationChoice();
    player.tap("Allow");
    player.until(NotificationController::areNotificationsEnabled);
    NotificationController::subscribeToTopic("StoryLimit7_3_de");
    NotificationController::showSystemNotificationChoice();

    EXPECT_THAT(java.texts("OrvaAndroidFunctions.subscribeToTopic"), ElementsAre("StoryLimit7_3_de"));
    EXPECT_THAT(java.calls("OrvaAndroidFunctions.requestNotificationPermission"), SizeIs(1));
}

}  // namespace
