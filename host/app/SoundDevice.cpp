#include "host/app/SoundDevice.h"

#include <iostream>

#include <SDL.h>
#include <dlfcn.h>

namespace host {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a paragraph for every device that it fails to find. SDL loads the same library later, and so keeps the
/// handler given here.
void quietenAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
}

/// The mixer opens the device for good when the game starts; this only asks whether it can. Closing waits for the
/// buffer that the device is playing, so the question is asked with a short one.
bool deviceOpens() {
    constexpr int kShortBuffer = 256;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kShortBuffer;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

}  // namespace

void openSoundDevice() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && deviceOpens()) return;
    std::cerr << "lumiq: There is no sound device, so the game is silent (" << SDL_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host
