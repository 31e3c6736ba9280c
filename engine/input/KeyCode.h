#pragma once

namespace engine {

/// The keys that a phone has besides its on-screen keyboard.
enum class KeyCode { Back, Menu };

}  // namespace engine
