#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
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
        EXPECT_THAT(output, AllOf(HasSubstr("Contáctanos"), HasSubstr("35 gemas por €1.99"), HasSubstr("Ajustes")));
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

TEST_F(Program, TheRunScriptRefusesAWrongOptionInTheProgramsWordsBeforeInstallingOrBuilding) {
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

    // A value of each kind that the table names, missing or wrong; what options need and exclude; and the rest.
    for (const char* options : {"--headless",
                                "--nonsense words",
                                "--save",
                                "--save nobody",
                                "--seed soon",
                                "--size 10x",
                                "--size 5000x300",
                                "--clock -1",
                                "--clock=soon",
                                "--ca nowhere",
                                "--ca .",
                                "--frame-times",
                                "--seed 1 --seed 2",
                                "--xdotool --headless --script -",
                                "--script - --headless --xdotool",
                                "--exit-when-started --script -",
                                "--saved-game state",
                                "--clock 5",
                                "--narrate",
                                "--size 10 --save nobody --script"}) {
        SCOPED_TRACE(options);
        const int status = run(options);
        ASSERT_GT(status, 0);
        EXPECT_EQ(runScript(options), status);
        EXPECT_EQ(engine::readFile(copy / "errors").value(), errors);
        EXPECT_FALSE(engine::isFile(copy / "asked"));
    }
    for (const char* options : {"--headless --script - --save regular --size 750x1334 --clock 1766232000 --seed 7",
                                "--xdotool --script=- --narrate", "--developer --campaign love_1"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(runScript(options), 1);
        EXPECT_EQ(engine::readFile(copy / "asked"), "install\nbuild\n");
    }
}

}  // namespace
