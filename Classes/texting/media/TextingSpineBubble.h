#pragma once

#include "texting/media/TextingPictureBubble.h"

class LevelSpine;
class StoryInstructionProfileShowSpine;
class VideoProfile;

/// A clip that the NPC has sent. It rests as a still, and plays over the whole screen.
class TextingSpineBubble : public TextingPictureBubble {
public:
    /// Null when the content has no such clip, or its skeleton cannot be built.
    static TextingSpineBubble* create(StoryInstructionProfileShowSpine& message, bool animated);
    bool init(StoryInstructionProfileShowSpine& message, bool animated);

    std::string getBubbleDescription() const override { return "Video"; }
    std::string getAnalyticType() const override { return "PremiumVideo"; }
    void hideTail(float duration) override;
    void showTail(float duration) override;
    Handler getHandleForSelector(std::string_view name) override;

private:
    void onMediaUnlocked() override;
    void moveClipTo(bool withTail);
    void playClicked();
    void showFullScreen(float duration);
    void stopPlaying() override;

    const VideoProfile* video_ = nullptr;
    LevelSpine* animation_ = nullptr;
    engine::AutoManagedPtr<engine::Node> hiddenStill_;  ///< While the clip plays.
};
