/*
 * Drives the sound wrapper and reads the engine's trace of loads, unloads, posts, switches and
 * states to see what it asked for. Tests write small bank files into the downloads folder, start
 * sounds or mixes, and let the player's clock run, since banks are released over time. Which banks
 * are loaded and which events play then shows whether each sound gave back what it took. The last
 * test goes further and records real output through SDL.
 */
#include <SDL.h>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizationController.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "engine/sound/SoundEngine.h"
#include "platform/sound/WwiseWrapper.h"
#include "tests/platform/PlatformTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class Sounds : public PlatformTest {
protected:
    Sounds() {
        createDirectory(app.downloadsPath);
        FileUtils::get().addSearchPath(app.downloadsPath, true);
        // The tests never call update themselves: it runs as the player steps or waits, so delayed
        // starts and releases are checked only after one of these.
        sound.schedule("render", 0, [this] { sound.update(); });
    }

    /// Downloads a bank with one event, which loops if it has no duration.
    void addBank(const std::string& name, const std::string& event = {}, double duration = 0) {
        // A duration of 0 marks the event as looping, while 3 makes it end by itself after three
        // seconds. Without an event name the bank can still be loaded, which is enough for the
        // switch tests.
        const ValueMap entry{{"event", event}, {"duration", duration}, {"loops", duration == 0}};
        data.write("downloads/" + name + ".bnk", printPropertyList(ValueVector{entry}) + '\0');
    }

    bool isLoaded(const std::string& bank) const { return sound.soundEngine().isBankLoaded(bank + ".bnk"); }
    bool isPlaying(std::string_view event) const { return sound.soundEngine().isPlaying(event); }

    /// What the action makes the wrapper ask of the engine.
    std::vector<std::string> callsOf(const std::function<void()>& action) const {
        // The trace is held by reference so that it shows what the action adds. Its old length is
        // kept as a number, because an iterator could become invalid as the trace grows.
        const auto& trace = sound.soundEngine().trace();
        const auto before = std::ssize(trace);
        action();
        return {trace.begin() + before, trace.end()};
    }

    LocalizationController localization;
    WwiseWrapper& sound = add(createObjectFunction<WwiseWrapper>());
};

TEST_F(Sounds, TheMenuMusicStartsOnceAndAgainAfterEverythingWasStopped) {
    EXPECT_THAT(callsOf([&] { sound.playBackgroundMusic(); }),
                ElementsAre("load w1000_menumusic.bnk", "post startgamemenu", "post stopambience", "state zone=menu",
                            "state intensity=low", "state choice=inactive"));
    // Asking again while the music plays must not restart it, so nothing reaches the engine.
    EXPECT_THAT(callsOf([&] { sound.playBackgroundMusic(); }), IsEmpty());

    // Stopping everything must also make the wrapper forget that the menu music was on, or the
    // next request would be ignored as a repeat.
    sound.stopAllSounds();
    EXPECT_FALSE(isPlaying("startgamemenu") || isLoaded("w1000_menumusic"));
    sound.playBackgroundMusic();
    EXPECT_TRUE(isPlaying("startgamemenu"));
}

TEST_F(Sounds, EachSettingSilencesItsOwnKindOfSound) {
    const auto playMusic = [&] {
        sound.playBackgroundMusic();
        sound.startLoadingAnimationMusic();
        sound.playMusicEffect("mussfx_randompluck");
    };
    // Five calls, each of which leaves one line in the trace. The stop event counts as an effect
    // too, so it isn't posted while effects are off.
    const auto playEffects = [&] {
        sound.playUISoundEffect("uisfx_match");
        sound.playInChapterSoundEffect("door");
        sound.playAmbientEffect("rain");
        sound.playAmbientEffect("stopambience");
        sound.playMedia("w_voice");
    };
    Settings::get().setBool("settingsMusicOn", false);
    EXPECT_THAT(callsOf(playMusic), IsEmpty());
    EXPECT_THAT(callsOf(playEffects), SizeIs(5));

    Settings::get().setBool("settingsMusicOn", true);
    Settings::get().setBool("settingsSoundEffectsOn", false);
    EXPECT_THAT(callsOf(playEffects), IsEmpty());
    // A superset, because starting the music also loads banks and sets states.
    EXPECT_THAT(callsOf(playMusic),
                IsSupersetOf({"post startgamemenu", "post w1000_loadingscreen", "post mussfx_randompluck"}));
}

