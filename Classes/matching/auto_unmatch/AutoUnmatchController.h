#pragma once

#include "engine/core/Ref.h"

/// Warns about a match that the player neglects, and ends it when the warning goes unheeded.
class AutoUnmatchController : public engine::Ref {
public:
    static AutoUnmatchController& get();

    void importParameters();
    void onGameStarted();
    void onConversationEnter();
    /// Whole hours; negative once the time has passed.
    int getHoursBeforeScheduledUnmatchHappens() const;
};
