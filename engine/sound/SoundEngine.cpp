/*
 * Turns posted events into voices and moves them along by the clock. `postEvent` only queues a
 * voice; `renderAudio` then picks its sound, starts it, ends it and calls back, so it must be
 * called regularly. Stopping a voice frees its channel at once but only marks it as ended, and the
 * next `renderAudio` that is not suspended removes it.
 */
#include "engine/sound/SoundEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kTraceLength = 1000;

/// FNV-1a, kept away from 0.
SoundEngine::BankId bankIdFor(std::string_view fileName) {
    uint32_t hash = 2166136261U;
    for (const unsigned char c : fileName) hash = (hash ^ c) * 16777619U;
    return std::max(hash, 1U);
}

std::optional<std::string> readFromFirst(const std::vector<std::string>& folders, const std::string& fileName) {
    for (const std::string& folder : folders) {
        // The two are joined as they are, so a folder needs its own trailing separator.
        if (auto bytes = FileUtils::get().getContents(folder + fileName)) return bytes;
    }
    return std::nullopt;
}

}  // namespace

SoundEngine::SoundEngine(std::vector<std::string> bankFolders)
    : bankFolders_(std::move(bankFolders)), lastClockReading_(Clock::monotonic()) {}

SoundEngine::BankId SoundEngine::loadBank(const std::string& fileName) {
    const BankId id = bankIdFor(fileName);
    // A loaded bank is not read again. One that failed is not in the map, so the next call tries
    // it afresh.
    if (banks_.contains(id)) return id;

    if (const auto bytes = readFromFirst(bankFolders_, fileName); !bytes) {
        logWarning("The sound bank {} was not found", fileName);
    } else if (auto bank = SoundBank::parse(*bytes); !bank) {
        logError("The sound bank {} is corrupt", fileName);
    } else {
        banks_[id] = {std::move(*bank), fileName};
        record("load " + fileName);
    }
    return id;
}

bool SoundEngine::unloadBank(BankId id) {
    // Taken out of the map but kept alive to the end of the function, as its sounds and file name
    // are still needed.
    const auto unloaded = banks_.extract(id);
    if (!unloaded) return false;

    const LoadedBank& bank = unloaded.mapped();
    for (Voice& voice : voices_) {
        // A loop may go on with a sound of another bank.
        if (std::ranges::count(bank.sounds, voice.sound) > 0 && !voice.sound->loops) voice.stop();
    }
    record("unload " + bank.fileName);
    return true;
}

SoundEngine::PlayingId SoundEngine::postEvent(std::string_view event, GameObject object, std::function<void()> onEnd) {
    record(fmt::format("post {}", event));
    // `chooseSound` needs the object's entry in `switches_`, so an unregistered object is turned
    // away first. The result only shows that something can play: the voice chooses again when it
    // starts, as states may change until then.
    const auto sound = switches_.contains(object) ? chooseSound(event, object) : nullptr;
    if (!sound) {
        logWarning("No loaded sound bank plays {} on the game object {}", event, object);
        return kNotPlaying;
    }
    // Must come before the new voice is added, or the event would stop itself.
    if (sound->stopsOthers) stopAll(object);
    voices_.push_back({++lastPlayingId_, std::string(event), object, std::move(onEnd)});
    return lastPlayingId_;
}

void SoundEngine::setState(std::string_view group, std::string_view state) {
    states_[std::string(group)] = state;
    record(fmt::format("state {}={}", group, state));
}

void SoundEngine::setSwitch(std::string_view group, std::string_view value, GameObject object) {
    // For an unregistered object the value is dropped, though the call is still recorded.
    if (switches_.contains(object)) switches_[object][std::string(group)] = value;
    record(fmt::format("switch {}={}", group, value));
}

void SoundEngine::stopPlayingId(PlayingId id) {
    for (Voice& voice : voices_) {
        if (voice.id == id) voice.stop();
    }
}

void SoundEngine::stopAll(GameObject object) {
    for (Voice& voice : voices_) {
        if (voice.object == object) voice.stop();
    }
}

