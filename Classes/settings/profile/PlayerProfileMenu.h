#pragma once

#include "Base/layout/QELLayer.h"

class Model;
class ScrollableLayer;

/// The classic profile above the footer: the player's model and name over a scrolling column of buttons to the
/// profile's pages, which open over it. A tap on the model brings the column back to rest.
class PlayerProfileMenu : public QELLayer {
public:
    static PlayerProfileMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::PlayerProfileMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void updateNotificators();
    void setName();
    void resetModelNode();
    void moveScrollToDefaultPosition();

private:
    void viewProfileClicked();
    void lookBookClicked();
    void achievementsClicked();
    void traitsClicked();
    void walletClicked();
    void settingsClicked();
    void setModelNodeAppearance();
    void addScrollableLayer();
    void centreTheRowWithoutAWallet();

    engine::Node* modelNode_ = nullptr;
    Model* model_ = nullptr;
    ScrollableLayer* scrollLayer_ = nullptr;
    engine::Menu* buttonMenu_ = nullptr;
    bool touchInScrollLayer_ = false;
    bool touchInButtonMenu_ = false;
    bool touchOnModel_ = false;
    bool touchMoved_ = false;
    float defaultScrollY_ = 0;
};
