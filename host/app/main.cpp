#include <csignal>
#include <cstdio>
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
#include "host/app/SoundDevice.h"

namespace fs = std::filesystem;
using namespace host;

namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;
constexpr int kLargeBlock = 256 * 1024;

constexpr const char* kHelpFooter =
    R"(In the window the mouse is the finger, the wheel scrolls, Escape is the back key, and minimising
sends the app to the background.

A script has one step a line, and # begins a comment:
  wait SECONDS        let time pass          until TEXT         wait until it is in sight
  tap TEXT            tap it when it can be  tapover TEXT       tap where it is, whatever takes the touch
  tapat X Y           tap there              drag X1 Y1 X2 Y2   drag from one place to the other
  scroll TEXT         drag its list until it is in sight
  type TEXT           type on the keyboard   back               press the back key
  background          leave the app          foreground         come back to it
  stayaway SECONDS    leave for that long    jump SECONDS       the clock jumps ahead between two frames
  notification TEXT   away from the app, open the notification that says it
  quit                end the app            launch             start it again
  drop                the stand-in server drops its sockets
  responsive          wait until a button takes a touch again
  shot FILE           take a screenshot      print              what is on screen
  requests            what the server has received
TEXT is a visible text or a node's name, where * stands for anything; in `type`, \n is the return key
and \b the backspace key.
Coordinates are fractions of the screen from its top left.)";

/// What `--exit-when-started` prints once the main screen is on show, for a timer that waits for it.
constexpr const char* kMainScreenDrawn = "The main screen is drawn";

struct Options {
    PhoneSetup phone;
    std::optional<std::uint64_t> seed;
    std::optional<double> clock;
    std::string script;
    std::string save;
    std::string campaign;
    std::string frameTimes;
    bool developerBuild = false;
    bool headless = false;
    bool realEvents = false;
    bool exitWhenStarted = false;
    bool verbose = false;
    bool narrate = false;
};

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/lumiq";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/lumiq";
}

engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) +
                                                 " to " + std::to_string(kLargestSide));
    }
    return engine::Size(width, height);
}

void declareOptions(CLI::App& cli, Options& options) {
    PhoneSetup& phone = options.phone;
    cli.add_option("--data", phone.dataFolder, "Where the game keeps its data (default: the XDG data folder)")
        ->option_text("DIR");
    cli.add_option("--save", options.save,
                   "Start an empty data folder from a sample save; without --data, a folder of its own that goes when "
                   "the game ends")
        ->check(CLI::IsMember(sampleSaves()))
        ->type_name("NAME");
    cli.add_option("--campaign", options.campaign, "The app was installed through the ad campaign of this id")
        ->option_text("ID");
    cli.add_flag("--developer", options.developerBuild,
                 "Play a developer's build: a debug button over the game opens the debug menus");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { phone.screenSize = parseSize(text); },
           "The phone's screen (default: 828x1792)")
        ->option_text("WxH");
    cli.add_option("--seed", options.seed, "Make everything random repeat")->option_text("N");
    auto* script =
        cli.add_option("--script", options.script, "Play a script and exit; - is standard input")->option_text("FILE");
    auto* headless =
        cli.add_flag("--headless", options.headless, "Play the script without a window, as fast as it goes")
            ->needs(script);
    cli.add_flag("--xdotool", options.realEvents,
                 "Play the script's taps, drags and keys in the window as real mouse and key events, sent by xdotool")
        ->needs(script)
        ->excludes(headless);
    cli.add_flag("--narrate", options.narrate,
                 "Print the first sentence of the comment that opens a paragraph of the script as it reaches it")
        ->needs(script);
    cli.add_option("--clock", options.clock, "Start the script's clock at this time, in seconds since 1970")
        ->check(CLI::NonNegativeNumber)
        ->needs(script)
        // A text of its own hides what the option needs, which the help says as it does for the others.
        ->option_text("TIME Needs: --script");
    cli.add_option("--server", phone.serverUrl, "Use this game server in place of the stand-in")->option_text("URL");
    cli.add_option("--assets", phone.assetUrl, "Use this asset host")->option_text("URL");
    cli.add_option("--saved-game", phone.savedGameFile,
                   "Write the game's state here twice a second, for a stand-in server to serve")
        ->needs("--server")
        ->option_text("FILE Needs: --server");
    cli.add_option("--ca", phone.caFile, "Check the server against these certificates")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    cli.add_flag("--exit-when-started", options.exitWhenStarted,
                 "Exit as soon as the main screen has been drawn, to time the launch; a line on standard output says "
                 "when, before the exit's save")
        ->excludes(script);
    cli.add_option("--frame-times", options.frameTimes,
                   "Write what each frame cost the game, without rasterising, a line each: milliseconds of real time, "
                   "then of the main thread's processor time")
        ->option_text("FILE");
    cli.add_flag("--verbose", options.verbose,
                 "Print the URLs, analytics, topics and crash lines that the app reports");
    cli.footer(kHelpFooter);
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

SamplePlayer firstPlayer(const Options& options) {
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
bool launch(Phone& phone, const SamplePlayer& player, const Options& options) {
    if (!options.headless && !phone.view.openWindow("Lumiq")) return false;
    if (!options.headless) openSoundDevice();
    phone.java.verbose = options.verbose;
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

int playByHand(const Options& options) {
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

int playScript(const Options& options) {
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
    Options options{.phone = {.dataFolder = defaultDataFolder()}};
    CLI::App cli("Lumiq, the dating and chat-story game, on a phone in a window.", "lumiq");
    declareOptions(cli, options);
    try {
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
