#pragma once

#include "settings/popups/BaseGenericPopup.h"

/// Says how to unlock the AI self of a story NPC: by finishing that NPC's story. The NPC's avatar sits above the title.
class AICharactersLockedPopup : public BaseGenericPopup {
public:
    /// An empty `button` leaves the popup only informing.
    static AICharactersLockedPopup* create(engine::Node* icon, LocalizedText title, LocalizedText text,
                                           LocalizedText button, Callback action);
    using BaseGenericPopup::init;
    bool init(engine::Node* icon, LocalizedText title, LocalizedText text, LocalizedText button, Callback action);

protected:
    std::string getPlistName() const override { return "AICharactersLockedPopup.plist"; }

private:
    void setIcon(engine::Node* icon);
    void dropTheButtonsRoom();
};
