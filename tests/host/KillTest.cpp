#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/fanotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Base/server/QRSTypesHelper.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersInteraction.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersState.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "host/app/Player.h"
#include "host/server/Account.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/UIGameState.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/Environment.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace orvautils;

namespace {

constexpr int kShortRun = 3;
constexpr int kScriptSteps = 3000;
constexpr double kEarliestKill = 0.5;
constexpr double kLatestKill = 10;

/// When a kill that comes at one of a few moments falls: a moment after the program's start, or a little after the mark
/// of another moment.
double secondsToLiveAfter(bool theStart, std::mt19937_64& random) {
    constexpr double kLatestAfterTheStart = 4;
    constexpr double kLatestAfterAMark = 1;
    return theStart ? std::uniform_real_distribution(kEarliestKill, kLatestAfterTheStart)(random)
                    : std::uniform_real_distribution(0.0, kLatestAfterAMark)(random);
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

/// The events that the game keeps until the server acknowledges them, by their ids.
std::map<std::string, RequestType> storedEventTypes(const std::string& appFolder) {
    std::map<std::string, RequestType> events;
    for (const auto& [file, list] : {std::pair{"qrs/queue.qrs", "queue"}, std::pair{"qrs/cache.qrs", "cache"}}) {
        const ValueMap contents = json::toValueMap(readFile(appFolder + file).value_or("")).value_or(ValueMap{});
        for (const Value& request : valueVectorForKey(contents, list)) {
            const ValueMap& fields = request.asValueMap();
            if (const RequestType type{intForKey(fields, "requestType")};
                QRSTypesHelper::shouldPersistMessageInCache(type)) {
                events.emplace(stringForKey(fields, "requestId"), type);
            }
        }
    }
    return events;
}

std::set<std::string> storedEvents(const std::string& appFolder) {
    std::set<std::string> ids;
    for (const auto& [id, type] : storedEventTypes(appFolder)) ids.insert(id);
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
            // Scratch files are written afresh before each use, and a copy that the server keeps aside holds what it
            // held.
            if (isDraft(name) || name.starts_with("app/tmp/") || name.find(".damaged") != std::string::npos) continue;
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

/// Holds the processes other than this one where they open a file of the folder whose name begins with `prefix` for
/// the `nth` time, as the file is read or, for a new one, made: a kill there lands before anything else is done with
/// it. Every other open goes on at once, answered on a thread of its own. It takes the right to watch the folder's
/// opens, which the root user has.
class OpenHold {
public:
    OpenHold(const std::string& folder, std::string prefix, int nth) : prefix_(std::move(prefix)), nth_(nth) {
        watch_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE | O_CLOEXEC);
        if (watch_ < 0 ||
            ::fanotify_mark(watch_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, folder.c_str()) != 0 ||
            ::pipe2(stop_, O_CLOEXEC) != 0) {
            unavailable_ = fmt::format("The opens of {} cannot be held: {}", folder, std::strerror(errno));
            return;
        }
        answering_ = std::thread([this] { answer(); });
    }
    ~OpenHold() {
        if (answering_.joinable()) {
            ::write(stop_[1], "", 1);
            answering_.join();
        }
        if (held_ >= 0) allow(held_);
        for (const int end : {watch_, stop_[0], stop_[1]}) {
            if (end >= 0) ::close(end);
        }
    }
    OpenHold(const OpenHold&) = delete;
    OpenHold& operator=(const OpenHold&) = delete;

    /// Why it holds nothing, if it cannot.
    const std::string& unavailable() const { return unavailable_; }
    bool holds() const { return holding_; }
    /// The name of the file held, with a * for the random part of a draft's.
    std::string heldName() const {
        std::lock_guard lock(mutex_);
        return heldName_;
    }

private:
    void answer() {
        alignas(fanotify_event_metadata) char events[4096];
        pollfd ends[] = {{watch_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        while (::poll(ends, 2, -1) >= 0 && ends[1].revents == 0) {
            if ((ends[0].revents & POLLIN) == 0) continue;
            ssize_t length = ::read(watch_, events, sizeof events);
            for (auto* event = reinterpret_cast<fanotify_event_metadata*>(events); FAN_EVENT_OK(event, length);
                 event = FAN_EVENT_NEXT(event, length)) {
                if (event->fd < 0) continue;
                char target[PATH_MAX] = {};
                const ssize_t size =
                    ::readlink(fmt::format("/proc/self/fd/{}", event->fd).c_str(), target, sizeof target - 1);
                const std::string name =
                    std::filesystem::path(std::string(target, std::max<ssize_t>(size, 0))).filename();
                if (event->pid != ::getpid() && name.starts_with(prefix_) && ++opens_ == nth_) {
                    std::lock_guard lock(mutex_);
                    heldName_ = isDraft(name) ? name.substr(0, name.rfind('.') + 1) + '*' : name;
                    held_ = event->fd;
                    holding_ = true;
                } else {
                    allow(event->fd);
                }
            }
        }
    }
    void allow(int file) {
        const fanotify_response response{.fd = file, .response = FAN_ALLOW};
        ::write(watch_, &response, sizeof response);
        ::close(file);
    }

    const std::string prefix_;
    const int nth_;
    int opens_ = 0;
    int watch_ = -1;
    int stop_[2] = {-1, -1};
    int held_ = -1;
    std::atomic<bool> holding_ = false;
    mutable std::mutex mutex_;
    std::string heldName_;
    std::string unavailable_;
    std::thread answering_;
};

double realTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The requests of the type that came under more than one id, where those that differ only in their time are one.
std::string repeatsOf(RequestType type, const std::vector<host::Request>& requests) {
    std::map<std::string, std::set<std::string>> idsByContents;
    for (const host::Request& request : requests) {
        if (request.type != type) continue;
        ValueMap contents = request.data;
        contents.erase("timestamp");
        idsByContents[json::fromValueMap(contents)].insert(request.id);
    }
    std::string repeats;
    for (const auto& [contents, ids] : idsByContents) {
        if (ids.size() > 1) repeats += fmt::format("{} came {} times\n", contents, ids.size());
    }
    return repeats;
}

/// Where the chat that the start has loaded differs from the exchanges that the relay keeps.
std::string chatDifferences(const AICharactersNPCState& chat, const std::vector<host::AIRelay::Interaction>& kept) {
    std::string differences;
    if (chat.finishedInteractionsCount != static_cast<int>(kept.size())) {
        differences +=
            fmt::format("The chat counts {} exchanges, the relay {}\n", chat.finishedInteractionsCount, kept.size());
    }
    // The newest are loaded, and match the relay's newest.
    const std::size_t loaded = chat.loadedInteractions.size();
    for (std::size_t back = 1; back <= std::min(loaded, kept.size()); ++back) {
        const AICharactersInteraction& shown = chat.loadedInteractions[loaded - back];
        const host::AIRelay::Interaction& stored = kept[kept.size() - back];
        if (shown.playerMessage != stored.playerMessage || shown.aiMessages != stored.aiMessages) {
            differences += fmt::format("The chat has \"{}\" with {}, the relay \"{}\" with {}\n", shown.playerMessage,
                                       shown.aiMessages, stored.playerMessage, stored.aiMessages);
        }
    }
    if (loaded == 0 && !kept.empty()) differences += "The chat loaded nothing\n";
    return differences;
}

struct WebShopPurchase;

/// The phone's app is killed, and the server goes on: it is this process's, and the app plays against it from a
/// process of its own. Between kills the game starts here, on the same phone.
class Kill : public testing::Test {
protected:
    /// The time on the phone and on the server: real time, or as far into the day of every event.
    double now() const { return realTime() + clockOffset_; }
    void startTheDayOfEveryEvent() { clockOffset_ = kEveryEventsDay - realTime(); }

    /// Runs the program on the data folder until it ends or is killed, and answers it all the while. True when it was
    /// killed. With a `mark`, its time to live counts from the moment that the mark is first seen, and it is killed
    /// anyway after `kPatienceForTheMark`; `markSeen` says whether the mark came.
    /// With `itsOwnData`, it plays there against the stand-in server of its own process, which is killed with it.
    bool runProgram(const std::string& script, std::uint64_t seed, double secondsToLive,
                    const std::function<bool()>& mark = {}, const std::string& itsOwnData = "") {
        const std::string scriptFile = folder.write("script", script);
        std::vector<std::string> arguments = programCommand(buildPath("lumiq"));
        player.clock().setWallTime(now());
        arguments.insert(arguments.end(),
                         {"--headless", "--data", itsOwnData.empty() ? data : itsOwnData, "--seed",
                          std::to_string(seed), "--script", scriptFile, "--clock", fmt::format("{:.3f}", now())});
        if (itsOwnData.empty()) {
            arguments.insert(arguments.end(), {"--server", server.serverUrl(), "--assets", server.assetUrl(),
                                               "--saved-game", savedGameFile()});
        }
        const pid_t child = startProgram(arguments, folder / "output", folder / "errors");

        // Against a server of its own choosing, the program plays in real time, and is killed at a moment of it.
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [](double count) {
            return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(count));
        };
        auto deadline = start + seconds(mark ? kPatienceForTheMark : secondsToLive);
        markSeen = false;
        auto lastAnswer = start;
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            const auto now = std::chrono::steady_clock::now();
            if (mark && !markSeen && mark()) {
                markSeen = true;
                deadline = now + seconds(secondsToLive);
            }
            if (now >= deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return true;
            }
            player.clock().advance(std::chrono::duration<double>(now - std::exchange(lastAnswer, now)).count());
            server.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool endedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!endedWell) ADD_FAILURE() << "The program failed:\n" << readFile(folder / "errors").value_or("");
        return false;
    }

    struct WebShopKills {
        /// Each purchase is made on her game as she first played it, or on the game that the last one left.
        bool fromHerGameBeforeTheSale = false;
        /// Once it has credited the purchase, the program goes to the background and comes back, where it logs in
        /// again.
        bool tripToTheBackground = false;
        /// How often the game starts here after the kill, each time on the state that the last start handed over.
        int startsAfter = 1;
    };
    /// Leaves each purchase on the server in turn, kills the program at a moment of its credit, and sees it credited
    /// once after a start.
    void aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(std::span<const WebShopPurchase> purchases,
                                                               WebShopKills how);

    /// Leaves on the server her game as a later version wrote it, made for each kill by `later` from her game and the
    /// kill's number, and kills the program at a moment of its start: after the start, the server still holds that
    /// copy, and each error says each part of `problem`.
    void aCopyIsKeptWhereverTheGameIsKilled(const std::function<std::string(const std::string&, int)>& later,
                                            const std::vector<std::string>& problem, std::string_view what);

    /// She has played once on the phone, and the server holds her game.
    void aReturningPlayerHasPlayed() {
        player.phone().launch(host::returningPlayer());
        player.untilGameStarts();
        player.quit();
        Settings::get().flush();
    }

    /// A regular on a phone of her own, who played the day before: the program's start is her first of the day.
    void aRegularHasPlayedTheDayBefore() {
        player.phone().switchToAnotherPhone();
        file::remove(savedGameFile());
        player.clock().setWallTime(now() - kSecondsPerDay);
        // The AI characters' introduction, which would come between the day's popups, is behind her.
        player.phone().launch(host::regularPlayer().with([] { UIGameState::get().aiCharactersTutorialShown = true; }));
        player.untilGameStarts();
        player.quit();
        Settings::get().flush();
    }

    /// A mark: the program's script has printed.
    std::function<bool()> printed() const {
        return [this] { return !readFile(folder / "output").value_or("").empty(); };
    }

    /// Starts the game here on what the program left, and plays until the stored events have reached the server.
    /// Returns how many never did.
    int restartAndDeliver(const std::set<std::string>& events, std::uint64_t seed,
                          const std::function<void()>& atStart = {}) {
        Random::fixSeed(seed);
        // What the device keeps, the program has changed.
        Settings::get().open(data + "/settings.plist");
        player.phone().launch();
        player.untilGameStarts();
        if (atStart) atStart();

        const auto received = [&](const std::string& id) {
            return std::ranges::count(server.log(), id, &host::Request::id) > 0;
        };
        const auto delivered = [&] { return std::ranges::all_of(events, received); };
        try {
            player.until(delivered, "the stored events to reach the server");
        } catch (const host::DriverError&) {
        }
        player.quit();
        Settings::get().flush();
        return static_cast<int>(std::ranges::count_if(events, std::not_fn(received)));
    }

    /// Runs the script until the kill, `secondsToLive` after the mark of the moment `fromName` where there is one, then
    /// starts the game here on what the program left, as `restartAndDeliver` does. Returns how many stored events
    /// never reached the server.
    int killAndStartAgain(const std::string& script, std::uint64_t seed, double secondsToLive,
                          const std::function<bool()>& mark, const char* fromName,
                          const std::function<void()>& atStart) {
        runProgram(script, seed, secondsToLive, mark);
        if (mark && !markSeen) ADD_FAILURE() << "The program never got past " << fromName;
        EXPECT_EQ(FileCheck(data).problems(), "");
        const std::set<std::string> events = storedEvents(data + "/app/");
        serveWhatTheProgramLeft();
        return restartAndDeliver(events, seed, atStart);
    }

    /// After a start, the chat with the event's AI character opens with every exchange that the relay keeps, if the
    /// server had heard of the match. Returns how many the relay keeps.
    int expectTheExchangesThatTheRelayKept(const TimedEvent& event) {
        if (!AICharactersState::get().getMatchedNPCState(event.aiCharacter)) return 0;
        player.untilResponsive();
        std::istringstream wayBack(event.wayBack);
        for (std::string line; std::getline(wayBack, line);) {
            closeWhatGreetsHer(player);
            std::istringstream step(line);
            std::ostringstream output;
            player.play(step, output);
        }
        player.until("AITextingMenu");
        player.until([] { return !AICharactersController::get().isLoading(); }, "the chat to load");
        const auto& kept = server.relay().history(server.username(), event.aiCharacter);
        EXPECT_EQ(chatDifferences(*AICharactersState::get().getMatchedNPCState(event.aiCharacter), kept), "");
        return static_cast<int>(kept.size());
    }

    /// How many of the events that the server has received were stored by the game first.
    int eventsReceived() const {
        std::set<std::string> ids;
        for (const host::Request& request : server.log()) {
            if (QRSTypesHelper::shouldPersistMessageInCache(request.type)) ids.insert(request.id);
        }
        return static_cast<int>(ids.size());
    }

    /// What the program left of the game's state for the server, which the stand-in serves as the real server would
    /// have rebuilt it from the events that it had.
    std::string savedGameFile() const { return folder / "savedGame.json"; }
    void serveWhatTheProgramLeft() {
        if (const auto savedGame = readFile(savedGameFile()); savedGame && json::isValid(*savedGame)) {
            server.setSavedGame(*savedGame);
        }
    }

    static constexpr double kPatienceForTheMark = 120;
    bool markSeen = false;
    LogCapture log;
    TemporaryFolder folder;
    const std::string data = folder / "data";
    host::Player player{{.dataFolder = data, .contentFolder = buildPath("content")}, realTime()};
    host::StandInServer& server = player.phone().server();

private:
    double clockOffset_ = 0;
};

/// The event's part of a saved game: under the game state, below the save's root.
Value sectionOf(const std::string& savedGame, const char* savedUnder) {
    for (const auto& [rootKey, state] : json::toValueMap(savedGame).value_or(ValueMap{})) {
        if (!state.isMap()) continue;
        const auto found = state.asValueMap().find(savedUnder);
        if (found != state.asValueMap().end()) return found->second;
    }
    return {};
}

double measure(const Value& value, std::string_view path) {
    if (path.empty()) {
        if (value.isVector()) {
            const ValueVector& items = value.asValueVector();
            const bool numbers =
                std::ranges::all_of(items, [](const Value& item) { return item.isScalar() && !item.isString(); });
            if (!numbers) return static_cast<double>(items.size());
            double sum = 0;
            for (const Value& item : items) sum += item.asDouble();
            return sum;
        }
        if (value.isMap()) return static_cast<double>(value.asValueMap().size());
        return value.isNull() ? 0 : value.asDouble();
    }
    const std::size_t dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    double total = 0;
    if (key == "*" && value.isMap()) {
        for (const auto& [name, entry] : value.asValueMap()) total += measure(entry, rest);
    } else if (key == "*" && value.isVector()) {
        for (const Value& entry : value.asValueVector()) total += measure(entry, rest);
    } else if (value.isMap()) {
        const auto found = value.asValueMap().find(std::string(key));
        if (found != value.asValueMap().end()) total = measure(found->second, rest);
    }
    return total;
}

/// Where the event's progress at the start falls short of what the server had.
std::string progressLost(const TimedEvent& event, const Value& kept, const Value& atStart) {
    std::string lost;
    for (const std::string& path : event.progress) {
        if (measure(atStart, path) < measure(kept, path)) {
            lost += fmt::format("{} went from {} to {}\n", path, measure(kept, path), measure(atStart, path));
        }
    }
    if (lost.empty()) return lost;
    const auto text = [&](const Value& section) { return json::fromValueMap({{event.savedUnder, section}}); };
    return lost + "The server had " + text(kept) + "\nThe game started with " + text(atStart);
}

TEST_F(Kill, AGameKilledInsideATimedEventComesBackWithTheProgressThatTheServerHad) {
    const std::uint64_t firstSeed = firstSeedOfRun();
    startTheDayOfEveryEvent();
    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    int eventsWaiting = 0, eventsLost = 0, marksMissed = 0, progressKept = 0, exchangesBack = 0;
    std::map<std::string, int> killsInside;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const TimedEvent& event = kTimedEvents[seed % std::size(kTimedEvents)];
        std::mt19937_64 random(seed);
        const double secondsInside = std::uniform_real_distribution(0.0, kLatestKill)(random);
        SCOPED_TRACE(fmt::format("kill {} of {}, in the {}, seed {} (LUMIQ_KILL_SEED={}), {:.2f} s inside", kill, kills,
                                 event.name, seed, firstSeed, secondsInside));

        aRegularHasPlayedTheDayBefore();

        const std::string before = json::fromValueMap({{"", sectionOf(server.savedGame(), event.savedUnder)}});
        const auto requestsBefore = static_cast<std::ptrdiff_t>(server.log().size());
        runProgram(event.way + "print\n" + event.inside + randomPlay(seed), seed, secondsInside, printed());
        if (markSeen) {
            ++killsInside[event.name];
        } else {
            ++marksMissed;
            ADD_FAILURE() << "The program did not reach the " << event.name << ":\n"
                          << readFile(folder / "errors").value_or("");
        }

        const FileCheck files(data);
        ASSERT_EQ(files.problems(), "");
        const std::set<std::string> events = storedEvents(data + "/app/");
        serveWhatTheProgramLeft();
        const Value kept = sectionOf(server.savedGame(), event.savedUnder);
        ASSERT_TRUE(kept.isMap()) << "The saved game holds no " << event.savedUnder;
        if (json::fromValueMap({{"", kept}}) != before) ++progressKept;
        const double gemsKept = measure(sectionOf(server.savedGame(), "playerState"), "playerGems");
        const int lost = restartAndDeliver(events, seed, [&] {
            const std::string atStart = SaveGameController::encodeSavedGame();
            EXPECT_EQ(progressLost(event, kept, sectionOf(atStart, event.savedUnder)), "")
                << "The " << event.name << " lost what the server had";
            EXPECT_GE(measure(sectionOf(atStart, "playerState"), "playerGems"), gemsKept) << "The start took gems";
            if (event.aiCharacter != 0) exchangesBack += expectTheExchangesThatTheRelayKept(event);
        });
        EXPECT_EQ(lost, 0) << "of " << events.size() << " events that were stored";
        if (event.once) {
            const std::vector<host::Request> sinceTheKill(server.log().begin() + requestsBefore, server.log().end());
            EXPECT_EQ(repeatsOf(*event.once, sinceTheKill), "") << "The server heard twice of what was done once";
        }
        eventsWaiting += static_cast<int>(events.size());
        eventsLost += lost;
    }
    std::cout << fmt::format(
        "{} kills inside the events: {}. The server received {} events. At the kills, {} stored events were "
        "waiting for the server, and {} of them were lost. {} ways did not reach their event. After {} kills the "
        "server had the event's progress from the program, which the start kept. The relay had answered {} "
        "exchanges in the chats that were killed, and each was there after the start.\n",
        kills, fmt::join(killsInside, ", "), eventsReceived(), eventsWaiting, eventsLost, marksMissed, progressKept,
        exchangesBack);
}

// The game reports that a date is over as its dark overlay comes, two seconds before the scene leaves, and the report
// waits on the device for the next batch of events. Once the program has stored the report there or the server has
// heard it, and the program has handed over a state that holds the end, the server has or will have what it would have
// rebuilt from the report: the date over, once. The kill comes at a moment of the overlay, but never before both,
// however long a busy machine takes to write the report or to hand the state over.
constexpr double kEndOfTheOverlay = 1.95;

TEST_F(Kill, ADateKilledAsItsEndPlaysIsOverOnceAfterTheStart) {
    using Moment = std::chrono::steady_clock::time_point;
    const std::uint64_t firstSeed = firstSeedOfRun();
    startTheDayOfEveryEvent();
    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    std::map<std::string, int> killsAt;
    double latestKept = 0;
    int killsAfterTheOverlay = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const DateEnd& end = kDateEnds[seed % std::size(kDateEnds)];
        const TimedEvent& event = *std::ranges::find(kTimedEvents, std::string_view(end.event), &TimedEvent::name);
        std::mt19937_64 random(seed);
        const double secondsInside = std::uniform_real_distribution(0.0, kEndOfTheOverlay)(random);
        SCOPED_TRACE(fmt::format(
            "kill {} of {}, at the end of the {}, seed {} (LUMIQ_KILL_SEED={}), {:.2f} s into it "
            "or once the report is stored or heard and a state that holds the end handed over, whichever is later",
            kill, kills, event.name, seed, firstSeed, secondsInside));

        aRegularHasPlayedTheDayBefore();
        const auto requestsBefore = static_cast<std::ptrdiff_t>(server.log().size());
        const auto reportKept = [&] {
            const bool heard = std::any_of(server.log().begin() + requestsBefore, server.log().end(),
                                           [&](const host::Request& request) { return request.type == end.finished; });
            return heard || std::ranges::count(storedEventTypes(data + "/app/"), end.finished,
                                               &std::pair<const std::string, RequestType>::second) > 0;
        };
        const auto holdsTheEnd = [&](const std::string& savedGame) {
            const Value section = sectionOf(savedGame, event.savedUnder);
            return measure(section, end.overCount) == 1 && measure(section, end.dateBeingRead) == 0;
        };
        std::optional<Moment> overlayShown;
        std::string handedOver;
        bool handedOverTheEnd = false;
        // Seconds into the overlay.
        std::optional<double> kept;
        const auto killNow = [&] {
            const Moment now = std::chrono::steady_clock::now();
            if (!overlayShown && printed()()) overlayShown = now;
            if (!overlayShown) return false;
            const double inside = std::chrono::duration<double>(now - *overlayShown).count();
            if (!handedOverTheEnd) {
                if (std::string state = readFile(savedGameFile()).value_or(""); state != handedOver) {
                    handedOverTheEnd = holdsTheEnd(state);
                    handedOver = std::move(state);
                }
            }
            if (handedOverTheEnd && !kept && reportKept()) kept = inside;
            return kept && inside >= secondsInside;
        };
        const int lost = killAndStartAgain(
            eventStepsUpTo(end.event, end.lastLine) + "until EndDateOverlay\nprint\nwait 600\n", seed, 0, killNow,
            "the report of the end and a handover that holds it", [&] {
                const Value atStart = sectionOf(SaveGameController::encodeSavedGame(), event.savedUnder);
                EXPECT_EQ(measure(atStart, end.overCount), 1) << end.overCount;
                EXPECT_EQ(measure(atStart, end.dateBeingRead), 0) << "a date to resume";
            });
        EXPECT_EQ(lost, 0);
        const std::vector<host::Request> sinceTheWay(server.log().begin() + requestsBefore, server.log().end());
        EXPECT_EQ(std::ranges::count(sinceTheWay, end.finished, &host::Request::type) > 0, true)
            << "The server never heard of the end";
        EXPECT_EQ(repeatsOf(end.finished, sinceTheWay), "") << "The server heard twice of the end";
        ++killsAt[event.name];
        latestKept = std::max(latestKept, kept.value_or(0));
        killsAfterTheOverlay += std::max(secondsInside, kept.value_or(0)) > kEndOfTheOverlay;
    }
    std::cout << fmt::format(
        "{} kills at the end of a date: {}. The report of the end was stored or heard, and a state that holds it "
        "handed over, {:.2f} s into the dark overlay at the latest; {} kills came after the overlay's {} s.\n",
        kills, fmt::join(killsAt, ", "), latestKept, killsAfterTheOverlay, kEndOfTheOverlay);
}