TEST_F(Sounds, OverlappingEffectsEachReleaseTheirOwnBank) {
    addBank("w1_door", "w1_door_open_slowly", 1);
    addBank("w2_bell", "w2_bell", 3);
    // The door ends at 1 second. The bell waits 0.5 seconds, with its bank not yet loaded, and
    // plays until 3.5. At 2 seconds only the door's bank is gone; at 4 the bell's is too.
    sound.playInChapterSoundEffect("w1_door_open_slowly");
    sound.playInChapterSoundEffect("w2_bell", 0.5f);
    EXPECT_FALSE(isLoaded("w2_bell"));

    player.wait(2);
    EXPECT_FALSE(isLoaded("w1_door"));
    EXPECT_TRUE(isPlaying("w2_bell"));
    player.wait(2);
    EXPECT_FALSE(isLoaded("w2_bell"));
}

TEST_F(Sounds, StoppingTwiceDoesNotTakeTheBankOfWhatPlaysNext) {
    addBank("w1_amb_city", "w1_amb_city_rain");
    addBank("w1_voice", "w1_voice", 10);
    // In the first round the stops find nothing playing, in the second they end both sounds.
    // Either way the sounds started right after must keep their banks, even if a release from the
    // stops is still to come.
    for (int round = 0; round < 2; ++round) {
        for (int stops = 0; stops < 2; ++stops) {
            sound.stopMedia();
            sound.playAmbientEffect("stopambience", 2.5f);
        }
        sound.playMedia("w1_voice");
        sound.playAmbientEffect("w1_amb_city_rain");
        player.wait(1);
        EXPECT_TRUE(isPlaying("w1_voice") && isPlaying("w1_amb_city_rain"));
    }

    sound.stopMedia();
    sound.playAmbientEffect("stopambience", 2.5f);
    // One step is enough: the 2.5 given with the stop doesn't hold back the release of the bank.
    player.step();
    EXPECT_FALSE(isLoaded("w1_voice") || isLoaded("w1_amb_city"));
}

TEST_F(Sounds, RepeatedMixesHoldTheirBanksOnceAndLetGoFiveSecondsAfterTheMenu) {
    // Each mix is asked for several times, but one return to the menu must release it. If every
    // request counted, the banks would stay loaded.
    for (int round = 0; round < 2; ++round) {
        sound.setDatingFeatureMusic("mid");
        sound.setDatingFeatureMusic("high");
        sound.openMiniGameMenu();
        sound.openMiniGameMenu();
    }
    player.wait(6);
    sound.returnToMainMenu();
    // The banks go five seconds after the return: still there at 4.5, gone at 5.5.
    player.wait(4.5);
    EXPECT_TRUE(isLoaded("w1201_closet01") && isLoaded("w1000_arcade"));
    player.wait(1);
    EXPECT_FALSE(isLoaded("w1201_closet01") || isLoaded("w1000_arcade"));
}

TEST_F(Sounds, ComingBackToAMixInTimeKeepsItsBanks) {
    sound.startFanGifts();
    sound.returnToMainMenu();
    sound.startFanGifts();
    // Six seconds outlast the five-second release, so silence in the trace shows that coming back
    // cancelled it.
    EXPECT_THAT(callsOf([&] { player.wait(6); }), IsEmpty());
    // A result other than 0 means that the effect was started; 0 is what a silent wrapper returns.
    EXPECT_NE(sound.playUISoundEffect("fansfx_flipcard"), 0);
}

