#pragma once

#include "texting/media/TextingMediaBubble.h"

class AudioProfile;
class StoryInstructionProfileShowMedia;
class StoryInstructionProfileShowShortAudio;

/// A voice message, which plays in its bubble: a collectible that may be locked, or a short note that never is.
class TextingAudioBubble : public TextingMediaBubble {
public:
    // Null when the content has no such message.
    static TextingAudioBubble* create(StoryInstructionProfileShowMedia& message, bool animated);
    static TextingAudioBubble* create(StoryInstructionProfileShowShortAudio& message, bool animated);

    bool init(const AudioProfile& audio, const Content& content, bool animated);

    std::string getBubbleDescription() const override { return "Audio"; }
    std::string getAnalyticType() const override { return "PremiumAudio"; }
    Handler getHandleForSelector(std::string_view name) override;

private:
    template <class Message>
    static TextingAudioBubble* createFor(Message& message, bool alwaysFree, bool animated);

    void setAppearance(const AudioProfile& audio, bool animated);
    void setAudioWaveSprites(const AudioProfile& audio);
    void setPlayNodeAppearance();
    void resetPlayNode();
    void showTime(double seconds);
    void onMediaUnlocked() override;
    void playClicked();
    void stopPlaying() override;

    std::string event_;
    float duration_ = 0;
};
