/*
 * Plays music, effects, ambience and media, and switches between the mixes of the game's places. A
 * sound that needs its own bank loads it into a slot, and postAndRelease ties that reference to
 * the end of an event, so the bank outlives the sound. A mix consists of engine states plus the
 * banks in featureBanks_: setSwitch replaces those banks, the open and start methods add to them,
 * and returnToMainMenu lets them go. The player's switches are checked when a sound is requested,
 * before any delay.
 */
#include <utility>

#include "Base/content/Parameters.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/MenuType.h"
#include "Base/scene/GameScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/sound/SoundEngine.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kStopAmbience = "stopambience";

/// "w1000_amb_rain" is in "w1000_amb".
std::string ambienceBankOf(const std::string& event) {
    // A name without an underscore is its own bank, since rfind then gives npos and substr keeps
    // everything.
    return event.substr(0, event.rfind('_'));
}

/// "w1000_sfx_door_open" is in "w1000_sfx".
std::string effectBankOf(const std::string& event) {
    // The cut is at the second underscore, so further ones stay in the event's name only. With
    // fewer than two, the whole name is the bank.
    const size_t first = event.find('_');
    return first == std::string::npos ? event : event.substr(0, event.find('_', first + 1));
}

bool isMiniGameTabOpen() {
    if (!GameScene::exists()) return false;
    const QELLayer* tab = MainMenuFooter::get().getCurrentTabMenu();
    return tab && tab->getType() == MenuType::MiniGameMenu;
}

}  // namespace

// A true result also means that engine_ is set, which is why callers use it without another check.
bool WwiseWrapper::canPlay(const char* setting) const {
    return engine_ && Settings::get().getBool(setting, true);
}

void WwiseWrapper::playAfter(float seconds, std::function<void()> play) {
    // Without a delay the sound starts inside this call, not on the next frame.
    if (seconds == 0.f) return play();
    runAction(sequence(delay(seconds), call([this, play = std::move(play)] {
                           // term may have run during the wait, and the callbacks use engine_
                           // unchecked.
                           if (engine_) play();
                       })));
}

// Hands the bank in the slot over to the event, to be released when the event ends. The id is
// copied into the callback first, because the slot is cleared right after. An empty slot does no
// harm, as an id without a count is ignored.
void WwiseWrapper::postAndRelease(std::string_view event, GameObject object, BankId& slot) {
    // The event takes the slot's reference with it, so nothing that uses the slot later can lose its bank to this end.
    const auto release = [this, bank = slot] { unloadSoundbankIfNotUsed(bank); };
    // If nothing plays, the slot keeps its bank.
    if (engine_->postEvent(event, object, release) != SoundEngine::kNotPlaying) slot = 0;
}

// Music

void WwiseWrapper::playBackgroundMusic() {
    // A filled slot marks the menu music as running, so a second call neither restarts it nor
    // takes another reference.
    if (menuMusicBank_ != 0 || !canPlay(kSettingsMusicOn)) return;
    menuMusicBank_ = loadBank("w1000_menumusic.bnk");
    engine_->postEvent("startgamemenu", kMusic);
    returnToMainMenu();
}

void WwiseWrapper::stopBackgroundMusic() {
    if (!engine_) return;
    engine_->stopAll(kMusic);
    unloadSoundbankIfNotUsed(std::exchange(menuMusicBank_, 0));
}

void WwiseWrapper::startLoadingAnimationMusic() {
    if (!canPlay(kSettingsMusicOn)) return;
    effectBank_ = loadBank("w1000_loadingscreen.bnk");
    postAndRelease("w1000_loadingscreen", kEffects, effectBank_);
    engine_->renderAudio();  // Nothing renders each frame until the game scene exists.
}

void WwiseWrapper::playMusicEffect(const std::string& event, float delay) {
    if (!canPlay(kSettingsMusicOn)) return;
    playAfter(delay + getDelayForTypingDots(), [this, event] { engine_->postEvent(event, kMusic); });
}

// Effects

WwiseWrapper::PlayingId WwiseWrapper::playUISoundEffect(std::string_view event) {
    return canPlay(kSettingsSoundEffectsOn) ? engine_->postEvent(event, kEffects) : SoundEngine::kNotPlaying;
}

void WwiseWrapper::stopSoundEffect(PlayingId id) {
    if (engine_) engine_->stopPlayingId(id);
}

void WwiseWrapper::stopSoundEffects() {
    if (engine_) engine_->stopAll(kEffects);
}

void WwiseWrapper::playInChapterSoundEffect(const std::string& event, float delay) {
    if (!canPlay(kSettingsSoundEffectsOn)) return;
    // The bank is loaded only once the wait is over. The slot is then filled and handed on in one
    // step, so effects that wait at the same time do not share it.
    playAfter(delay + getDelayForTypingDots(), [this, event] {
        effectBank_ = loadBank(effectBankOf(event));
        postAndRelease(event, kEffects, effectBank_);
    });
}

