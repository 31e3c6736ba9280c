#pragma once

#include <string>
#include <string_view>

#include "Base/layout/QELLayer.h"
#include "engine/core/Color.h"

/// A hint card came over the story or has left it; it carries nothing. A screen under the cards asks each card in the
/// HUD's hint node where it lies.
inline constexpr std::string_view kNotificationOnboardingHintCardsChanged = "onboardingHintCardsChanged";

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
    void onExit() override;
    float animatePopupDisappear() override;
    /// Fades away without holding up the story's touches meanwhile.
    void exitMenu() override;

    /// The foot of the card where it comes to rest, in world space.
    float getRestingBottom() const;

private:
    Callback onShown_;
    float restingBottom_ = 0;
};