int gemsIn(const std::string& savedGame) {
    return static_cast<int>(measure(sectionOf(savedGame, "playerState"), "playerGems"));
}

/// The day's free gems, a package of the content, and that package beside one of a content still to come, as the web
/// shop records them, with the gems that the game credits for them and the popup that shows once it has. The package
/// that the content lacks waits in the saved game.
struct WebShopPurchase {
    const char* name;
    ValueVector packages;
    ValueVector freeGems;
    /// Of all its records.
    int gems;
    const char* popup;
    bool waits = false;
    /// It comes as this many records of those packages and gifts at once.
    int records = 1;
    /// The first record's time lies this long before the others'.
    double firstEarlier = 0;
    /// The server's account holds it with no id and no time, as a server of another version may have kept it.
    bool keptWithoutAnId = false;
};
constexpr int kPackageToCome = 99999;

/// Without a sale: the package of 580 gems.
const WebShopPurchase kPurchasesOnAnyDay[] = {
    {"free gift", {}, {30}, 30, "LumiqHubFreeGemsConfirmationPopup"},
    {"paid package", {91012}, {}, 580, "Purchase Completed"},
    {"paid package and one to come", {91012, kPackageToCome}, {}, 580, "Purchase Completed", true},
    {.name = "free gift kept without an id",
     .freeGems = {30},
     .gems = 30,
     .popup = "LumiqHubFreeGemsConfirmationPopup",
     .keptWithoutAnId = true},
};
/// On a day of the winter sale, which adds 50 gems to the package of 100 once in the sale.
/// More than the hundred that the game once kept, at one login.
const WebShopPurchase kManyRecordsAtOnce[] = {
    {"150 free gifts", {}, {1}, 150, "LumiqHubFreeGemsConfirmationPopup", false, 150},
    {"101 free gifts, the first a day before the others",
     {},
     {1},
     101,
     "LumiqHubFreeGemsConfirmationPopup",
     false,
     101,
     kSecondsPerDay},
};
const WebShopPurchase kPurchasesInTheSale[] = {
    {"free gift in the sale", {}, {30}, 30, "LumiqHubFreeGemsConfirmationPopup"},
    {"paid package in the sale", {91001}, {}, 150, "Purchase Completed"},
    {"paid package and one to come in the sale", {91001, kPackageToCome}, {}, 150, "Purchase Completed", true},
};

