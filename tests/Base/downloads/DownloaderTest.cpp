#include <latch>
#include <optional>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/downloads/BaseDatingDownloadController.h"
#include "Base/downloads/DownloadQueue.h"
#include "Base/downloads/Downloader.h"
#include "Base/downloads/DownloaderNode.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/events/SystemEvents.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/ServerSettings.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "host/java/JavaSide.h"
#include "host/server/StandInServer.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using orvautils::encryption::md5;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Urgency = DownloadTask::Urgency;

namespace {

/// The downloader between a stand-in asset host and an empty device.
class Downloads : public SceneTest, public ObserverEventHandler {
protected:
    // The downloader comes last, because it needs the library, the mounted folders and the main
    // thread hook to be in place.
    Downloads() {
        java.loadLibrary();
        FileUtils::get().mount(pack.path(), data.path());
        director.hooks.runMainThreadJobs = [this](float seconds) { threads.glThreadLoop(seconds); };
        player.addBusyProbe("downloads", [this] {
            // The answers are not taken at one instant, so the workers are asked again after the
            // downloader in case work moved to them in between.
            return !(threads.areWorkersIdle() && downloader->isIdle() && threads.areWorkersIdle());
        });
        downloader.emplace();
    }

    ~Downloads() override {
        // The downloader goes while the Java side, the server and the threads still exist. The
        // library is unloaded only after that.
        downloader.reset();
        removeAllObservers();
        java.unloadLibrary();
    }

    /// Lists a file under the item, and puts it on the asset host.
    void publish(int item, const std::string& fileName, const std::string& bytes) {
        // The host keeps an asset under the hash of its bytes, so two names with equal bytes share
        // one asset. The profile is then rebuilt from everything published so far.
        items_[std::to_string(item)].asValueMap()[fileName] = md5(bytes);
        server.assets().put(md5(bytes) + ".webp", bytes);
        profile.unload();
        profile.loadFromValueMap({{"shared", ValueMap{{"shared", ValueMap{{"items", items_}}}}}});
    }

    // Counts by content, not by name, so fetches for files with equal bytes add up.
    int fetchCount(const std::string& bytes) { return server.assets().fetchCount(md5(bytes) + ".webp"); }
    std::optional<std::string> onDevice(const std::string& fileName) { return readFile(app.downloadsPath + fileName); }

    /// Requests the items, and writes the events of their group into `heard`.
    int request(const std::set<int>& items, Urgency urgency = Urgency::Screen, int order = 0) {
        // Each request gets a group of its own, and the observers must be added before the
        // download starts or the first event would be missed.
        auto group = DownloadNotificationData::withProgress();
        group.sendStarted = true;
        addObserver(group.startedEvent(), [this](int count) { heard.push_back(std::to_string(count) + " files"); });
        addObserver(group.progressEvent(),
                    [this](float done) { heard.push_back(std::to_string(int(done * 100)) + '%'); });
        addObserver(group.finishedEvent(), [this](bool success) { heard.emplace_back(success ? "done" : "failed"); });
        return downloader->downloadItems(items, urgency, order, group);
    }

    std::vector<std::string> settle() {
        player.wait(0.1);
        // Empties the list while returning it, so that each check sees only what came since the
        // last one.
        return std::exchange(heard, {});
    }

    /// The hash table, as going to the background leaves it on disk.
    std::string savedTable() {
        downloader->onGameEnteredBackground();
        // The table may be written by a worker, so the file is read only after the threads are
        // done. Coming back to the foreground lets later downloads run.
        threads.wait();
        downloader->onGameEnteredForeground();
        return readFile(data / "downloadedFileHashes.json").value_or("");
    }

