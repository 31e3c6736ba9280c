#pragma once

#include "engine/core/Ref.h"

/// Where a hint is shown. The numbers are saved.
struct OnboardingPlacement {
    static constexpr int kNone = 0;
    static constexpr int kTextingChoice = 1;
    static constexpr int kConversationChoice = 2;
    static constexpr int kMedia = 3;
};

/// Shows a newcomer hints, and shows them again to a player who has been away for long.
class OnboardingController : public engine::Ref {
public:
    static OnboardingController& get();

    /// `exitTime` is -1 when no exit was recorded.
    void reactivateOnboardingController(double now, double exitTime);
    void hideActiveHint();

    void showActiveHint();

    void dialogueLineBubbleShown();
    bool isHintVisible() const;
    void showNewOnboardingHint(int placement);
    void showPositiveFeedback(int placement);
    void showNegativeFeedback(int placement);

    void showOnboardingHint(int placement, bool isNew);
    void removeActiveHintOrFeedback();
};