TEST_F(Kill, AWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled) {
    aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(kPurchasesOnAnyDay, {});
}

TEST_F(Kill, AWebShopPurchaseInTheSaleIsCreditedOnceWithTheSalesGemsWhereverTheGameIsKilled) {
    startTheDayOfEveryEvent();
    player.clock().setWallTime(now());
    aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(kPurchasesInTheSale, {.fromHerGameBeforeTheSale = true});
}

TEST_F(Kill, AWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilledAroundATripToTheBackground) {
    // The server hears of the credit as she leaves, and sends the purchase again at the login of her return, since the
    // state that it holds is older.
    aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(std::span(kPurchasesOnAnyDay).first(2),
                                                          {.tripToTheBackground = true});
}

TEST_F(Kill, AWebShopPurchaseOfMoreThanAHundredRecordsIsCreditedOnceOverFiveStartsWhereverTheGameIsKilled) {
    aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(kManyRecordsAtOnce,
                                                          {.tripToTheBackground = true, .startsAfter = 5});
}

void Kill::aWebShopPurchaseIsCreditedOnceWhereverTheGameIsKilled(std::span<const WebShopPurchase> purchases,
                                                                 WebShopKills how) {
    using Purchase = WebShopPurchase;
    // The kill comes a moment after the program's start, after the credit (its popup), after it handed over a state
    // that holds the credit, after the login of the return from the background, or after the server heard of the
    // credit (request 1375). The program hands its state over twice a second and as it leaves, before or after each
    // of these.
    enum class From { Start, Credit, HandOver, SecondLogin, Word };
    constexpr const char* kFromNames[] = {"the start", "the credit", "the handover", "the second login",
                                          "the server's word"};
    std::vector<From> moments{From::Start, From::Credit, From::HandOver, From::Word};
    if (how.tripToTheBackground) moments.insert(moments.end() - 1, From::SecondLogin);

    const std::uint64_t firstSeed = firstSeedOfRun();
    aReturningPlayerHasPlayed();
    const std::string herGame = server.savedGame();

    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    int lostPurchases = 0, repeatedPurchases = 0, eventsLost = 0;
    std::map<std::string, int> killsAfter;
    // The packages that wait in her game, and of them, those that it lost.
    std::set<std::string> waiting, waitingLost;
    int packagesToCome = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const Purchase& purchase = purchases[seed % purchases.size()];
        const From from = moments[seed / purchases.size() % moments.size()];
        std::mt19937_64 random(seed);
        const double secondsToLive = secondsToLiveAfter(from == From::Start, random);
        const char* fromName = kFromNames[static_cast<int>(from)];
        SCOPED_TRACE(fmt::format("kill {} of {}, with a {}, seed {} (LUMIQ_KILL_SEED={}), {:.2f} s after {}", kill,
                                 kills, purchase.name, seed, firstSeed, secondsToLive, fromName));

        // The server keeps what it has unless this program hands over a state of its own. In the sale, each purchase
        // is her first of the sale, which the sale's extra gems come with.
        file::remove(savedGameFile());
        if (how.fromHerGameBeforeTheSale) {
            server.setSavedGame(herGame);
            waiting.clear();
        }
        const int gemsBefore = gemsIn(server.savedGame());
        const auto requestsBefore = static_cast<std::ptrdiff_t>(server.log().size());
        const std::string purchaseId = fmt::format("web-kill-{}", seed);
        if (purchase.waits) {
            waiting.insert(purchaseId);
            ++packagesToCome;
        }
        ValueVector records;
        for (int record = 0; record < purchase.records; ++record) {
            records.emplace_back(
                ValueMap{{"purchaseId", record == 0 ? purchaseId : fmt::format("{}-{}", purchaseId, record)},
                         {"purchaseTimestamp", now() - (record == 0 ? purchase.firstEarlier : 0)},
                         {"purchasedPackageProfileIds", purchase.packages},
                         {"freeDailyRewards", purchase.freeGems}});
        }
        if (purchase.keptWithoutAnId) {
            for (Value& record : records) {
                record.asValueMap().erase("purchaseId");
                record.asValueMap().erase("purchaseTimestamp");
            }
            server.keepLumiqHubPurchases(records);
        } else {
            server.pushLumiqHubPurchases(records);
        }
        std::function<bool()> mark;
        if (from == From::Credit) mark = printed();
        if (from == From::HandOver) {
            mark = [&] { return gemsIn(readFile(savedGameFile()).value_or("")) >= gemsBefore + purchase.gems; };
        }
        const auto sinceTheStart = [&](RequestType type) {
            return std::count_if(server.log().begin() + requestsBefore, server.log().end(),
                                 [&](const auto& request) { return request.type == type; });
        };
        if (from == From::SecondLogin) mark = [&] { return sinceTheStart(RequestType::FirstCommunication) >= 2; };
        if (from == From::Word) mark = [&] { return sinceTheStart(RequestType::LumiqHubConsumePendingPurchases) > 0; };
        const char* trip = how.tripToTheBackground ? "background\nforeground\n" : "";
        ++killsAfter[fromName];
        eventsLost += killAndStartAgain(fmt::format("until {}\nprint\n{}wait 600\n", purchase.popup, trip), seed,
                                        secondsToLive, mark, fromName, [&] {
                                            player.until([&] { return server.lumiqHubPurchases().empty(); },
                                                         "the server to hear of the credit");
                                        });
        int gemsAfter = gemsIn(server.savedGame());
        for (int start = 2; start <= how.startsAfter && gemsAfter == gemsBefore + purchase.gems; ++start) {
            player.phone().launch();
            player.untilGameStarts();
            // For the login's message, and its credit.
            player.wait(3);
            player.quit();
            Settings::get().flush();
            gemsAfter = gemsIn(server.savedGame());
        }
        EXPECT_EQ(gemsAfter, gemsBefore + purchase.gems) << "The purchase was not credited once";
        lostPurchases += gemsAfter < gemsBefore + purchase.gems;
        repeatedPurchases += gemsAfter > gemsBefore + purchase.gems;

        // Each start here says which packages wait.
        EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("bought package 99999")));
        const ValueMap pending =
            valueMapForKey(sectionOf(server.savedGame(), "lumiqHubState").asValueMap(), "pendingPurchases");
        for (const std::string& id : waiting) {
            const bool kept = pending.contains(id);
            EXPECT_TRUE(kept) << "The package of " << id << " no longer waits";
            if (!kept) waitingLost.insert(id);
        }
    }
    EXPECT_EQ(eventsLost, 0);
    std::cout << fmt::format(
        "{} kills with a web-shop purchase waiting, after {}. {} purchases were lost, and {} credited more than once; "
        "{} stored events were lost. Of the {} packages that the content lacked, {} no longer waited.\n",
        kills, fmt::join(killsAfter, ", "), lostPurchases, repeatedPurchases, eventsLost, packagesToCome,
        waitingLost.size());
}

