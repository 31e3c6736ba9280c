#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One way for an event to sound.
struct Sound {
    std::string event;
    /// The states and switches, by group, under which this sound is chosen.
    std::map<std::string, std::string> conditions;
    /// The bytes of an audio file. Empty for silence.
    std::string clip;
    double duration = 0;
    bool loops = false;
    /// The event ends everything that plays on its game object.
    bool stopsOthers = false;
};

/// The sounds of one bank file. docs/sound.md describes the format.
struct SoundBank {
    /// Nothing when the bytes are not a whole bank.
    static std::optional<SoundBank> parse(std::string_view bytes);

    std::vector<std::shared_ptr<const Sound>> sounds;
};

}  // namespace engine
