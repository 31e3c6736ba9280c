#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "Base/saving/Encoder.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "tests/Base/GroundFloorTest.h"

namespace file = orvautils::file;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

/// While it lives, the disk has room for only a few bytes in any file.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{4, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class FileHelpers : public GroundFloorTest {
protected:
    const TemporaryFolder& data = folders.data;
    const std::string archive = data / "save.zip";
};

TEST_F(FileHelpers, TextEndsAtAZeroByteAndBinaryDoesNot) {
    folders.pack.write("mixed", "text\0more"s);
    EXPECT_EQ(file::readAll("mixed"), "text");
    EXPECT_EQ(file::readAllBinaryToString("mixed"), "text\0more"s);

    file::writeBinaryFromByteVector(data / "copy", file::readAllBinaryToByteVector("mixed"));
    file::write(data / "copy", "");
    EXPECT_EQ(file::readAllBinaryToString(data / "copy"), "text\0more"s);
    EXPECT_EQ(file::readAll("missing") + file::readAll(data.path()), "");
}

TEST_F(FileHelpers, ALongReadGivesUpInTheBackgroundOnlyWhenAsked) {
    const std::string text(40'000, 'x'), path = data.write("long", text);
    director.pause();
    EXPECT_EQ(file::readAll(path, true), "");
    EXPECT_EQ(file::readAll(path, false), text);
}

TEST_F(FileHelpers, AWriteThatFailsLeavesTheOldFileIntact) {
    const std::string save = data.write("save", "the new save, in the archive");
    ASSERT_TRUE(file::createZipWithFile(save, "save", archive));
    const std::string zipped = file::readAllBinaryToString(archive);
    file::write(save, "old");
    Encoder encoder;
    encoder.encodeData("the new save");

    bool anySucceeded = false;
    {
        const FullDisk full;
        file::write(save, "the new save");
        orvautils::encryption::base64DecodeToFile("dGhlIG5ldyBzYXZl", save);
        anySucceeded = encoder.saveToFile(save, false) || file::extractFileFromZip(archive, "save", data.path()) ||
                       file::createZipWithFile(save, "another", archive);
    }
    EXPECT_FALSE(anySucceeded);
    EXPECT_EQ(file::readAll(save), "old");
    EXPECT_EQ(file::readAllBinaryToString(archive), zipped);
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 2) << "A draft was left behind";
}

TEST_F(FileHelpers, AnArchiveKeepsItsOtherEntriesAndReplacesOneOfTheSameName) {
    const std::string text(5000, 'x');
    ASSERT_TRUE(file::createZipWithFile(data.write("source", "first"), "chat", archive));
    ASSERT_TRUE(file::createZipWithFile(data.write("source", ""), "empty", archive));
    ASSERT_TRUE(file::createZipWithFile(data.write("source", text), "chat", archive));
    EXPECT_FALSE(file::createZipWithFile(data / "missing", "chat", archive));

    EXPECT_TRUE(file::extractFileFromZip(archive, "chat", data.path()));
    EXPECT_EQ(file::readAll(data / "chat"), text);
    EXPECT_TRUE(file::extractFileFromZip(archive, "empty", data.path()));
    EXPECT_FALSE(file::exists(data / "empty"));
    EXPECT_FALSE(file::extractFileFromZip(archive, "missing", data.path()));
}

TEST_F(FileHelpers, ADamagedArchiveNeverYieldsADamagedFile) {
    ASSERT_TRUE(file::createZipWithFile(data.write("source", "dear diary"), "chat", archive));
    const std::string sound = file::readAllBinaryToString(archive);
    EXPECT_FALSE(file::extractFileFromZip(data.write("cut.zip", sound.substr(0, 60)), "chat", data.path()));

    data.write("chat", "dear diary");
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        damaged[at] ^= 0x55;
        file::extractFileFromZip(data.write("damaged.zip", damaged), "chat", data.path());
        ASSERT_EQ(file::readAll(data / "chat"), "dear diary") << "byte " << at;
    }
}

TEST_F(FileHelpers, RemovingAFolderTakesItsTreeButFollowsNoLinks) {
    const std::string kept = data.write("elsewhere/kept", "x");
    data.write("tree/branch/leaf", "x");
    fs::create_directory_symlink(data / "elsewhere", data / "tree/link");

    EXPECT_FALSE(file::removeDirectory(kept));
    EXPECT_TRUE(file::remove(data / "tree"));
    EXPECT_FALSE(file::remove(data / "tree"));
    EXPECT_TRUE(file::exists(kept));
}

TEST_F(FileHelpers, TheStoredIndexRotates) {
    std::vector<int> indices;
    for (int count : {3, 3, 3, 3, 0, 0, -1}) indices.push_back(file::getAndIncrementUserDefaultIndex("tip", count));
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2, 0, 1, 2, 0));
}

}  // namespace
