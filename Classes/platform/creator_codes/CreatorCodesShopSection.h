#pragma once

#include "Base/layout/QELLayer.h"

class ScrollableLayer;

namespace engine {
class EditBox;
}

/// The gem shop's section in which the player enters a creator's code. Without an active code it invites the player
/// to support a creator; with one it shows the code, a checkmark, the creator's thanks and the time left. The shop
/// places it in its scrolling column, and hands it the column's scrolling layer so that its buttons take taps there.
class CreatorCodesShopSection : public QELLayer {
public:
    static CreatorCodesShopSection* create();
    bool init();

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;

    void addSelectableMenus(ScrollableLayer& list);
    void setAppearance();
    void updateAppearance();
    void updateTimerLabel();
    void setCreatorName(const std::string& name);
    void onCreatorCodeChecked(const bool& accepted);
    void onCreatorCodeExpired();

private:
    void redeemClicked();
    void infoClicked();
    void editingEnded();

    engine::EditBox* codeBox_ = nullptr;
};
