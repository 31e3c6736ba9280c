#pragma once

#include "story/dating_common/DateCouple.h"
#include "story/popups/ClosetCompletedTransitionMenu.h"

/// The couple of a timed date, dressed as its closets chose, on the way into the date's place.
///
/// A dating feature derives from it to name its menu type, to close its own closet as the transition leaves, and to
/// say which interstitial may follow; it passes the conversation and the couple to `init`.
class DateClosetCompletedTransitionMenu : public ClosetCompletedTransitionMenu {
public:
    bool init(int conversationId, const DateCouple& couple, Callback onFinished);

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

protected:
    /// The player in the chosen outfit and hairstyle, the NPC in the chosen outfit, facing each other. A look whose
    /// record is missing leaves that part as the player or the NPC wears it.
    void createModels() override;

private:
    void stand(engine::Node& model, std::string_view holder);

    DateCouple couple_;
};
