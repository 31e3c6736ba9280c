#pragma once

namespace host {

/// Opens the desktop's sound for the game. Where there is no sound device, the game is silent, and this says so in one
/// line, in place of the many that the sound libraries would print.
void openSoundDevice();

}  // namespace host