/// Survey payouts that the server pays at once, or that its account kept as they stand, and the gems that they give.
struct SurveyPayouts {
    const char* name;
    int paid = 0;
    int count = 1;
    ValueVector kept;
    int gems = paid * count;
};

const SurveyPayouts kSurveyPayouts[] = {
    {.name = "payout of 30", .paid = 30},
    {.name = "101 payouts of a gem", .paid = 1, .count = 101},
    {.name = "payouts without an id",
     .kept = {ValueMap{{"payout_amount", 30}}, ValueMap{{"payout_amount", 30}, {"payout_id", ""}},
              ValueMap{{"payout_amount", 30}, {"payout_id", Value()}}},
     .gems = 90},
    // Refused with an error, beside one that pays.
    {.name = "payouts of no gems and past the counter",
     .paid = 5,
     .kept = {ValueMap{{"payout_amount", 0}}, ValueMap{{"payout_amount", -30}}, ValueMap{},
              ValueMap{{"payout_amount", 1e10}}, ValueMap{{"payout_amount", 2147483647}}}},
};

TEST_F(Kill, ASurveysPayoutIsCreditedOnceWhereverTheGameIsKilledAroundATripToTheBackground) {
    // The survey wall pays through the server, which sends the payout at the login; the game's credit sends no word,
    // so the server holds it until the state that it is handed shows it. The kill comes a moment after the program's
    // start, after the credit (its gift), after the program handed over a state that holds it, or after the login of
    // the return from the background. The payouts come one or a hundred and one at a time, and some as the server's
    // account kept them, which the server names at the login, and of which some are refused.
    enum class From { Start, Credit, HandOver, SecondLogin };
    constexpr const char* kFromNames[] = {"the start", "the credit", "the handover", "the second login"};

    const std::uint64_t firstSeed = firstSeedOfRun();
    aReturningPlayerHasPlayed();
    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    int lostPayouts = 0, repeatedPayouts = 0, eventsLost = 0;
    std::map<std::string, int> killsAfter;
    std::map<std::string, int> killsWith;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const SurveyPayouts& payouts = kSurveyPayouts[seed % std::size(kSurveyPayouts)];
        // Any sixteen seeds in a row take every pair of the two.
        const auto from = static_cast<From>((seed + seed / std::size(kSurveyPayouts)) % std::size(kFromNames));
        std::mt19937_64 random(seed);
        const double secondsToLive = secondsToLiveAfter(from == From::Start, random);
        const char* fromName = kFromNames[static_cast<int>(from)];
        SCOPED_TRACE(fmt::format("kill {} of {}, with the {}, seed {} (LUMIQ_KILL_SEED={}), {:.2f} s after {}", kill,
                                 kills, payouts.name, seed, firstSeed, secondsToLive, fromName));

        file::remove(savedGameFile());
        const int gemsBefore = gemsIn(server.savedGame());
        const auto requestsBefore = static_cast<std::ptrdiff_t>(server.log().size());
        server.keepSurveyPayouts(payouts.kept);
        for (int count = 0; count < payouts.count && payouts.paid != 0; ++count) server.paySurvey(payouts.paid);
        // Those that the account kept without an id have one once the program has logged in.
        const auto ids = [&] {
            std::vector<std::string> named;
            for (const Value& payout : server.surveyPayouts()) {
                named.push_back(stringForKey(payout.asValueMap(), "payout_id"));
            }
            return named;
        };
        std::function<bool()> mark;
        if (from == From::Credit) mark = printed();
        if (from == From::HandOver) {
            mark = [&] {
                const std::string handedOver = readFile(savedGameFile()).value_or("");
                return std::ranges::all_of(ids(), [&](const std::string& id) {
                    return !id.empty() && handedOver.find(fmt::format("\"{}\"", id)) != std::string::npos;
                });
            };
        }
        if (from == From::SecondLogin) {
            mark = [&] {
                return std::count_if(
                           server.log().begin() + requestsBefore, server.log().end(),
                           [](const auto& request) { return request.type == RequestType::FirstCommunication; }) >= 2;
            };
        }
        ++killsAfter[fromName];
        ++killsWith[payouts.name];
        eventsLost += killAndStartAgain(
            "until AnimatedGift\nprint\nbackground\nforeground\nwait 600\n", seed, secondsToLive, mark, fromName, [&] {
                player.until(
                    [&] {
                        return std::ranges::all_of(
                            ids(), [](const std::string& id) { return MarketingState::get().holdsSurveyPayout(id); });
                    },
                    "the payouts' credit");
            });
        EXPECT_THAT(server.surveyPayouts(), testing::IsEmpty()) << "The server did not see the credit";
        // Each start on a state that lacks the refusal refuses again.
        EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("They are not credited")));
        const int gemsAfter = gemsIn(server.savedGame());
        EXPECT_EQ(gemsAfter, gemsBefore + payouts.gems) << "The payouts were not credited once";
        lostPayouts += gemsAfter < gemsBefore + payouts.gems;
        repeatedPayouts += gemsAfter > gemsBefore + payouts.gems;
    }
    EXPECT_EQ(eventsLost, 0);
    std::cout << fmt::format(
        "{} kills with survey payouts sent, after {}, with {}. {} kills lost payouts, and {} credited some more than "
        "once; {} stored events were lost.\n",
        kills, fmt::join(killsAfter, ", "), fmt::join(killsWith, ", "), lostPayouts, repeatedPayouts, eventsLost);
}

