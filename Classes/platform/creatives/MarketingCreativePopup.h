#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"
#include "platform/creatives/MarketingCreativeLevel.h"

/// Offers the next playable ad: its title, description, icon and gems. The answer is given once, while the popup is
/// still on screen: true for the play button, false for any other way out.
class MarketingCreativePopup : public QELLayer {
public:
    using Answer = std::function<void(bool accepted)>;

    static MarketingCreativePopup* create(Answer answer, const MarketingCreativeLevel& level);
    bool init(Answer answer, const MarketingCreativeLevel& level);

    Handler getHandleForSelector(std::string_view name) override;
    void exitMenu() override;
    MenuType getType() const override { return MenuType::MarketingCreativePopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

private:
    void setAppearance(const MarketingCreativeLevel& level);
    void confirmClicked();
    void answer(bool accepted);

    Answer answer_;
};
