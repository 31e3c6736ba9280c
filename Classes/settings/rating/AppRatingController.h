#pragma once

#include "engine/core/Ref.h"

/// Asks the player, at a good moment, to rate the app.
class AppRatingController : public engine::Ref {
public:
    static AppRatingController& get();

    void checkAppRatePopup();

    void checkIfAppRatingPopupShouldBeDisplayed();
    bool shouldShowAppRatePopup() const;
};
