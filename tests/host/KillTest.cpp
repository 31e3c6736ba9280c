#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "Base/server/QRSTypesHelper.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "host/app/Player.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

using namespace engine;
using namespace orvautils;

namespace {

constexpr int kShortRun = 3;
constexpr int kScriptSteps = 3000;
constexpr double kEarliestKill = 0.2;
constexpr double kLatestKill = 6;
/// Real seconds for a run that is not killed.
constexpr double kPatience = 600;

/// How many kills: a few, or as many as LUMIQ_KILLS says.
int killCount() {
    const char* count = std::getenv("LUMIQ_KILLS");
    return count ? std::max(std::atoi(count), 1) : kShortRun;
}

/// Each run has seeds of its own, unless LUMIQ_KILL_SEED repeats those of an earlier one.
std::uint64_t firstSeedOfRun() {
    const char* seed = std::getenv("LUMIQ_KILL_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : std::random_device()();
}

/// Random play for the program's script: swipes, taps anywhere and most often low down where the buttons are, the
/// back key, pauses, and trips to the background. None of these steps can fail, so the script runs until the kill.
std::string randomPlay(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    std::string script;
    for (int step = 0; step < kScriptSteps; ++step) {
        const double kind = uniform(0, 1);
        if (kind < 0.25) {
            const double y = uniform(0.3, 0.6);
            const double toX = uniform(0, 1) < 0.6 ? 0.95 : 0.05;
            script += fmt::format("drag 0.5 {:.2f} {:.2f} {:.2f}\n", y, toX, y + uniform(-0.05, 0.05));
        } else if (kind < 0.85) {
            const double x = uniform(0, 1);
            const double y = uniform(0, 1) < 0.5 ? uniform(0, 1) : uniform(0.75, 1);
            script += fmt::format("drag {0:.3f} {1:.3f} {0:.3f} {1:.3f}\n", x, y);
        } else if (kind < 0.88) {
            script += "back\n";
        } else if (kind < 0.97) {
            script += fmt::format("wait {:.1f}\n", uniform(0.2, 5));
        } else {
            script += "background\nforeground\n";
        }
    }
    return script;
}

/// The ids of the events that the game keeps until the server acknowledges them.
std::set<std::string> storedEvents(const std::string& appFolder) {
    std::set<std::string> ids;
    for (const auto& [file, list] : {std::pair{"qrs/queue.qrs", "queue"}, std::pair{"qrs/cache.qrs", "cache"}}) {
        const ValueMap contents = json::toValueMap(readFile(appFolder + file).value_or("")).value_or(ValueMap{});
        for (const Value& request : valueVectorForKey(contents, list)) {
            const ValueMap& fields = request.asValueMap();
            if (QRSTypesHelper::shouldPersistMessageInCache(RequestType{intForKey(fields, "requestType")})) {
                ids.insert(stringForKey(fields, "requestId"));
            }
        }
    }
    return ids;
}

/// A file that a write left behind when it was cut short: "name.XXXXXX" beside the file, or a download's "*.part".
bool isDraft(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string suffix = name.substr(dot + 1);
    return suffix == "part" || (suffix.size() == 6 && name.find('.') < dot);
}

/// Reads every file the way that its reader would, and says what is wrong with those that are not whole.
class FileCheck {
public:
    explicit FileCheck(const std::string& dataFolder) : contents_(readFolder(dataFolder)) {
        for (const auto& [name, bytes] : readFolder(buildPath("content/remote"))) {
            servedHashes_.insert(name.substr(0, name.find('.')));
        }
    }

    std::string problems() const {
        std::string problems;
        for (const auto& [name, bytes] : contents_) {
            // Scratch files are written afresh before each use.
            if (isDraft(name) || name.starts_with("app/tmp/")) continue;
            if (const std::string problem = problemWith(name, bytes); !problem.empty()) {
                problems += name + ": " + problem + '\n';
            }
        }
        return problems + unverifiedDownloads();
    }

    /// Where drafts were left, with a * for the random part of their names.
    std::set<std::string> drafts() const {
        std::set<std::string> places;
        for (const auto& [name, bytes] : contents_) {
            if (isDraft(name)) places.insert(name.substr(0, name.rfind('.') + 1) + '*');
        }
        return places;
    }

private:
    std::string problemWith(const std::string& name, const std::string& bytes) const {
        const std::string extension = file::getExtension(name);
        if (name.starts_with("phone/")) return bytes.empty() ? "empty" : "";
        if (extension == "plist") return parsePropertyList(bytes) ? "" : "not a property list";
        if (extension == "json" || extension == "qrs" || extension == "sav")
            return json::isValid(bytes) ? "" : "not JSON";
        if (extension == "png" || extension == "webp") {
            if (!Image::decode(bytes)) return "not a picture";
            const bool isDownload = name.starts_with("app/downloads/");
            return !isDownload || servedHashes_.contains(encryption::md5(bytes)) ? "" : "not a file that was served";
        }
        return "of a kind that this test does not know";
    }

    /// A file that the table vouches for is used without another look, so it must be what the table says.
    std::string unverifiedDownloads() const {
        std::string problems;
        const auto table = contents_.find("app/downloadedFileHashes.json");
        if (table == contents_.end()) return problems;
        for (const auto& [fileName, hash] : json::toValueMap(table->second).value_or(ValueMap{})) {
            const auto download = contents_.find("app/downloads/" + fileName);
            if (download != contents_.end() && encryption::md5(download->second) != hash.asString()) {
                problems += fileName + " is not the download that the table records\n";
            }
        }
        return problems;
    }

    FolderContents contents_;
    std::set<std::string> servedHashes_;
};

class Kill : public testing::Test {
protected:
    /// Runs the program on the data folder until it ends or is killed. True when it was killed.
    bool runProgram(const std::string& script, std::uint64_t seed, double secondsToLive, const std::string& save = "") {
        const std::string scriptFile = folder.write("script", script);
        const std::string program = buildPath("lumiq");
        std::vector<std::string> arguments = {program,  "--headless",         "--data",   data,
                                              "--seed", std::to_string(seed), "--script", scriptFile};
        if (!save.empty()) arguments.insert(arguments.end(), {"--save", save});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "output").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "errors").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) throw std::runtime_error("Cannot start " + program);

