#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class FTUEMenu;
class HudLayer;

/// The screen that fills the game scene. Its layout is the stack of areas that everything else is placed in: the story,
/// menus, footer, header, popups, banners, hints and, over them all, the touch filter.
class MainLayer : public QELLayer {
public:
    /// Valid while a game scene exists.
    static MainLayer& get();
    static MainLayer* create();

    bool init();
    /// Creates the HUD. The game scene calls it once.
    void setAppearance();
    HudLayer* getHud() const { return hud_; }
    /// True once the scene has begun to leave the stage.
    bool isClosed() const { return closed_; }

    static engine::Size getSafeAreaSize();
    // The sizes of a page between header and footer, of one that also covers the footer, and of the whole screen.
    static engine::Size popupWithFooterSize();
    static engine::Size popupWithoutFooterSize();
    static engine::Size popupFullScreenSize();
    engine::Node& getPopupPlaceholderWithoutFooter() const { return node("popup_without_footer"); }
    engine::Node& getFilterLayerNode() const { return node("filterNode"); }
    /// One of the three diamonds of the loading wheel, or null.
    engine::Sprite* getDiamondWithIndex(int index) const;

    void setupForReadingDisplay();
    void setupForMainDisplay();

    // The first-time flow

    void createFTUEMenu();
    /// The flow's frame, which is created on first use.
    FTUEMenu& ftueMenu();
    /// Shows the screen inside the frame.
    void openMenuOnFTUEMenu(QELLayer* screen);
    /// Shows the screen over the frame.
    void openMenuOnFTUENode(QELLayer* screen);
    engine::Size getFTUEScrollContentSize();
    void removeFTUEMenu();
    void setFTUEBackgroundVisibility(bool visible);

    // The screen-wide touch block, behind `QELLayer::setTouchEnabledOnScreen`

    void blockScreen(const QELLayer& blocker);
    void unblockScreen();
    /// Lifts the block if it is this screen's alone.
    void releaseBlockOf(const QELLayer& blocker);
    bool isScreenBlocked() const { return !blockers_.empty(); }

    void onExit() override;

private:
    HudLayer* hud_ = nullptr;
    engine::AutoManagedPtr<FTUEMenu> ftueMenu_;
    std::vector<const QELLayer*> blockers_;
    bool closed_ = false;
};
