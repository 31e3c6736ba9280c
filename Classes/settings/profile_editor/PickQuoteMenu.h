#pragma once

#include <string>

#include "settings/profile_editor/BasePickerMenu.h"

/// Posted when the quote picker closes with a quote picked; it carries the quote as the parameters list has it, a
/// std::string that is not translated.
inline constexpr std::string_view kNotificationPickQuoteExit = "pickQuoteExit";

/// Lets the player pick a favourite quote from the parameters' list. The current quote, when the list has it, is
/// marked, and closing before any touch picks it again; after a touch that was no tap on a quote (a drag of the list,
/// a tap beside it), closing picks nothing.
class PickQuoteMenu : public BasePickerMenu {
public:
    /// `currentQuote` is untranslated, as the player's state keeps it.
    static PickQuoteMenu* create(std::string currentQuote);
    bool init(std::string currentQuote);

    MenuType getType() const override { return MenuType::PickQuoteMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void setScrollableLayer();
    void quoteTapped(const engine::Touch& touch);
    void postPicked() override;

    engine::Node* quotes_ = nullptr;
    int selectedIndex_ = -1;
    std::string currentQuote_;
};