    TemporaryFolder pack;
    host::JavaSide java{data.path()};
    host::StandInServer server{{data.path(), data / "nothing"}};
    ServerSettings addresses{server.serverUrl(), server.assetUrl()};
    BaseApp app;
    ThreadController threads;
    LocalizationController localization;
    DownloadsProfile profile;
    // Optional, so that a test can destroy it, prepare the files on disk and build it anew.
    std::optional<Downloader> downloader;
    std::vector<std::string> heard;

private:
    ValueMap items_;
};

TEST_F(Downloads, MissingFilesAreFetchedOnceAndReportedAsAGroup) {
    for (const std::string name : {"a", "b", "c"}) publish(1, name + ".webp", name);
    publish(2, "sub/copy of a.webp", "a");

    EXPECT_FALSE(downloader->isItemDownloaded(1));
    // Four names are counted, although the copy of a.webp needs no fetch of its own.
    EXPECT_EQ(request({1, 2}), 4);
    // The last file brings "done" and no "100%".
    EXPECT_THAT(settle(), ElementsAre("4 files", "25%", "50%", "75%", "done"));
    EXPECT_EQ(onDevice("sub/copy of a.webp"), "a");
    EXPECT_EQ(fetchCount("a"), 1);
    EXPECT_THAT(savedTable(), HasSubstr(R"("sub/copy of a.webp":")" + md5("a")));

    // Item 999 is not in the profile and so has nothing missing.
    EXPECT_TRUE(downloader->areItemsDownloaded({1, 2, 999}));
    EXPECT_EQ(request({1, 2}), 0);
    // A group with nothing to fetch still finishes, but without a started event.
    EXPECT_THAT(settle(), ElementsAre("done"));
}

TEST_F(Downloads, ACorruptAssetIsTriedFiveTimesAndFailsItsGroup) {
    publish(1, "good.webp", "good");
    publish(1, "bad.webp", "bad");
    // The asset keeps its address but not its bytes, so the hash can never match, however often it
    // is fetched.
    server.assets().put(md5("bad") + ".webp", "something else");

    request({1});
    // The failed file adds no progress, so the count stops at one of two.
    EXPECT_THAT(settle(), ElementsAre("2 files", "50%", "failed"));
    EXPECT_EQ(fetchCount("bad"), 5);
    EXPECT_EQ(onDevice("bad.webp"), std::nullopt);
    EXPECT_EQ(savedTable(), R"({"good.webp":")" + md5("good") + R"("})");
    EXPECT_FALSE(downloader->isItemDownloaded(1));
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.setCustomCrashlyticsLog"),
                Contains(EndsWith("download failed bad.webp")));
}

TEST_F(Downloads, AFailedCopyToAnAliasIsAFailure) {
    publish(1, "a.webp", "same");
    publish(1, "b.webp", "same");
    // Both names share one asset. The first is fetched, and the second depends on this copy, which
    // now fails.
    java.answer("OrvaAndroidFunctions.copyItem", false);

    request({1});
    EXPECT_THAT(settle(), ElementsAre("2 files", "50%", "failed"));
    EXPECT_THAT(savedTable(), testing::Not(HasSubstr("b.webp")));
}

TEST_F(Downloads, ANameThatLeadsOutOfTheFolderFailsAndTouchesNothing) {
    // The folder must exist for the path through ".." to lead to the real file beside it.
    // Otherwise the write could fail for the wrong reason.
    createDirectory(app.downloadsPath);
    data.write("gameUI.sav", "precious");
    publish(1, "../gameUI.sav", "evil");
    publish(1, data / "absolute.webp", "evil");
    // Shares its bytes with the two bad names, to show that their failure does not keep it from
    // arriving.
    publish(1, "honest.webp", "evil");

    request({1});
    EXPECT_THAT(settle(), Contains("failed"));
    EXPECT_EQ(readFile(data / "gameUI.sav"), "precious");
    EXPECT_FALSE(isFile(data / "absolute.webp"));
    EXPECT_EQ(onDevice("honest.webp"), "evil");
}

TEST_F(Downloads, WhatIsOnTheDeviceIsCheckedAgainstItsHash) {
    // The hash tables below have to be on disk before a downloader is built, so the one from the
    // fixture is removed first.
    downloader.reset();
    pack.write("shipped.webp", "shipped");
    pack.write("bundledFileHashes.json", orvautils::json::fromValueMap({{"shipped.webp", md5("shipped")}}));
    data.write("downloadedFileHashes.json", orvautils::json::fromValueMap({{"stale.webp", md5("old")}}));
    for (const char* name : {"shipped", "unrecorded", "damaged", "stale"}) {
        data.write("downloads/" + std::string(name) + ".webp", "old");
    }
    downloader.emplace();

    // The pack holds the right bytes, so the old copy in the downloads folder is not needed and is
    // deleted.
    EXPECT_TRUE(downloader->isItemFileDownloaded("shipped.webp", md5("shipped")));
    // No table lists this file, so the answer has to come from its own bytes.
    EXPECT_TRUE(downloader->isItemFileDownloaded("unrecorded.webp", md5("old")));
    // Also unlisted, but its bytes do not give the wanted hash. The next file fails as well, with
    // the outdated hash recorded for it, and both are deleted.
    EXPECT_FALSE(downloader->isItemFileDownloaded("damaged.webp", md5("new")));
    EXPECT_FALSE(downloader->isItemFileDownloaded("stale.webp", md5("new")));

    for (const char* name : {"shipped.webp", "damaged.webp", "stale.webp"}) EXPECT_FALSE(onDevice(name)) << name;
    // The table is off the disk while the downloader is in use. The next save writes it again with
    // only the file that passed.
    EXPECT_FALSE(isFile(data / "downloadedFileHashes.json"));
    EXPECT_EQ(savedTable(), R"({"unrecorded.webp":")" + md5("old") + R"("})");
}

TEST_F(Downloads, QueuedFilesWaitInTheBackgroundAndAreForgottenByAReload) {
    publish(1, "a.webp", "a");
    publish(2, "b.webp", "b");
    downloader->onGameEnteredBackground();
    request({1, 2});
    // The group is announced at once, but nothing is fetched in the background.
    EXPECT_THAT(settle(), ElementsAre("2 files"));

    // The restart drops both queued files and also lets downloads run again. Only item 1 is asked
    // for afterwards, so b is never fetched.
    downloader->onGameRestarted();
    request({1});
    EXPECT_THAT(settle(), ElementsAre("1 files", "done"));
    EXPECT_EQ(fetchCount("b"), 0);
}

TEST_F(Downloads, AFileInTransitIsNotFetchedAgainEvenAfterAReload) {
    publish(1, "a.webp", "a");
    publish(2, "same as a.webp", "a");
    // The first latch shows that the transfer has begun, and the second holds it open across the
    // restart and the new request.
    std::latch started(1), mayFinish(1);
    java.replace("FileDownloader.downloadFile", [&](const host::JavaArguments&) {
        started.count_down();
        mayFinish.wait();
        data.write("downloads/a.webp", "a");
        return true;
    });

    downloader->downloadItem(1, Urgency::Blocking, 0);
    started.wait();
    downloader->onGameRestarted();
    request({1, 2});
    mayFinish.count_down();

    // The running transfer serves the new group too: it delivers a.webp, and the other name is
    // filled from it without a second call.
    EXPECT_THAT(settle(), ElementsAre("2 files", "50%", "done"));
    EXPECT_EQ(java.calls("FileDownloader.downloadFile").size(), 1);
}

TEST_F(Downloads, TheUrgentGoFirstAndAskingAgainOnlyLowersAFile) {
    // All threads but one are kept busy, so that the order of the queue shows.
    constexpr int kBlockers = DownloadQueue::kThreadCount - 1;
    // The blockers hold their threads until all five named files are through, which leaves a
    // single thread to take them in turn.
    std::latch blocked(kBlockers), fetched(5);
    std::vector<std::string> order;
    java.replace("FileDownloader.downloadFile", [&](const host::JavaArguments& arguments) {
        // The first argument is the full target path, and cutting off the folder leaves the
        // published name.
        const std::string name = std::get<std::string>(arguments[0]).substr(app.downloadsPath.size());
        if (name.starts_with("blocker")) {
            blocked.count_down();
            fetched.wait();
        } else {
            // Needs no lock, because only the one free thread gets here. The entry is made before
            // the count, so the list is complete when the latch opens.
            order.push_back(name);
            fetched.count_down();
        }
        data.write("downloads/" + name, name);
        return true;
    });
    for (int i = 0; i < kBlockers; ++i) publish(100, "blocker" + std::to_string(i), "blocker" + std::to_string(i));
    int item = 0;
    for (const char* name : {"lowered", "notRaised", "chapter2", "chapter1", "loading"}) publish(++item, name, name);
    request({100});
    blocked.wait();

    // While paused, everything is queued before the first file is taken, so the order depends on
    // urgency and not on timing.
    downloader->pause();
    // Item 1 drops from Blocking to Screen with the next request. Item 2 starts at Screen and
    // stays there when Blocking is asked for.
    request({1}, Urgency::Blocking);
    request({1, 2}, Urgency::Screen);
    request({2}, Urgency::Blocking);
    // Within one urgency the lower order number goes first, so items 5, 4 and 3 leave in that
    // order although they were asked for in reverse.
    request({3}, Urgency::Blocking, 2);
    request({4}, Urgency::Blocking, 1);
    request({5}, Urgency::Blocking, 0);
    downloader->resume();
    settle();
    EXPECT_THAT(order, ElementsAre("loading", "chapter1", "chapter2", "lowered", "notRaised"));
}

TEST_F(Downloads, AnItemGathersItsFilesFromEverySectionOfItsPlatform) {
    // The German and ios sections do not apply, and the 5 in place of a section is skipped.
    // "shadowed" is left out because the same section already lists item 1 under "items", while
    // "main" counts because its section has only "npcItems".
    profile.loadFromValueMap(*orvautils::json::toValueMap(R"({
        "android": {"en": {"items": {"1": {"android-en": "h"}}, "npcItems": {"1": {"0": {"shadowed": "h"}}}},
                    "de": {"items": {"1": {"android-de": "h"}}},
                    "shared": {"items": {"1": {"android": "h"}}}},
        "ios": {"shared": {"items": {"1": {"ios": "h"}}}},
        "shared": {"en": 5, "shared": {"npcItems": {"1": {"0": {"main": "h"}}}}}})"));

    std::vector<std::string> files;
    // The comma expression records the name and answers true, which is what lets stopAtFirst end
    // after one file below.
    const auto note = [&](const std::string& name, const std::string&) { return files.push_back(name), true; };
    EXPECT_TRUE(profile.handleMissingItems({1}, note));
    EXPECT_THAT(std::exchange(files, {}), ElementsAre("android-en", "android", "main"));
    EXPECT_TRUE(profile.handleMissingItems({1}, note, /*stopAtFirst=*/true));
    EXPECT_THAT(files, ElementsAre("android-en"));
}

TEST_F(Downloads, AnItemThatIsNotTranslatedFallsBackToEnglish) {
    pack.write("languages.json",
               R"([{"profileId": 301, "languageCode": "en"}, {"profileId": 302, "languageCode": "es"}])");
    GameProfile content;
    // The code is saved first, since applying the localization is what takes it up.
    LocalizationController::saveLanguageCode("es");
    localization.applyLocalization();
    profile.loadFromValueMap(*orvautils::json::toValueMap(R"({"shared": {
        "en": {"items": {"1": {"one": "h"}, "2": {"two": "h"}}},
        "es": {"items": {"1": {"uno": "h"}}}}})"));