void SoundEngine::stopAll() {
    for (Voice& voice : voices_) voice.stop();
}

void SoundEngine::renderAudio() {
    if (suspended_) return;
    advanceTime();

    // The callbacks come last, so that they are free to call the engine.
    std::vector<std::function<void()>> callbacks;
    for (Voice& voice : voices_) {
        // A voice stopped since the last call has already ended and must not start again, but its
        // callback is still due.
        if (!voice.ended) advance(voice);
        if (voice.ended && voice.onEnd) callbacks.push_back(std::move(voice.onEnd));
    }
    // Ended voices go before the callbacks run, so a callback can post or stop without disturbing
    // a loop over the list. What it posts starts in the next call.
    voices_.remove_if([](const Voice& voice) { return voice.ended; });
    for (const auto& callback : callbacks) callback();
}

void SoundEngine::suspend() {
    // Counts the time up to now, which would be lost once the flag is set.
    advanceTime();
    suspended_ = true;
    speaker_.setPaused(true);
}

void SoundEngine::wakeUp() {
    // Called while the flag is still set, so the pause is skipped. Suspended at 10 and woken at
    // 25, the last reading moves to 25 and `time_` gains nothing.
    advanceTime();
    suspended_ = false;
    speaker_.setPaused(false);
}

bool SoundEngine::isBankLoaded(const std::string& fileName) const {
    return banks_.contains(bankIdFor(fileName));
}

bool SoundEngine::isPlaying(std::string_view event) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.event == event && !voice.ended; });
}

std::string SoundEngine::getState(std::string_view group) const {
    const auto found = states_.find(group);
    return found == states_.end() ? std::string() : found->second;
}

void SoundEngine::Voice::stop() {
    channel.reset();
    ended = true;
}

std::shared_ptr<const Sound> SoundEngine::chooseSound(std::string_view event, GameObject object) const {
    std::shared_ptr<const Sound> best;
    for (const auto& [id, bank] : banks_) {
        for (const auto& sound : bank.sounds) {
            if (sound->event != event || !conditionsHold(*sound, object)) continue;
            // Two conditions beat one. On a tie the first found stays: the bank with the lower id,
            // then the earlier entry.
            if (!best || sound->conditions.size() > best->conditions.size()) best = sound;
        }
    }
    return best;
}

bool SoundEngine::conditionsHold(const Sound& sound, GameObject object) const {
    const Groups& switches = switches_.at(object);
    return std::ranges::all_of(sound.conditions, [&](const auto& condition) {
        const auto& [group, wanted] = condition;
        // An object's own switch hides the state of the same group, even when only the state would
        // match.
        return (switches.contains(group) ? switches.at(group) : getState(group)) == wanted;
    });
}

void SoundEngine::advance(Voice& voice) {
    // A sound that does not loop is chosen once and then kept, while a loop is checked against the
    // current states on every call. It restarts only if the choice differs.
    if (!voice.sound || voice.sound->loops) {
        auto chosen = chooseSound(voice.event, voice.object);
        if (!chosen) return voice.stop();
        if (chosen != voice.sound) {
            voice.channel = speaker_.play(*chosen);
            // Unused while a loop plays, but needed when a loop gives way to a sound that ends.
            voice.endTime = time_ + chosen->duration;
            voice.sound = std::move(chosen);
        }
    }
    // Started at 3 with a duration of 2, a voice ends in the first call at 5 or later.
    if (!voice.sound->loops && time_ >= voice.endTime) voice.stop();
}

void SoundEngine::advanceTime() {
    const double now = Clock::monotonic();
    // The reading moves on even while suspended; only the adding is skipped.
    const double elapsed = now - std::exchange(lastClockReading_, now);
    if (!suspended_) time_ += elapsed;
}

void SoundEngine::record(std::string line) {
    if (trace_.size() == kTraceLength) trace_.pop_front();
    trace_.push_back(std::move(line));
}

}  // namespace engine
