/*
 * Opens SDL_mixer's device if SDL's audio is already running, and plays clips on its channels.
 * Each successful play decodes the clip into a chunk of its own and hands that to a Channel, whose
 * destructor stops and frees it. Without a device open_ stays false, so plays return null and
 * pausing does nothing.
 */
#include "engine/sound/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/sound/SoundBank.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kLoopFadeInMilliseconds = 400;

}  // namespace

Speaker::Channel::~Channel() {
    // Once a clip has run out, the mixer may give its channel to another.
    if (Mix_GetChunk(number_) == chunk_) Mix_HaltChannel(number_);
    Mix_FreeChunk(chunk_);
}

Speaker::Speaker() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
    open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        logInfo("There is no sound: {}", Mix_GetError());
    }
}

Speaker::~Speaker() {
    if (open_) Mix_CloseAudio();
}

std::unique_ptr<Speaker::Channel> Speaker::play(const Sound& sound) {
    if (!open_ || sound.clip.empty()) return nullptr;

    SDL_RWops* bytes = SDL_RWFromConstMem(sound.clip.data(), static_cast<int>(sound.clip.size()));
    // SDL_TRUE has the mixer close the stream, whether or not the decoding succeeds.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes, SDL_TRUE);
    if (!chunk) {
        logError("The clip of the sound event {} cannot be decoded: {}", sound.event, Mix_GetError());
        return nullptr;
    }
    // A count of -1 repeats the clip until it is halted, and 0 plays it once. Both calls return a
    // negative number when they get no channel; the chunk then has no owner and is freed below.
    const int number = sound.loops ? Mix_FadeInChannel(kAnyChannel, chunk, kForever, kLoopFadeInMilliseconds)
                                   : Mix_PlayChannel(kAnyChannel, chunk, 0);
    if (number >= 0) return std::make_unique<Channel>(chunk, number);
    Mix_FreeChunk(chunk);
    return nullptr;
}

void Speaker::setPaused(bool paused) {
    if (open_) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

}  // namespace engine
