#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

class PlayerProfileDetailsCard;
class PlayerProfileInfoCard;

/// The player's profile card in a popup, with its two sides that flip into each other. It opens in preview mode;
/// edit shows the card's edit controls, save stores the card's edits and cancel drops them, and both return to the
/// preview. The header's back button closes it.
class PlayerProfileEditMenu : public QELLayer {
public:
    /// `onSaved`, which may be empty, runs after each save.
    static PlayerProfileEditMenu* create(std::function<void()> onSaved);
    bool init(std::function<void()> onSaved);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::PlayerProfileEditMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

    void setEditMode(bool on);
    void onEditClicked();
    void onSaveClicked();
    void onCancelClicked();
    /// Turns the card over in 0.8 s, during which the editor takes no touches.
    void onFlipCardClicked();

    PlayerProfileDetailsCard& getDetailsCard() const { return *detailsCard_; }

private:
    bool setAppearance();
    void limitCardHeight();

    PlayerProfileDetailsCard* detailsCard_ = nullptr;
    PlayerProfileInfoCard* infoCard_ = nullptr;
    std::function<void()> onSaved_;
};
