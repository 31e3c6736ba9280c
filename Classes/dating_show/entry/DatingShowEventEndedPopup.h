#pragma once

#include "settings/popups/BaseGenericPopup.h"

/// Tells the player that the dating show has ended. Its title, text and button are those of its layout; however it
/// closes, the callback that the controller set runs.
class DatingShowEventEndedPopup : public BaseGenericPopup {
public:
    static DatingShowEventEndedPopup* create() { return engine::createObjectFunction<DatingShowEventEndedPopup>(); }
    using BaseGenericPopup::init;
    bool init();

    void setCloseCallback(Callback onClose) { closedCallback = std::move(onClose); }

protected:
    std::string getPlistName() const override { return "DatingShowEventEndedPopup.plist"; }
};
