#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class ScrollList;
class TraitProfile;

/// The player's traits, a page of the profile: the three chosen ones in a header, a count of those owned, and a grid of
/// every trait, the owned ones first.
///
/// A tap on a trait describes it. A tap on a header slot starts editing that slot; an owned trait tapped then takes the
/// slot, and the server hears of it. Leaving the page marks every collected trait as seen.
class TraitsMenu : public QELLayer {
public:
    static TraitsMenu* create(bool withFooter);
    bool init(bool withFooter);

    /// Scrolls the grid to the trait's cell, if it has one.
    void scrollToTrait(int traitId);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::TraitsMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onEnter() override;
    void onExit() override;

    /// The listed traits, in grid order.
    const std::vector<const TraitProfile*>& getTraits() const { return traits_; }
    /// -1 while no slot is edited.
    int getEditedSlot() const { return editedSlot_; }

private:
    // The grid and the header
    void loadTraits();
    void setAppearance();
    void setScrollableLayer();
    void setChosenTraits();
    void showSlot(int slot, const TraitProfile& trait);

    // Editing a slot
    void editTrait(engine::MenuItem& slotButton);
    void setEditMode(int slot);
    void animateHeader(bool editing, bool animated);
    void bounceOwnedCells();
    void traitInfoClicked(engine::MenuItem* cell);
    void putIntoEditedSlot(const TraitProfile& trait, engine::Node& cell);
    void infoClicked();

    engine::Node* findCell(int traitId) const;

    std::vector<const TraitProfile*> traits_;
    ScrollList* scroll_ = nullptr;
    bool withFooter_ = false;
    bool editMode_ = false;
    int editedSlot_ = -1;
    bool bannerRaised_ = false;
    float iconScale_ = 1;
};