        // Killing at a moment of real time is the point: the program plays as fast as it can until then.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsToLive);
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const bool endedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!endedWell) ADD_FAILURE() << "The program failed:\n" << readFile(folder / "errors").value_or("");
        return false;
    }

    /// Starts the game in this process on what the program left, and plays until the stored events have reached the
    /// server. Returns how many never did.
    int restartAndDeliver(const std::set<std::string>& events, std::uint64_t seed) {
        Random::fixSeed(seed);
        host::Player player({.dataFolder = data, .contentFolder = buildPath("content")}, Clock::now());
        player.phone().launch();
        player.untilGameStarts();

        std::set<std::string> received;
        const auto delivered = [&] {
            for (const host::Request& request : player.phone().server.log()) received.insert(request.id);
            return std::ranges::includes(received, events);
        };
        try {
            player.until(delivered, "the stored events to reach the server");
        } catch (const host::DriverError&) {
        }
        player.quit();
        return static_cast<int>(std::ranges::count_if(events, [&](const auto& id) { return !received.contains(id); }));
    }

    /// The ids of the requests that the server remembers having had, which are the latest few hundred.
    std::set<std::string> heardByServer() const {
        const auto account =
            json::toValueMap(readFile(data + "/server/account.json").value_or("")).value_or(ValueMap{});
        std::set<std::string> ids;
        for (const Value& id : valueVectorForKey(account, "recentRequests")) ids.insert(id.asString());
        return ids;
    }

    LogCapture log;
    TemporaryFolder folder;
    const std::string data = folder / "data";
};

TEST_F(Kill, AKilledGameComesBackWholeAndLosesNoStoredEvent) {
    const std::uint64_t firstSeed = firstSeedOfRun();
    ASSERT_FALSE(runProgram("wait 5\n", firstSeed, kPatience, "returning")) << "The first run should end by itself";

    int requestsHeard = 0, eventsWaiting = 0, eventsLost = 0;
    std::set<std::string> drafts;
    const int kills = killCount();
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        std::mt19937_64 random(seed);
        const double secondsToLive = std::uniform_real_distribution(kEarliestKill, kLatestKill)(random);
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {} (LUMIQ_KILL_SEED={}), after {:.2f} s", kill, kills, seed,
                                 firstSeed, secondsToLive));

        const std::set<std::string> heardBefore = heardByServer();
        runProgram(randomPlay(seed), seed, secondsToLive);
        requestsHeard += static_cast<int>(
            std::ranges::count_if(heardByServer(), [&](const std::string& id) { return !heardBefore.contains(id); }));

        const FileCheck files(data);
        ASSERT_EQ(files.problems(), "");
        drafts.merge(files.drafts());

        const std::set<std::string> events = storedEvents(data + "/app/");
        const int lost = restartAndDeliver(events, seed);
        EXPECT_EQ(lost, 0) << "of " << events.size() << " events that were stored";
        eventsWaiting += static_cast<int>(events.size());
        eventsLost += lost;
    }
    std::cout << fmt::format(
        "{} kills. The server heard {} requests from the killed runs. {} events were stored and waiting for the server "
        "at a kill, and {} of them were lost. Drafts left: {}\n",
        kills, requestsHeard, eventsWaiting, eventsLost, fmt::join(drafts, ", "));
}

}  // namespace