TEST_F(Sounds, ASwitchLoadsItsChunksAndReplacesThePreviousBanks) {
    setParameters({{"soundbankChunks", ValueMap{{"few", 2}, {"many", 10}}}});
    // Chunk files may be numbered with a leading zero (few_01) or without (many_1). Of the ten
    // chunks of "many" just two exist, and the gaps must not stop the later one from loading.
    for (const char* bank : {"few", "few_01", "few_02", "many", "many_1", "many_10"}) addBank(bank);

    // The chunks are loaded before the switch is set, so its sounds are there when it takes
    // effect.
    EXPECT_THAT(callsOf([&] { sound.setSwitch("song", "few"); }),
                ElementsAre("load few.bnk", "load few_01.bnk", "load few_02.bnk", "switch song=few"));
    sound.setSwitch("song", "many");
    player.wait(6);
    EXPECT_TRUE(isLoaded("many_1") && isLoaded("many_10"));
    EXPECT_FALSE(isLoaded("few") || isLoaded("few_02"));
}

TEST_F(Sounds, TheAppliedLanguagesBankAndDurationsComeFirst) {
    GameProfile tables;
    localization.applyLocalization();
    addBank("en/w1000_defaultsoundbank");
    // A duration may be text, as "2.5" is. The 7 is no event object and must not spoil the
    // reading, and stopmedia still reports 0 although it is listed with 1.
    data.write("downloads/en/w1000_defaultsoundbank.json", R"({"SoundBanksInfo": {"SoundBanks": [{"IncludedEvents": [
        {"Name": "w1000_voice_01", "DurationMax": "2.5"}, {"Name": "stopmedia", "DurationMax": 1}, 7]}]}})");

    // The general bank is already loaded and has to go before the language's bank of the same name
    // takes its place.
    EXPECT_THAT(callsOf([&] { sound.loadDefaultSoundbank(); }),
                ElementsAre("unload w1000_defaultsoundbank.bnk", "load en/w1000_defaultsoundbank.bnk"));
    sound.updateMediaDuration();
    EXPECT_EQ(sound.getMediaDuration("w1000_voice_01"), 2.5f);
    EXPECT_EQ(sound.getMediaDuration("stopmedia"), 0);
}

TEST_F(Sounds, AnAdThatClosesInTheBackgroundLeavesThemPaused) {
    java.callNative("BaseAdController.pauseSound");
    app.isInBackground = true;
    // A resume that arrives in the background has no effect, so the sound stays off until one
    // comes in the foreground.
    java.callNative("BaseAdController.resumeSound");
    EXPECT_TRUE(sound.soundEngine().isSuspended());

    app.isInBackground = false;
    java.callNative("BaseAdController.resumeSound");
    EXPECT_FALSE(sound.soundEngine().isSuspended());
}

TEST_F(Sounds, WithoutAJavaVmOrAfterTheEndTheGameIsSilent) {
    // Leaves a delayed effect and a mix's release pending when the wrapper ends. The six seconds
    // run past both, so neither may touch the ended engine.
    sound.playInChapterSoundEffect("door", 1);
    sound.openDatingShow();
    sound.returnToMainMenu();
    sound.term();
    player.wait(6);

    java.unloadLibrary();
    EXPECT_FALSE(sound.init());
    sound.setDatingFeatureMusic("low");
    sound.stopAllSounds();
    EXPECT_EQ(sound.playUISoundEffect("uisfx_match"), 0);
}

TEST_F(Sounds, ReachTheDevice) {
    const std::string recording = data / "device.raw";
    // SDL's disk driver writes the samples to a file instead of a device. SDL reads these
    // variables when audio starts, so they come first.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    // The engine was started before SDL audio was, so it is ended and started again to find the
    // device.
    sound.term();
    sound.init();

    sound.playBackgroundMusic();
    player.step();
    // Silence is written as zero bytes, so the first other byte means sound. A file that isn't
    // there yet counts as silence.
    const auto isHeard = [&] { return readFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };
    // Up to 3000 waits of 10 ms, so about 30 seconds before the test gives up.
    for (int tries = 0; tries < 3000 && !isHeard(); ++tries) SDL_Delay(10);  // The device runs on real time.
    EXPECT_TRUE(isHeard());

    // The engine lets go of the device before SDL shuts audio down.
    sound.term();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