/// Whether a file of the folder holds the text.
bool holds(const std::string& folder, const std::string& text) {
    return std::ranges::any_of(readFolder(folder), [&](const auto& file) { return file.second == text; });
}

void Kill::aCopyIsKeptWhereverTheGameIsKilled(const std::function<std::string(const std::string&, int)>& later,
                                              const std::vector<std::string>& problem, std::string_view what) {
    // The kill comes a moment after the program's start, after it first handed its state over, or after the server
    // acknowledged one of its events. The server takes the state that it handed over after the kill, and again as the
    // game quits after the start that follows.
    enum class From { Start, HandOver, Word };
    constexpr const char* kFromNames[] = {"the start", "the handover", "the server's word"};

    const std::uint64_t firstSeed = firstSeedOfRun();
    aReturningPlayerHasPlayed();
    const std::string herGame = server.savedGame();
    const std::string copyPath = data + "/server/savegame-" + server.username() + ".json";
    ASSERT_EQ(readFile(copyPath), herGame);

    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    int lostCopies = 0, keptAside = 0, eventsLost = 0;
    std::map<std::string, int> killsAfter;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const auto from = static_cast<From>(seed % 3);
        std::mt19937_64 random(seed);
        const double secondsToLive = secondsToLiveAfter(from == From::Start, random);
        const char* fromName = kFromNames[static_cast<int>(from)];
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {} (LUMIQ_KILL_SEED={}), {:.2f} s after {}", kill, kills, seed,
                                 firstSeed, secondsToLive, fromName));

        const std::string copy = later(herGame, kill);
        ASSERT_NE(copy, herGame);
        ASSERT_TRUE(replaceFile(copyPath, copy));
        file::remove(savedGameFile());

        const auto requestsBefore = static_cast<std::ptrdiff_t>(server.log().size());
        std::function<bool()> mark;
        if (from == From::HandOver) mark = [&] { return isFile(savedGameFile()); };
        if (from == From::Word) {
            mark = [&] {
                return std::any_of(server.log().begin() + requestsBefore, server.log().end(), [](const auto& request) {
                    return QRSTypesHelper::shouldPersistMessageInCache(request.type);
                });
            };
        }
        runProgram(randomPlay(seed), seed, secondsToLive, mark);
        if (mark && !markSeen) ADD_FAILURE() << "The program never got past " << fromName;
        ++killsAfter[fromName];

        ASSERT_EQ(FileCheck(data).problems(), "");
        const std::set<std::string> events = storedEvents(data + "/app/");
        serveWhatTheProgramLeft();
        const bool afterTheKill = holds(data + "/server", copy);
        eventsLost += restartAndDeliver(events, seed);
        const bool afterTheStart = holds(data + "/server", copy);
        EXPECT_TRUE(afterTheKill && afterTheStart) << "The server lost the copy that it held";
        lostCopies += !afterTheKill || !afterTheStart;
        keptAside += afterTheStart && readFile(copyPath) != copy;
        for (const std::string& error : log.takeErrors()) {
            for (const std::string& part : problem) EXPECT_THAT(error, testing::HasSubstr(part));
        }
    }
    EXPECT_EQ(eventsLost, 0);
    std::cout << fmt::format(
        "{} kills with {}, after {}. The server lost {} copies, and kept {} aside before the game's state took their "
        "place; {} stored events were lost.\n",
        kills, what, fmt::join(killsAfter, ", "), lostCopies, keptAside, eventsLost);
}

