#pragma once

#include "npcs/gallery/NPCBaseTabMenu.h"

/// The gallery's aspirations, in named rows. A drag scrolls either the page or one row, as its first move decides.
class NPCAspirationMenu : public NPCBaseTabMenu {
public:
    static NPCAspirationMenu* create(engine::Size size);

    std::string_view getTabTitle() const override { return "ASPIRATIONS"; }
    MenuType getType() const override { return MenuType::NPCAspirationMenu; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    enum class Drag { Undecided, Vertical, Horizontal };

    std::string_view getPlistName() const override { return "NPCAspirations.plist"; }
    CollectibleType getCollectibleType() const override { return CollectibleType::Aspiration; }
    void setAppearance() override;
    void setAspirationGroup(const std::string& name, const std::vector<int>& ids);
    BaseCollectibleCell* createCell(int id, bool seen) const override;
    void cellTapped(int id, const engine::Touch& touch) override;

    std::vector<ScrollableLayer*> rows_;
    /// The row under the finger, until the drag goes to the page.
    ScrollableLayer* activeRow_ = nullptr;
    Drag drag_ = Drag::Undecided;
};