    std::vector<std::string> files;
    profile.handleMissingItems(
        {1, 2}, [&](const std::string& name, const std::string&) { return files.push_back(name), true; });
    // Item 1 has a Spanish entry, so its English file is not used. Item 2 has none and takes the
    // English one.
    EXPECT_THAT(files, ElementsAre("uno", "two"));
}

TEST_F(Downloads, ANodeWaitsOnItsParentOnlyWhileSomethingIsMissing) {
    publish(1, "a.webp", "a");
    const auto started = [this] { heard.emplace_back("started"); };
    const auto finished = [this](bool success) { heard.emplace_back(success ? "done" : "failed"); };

    DownloaderNode::addDLCOptions(*scene, 1, started, finished);
    EXPECT_FALSE(DownloaderNode::areAllItemsDownloaded(*scene));
    EXPECT_THAT(settle(), ElementsAre("started", "done"));
    EXPECT_TRUE(DownloaderNode::areAllItemsDownloaded(*scene));

    DownloaderNode::addDLCOptions(*scene, 1, started, finished);
    // Checked without settling: with nothing missing, the callback runs during the call itself and
    // "started" is not sent.
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Downloads, ANodeThatLostFocusFinishesOnceWhenTheAppIsBack) {
    int item = 0;
    for (const std::string_view back : {kNotificationAppGainedFocus, kNotificationAppWillEnterForeground}) {
        // Each round needs a fresh item, because one already on the device would finish at once.
        ++item;
        publish(item, std::to_string(item) + ".webp", std::to_string(item));
        DownloaderNode::addDLCOptions(*scene, item, nullptr, [this] { heard.emplace_back("done"); });
        postNotification(kNotificationAppLostFocus);
        // The download may end by now, but its report is held back while the app is without focus.
        EXPECT_THAT(settle(), IsEmpty());

        postNotification(back);
        // A second return must not report again, so just one "done" is expected.
        postNotification(kNotificationAppGainedFocus);
        EXPECT_THAT(settle(), ElementsAre("done"));
    }
}

