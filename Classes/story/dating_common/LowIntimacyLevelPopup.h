#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// Tells the player which relationship status an NPC must reach before a timed date with them: the NPC's greyed
/// picture and the status's name in place of "[statusName]".
///
/// A dating feature opens it when the player taps an NPC whom its picker shows locked, with the intimacy level that
/// the feature asks for, and names the event on which the feature ends so that the popup leaves with it.
class LowIntimacyLevelPopup : public QELLayer {
public:
    struct Options {
        const NPCProfile& npc;
        /// The intimacy level index that the feature needs.
        int requiredLevel = 0;
        std::string_view featureEndedEvent;
    };

    static LowIntimacyLevelPopup* create(const Options& options);
    bool init(const Options& options);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LowIntimacyLevelPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

private:
    void setAvatar(const NPCProfile& npc);
    void setStatusName(const NPCProfile& npc, int requiredLevel);
};
