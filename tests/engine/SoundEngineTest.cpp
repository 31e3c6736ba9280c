/*
 * Drives the sound engine with small banks written to a temporary folder and a clock moved by
 * hand. Posted events take effect when audio is rendered, so the tests post or change something,
 * let time pass with a render, and then look at what still plays and which endings were reported.
 * Only a render after the clock has moved shows the engine the new time.
 */
#include <gmock/gmock.h>

#include "engine/core/ManualClock.h"
#include "engine/core/PropertyList.h"
#include "engine/sound/SoundEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr SoundEngine::GameObject kRadio = 1;
constexpr SoundEngine::GameObject kWindow = 2;

// A bank opens with its list of sounds as text, ended by a null byte. The corrupt bank below puts
// further bytes after that null.
std::string bankOf(const ValueVector& sounds) {
    return printPropertyList(sounds) + '\0';
}

class SoundEvents : public testing::Test {
protected:
    SoundEvents() {
        folder.write("packaged/home.bnk",
                     bankOf({ValueMap{{"event", "bell"}, {"duration", 2}}, ValueMap{{"event", "rain"}, {"loops", true}},
                             ValueMap{{"event", "hush"}, {"stopsOthers", true}}}));
        sound.registerGameObject(kRadio);
        sound.registerGameObject(kWindow);
    }

    // The name is noted when the sound ends, whether it ran out or was stopped, so the list gives
    // the endings in order.
    SoundEngine::PlayingId post(const std::string& event, SoundEngine::GameObject object = kRadio) {
        return sound.postEvent(event, object, [this, event] { ended.push_back(event); });
    }

    void pass(double seconds) {
        clock.advance(seconds);
        sound.renderAudio();
    }

    LogCapture log;
    TemporaryFolder folder;
    ManualClock clock{0};
    // Must stay below the folder, whose paths it is built from.
    SoundEngine sound{{folder / "downloads/", folder / "packaged/"}};
    std::vector<std::string> ended;
};

TEST_F(SoundEvents, StartAtTheNextRenderAndEndOnTimeLessTheTimeSuspended) {
    sound.loadBank("home.bnk");
    post("bell");
    // The bell starts at this render, so the 100 s before it do not count. Its 2 s are then made
    // up of 1.5, 0.25 and 0.25, without the 100 s suspended.
    pass(100);
    pass(1.5);
    sound.suspend();
    pass(100);
    sound.wakeUp();
    pass(0.25);
    EXPECT_TRUE(sound.isPlaying("bell"));

    pass(0.25);
    pass(10);
    EXPECT_THAT(ended, ElementsAre("bell"));
}

TEST_F(SoundEvents, EachWayOfStoppingEndsOnlyWhatItNames) {
    const auto bank = sound.loadBank("home.bnk");
    post("rain", kWindow);
    post("rain");
    post("hush");
    const auto first = post("bell");
    post("bell");
    sound.stopPlayingId(first);
    sound.stopPlayingId(SoundEngine::kNotPlaying);
    // The hush stops the rain on its own object only and, having no length, ends at once. The rain
    // at the window and the second bell, posted after the hush, play on.
    pass(0);
    EXPECT_THAT(ended, ElementsAre("rain", "hush", "bell"));
    EXPECT_TRUE(sound.isPlaying("rain") && sound.isPlaying("bell"));

    EXPECT_TRUE(sound.unloadBank(bank));
    pass(0);
    EXPECT_EQ(ended.size(), 5);
    EXPECT_FALSE(sound.unloadBank(bank));
    EXPECT_EQ(post("bell"), SoundEngine::kNotPlaying);
}

TEST_F(SoundEvents, ALoopChangesOverWhenAllConditionsOfAnotherBanksSoundHold) {
    const ValueMap when{{"zone", "inside"}, {"roof", "tin"}};
    folder.write("packaged/roof.bnk", bankOf({ValueMap{{"event", "rain"}, {"duration", 1}, {"when", when}}}));
    sound.loadBank("home.bnk");
    sound.loadBank("roof.bnk");
    post("rain");
    sound.setState("zone", "inside");
    sound.setSwitch("roof", "tin", kWindow);
    pass(0);
    // A state holds for all objects, a switch only for the one it is set on. The radio still lacks
    // its tin roof, so the endless rain goes on; the one-second rain would have ended here.
    pass(5);
    EXPECT_TRUE(sound.isPlaying("rain"));

    sound.setSwitch("roof", "tin", kRadio);
    pass(0);
    pass(1);
    EXPECT_THAT(ended, ElementsAre("rain"));
}

TEST_F(SoundEvents, TheFirstFoldersBankWins) {
    folder.write("downloads/home.bnk", bankOf({ValueMap{{"event", "gong"}}}));
    sound.loadBank("home.bnk");
    EXPECT_NE(post("gong"), SoundEngine::kNotPlaying);
    // The banks are not merged: the bell exists only in the packaged one, which was passed over.
    EXPECT_EQ(post("bell"), SoundEngine::kNotPlaying);
}

TEST_F(SoundEvents, ACorruptBankIsLoggedAndNotLoaded) {
    // In turn: nothing at all, a list that does not parse (the length 11 keeps the null inside the
    // string), and a good list that claims 100 bytes of sound where 9 follow.
    for (const std::string& bytes : {std::string(), std::string("noise\0noise", 11),
                                     bankOf({ValueMap{{"event", "bell"}, {"size", 100}}}) + "too short"}) {
        folder.write("packaged/bad.bnk", bytes);
        sound.loadBank("bad.bnk");
        EXPECT_FALSE(sound.isBankLoaded("bad.bnk"));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.bnk")));
    }
}

}  // namespace
