#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"
#include "story/scene/SavedScene.h"

// Posted as the bubble comes and goes, for the header to make way.
inline constexpr std::string_view kNotificationHintBubbleShown = "hintBubbleShown";
inline constexpr std::string_view kNotificationHintBubbleHidden = "hintBubbleHidden";

/// A story's hint, at the top of the stage. Posts "hintBubbleShown" and "hintBubbleHidden", for the header to make way.
class HintBubble : public QELLayer {
public:
    static HintBubble* create(std::string text, float enterDelay, HintOption option);
    bool init(std::string text, float enterDelay, HintOption option);

    void exitWithAnimation();

    MenuType getType() const override { return MenuType::HintBubble; }
    void onEnter() override;

private:
    void setBubbleAppearance(HintOption option);
    void setText(std::string text);
    void setSize();

    float enterDelay_ = 0;
};
