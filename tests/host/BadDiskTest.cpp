#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "host/app/Player.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;
using host::returningPlayer;
using host::SamplePlayer;

namespace {

/// A view of the mounts of its own, in which a test can make a folder read-only or full without touching anyone else's.
/// It takes the right to mount, which the root user has. Threads started afterwards share the view.
class MountNamespace {
public:
    MountNamespace() {
        if (::unshare(CLONE_NEWNS) != 0) {
            unavailable_ = errno == EPERM ? "Mounting a folder takes the root user"
                                          : std::string("A view of the mounts of its own: ") + std::strerror(errno);
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            // The mounts made here would be seen by everybody else.
            unavailable_ = errno == EINVAL
                               ? "/ is not a mount point, as in a chroot, so its mounts cannot be kept apart; bind "
                                 "the chroot's folder on itself before entering it (mount --rbind DIR DIR)"
                               : std::string("The mounts cannot be kept apart: ") + std::strerror(errno);
        }
    }
    ~MountNamespace() {
        for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) ::umount2(mount->c_str(), MNT_DETACH);
    }

    /// Why the test cannot mount, or nothing when it can.
    const std::string& unavailable() const { return unavailable_; }

    void bind(const std::string& from, const std::string& to, unsigned long flags = 0) {
        mount(from.c_str(), to, nullptr, MS_BIND | flags);
    }
    void makeReadOnly(const std::string& folder) {
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            throw std::runtime_error("Cannot make " + folder + " read-only");
        }
    }
    void mountMemory(const std::string& folder, std::size_t bytes) {
        mount("tmpfs", folder, "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str());
    }

private:
    void mount(const char* source, const std::string& target, const char* type, unsigned long flags,
               const char* options = nullptr) {
        if (::mount(source, target.c_str(), type, flags, options) != 0) {
            throw std::runtime_error("Cannot mount on " + target);
        }
        mounts_.push_back(target);
    }

    std::string unavailable_;
    std::vector<std::string> mounts_;
};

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
    host::StandInServer& server = phone.server;
};

TEST_F(BadDisk, AReadOnlyFolderKeepsItsFilesAndTheGamePlaysOn) {
    expectTheFilesKeptAndThePlayGoingOn([this] { makeReadOnly(); });
}

TEST_F(BadDisk, AFullFolderKeepsItsFilesAndTheGamePlaysOn) {
    expectTheFilesKeptAndThePlayGoingOn([this] { makeFull(); });
}

}  // namespace
