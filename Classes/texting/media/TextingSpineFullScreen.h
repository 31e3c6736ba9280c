#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

/// Posted once the clip is back in its bubble.
inline constexpr std::string_view kNotificationTextingVideoFinished = "textingVideoFinished";

/// Borrows a clip from its bubble, grows it to the width of the screen while it plays, and shrinks it back.
class TextingSpineFullScreen : public QELLayer {
public:
    /// `onClosed` runs once the clip is back in its bubble, however the screen has gone.
    static TextingSpineFullScreen* create(engine::ClippingNode& clip, engine::Size bubbleSize, float duration,
                                          Callback onClosed);
    bool init(engine::ClippingNode& clip, engine::Size bubbleSize, float duration, Callback onClosed);

    MenuType getType() const override { return MenuType::TextingSpineFullScreen; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void exitMenu() override;
    void onEnter() override;
    void onExit() override;

private:
    void animateClip(engine::Vec2 position, float scale, float stencilScale);
    void animateCollapse();
    void giveClipBack();

    engine::AutoManagedPtr<engine::ClippingNode> clip_;
    engine::Size bubbleSize_;
    float duration_ = 0;
    Callback onClosed_;
    bool exiting_ = false;

    // How the clip sat in its bubble
    engine::AutoManagedPtr<engine::Node> homeParent_;
    engine::Vec2 homePosition_;
    float worldScale_ = 1;
    float stencilScale_ = 1;
};
