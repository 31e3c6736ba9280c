#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {
class SoundEngine;
}

/// The player's two sound switches in the settings store. Both are on when missing.
inline constexpr const char* kSettingsMusicOn = "settingsMusicOn";
inline constexpr const char* kSettingsSoundEffectsOn = "settingsSoundEffectsOn";

/// Plays every sound of the game, by the names that the sound designers gave to events, states and switches, and keeps
/// each sound bank loaded for as long as something needs it. It is a child of the game scene, so that delayed sounds
/// run on the scene's time. Before `init` and after `term` it is silent.
class WwiseWrapper : public engine::Node, public engine::Service<WwiseWrapper> {
public:
    using BankId = uint32_t;
    using PlayingId = uint32_t;

    WwiseWrapper();
    ~WwiseWrapper() override;

    bool init();
    void term();
    /// Renders the audio of one frame.
    void update();
    using Node::update;
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();

    // Music
    void playBackgroundMusic();
    void stopBackgroundMusic();
    void startLoadingAnimationMusic();
    /// Plays a stinger with the next line of the story, after its typing dots.
    void playMusicEffect(const std::string& event, float delay = 0.f);

    // Effects
    /// Gives 0 when nothing plays.
    PlayingId playUISoundEffect(std::string_view event);
    void stopSoundEffect(PlayingId id);
    void stopSoundEffects();
    /// Plays an effect with the next line of the story, after its typing dots.
    void playInChapterSoundEffect(const std::string& event, float delay = 0.f);
    void playAmbientEffect(const std::string& event, float delay = 0.f);
    static float getDelayForTypingDots();

    // Voice messages and the sound of clips
    PlayingId playMedia(const std::string& event);
    void stopMedia();
    /// Reads the durations of the applied language. It may run on a worker while nothing asks for one.
    void updateMediaDuration();
    /// In seconds, and 0 for an unknown event.
    float getMediaDuration(std::string_view event) const;

    // States, switches and the mixes of the game's places
    void setState(std::string_view group, std::string_view state);
    /// Also loads the banks of `value`, in place of those of the previous mix.
    void setSwitch(std::string_view group, const std::string& value);
    void returnToMainMenu();
    void setDatingFeatureMusic(std::string_view intensity);
    void openMiniGameMenu();
    /// The fan gifts' entry plays the game's effects before its music starts.
    void openFanGiftsEntry();
    void startFanGifts();
    void startArcadeGame();
    void endArcadeGame();
    void openDatingShow();

    // Banks
    /// Loads the default bank anew, in the language that is applied now.
    void loadDefaultSoundbank();
    /// The variant of a file for the applied language, if there is one.
    static std::string getLocalizedName(const std::string& name);
    /// The content ids of the music that must be downloaded before the game starts.
    static int getBackgroundMusicId();
    static int getCustomDateClosetMusicId();

    /// What is loaded and playing. Only between `init` and `term`.
    const engine::SoundEngine& soundEngine() const { return *engine_; }

private:
    enum GameObject : uint64_t { kMusic = 100, kEffects = 101, kAmbience = 102, kMedia = 103 };

    bool canPlay(const char* setting) const;
    void playAfter(float seconds, std::function<void()> play);
    void postAndRelease(std::string_view event, GameObject object, BankId& slot);

    BankId loadBank(std::string name);
    bool unloadSoundbankIfNotUsed(BankId id);
    void addFeatureBank(const std::string& name);
    void loadChunkedBanks(const std::string& value, int count);
    void releaseLater(BankId id);
    void unloadBank();

    std::unique_ptr<engine::SoundEngine> engine_;  ///< Null before `init` and after `term`.
    std::map<BankId, int> bankReferenceCounts_;
    BankId menuMusicBank_ = 0;
    BankId ambienceBank_ = 0;
    BankId effectBank_ = 0;
    BankId mediaBank_ = 0;
    BankId defaultBank_ = 0;
    /// The banks of the current mix, each holding one reference.
    std::set<BankId> featureBanks_;
    std::vector<BankId> pendingBankReleases_;
    std::map<std::string, float, std::less<>> mediaDurations_;
};