TEST_F(Downloads, AStoryFetchesItsInstructionsAndThenWhatTheDateNeeds) {
    struct Date : BaseDatingDownloadController {
        // Stands in for what the date needs: item 2, beside the instructions in item 1.
        void fillAllRequiredItemsForDate(std::set<int>& items) const override { items.insert(2); }
    } date;
    const GameProfile noTables;
    addObserver(kNotificationStoryDownloadFinished, [this] { heard.emplace_back("ready"); });
    addObserver(kNotificationStoryDownloadFailed, [this] { heard.emplace_back("alert"); });
    publish(1, "instructions.webp", "instructions");
    publish(2, "place.webp", "place");

    server.setOnline(false);
    date.startConversationDownloading(1, 0);
    EXPECT_THAT(settle(), ElementsAre("alert"));

    server.setOnline(true);
    date.startConversationDownloading(1, 0);
    // Closing the loading menus abandons the story, so neither event comes and the place is not
    // fetched.
    postNotification(kNotificationStoryLoadingMenusClosed);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_FALSE(onDevice("place.webp"));

    // A new start after the abandoned one goes through both steps, and "ready" comes only when the
    // place is there too.
    date.startConversationDownloading(1, 0);
    EXPECT_THAT(settle(), ElementsAre("ready"));
    EXPECT_TRUE(onDevice("place.webp"));
}

}  // namespace
