#pragma once

#include <functional>
#include <string>

namespace engine {

/// The few things that the engine asks of the game, which installs them at launch. Any of them may be left empty.
struct Hooks {
    /// Runs once a frame, after the timers and before drawing, also while the director is paused.
    std::function<void(float dt)> runMainThreadJobs;
    /// Plays the sound of a menu item that was activated.
    std::function<void(const std::string& soundName)> playUISound;
    /// The code of the language that pictures are shown in, such as "de". Empty for the default language.
    std::function<std::string()> appliedLanguage;
};

}  // namespace engine