void WwiseWrapper::playAmbientEffect(const std::string& event, float delay) {
    if (!canPlay(kSettingsSoundEffectsOn)) return;
    // The stop event takes over the bank of the running ambience and frees it when it ends. It
    // ignores the delay.
    if (event == kStopAmbience) return postAndRelease(event, kAmbience, ambienceBank_);
    playAfter(delay, [this, event] {
        // The slot holds this bank while the ambience plays, until a stop event takes it.
        ambienceBank_ = loadBank(ambienceBankOf(event));
        engine_->postEvent(event, kAmbience);
    });
}

// Gives 0 unless a texting thread is open and the story's next instruction is a texting line.
// Callers add it to their own delay: 0.5 s with 1.5 s of dots makes 2 s.
float WwiseWrapper::getDelayForTypingDots() {
    const TextingMenu* thread = TextingMenu::get(false);
    const StoryEngine* story = thread ? StoryEngine::get() : nullptr;
    if (!story) return 0.f;
    const auto* line =
        dynamic_cast<const StoryInstructionProfileDialogueLineTexting*>(story->getNextInstructionProfile());
    return line ? thread->getBubbleTypingSpeed(*line) : 0.f;
}

// Media

WwiseWrapper::PlayingId WwiseWrapper::playMedia(const std::string& event) {
    if (!canPlay(kSettingsSoundEffectsOn)) return SoundEngine::kNotPlaying;
    // A media event has a bank of its own name. It stays in the slot until stopMedia hands it to
    // the stop event.
    mediaBank_ = loadBank(event);
    return engine_->postEvent(event, kMedia);
}

void WwiseWrapper::stopMedia() {
    if (engine_) postAndRelease("stopmedia", kMedia, mediaBank_);
}

// States, switches and mixes

void WwiseWrapper::setState(std::string_view group, std::string_view state) {
    if (engine_) engine_->setState(group, state);
}

void WwiseWrapper::setSwitch(std::string_view group, const std::string& value) {
    if (!engine_) return;
    // The old banks are set aside but keep their references until the new ones are loaded. A bank
    // in both mixes goes from 1 to 2 and back to 1, so it is never unloaded in between.
    const std::set<BankId> previous = std::exchange(featureBanks_, {});
    addFeatureBank(value);
    loadChunkedBanks(value, intForKey(Parameters::get().getSection("soundbankChunks"), value));
    engine_->setSwitch(group, value, kMusic);

    for (const BankId id : previous) {
        if (featureBanks_.contains(id)) {
            unloadSoundbankIfNotUsed(id);  // It has just been taken again.
        } else {
            releaseLater(id);
        }
    }
}

void WwiseWrapper::returnToMainMenu() {
    if (!engine_) return;
    playAmbientEffect(std::string(kStopAmbience));
    setState("zone", "menu");
    setState("intensity", "low");
    setState("choice", "inactive");
    for (const BankId id : std::exchange(featureBanks_, {})) releaseLater(id);
    // This has to follow the release of the old mix, or the arcade bank added here would be queued
    // with it. It also replaces the "menu" zone set above with "arcade".
    if (isMiniGameTabOpen()) openMiniGameMenu();
}

void WwiseWrapper::setDatingFeatureMusic(std::string_view intensity) {
    setSwitch("closetmusicversion", "w1201_closet01");
    setState("intensity", intensity);
    setState("mood", "default");
    setState("zone", "closet");
}

// Adds its bank to the mix without dropping the others; setSwitch or returnToMainMenu releases it
// later.
void WwiseWrapper::openMiniGameMenu() {
    if (!engine_) return;
    addFeatureBank("w1000_arcade.bnk");
    setState("zone", "arcade");
    setState("intensity", "low");
}

void WwiseWrapper::openFanGiftsEntry() {
    if (!engine_) return;
    addFeatureBank("w1000_fansfx.bnk");
}

void WwiseWrapper::startFanGifts() {
    if (!engine_) return;
    addFeatureBank("w1000_fanmusic.bnk");
    // openFanGiftsEntry may hold this bank already; addFeatureBank then returns the extra
    // reference.
    addFeatureBank("w1000_fansfx.bnk");
    setState("zone", "fangifts");
    setState("intensity", "lowest");
    setState("mood", "default1");
}

void WwiseWrapper::startArcadeGame() {
    setState("intensity", "high");
}

void WwiseWrapper::endArcadeGame() {
    setState("intensity", "low");
}

void WwiseWrapper::openDatingShow() {
    if (!engine_) return;
    addFeatureBank("w1000_datingshow.bnk");
    setState("zone", "datingshow");
    setState("intensity", "low");
}
