#pragma once

#include "story/dating_common/DateClosetCompletedTransitionMenu.h"

/// Leads from the set-up of a dating experience into its first chapter, the player and the NPC in their chosen looks.
class DatingExperienceClosetCompletedTransitionMenu : public DateClosetCompletedTransitionMenu {
public:
    static DatingExperienceClosetCompletedTransitionMenu* create(int conversationId, const DateCouple& couple,
                                                                 Callback onFinished) {
        return engine::createObjectFunction<DatingExperienceClosetCompletedTransitionMenu>(conversationId, couple,
                                                                                           std::move(onFinished));
    }

    MenuType getType() const override { return MenuType::DatingExperienceClosetCompletedTransitionMenu; }

protected:
    void closeClosetMenu() override;
    /// No ad comes between the closets and an experience.
    std::optional<InterstitialPlacement> getInterstitialPlacement() const override { return std::nullopt; }
};
