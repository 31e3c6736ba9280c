#include <filesystem>
#include <functional>
#include <iostream>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "host/app/Player.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MountNamespace.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;
using host::returningPlayer;
using host::SamplePlayer;

namespace {

/// The game on a phone whose data folder is read-only or full. The server is elsewhere, so what it keeps stays
/// writable.
class BadDisk : public testing::Test {
protected:
    BadDisk() { engine::Random::fixSeed(1); }

    void SetUp() override {
        if (!mounts.unavailable().empty()) GTEST_SKIP() << mounts.unavailable();
    }
    void TearDown() override { phone.terminate(); }

    /// Every file of the phone.
    FolderContents phoneFiles() const {
        FolderContents files = readFolder(data.path());
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("server/"); });
        return files;
    }

    void makeReadOnly() {
        mounts.bind(data / "server", data / "server");
        mounts.bind(data.path(), data.path(), MS_REC);
        mounts.makeReadOnly(data.path());
    }

    /// Moves the files onto a small disk, and fills what is left of it.
    void makeFull() {
        const std::string kept = original / "data";
        fs::copy(data.path(), kept, fs::copy_options::recursive);
        mounts.mountMemory(data.path(), kDiskSize);
        for (const fs::directory_entry& entry : fs::directory_iterator(kept)) {
            if (entry.path().filename() != "server")
                fs::copy(entry.path(), data / entry.path().filename().string(), fs::copy_options::recursive);
        }
        fs::create_directory(data / "server");
        mounts.bind(kept + "/server", data / "server");

        const int filler = ::open((data / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, 'x');
        for (std::size_t size = block.size(); size > 0;
             size = ::write(filler, block.data(), size) > 0 ? size : size / 2) {
        }
        ::close(filler);
    }

    void start(SamplePlayer sample = {}) {
        phone.launch(std::move(sample));
        player.untilGameStarts();
    }

    /// Likes someone, chats with Sam and leaves the chat, and leaves the app and comes back.
    void play() {
        player.tap("swipeRightBtn");
        player.wait(2);
        if (player.sees("backToMatchingButton")) player.tap("backToMatchingButton");
        player.tap("tab_2");
        player.tap("Sam *");
        player.tap("*_option_0");
        player.wait(40);
        player.tap("backButton");
        player.tap("tab_1");
        player.background();
        player.foreground();
    }

    /// Plays, spoils the disk, and plays again on what was there. The pictures that the start downloads are gone, so
    /// their downloads fail too.
    void expectTheFilesKeptAndThePlayGoingOn(const std::function<void()>& spoil) {
        start(returningPlayer().matchedWith("Sam"));
        play();
        player.quit();
        fs::remove_all(data / "app/downloads");
        spoil();
        ASSERT_FALSE(engine::replaceFile(data / "app/probe", "x")) << "The disk takes files";

        const FolderContents before = phoneFiles();
        start();
        play();
        player.quit();
        EXPECT_EQ(describeChanges(before, phoneFiles()), "");
        EXPECT_THAT(server.requests(RequestType::NpcSwipedRight), testing::SizeIs(2));
    }

    static constexpr std::size_t kDiskSize = 8 << 20;

    TemporaryFolder data;
    TemporaryFolder original;
    MountNamespace mounts;
    LogCapture log;
    host::Player player{{.dataFolder = data.path(), .contentFolder = buildPath("content")}, kTestStartTime};
    host::Phone& phone = player.phone();
    host::StandInServer& server = phone.server();
};

TEST_F(BadDisk, AReadOnlyFolderKeepsItsFilesAndTheGamePlaysOn) {
    expectTheFilesKeptAndThePlayGoingOn([this] { makeReadOnly(); });
}

TEST_F(BadDisk, AFullFolderKeepsItsFilesAndTheGamePlaysOn) {
    expectTheFilesKeptAndThePlayGoingOn([this] { makeFull(); });
}

}  // namespace