TEST_F(Kill, ACopyThatTheGameCannotReadWholeIsKeptWhereverTheGameIsKilled) {
    // Her game as a later version wrote it, whose player state this one does not know and starts afresh.
    aCopyIsKeptWhereverTheGameIsKilled(
        [](std::string copy, int kill) {
            const std::string playerClass = R"("__class__":"PlayerState")";
            const std::size_t at = copy.find(playerClass);
            if (at != std::string::npos) {
                copy.replace(at, playerClass.size(), fmt::format(R"("__class__":"PlayerStateV2","kill":{})", kill));
            }
            return copy;
        },
        {"is not a whole game with its player. It is kept as"}, "a copy that the game cannot read whole");
}

/// Her game with two characters of a later content, one matched and one unmatched, whom this one leaves out; the kill's
/// number makes each copy another.
std::string withALaterContentsCharacters(const std::string& herGame, int kill) {
    ValueMap document = json::toValueMap(herGame).value_or(ValueMap{});
    ValueMap& npcs = document["gameState"].asValueMap()["activeNPCsState"].asValueMap();
    for (const auto& [map, npc] : {std::pair("activatedNPCStates", 1999), std::pair("unmatchedNPCStates", 1998)}) {
        npcs[map].asValueMap()[std::to_string(npc)] = ValueMap{
            {"__class__", "NPCState"}, {"npcId", npc}, {"lovePoints", kill}, {"boughtItems", ValueVector{5001}}};
    }
    npcs["activatedNPCs"].asValueVector().emplace_back(1999);
    return json::fromValueMap(document);
}

