#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include "Base/scene/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "host/app/Desktop.h"
#include "host/app/Phone.h"
#include "host/app/Player.h"
#include "host/app/ProgramOptions.h"
#include "host/app/SoundDevice.h"
#include "host/java/DesktopLanguage.h"

namespace fs = std::filesystem;
using namespace host;

namespace {

constexpr int kUsageError = 2;
constexpr int kLargeBlock = 256 * 1024;

/// What `--exit-when-started` prints once the main screen is on show, for a timer that waits for it.
constexpr const char* kMainScreenDrawn = "The main screen is drawn";

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/lumiq";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/lumiq";
}

void prepareDataFolder(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!fs::is_directory(folder, ignored) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("Cannot write to the data folder " + folder);
    }
}

/// A data folder for one run of a sample save, so that it neither takes up nor changes the player's own game, and two
/// such runs never share one. It goes when the program ends.
class RunOfItsOwn {
public:
    RunOfItsOwn() {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/lumiq-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a data folder in " + pattern);
        folder_ = pattern;
    }
    ~RunOfItsOwn() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    RunOfItsOwn(const RunOfItsOwn&) = delete;
    RunOfItsOwn& operator=(const RunOfItsOwn&) = delete;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

SamplePlayer firstPlayer(const ProgramOptions& options) {
    if (options.save.empty()) return newPlayer();
    if (fs::is_empty(options.phone.dataFolder)) return sampleSaves().at(options.save);
    std::cerr << "lumiq: The data folder is in use, so the game goes on from there and --save has no effect\n";
    return newPlayer();
}

/// Set when the system asks the program to end, which a script then does as a window does.
volatile std::sig_atomic_t endAsked = 0;

void askToEnd(int) {
    endAsked = 1;
    ::close(STDIN_FILENO);  // So that a script on standard input no longer waits for its next line.
}

/// On SIGTERM a script stops where it is, and the app is left, saves and ends. Ctrl-C still ends it at once.
void endScriptOnTermination(Player& player) {
    struct sigaction action {};
    action.sa_handler = askToEnd;  // Without SA_RESTART, so that a read that waits gives up.
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    player.stopWhen = [] { return endAsked != 0; };
}

/// False when there is no display, which the view has then said.
bool launch(Phone& phone, const SamplePlayer& player, const ProgramOptions& options) {
    if (!options.headless && !phone.view.openWindow("Lumiq")) return false;
    if (!options.headless) openSoundDevice();
    phone.java.verbose = options.verbose;
    // The phone is set to the desktop's language, which the game follows as it follows a phone's.
    phone.java.language = desktopLanguage();
    if (!options.campaign.empty()) phone.installFromCampaign(options.campaign);
    phone.developerBuild = options.developerBuild;
    phone.launch(player);
    if (!phone.isRunning()) throw std::runtime_error("The game did not start");
    return true;
}

bool mainScreenIsDrawn() {
    // The frame that has just been made showed the running scene.
    return GameScene::exists() && engine::Director::get().getRunningScene() == &GameScene::get();
}

/// Keeps what each frame cost until the phone goes, and then writes it.
class FrameTimes {
public:
    FrameTimes(Phone& phone, const std::string& file) : phone_(phone), file_(file) {
        if (file_.empty()) return;
        phone.view.setRecordsHeadless(true);
        phone.afterFrame = [this] {
            const engine::Director& director = engine::Director::get();
            times_.emplace_back(director.getFrameWorkTime(), director.getFrameWorkProcessorTime());
        };
    }
    ~FrameTimes() {
        if (file_.empty()) return;
        phone_.afterFrame = {};
        std::ofstream out(file_);
        for (const auto& [real, processor] : times_) out << real * 1000 << ' ' << processor * 1000 << '\n';
        if (!out) std::cerr << "lumiq: Cannot write " << file_ << '\n';
    }

private:
    Phone& phone_;
    std::string file_;
    /// Real and processor seconds.
    std::vector<std::pair<double, double>> times_;
};

int playByHand(const ProgramOptions& options) {
    const SamplePlayer player = firstPlayer(options);
    Phone phone(options.phone);
    const FrameTimes frameTimes(phone, options.frameTimes);
    if (!launch(phone, player, options)) return EXIT_FAILURE;
    if (options.exitWhenStarted) {
        Desktop(phone).runUntil([] {
            if (!mainScreenIsDrawn()) return false;
            std::cout << kMainScreenDrawn << std::endl;
            return true;
        });
    } else {
        Desktop(phone).run();
    }
    return EXIT_SUCCESS;
}

int playScript(const ProgramOptions& options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file || fs::is_directory(options.script)) throw std::runtime_error("Cannot read " + options.script);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Or Ctrl-C would only post an event that no step reads.
    const SamplePlayer sample = firstPlayer(options);
    Player player(options.phone, options.clock.value_or(engine::Clock::now()));
    const FrameTimes frameTimes(player.phone(), options.frameTimes);
    if (!launch(player.phone(), sample, options)) return EXIT_FAILURE;
    // Real events are awaited one by one, so they need no real time.
    if ((!options.headless && !options.realEvents) || !player.phone().usesStandInServer()) player.keepRealTime();
    if (options.realEvents) player.useRealEvents();
    if (options.narrate) player.narration = &std::cout;
    endScriptOnTermination(player);
    player.play(file.is_open() ? file : std::cin, std::cout);
    player.quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The allocator hands a large block back to the system once it is freed, as a phone's does. Left to itself it
    // raises this threshold after the first screenshot's buffers, and keeps every later one's for good.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    ProgramOptions options{.phone = {.dataFolder = defaultDataFolder()}};
    CLI::App cli("Lumiq, the dating and chat-story game, on a phone in a window.", "lumiq");
    try {
        declareProgramOptions(cli, options);
        cli.parse(argc, argv);
        std::optional<RunOfItsOwn> ownRun;
        if (!options.save.empty() && cli.count("--data") == 0) options.phone.dataFolder = ownRun.emplace().folder();
        prepareDataFolder(options.phone.dataFolder);
        options.phone.dataFolder = fs::absolute(options.phone.dataFolder);
        options.phone.contentFolder = fs::read_symlink("/proc/self/exe").parent_path() / "content";
        engine::Random::fixSeed(options.seed);
        return options.script.empty() ? playByHand(options) : playScript(options);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "lumiq: " << error.what() << " (see --help)\n";
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "lumiq: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
