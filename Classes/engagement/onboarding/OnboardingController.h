#pragma once

#include <functional>
#include <string>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class OnboardingHintMenu;

/// Where a hint is shown. The numbers are saved.
struct OnboardingPlacement {
    static constexpr int kNone = 0;
    static constexpr int kTextingChoice = 1;
    static constexpr int kConversationChoice = 2;
    static constexpr int kMedia = 3;
};

/// Shows a newcomer hint cards over stories, for special choices and media, and shows them again to a player who
/// has been away for long.
///
/// A card stays until the player acts, when a positive or negative feedback card takes its place for two dialogue
/// lines. Each placement shows at most its cap of new hints (counts and caps are in the UI save); a conversation
/// remembers the hint that it was showing, to show it again when it is resumed. One card at most is on screen.
class OnboardingController : public engine::Ref {
public:
    static OnboardingController& get();

    /// At game start: renews the caps once all hints are shown and the player was away long enough.
    /// `exitTime` is -1 when no exit was recorded.
    void reactivateOnboardingController(double now, double exitTime);

    /// The screens of a story call these at their moments.
    void showNewOnboardingHint(int placement);
    void showOnboardingHint(int placement, bool isNew);
    void showPositiveFeedback(int placement);
    void showNegativeFeedback(int placement);
    void showFeedback(const engine::ValueMap& hint);
    void dialogueLineBubbleShown();

    /// A screen opened over the story, or closed again; the card shows only while none is open.
    void hideActiveHint();
    void showActiveHint();
    /// Also forgets the conversation's hint.
    void removeActiveHint();
    void removeActiveHintOrFeedback();

    /// A card, hint or feedback, is on screen.
    bool isHintVisible() const { return activeHint_ != nullptr; }
    bool areOnboardingHintsEnabled() const;
    bool areAllHintsShown() const;

    static const engine::ValueMap& getParameters();
    static const engine::ValueMap& getHintParameters(int placement);
    /// The key of the placement's hint in the parameters; empty for none.
    static std::string getPlacementString(int placement);

private:
    void showHintForParameters(const engine::ValueMap& hint, std::function<void()> onShown);
    void showFeedbackCard(const engine::ValueMap& hint);
    /// Closes the card on screen, if any, and lets it go.
    void closeActiveHint();

    engine::AutoManagedPtr<OnboardingHintMenu> activeHint_;
    int feedbackLinesLeft_ = 0;
    bool isFeedbackShowing_ = false;
    int hideRequestCount_ = 0;
};
