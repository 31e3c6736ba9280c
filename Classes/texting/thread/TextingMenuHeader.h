#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

class LoveMeterHandler;
class NPCState;
struct SeenCollectible;

/// Posted when a tap on the NPC's picture opens the profile.
inline constexpr std::string_view kNotificationAvatarClicked = "avatarClicked";

/// The centre of the HUD header in a text thread: the NPC's picture, name, online dot and love meter. A tap on the
/// picture opens the NPC's profile.
class TextingMenuHeader : public QELLayer {
public:
    /// Null without an NPC.
    static TextingMenuHeader* create(NPCState* npc, engine::Size size);
    /// The one in the HUD header, or null.
    static TextingMenuHeader* get();
    static float getAvatarCenterOffsetFromTop();

    TextingMenuHeader();
    ~TextingMenuHeader() override;
    bool init(NPCState& npc, engine::Size size);
    void setAppearance();

    /// Shows on the love meter where that many more points would bring it.
    void showPotentialLoveProgress(int points);
    void hidePotentialLoveProgress();
    bool loveMeterHandlerIsAnimatedIntimacyGiftAboutToAppear() const;

    /// Takes over a flying love-points icon, which keeps its place on screen.
    void attachLovePointsIconToAvatar(engine::Node& icon);
    /// Where that icon flies to.
    engine::Node& getStatusIcon() const { return node("loveStatusIcon"); }

    Handler getHandleForSelector(std::string_view name) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void setNameAppearance();
    void setNotificatorAppearance();
    void hideNotificatorIfNeeded(const SeenCollectible& seen);
    void avatarClicked();

    engine::AutoManagedPtr<NPCState> npc_;
    engine::AutoManagedPtr<LoveMeterHandler> loveMeter_;
};
