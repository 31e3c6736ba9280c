#pragma once

#include "engine/core/Ref.h"

/// Shows a newcomer hints, and shows them again to a player who has been away for long.
class OnboardingController : public engine::Ref {
public:
    static OnboardingController& get();

    /// `exitTime` is -1 when no exit was recorded.
    void reactivateOnboardingController(double now, double exitTime);
    void hideActiveHint();

    void showActiveHint();

    void dialogueLineBubbleShown();
};
