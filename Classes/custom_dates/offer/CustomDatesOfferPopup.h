#pragma once

#include <string>

#include "store/purchase/InAppMenuHandler.h"

class BasicGemsOfferProfile;

/// Sells the package that opens a locked custom-date event, with its gems and the time left. It closes by itself when
/// the event opens, by love points or by this purchase, and when the event ends; the back key does nothing.
class CustomDatesOfferPopup : public InAppMenuHandler {
public:
    static CustomDatesOfferPopup* create(std::string_view placement);
    bool init(std::string_view placement);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CustomDatesOfferPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onEnter() override;
    void onExit() override;

protected:
    void addObservers() override;

private:
    void setAppearance();
    void updateOfferDuration();

    std::string placement_;
    const BasicGemsOfferProfile* package_ = nullptr;
};
