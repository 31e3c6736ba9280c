#pragma once

#include <array>
#include <utility>

#include "settings/profile_editor/BasePickerMenu.h"

/// Posted when the trait picker closes with a trait picked; it carries a std::pair<int, int>: the profile's trait
/// slot, then the trait's id.
inline constexpr std::string_view kNotificationPickTraitExit = "pickTraitExit";

/// Lets the player pick a trait for one of the profile's three slots, from the traits she owns. The traits that the
/// three slots hold already are greyed and cannot be picked.
class PickTraitMenu : public BasePickerMenu {
public:
    static constexpr int kSlots = 3;
    using ChosenTraits = std::array<int, kSlots>;

    static PickTraitMenu* create(int slot, ChosenTraits chosenTraitIds);
    bool init(int slot, ChosenTraits chosenTraitIds);

    MenuType getType() const override { return MenuType::PickTraitMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }

private:
    void setScrollableLayer();
    void traitTapped(const engine::MenuItem& cell);
    void postPicked() override;

    int pickedTraitId_ = -1;
    int slot_ = 0;
    ChosenTraits chosenTraitIds_{};
};
