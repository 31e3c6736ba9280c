#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/SoundBank.h"
#include "engine/sound/Speaker.h"

namespace engine {

/// Plays named events from loaded banks, on numbered game objects.
///
/// Several sounds, even of different banks, may answer to one event. The one with the most conditions that all hold is
/// played, and a loop changes over when a state, a switch or the set of banks makes another the better choice. Events
/// start and end in `renderAudio`, by the clock, whether or not there is a device. Main thread only.
class SoundEngine {
public:
    using BankId = uint32_t;
    using PlayingId = uint32_t;
    using GameObject = uint64_t;

    static constexpr PlayingId kNotPlaying = 0;

    /// A bank's file is looked for in each of the folders in turn.
    explicit SoundEngine(std::vector<std::string> bankFolders);

    void registerGameObject(GameObject object) { switches_.try_emplace(object); }

    /// The id depends on the name alone, is never 0, and is given even if the bank cannot be loaded.
    BankId loadBank(const std::string& fileName);
    /// False when it was not loaded. Its sounds fall silent.
    bool unloadBank(BankId id);

    /// `onEnd` is called once, from `renderAudio`, unless nothing was posted or the engine is destroyed first.
    PlayingId postEvent(std::string_view event, GameObject object, std::function<void()> onEnd = {});
    void setState(std::string_view group, std::string_view state);
    void setSwitch(std::string_view group, std::string_view value, GameObject object);

    void stopPlayingId(PlayingId id);
    void stopAll(GameObject object);
    void stopAll();

    void renderAudio();
    /// While suspended the engine takes calls, but its time stands still.
    void suspend();
    void wakeUp();
    bool isSuspended() const { return suspended_; }

    bool isBankLoaded(const std::string& fileName) const;
    /// True from the post to the end.
    bool isPlaying(std::string_view event) const;
    std::string getState(std::string_view group) const;
    /// The latest calls, oldest first: "load a.bnk", "unload a.bnk", "post rain", "state zone=menu", "switch song=b".
    const std::deque<std::string>& trace() const { return trace_; }

private:
    using Groups = std::map<std::string, std::string, std::less<>>;

    struct LoadedBank : SoundBank {
        std::string fileName;
    };

    /// One posted event.
    struct Voice {
        void stop();

        PlayingId id;
        std::string event;
        GameObject object;
        std::function<void()> onEnd;
        std::shared_ptr<const Sound> sound;  ///< Null until it has started.
        std::unique_ptr<Speaker::Channel> channel;
        double endTime = 0;
        bool ended = false;
    };

    std::shared_ptr<const Sound> chooseSound(std::string_view event, GameObject object) const;
    bool conditionsHold(const Sound& sound, GameObject object) const;
    void advance(Voice& voice);
    void advanceTime();
    void record(std::string line);

    std::vector<std::string> bankFolders_;
    Speaker speaker_;
    std::map<BankId, LoadedBank> banks_;
    Groups states_;
    std::map<GameObject, Groups> switches_;
    std::list<Voice> voices_;
    std::deque<std::string> trace_;
    PlayingId lastPlayingId_ = kNotPlaying;
    double time_ = 0;
    double lastClockReading_;
    bool suspended_ = false;
};

}  // namespace engine
