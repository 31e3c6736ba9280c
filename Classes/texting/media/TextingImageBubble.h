#pragma once

#include "texting/media/TextingPictureBubble.h"

class StoryInstructionProfileShowMedia;

/// A photo that the NPC has sent.
class TextingImageBubble : public TextingPictureBubble {
public:
    /// Null when the content has no such photo.
    static TextingImageBubble* create(StoryInstructionProfileShowMedia& message, bool animated);
    bool init(StoryInstructionProfileShowMedia& message, bool animated);

    std::string getBubbleDescription() const override { return "Photo"; }
    std::string getAnalyticType() const override { return "PremiumImage"; }

private:
    void setImageHotnessIndicator();
    void onMediaUnlocked() override;

    bool isHot_ = false;
};
