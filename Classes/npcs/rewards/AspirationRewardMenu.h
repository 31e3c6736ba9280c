#pragma once

#include <cstdint>

#include "Base/layout/QELLayer.h"

class AspirationProfile;

/// Celebrates an aspiration that has just been won. Show it with `HudLayer::showCollectPopup`.
///
/// In a chapter it names the aspiration and waits for a tap, on which the icon flies to the header. In the gallery it
/// hands the icon on to an AspirationRewardPopup. Either way `onClosed` is called once, at the very end.
class AspirationRewardMenu : public QELLayer {
public:
    static AspirationRewardMenu* create(int aspirationId, int npcId, Callback onClosed, bool inChapter);
    bool init(int aspirationId, int npcId, Callback onClosed, bool inChapter);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AspirationRewardMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    /// Collects, if the menu is waiting for that.
    void exitMenu() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return waitingForTap_; }
    void onEnter() override;
    void onExit() override;

private:
    void setAppearance();
    void animateRays();
    void promptForTap();
    void handOverToPopup();
    void collectClicked(engine::MenuItem& button);
    void leave();

    const AspirationProfile* aspiration_ = nullptr;
    int npcId_ = 0;
    Callback onClosed_;
    bool waitingForTap_ = false;
    bool inChapter_ = false;
    std::uint32_t collectSoundId_ = 0;
};
