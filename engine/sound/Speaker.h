#pragma once

#include <memory>

struct Mix_Chunk;

namespace engine {

struct Sound;

/// The sound device. It opens only if the host has started SDL's audio, and is silent otherwise.
class Speaker {
public:
    /// A sound that can be heard for as long as this lives.
    class Channel {
    public:
        Channel(Mix_Chunk* chunk, int number) : chunk_(chunk), number_(number) {}
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

    private:
        Mix_Chunk* chunk_;
        int number_;
    };

    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Null when nothing can be heard. A channel must not outlive the speaker.
    std::unique_ptr<Channel> play(const Sound& sound);
    void setPaused(bool paused);

private:
    bool open_ = false;
};

}  // namespace engine
