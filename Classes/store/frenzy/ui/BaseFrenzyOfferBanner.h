#pragma once

#include "store/purchase/InAppMenuHandler.h"

/// The Frenzy package's banner: it sells the package until it is bought, counting down to the event's end; then shows
/// the discount running, counting down to its end; then turns grey. It follows the offer through "frenzyUIRefresh".
///
/// The layout is "FrenzyOfferBanner.plist", with "buyFrenzyNode" and "frenzyBoughtNode" for the two phases.
class BaseFrenzyOfferBanner : public InAppMenuHandler {
public:
    void onEnter() override;

protected:
    /// `overlay` dims what lies behind.
    bool init(bool overlay);
    void addObservers() override;

private:
    void setAppearance();
    void updateAppearance();
    void scheduleTimers();
};
