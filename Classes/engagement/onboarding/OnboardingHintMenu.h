#pragma once

#include <string>

#include "Base/layout/QELLayer.h"
#include "engine/core/Color.h"

/// A hint card that slides in over a story: a title, a text and an icon. It stays until the onboarding controller
/// closes it, and fades away slowly then.
class OnboardingHintMenu : public QELLayer {
public:
    struct Content {
        const LocalizedText& title;
        engine::Color3B titleColor;
        const LocalizedText& text;
        std::string icon;
    };

    /// `onShown` runs once the card has slid in; it may be empty.
    static OnboardingHintMenu* create(const Content& content, Callback onShown);
    bool init(const Content& content, Callback onShown);

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Keep; }
    void onEnter() override;
    float animatePopupDisappear() override;
    /// Fades away without holding up the story's touches meanwhile.
    void exitMenu() override;

private:
    Callback onShown_;
};
