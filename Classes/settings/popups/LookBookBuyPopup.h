#pragma once

#include <utility>
#include <vector>

#include "Base/layout/QELLayer.h"

class CharacterLookProfile;

/// Offers the look book's items that the player wears but does not own, all at once: a row of them with their
/// prices, the total on the buy button, and the Frenzy's marks while its discount runs.
///
/// It buys nothing itself. The buy button calls back whoever opened it, and the popup closes when the items have been
/// bought ("lookBookItemsPurchased") or when the player closes it; either way the close callback runs once.
class LookBookBuyPopup : public QELLayer {
public:
    /// Each item's id and record, in the order shown.
    using Items = std::vector<std::pair<int, const CharacterLookProfile*>>;

    static LookBookBuyPopup* create(Items items, Callback onBuy, Callback onClose);
    virtual bool init(Items items, Callback onBuy, Callback onClose);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LookBookBuyPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void exitMenu() override;
    void onExit() override;

private:
    void setAppearance();
    void confirmButtonClicked();

    Callback buyCallback_;
    Callback closeCallback_;
    Items items_;
    /// The cells of the latest appearance, which the next one replaces.
    std::vector<engine::Node*> cells_;
    bool closing_ = false;
};
