#pragma once

#include "engine/core/Ref.h"

/// Asks the player, after some listed numbers of chapters read, whether they enjoy the game: "YES" leads to the store's
/// rating page, "NO" thanks them and points them to the support address. It keeps nothing itself: the pending prompt
/// and the answer are fields of the session state, which the server rebuilds from the two requests sent here.
class AppRatingController : public engine::Ref {
public:
    static AppRatingController& get();

    /// After a chapter was counted: a prompt becomes pending when the count is one of "chaptersForRatingPrompt".
    void checkIfAppRatingPopupShouldBeDisplayed();
    /// On entering the main menu with no other popup: shows a pending prompt, unless the app is rated.
    void checkAppRatePopup();
    /// A prompt is pending and the app not rated. The ad after a chapter steps aside for it.
    bool shouldShowAppRatePopup() const;

    void showAppRatePopup();
    void showSendMailPopup();
    void rateNowClicked();
    void rateLaterClicked();
};