TEST_F(Kill, ALaterContentsCharacterIsKeptWhereverTheGameIsKilled) {
    aCopyIsKeptWhereverTheGameIsKilled(
        withALaterContentsCharacters,
        {"holds what this game does not read back, as a later version writes it: ",
         "gameState.activeNPCsState.activatedNPCStates.1999, an NPC that this content does not have",
         "gameState.activeNPCsState.unmatchedNPCStates.1998, an NPC that this content does not have"},
        "a later content's characters in the copy");
}

/// The name of the saved game's player, which a new player's game does not have.
std::string playerNameIn(const std::string& savedGame) {
    const Value player = sectionOf(savedGame, "playerState");
    return player.isMap() ? stringForKey(player.asValueMap(), "playerName") : "";
}

TEST_F(Kill, AKeptCopyIsNeverMissingWhereverTheStandInIsKilledAsItKeepsItAside) {
    // The program plays against the stand-in of its own process, on a folder that holds her game as a later content
    // wrote it. The game leaves out the later characters, and at the first handover, which follows the server's word
    // on its first events, the stand-in keeps that copy aside before the game's state takes its place. The kill comes
    // a moment after the start; where the program opens a file of her saved game for the first to the eighth time (as
    // the login reads the copy, as the handover reads it, as the copy kept aside is written and made sure of, as the
    // game's state is written, as the next handover reads it); or a moment after the game's state took the copy's
    // place. After it, the next login is served the copy or the game's state, never a new player's game, and every
    // copy kept aside holds the copy.
    enum class From { Start, Open, Write };
    constexpr const char* kFromNames[] = {"the start", "an open of her saved game", "the write"};
    constexpr int kOpens = 8;

    aReturningPlayerHasPlayed();
    const std::string herGame = server.savedGame();
    const std::string serverFolder = data + "/server";
    const std::string copyName = "savegame-" + server.username() + ".json";
    const std::string copyPath = serverFolder + "/" + copyName;
    const std::string herName = playerNameIn(herGame);
    ASSERT_FALSE(herName.empty());
    if (const OpenHold hold(serverFolder, copyName, 1); !hold.unavailable().empty()) GTEST_SKIP() << hold.unavailable();
    const auto asides = [&] {
        std::map<std::string, std::string> kept;
        for (auto& [name, bytes] : readFolder(serverFolder)) {
            if (name.starts_with(copyName + ".damaged") && !isDraft(name)) kept[name] = std::move(bytes);
        }
        return kept;
    };

    const std::uint64_t firstSeed = firstSeedOfRun();
    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    int newPlayersGames = 0, copiesLost = 0, keptAside = 0;
    std::map<std::string, int> killsAfter, heldAt;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        const auto from = static_cast<From>(seed % std::size(kFromNames));
        std::mt19937_64 random(seed);
        const double secondsToLive = secondsToLiveAfter(from == From::Start, random);
        const int nth = std::uniform_int_distribution(1, kOpens)(random);
        const char* fromName = kFromNames[static_cast<int>(from)];
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {} (LUMIQ_KILL_SEED={}), {}", kill, kills, seed, firstSeed,
                                 from == From::Open ? fmt::format("at open {}", nth)
                                                    : fmt::format("{:.2f} s after {}", secondsToLive, fromName)));

        for (const auto& [name, bytes] : asides()) file::remove(serverFolder + "/" + name);
        const std::string copy = withALaterContentsCharacters(herGame, kill);
        ASSERT_TRUE(replaceFile(copyPath, copy));
        std::optional<OpenHold> hold;
        std::function<bool()> mark;
        if (from == From::Open) {
            hold.emplace(serverFolder, copyName, nth);
            mark = [&] { return hold->holds(); };
        }
        if (from == From::Write) mark = [&] { return readFile(copyPath) != copy; };
        runProgram(randomPlay(seed), seed, from == From::Open ? 0 : secondsToLive, mark, data);
        if (mark && !markSeen) ADD_FAILURE() << "The program never got past " << fromName;
        ++killsAfter[fromName];
        if (hold) ++heldAt[hold->heldName()];
        hold.reset();

        ASSERT_EQ(FileCheck(data).problems(), "");
        // What the stand-in serves her at the next login, as it starts again on the folder: this process holds one
        // phone, whose stand-in has its account in memory, so the start is the account's alone.
        const std::string served = host::Account(serverFolder).savedGame();
        const bool hers = served == copy || playerNameIn(served) == herName;
        EXPECT_TRUE(hers) << "The next login is served another player's game: " << served.substr(0, 200);
        newPlayersGames += !hers;
        const std::map<std::string, std::string> keptAsides = asides();
        EXPECT_THAT(keptAsides, testing::Each(testing::Pair(testing::_, copy))) << "A copy kept aside is not hers";
        const bool aside = std::ranges::any_of(keptAsides, [&](const auto& file) { return file.second == copy; });
        const bool kept = readFile(copyPath) == copy || aside;
        EXPECT_TRUE(kept) << "The copy is neither stored nor kept aside";
        copiesLost += !kept;
        keptAside += aside;
    }
    std::cout << fmt::format(
        "{} kills of the program and its stand-in as it keeps her later copy aside, after {}; the opens held were {}. "
        "{} next logins were served a new player's game; the copy was lost {} times, and kept aside after {} "
        "kills.\n",
        kills, fmt::join(killsAfter, ", "), fmt::join(heldAt, ", "), newPlayersGames, copiesLost, keptAside);
}

TEST_F(Kill, AKilledGameComesBackWholeAndLosesNoStoredEvent) {
    const std::uint64_t firstSeed = firstSeedOfRun();
    aReturningPlayerHasPlayed();

    int eventsWaiting = 0, eventsLost = 0;
    std::set<std::string> drafts;
    // A few, or as many as LUMIQ_KILLS says.
    const int kills = fromEnvironment("LUMIQ_KILLS", kShortRun);
    for (int kill = 1; kill <= kills; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        std::mt19937_64 random(seed);
        const double secondsToLive = std::uniform_real_distribution(kEarliestKill, kLatestKill)(random);
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {} (LUMIQ_KILL_SEED={}), after {:.2f} s", kill, kills, seed,
                                 firstSeed, secondsToLive));
        runProgram(randomPlay(seed), seed, secondsToLive);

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
        "{} kills. The server received {} events. At the kills, {} stored events were waiting for the server, and {} "
        "of them were lost. Drafts left: {}\n",
        kills, eventsReceived(), eventsWaiting, eventsLost, fmt::join(drafts, ", "));
}

}  // namespace
