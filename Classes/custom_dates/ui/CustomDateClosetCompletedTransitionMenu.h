#pragma once

#include "story/dating_common/DateClosetCompletedTransitionMenu.h"

/// The couple of a custom date, dressed up, on the way into the date's place; the closet closes as it leaves.
class CustomDateClosetCompletedTransitionMenu : public DateClosetCompletedTransitionMenu {
public:
    static CustomDateClosetCompletedTransitionMenu* create(int conversationId, const DateCouple& couple,
                                                           Callback onFinished);

    MenuType getType() const override { return MenuType::CustomDateClosetCompletedTransitionMenu; }

protected:
    void closeClosetMenu() override;
    std::optional<InterstitialPlacement> getInterstitialPlacement() const override;
};
