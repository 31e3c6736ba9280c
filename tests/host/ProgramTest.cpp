#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "host/app/Player.h"
#include "tests/support/Paths.h"
#include "tests/support/TemporaryFolder.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Runs the `lumiq` program itself.
class Program : public testing::Test {
protected:
    int run(const std::string& options, const std::string& script = "", const std::string& environment = "") {
        folder.write("script", script);
        const std::string command =
            "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
            "XDG_RUNTIME_DIR=\"$PWD\" XDG_DATA_HOME=home " + environment + " " +
            programCommandLine(buildPath("lumiq")) + " " + options + " <script >output 2>errors";
        const int status = std::system(command.c_str());
        output = engine::readFile(folder / "output").value();
        errors = engine::readFile(folder / "errors").value();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string output;
    std::string errors;
};

TEST_F(Program, PlaysAScriptAndGoesOnFromThereTheNextTime) {
    EXPECT_EQ(run("--headless --script - --save returning --data home/lumiq --size 400x800",
                  "wait 5\nshot main.png\nrequests"),
              0);
    EXPECT_THAT(errors, testing::Not(HasSubstr("error")));
    EXPECT_NE(output, "");
    EXPECT_EQ(engine::Image::measure(engine::readFile(folder / "main.png").value()), (engine::PixelSize{400, 800}));
    // A screenshot is the user's to hand on, and others read it as the umask lets them, as they do any new file.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    EXPECT_EQ(std::filesystem::status(folder / "main.png").permissions(), std::filesystem::perms(0666 & ~umask));

    EXPECT_EQ(run("--headless --script script --data home/lumiq", "wait 5\nprint\nbackground\nforeground\ntap Nothing"),
              1);
    EXPECT_THAT(output, HasSubstr("gems: 100"));
    EXPECT_THAT(errors, AllOf(HasSubstr("line 5"), HasSubstr("tappable: ")));

    EXPECT_EQ(run("--headless --script script --data home/lumiq", "quit\nprint\nlaunch\nprint\nquit\ntap OK"), 1);
    EXPECT_THAT(output, AllOf(HasSubstr("The app is not running"), HasSubstr("gems: 100")));
    EXPECT_THAT(errors, AllOf(HasSubstr("line 6"), HasSubstr("launch it first")));
}

// The phone is set to the desktop's language: a new player on a Spanish desktop meets the first-time flow, the browser,
// the support form and the store's sheet in Spanish.
TEST_F(Program, OnASpanishDesktopTheGameAndThePhonesScreensSpeakSpanish) {
    const std::string script = R"(until Tu privacidad
wait 2
shot privacy.png
tap termsOfServiceItem
until Volver al juego
wait 1
shot browser.png
tap Volver al juego
tap okButton
until ¿Cómo quieres que te llamen?
wait 1
shot name.png
type \b\b\b\bMia\n
tap Continuar
until Elige tu foto
tap ftueAvatar2.webp
tap Continuar
until ¿De qué signo eres?
wait 1
shot sign.png
tap Aries
tap Continuar
until ¿Cuál es tu tipo?
tap traitCell
tap Continuar
until Crea el ambiente
tap Bajo las estrellas
tap Continuar
until ¡Regalo de bienvenida!
wait 2
shot gift.png
tap Recoger
tap Recoger
until playerProfileButton
tap playerProfileButton
tap Ajustes
scroll contactButton
tap contactButton
tap emailEditBox
type mia@ejemplo.com\n
tap confirmBtn
tap Confirmar
until Cuéntanos qué ha pasado y qué estabas haciendo justo antes.
wait 1
shot ticket.png
print
tap Cerrar
tap backButton
tap Tienda
tap buyBtnOffer_0
until Esta tienda es de mentira: no se cobra nada.
wait 1
shot store.png
print
)";
    for (const char* size : {"828x1792", "750x1334"}) {
        SCOPED_TRACE(size);
        std::filesystem::remove_all(folder / "home");
        ASSERT_EQ(run(std::string("--headless --seed 1 --script script --data home/lumiq --size ") + size, script,
                      "LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8"),
                  0)
            << errors;
        EXPECT_THAT(output,
                    AllOf(HasSubstr("Contáctanos"), HasSubstr("35 gemas por 1,99\u00a0€"), HasSubstr("Ajustes")));
        for (const char* english : {"Contact Us", "Tell us what happened", "This is a pretend store", "Help", "Shop"}) {
            EXPECT_THAT(output, testing::Not(HasSubstr(english)));
        }
        if (!std::getenv("LUMIQ_SCREENSHOTS")) continue;
        engine::createDirectory(buildPath("screenshots"));
        for (const char* shot : {"privacy", "browser", "name", "sign", "gift", "ticket", "store"}) {
            std::filesystem::copy_file(folder / (std::string(shot) + ".png"),
                                       buildPath("screenshots/desktop_es_" + std::string(shot) + "_" + size + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(Program, ItsHelpIsTheTextThatTheRunScriptPrintsBeforeBuildingIt) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(output, engine::readFile(sourcePath("host/app/usage.txt")).value())
        << "host/app/usage.txt is to be what `lumiq --help` prints";
}

TEST_F(Program, ASampleSaveWithoutADataFolderPlaysInAFolderOfItsOwnThatGoesAtTheEnd) {
    ASSERT_TRUE(engine::createDirectory(folder / "scratch"));
    EXPECT_EQ(run("--headless --script - --save returning", "wait 5\nprint", "TMPDIR=\"$PWD/scratch\""), 0);
    EXPECT_THAT(output, HasSubstr("gems: 100"));
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(engine::isDirectory(folder / "home/lumiq")) << "the player's own game is left alone";
    EXPECT_TRUE(std::filesystem::is_empty(folder / "scratch"));
}

TEST_F(Program, AnInstallFromACampaignOnADevelopersBuildShowsTheCampaignAndTheDebugButton) {
    EXPECT_EQ(
        run("--headless --script - --save returning --campaign love_1 --developer", "until Your own campaign\nprint"),
        0);
    EXPECT_THAT(output, AllOf(HasSubstr("Your own campaign"), HasSubstr("genericDebugButton")));

    EXPECT_EQ(run("--headless --script - --save returning", "wait 5\nprint"), 0);
    EXPECT_THAT(output, AllOf(testing::Not(HasSubstr("lvl: 1")), testing::Not(HasSubstr("genericDebugButton"))));
}

TEST_F(Program, EndsAScriptOnSigtermAsAWindowEnds) {
    // The script waits on its standard input, a pipe that stays open, until the game has started.
    const std::string command =
        "cd '" + folder.path() + "' && mkfifo steps && { " + programCommandLine(buildPath("lumiq")) +
        " --headless --script - --save returning --data data <steps >output 2>errors & " +
        "exec 3>steps; printf 'wait 5\\nprint\\n' >&3; " +
        "for i in $(seq 600); do grep -q gems output && break; sleep 0.1; done; kill -TERM $!; wait $!; }";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(engine::readFile(folder / "errors"), "");
    EXPECT_TRUE(engine::isFile(folder / "data/app/gameUI.sav"));
}

TEST_F(Program, ExitsOnceTheMainScreenIsDrawnAndSaysWhatEachFrameCost) {
    // The tests are given a sound device that plays to nobody, but not the program: on a machine with no sound card,
    // one line says so.
    ASSERT_EQ(run("--exit-when-started --save returning --frame-times frames", "",
                  "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa"),
              0);
    EXPECT_LE(std::ranges::count(errors, '\n'), 1) << errors;
    // A timer of the launch stops at this line, and not at the exit, which saves.
    EXPECT_EQ(output, "The main screen is drawn\n");

    // Each line holds a frame's real time and the main thread's processor time, which cannot be the greater by much.
    std::istringstream lines(engine::readFile(folder / "frames").value());
    std::vector<double> milliseconds;
    std::vector<double> processor;
    for (double real = 0, thread = 0; lines >> real >> thread;) {
        milliseconds.push_back(real);
        processor.push_back(thread);
    }
    EXPECT_TRUE(lines.eof());
    // On the real clock, loading and the logo take many frames.
    EXPECT_GT(milliseconds.size(), 20u);
    EXPECT_GE(std::ranges::min(milliseconds), 0);
    EXPECT_GE(std::ranges::min(processor), 0);
    const double real = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    const double onTheProcessor = std::accumulate(processor.begin(), processor.end(), 0.0);
    EXPECT_GT(onTheProcessor, 0);
    EXPECT_LE(onTheProcessor, real * 1.1 + 1);
}

TEST_F(Program, RefusesABadStartInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"--nonsense", "--nonsense"},
        {"--size 10x", "--size"},
        {"--seed soon", "--seed"},
        {"--save nobody", "returning"},
        {"--headless", "--script"},
        {"--headless --script missing", "missing"},
        {"--exit-when-started --script -", "excludes"},
        {"--xdotool", "--script"},
        {"--xdotool --headless --script -", "excludes"},
        {"--data script/below", "data folder"},
        {"", "display"},
    };
    for (const auto& [options, complaint] : cases) {
        SCOPED_TRACE(options);
        EXPECT_GT(run(options), 0);
        EXPECT_THAT(errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    }
}

TEST_F(Program, TheRunScriptRefusesAnOptionThatDoesNotExistInTheProgramsWordsBeforeInstallingOrBuilding) {
    // A copy of the script beside the program's table of options and its help, whose installing and building only say
    // that they were asked.
    const TemporaryFolder copy;
    ASSERT_TRUE(engine::createDirectory(copy / "scripts") && engine::createDirectory(copy / "host/app"));
    for (const char* file : {"host/app/options.txt", "host/app/usage.txt"}) {
        copy.write(file, engine::readFile(sourcePath(file)).value());
    }
    copy.write("scripts/run", engine::readFile(sourcePath("scripts/run")).value());
    copy.write("scripts/install", "echo install >>\"$(dirname \"$0\")/../asked\"\n");
    copy.write("scripts/build", "echo build >>\"$(dirname \"$0\")/../asked\"\nexit 1\n");
    for (const char* script : {"scripts/install", "scripts/build"}) {
        std::filesystem::permissions(copy / script, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    const auto runScript = [&](const std::string& options) {
        const std::string command = "cd '" + copy.path() + "' && rm -f asked && DISPLAY=:0 bash scripts/run " +
                                    options + " </dev/null >output 2>errors";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    // An option that is not in the table, alone, among others, with a value, or two of them.
    for (const char* options : {"--nonsense", "--seed 1 --nonsense", "--nonsense=1 --headless --script -", "-x",
                                "--data here --nonsense --wrong"}) {
        SCOPED_TRACE(options);
        const int status = run(options);
        ASSERT_GT(status, 0);
        EXPECT_EQ(runScript(options), status);
        EXPECT_EQ(engine::readFile(copy / "errors").value(), errors);
        EXPECT_FALSE(engine::isFile(copy / "asked"));
    }
    // The help, from the script, whatever else is given.
    for (const char* options : {"--help", "-h", "--save returning --help"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(runScript(options), 0);
        EXPECT_EQ(engine::readFile(copy / "output"), engine::readFile(sourcePath("host/app/usage.txt")));
        EXPECT_FALSE(engine::isFile(copy / "asked"));
    }
    // Values, and what options need and exclude, are the program's, once it is built; so is a word that follows an
    // option that takes a value, whatever it is.
    for (const char* options : {"--headless --script - --save regular --size 750x1334 --clock 1766232000 --seed 7",
                                "--xdotool --script=- --narrate", "--developer --campaign love_1", "--seed soon",
                                "--size 10x --save nobody", "--headless", "--script --nonsense", "stray"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(runScript(options), 1);
        EXPECT_EQ(engine::readFile(copy / "asked"), "install\nbuild\n");
    }
}

/// The program plays a script against a server of this process, which keeps real time, serves the game's state as the
/// program leaves it, and follows the script's clock where it jumps.
class AgainstAnotherServer : public testing::Test {
protected:
    using Moment = std::chrono::steady_clock::time_point;

    ~AgainstAnotherServer() override {
        if (child_ == 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }

    void start(const std::string& script) {
        server.followsTheClientsClock = true;
        std::vector<std::string> arguments = programCommand(buildPath("lumiq"));
        arguments.insert(arguments.end(),
                         {"--headless", "--save", "returning", "--data", data, "--script",
                          folder.write("script", script), "--server", server.serverUrl(), "--assets", server.assetUrl(),
                          "--clock", fmt::format("{:.3f}", engine::Clock::now()), "--saved-game", savedGame});
        child_ = startProgram(arguments, folder / "output", folder / "errors");
        lastServed_ = std::chrono::steady_clock::now();
    }

    /// Serves the program until the condition holds, the program ends or the deadline passes. True when it holds.
    bool serveUntil(const std::function<bool()>& condition, Moment deadline) {
        while (child_ != 0 && !condition()) {
            if (::waitpid(child_, &status_, WNOHANG) == child_) {
                child_ = 0;
                break;
            }
            const Moment now = std::chrono::steady_clock::now();
            if (now >= deadline) return false;
            player.clock().advance(std::chrono::duration<double>(now - std::exchange(lastServed_, now)).count());
            if (const auto state = engine::readFile(savedGame); state && !state->empty() && *state != served_) {
                server.setSavedGame(served_ = *state);
            }
            server.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    std::string output() const { return engine::readFile(folder / "output").value_or(""); }
    std::string errors() const { return engine::readFile(folder / "errors").value_or(""); }
    bool ended() const { return child_ == 0; }
    bool endedWell() const { return ended() && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
    pid_t child() const { return child_; }

    TemporaryFolder folder;
    const std::string data = folder / "data";
    const std::string savedGame = folder / "savedGame.json";
    /// The server's own account.
    host::Player player{{.dataFolder = folder / "server", .contentFolder = buildPath("content")},
                        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
    host::StandInServer& server = player.phone().server();

private:
    pid_t child_ = 0;
    int status_ = 0;
    Moment lastServed_;
    std::string served_;
};

TEST_F(AgainstAnotherServer, TheScriptsClockJumpsAtOnceAndSigtermEndsItInTheMiddleOfALongWait) {
    // Each jump, and the long wait while the app is away with its connection closed, would take hours of real time.
    constexpr double kJumped = 46800 + 46800 + 43200;
    start(
        "until Match\nprint\njump 46800\nprint\nstayaway 46800\nprint\nbackground\nwait 43200\nforeground\n"
        "until Match\nprint\nwait 600\n");
    const auto logins = [this] {
        std::vector<double> times;
        for (const host::Request& request : server.log()) {
            if (request.type == RequestType::SessionInit) times.push_back(request.receivedAt);
        }
        return times;
    };
    // The server takes the script's time at a login, which may come a moment after the app is back on show.
    const auto followed = [&] { return logins().size() >= 2 && logins().back() - logins().front() >= kJumped; };
    const auto inTheLongWait = [&] {
        const std::string shown = output();
        int prints = 0;
        for (auto at = shown.find("clock: "); at != std::string::npos; at = shown.find("clock: ", at + 1)) ++prints;
        return prints == 4 && followed();
    };
    const bool played = serveUntil(inTheLongWait, std::chrono::steady_clock::now() + std::chrono::minutes(3));
    EXPECT_TRUE(played) << "The script did not come to its long wait in three minutes:\n" << output() << errors();

    ASSERT_FALSE(ended()) << errors();
    ASSERT_EQ(::kill(child(), SIGTERM), 0);
    const Moment asked = std::chrono::steady_clock::now();
    // A second, and time for the app to leave and save on a busy machine under the sanitizers.
    serveUntil([this] { return ended(); }, asked + std::chrono::seconds(5));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    ASSERT_TRUE(ended()) << "SIGTERM did not end the program in " << seconds << " s";
    EXPECT_TRUE(endedWell()) << errors();
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(engine::isFile(folder / "data/app/gameUI.sav"));
    std::cout << fmt::format("SIGTERM ended the program in {:.2f} s\n", seconds);

    EXPECT_TRUE(followed()) << "The server did not take the script's time at its logins";
}

}  // namespace
