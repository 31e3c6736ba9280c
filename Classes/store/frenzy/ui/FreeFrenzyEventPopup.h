#pragma once

#include "Base/layout/QELLayer.h"

class FrenzyOfferController;

/// Announces a free Frenzy: the discount that runs, until when, and three of the NPCs it is for. Its OK leads to the
/// match tab, where the Frenzy tab's tutorial shows the first time.
class FreeFrenzyEventPopup : public QELLayer {
public:
    static FreeFrenzyEventPopup* create(FrenzyOfferController& frenzy);
    bool init(FrenzyOfferController& frenzy);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FreeFrenzyEventPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override;
    void onEnter() override;
    void exitMenu() override;

private:
    void setAppearance();
    void addObservers();

    FrenzyOfferController* frenzy_ = nullptr;
    bool leaving_ = false;
};
