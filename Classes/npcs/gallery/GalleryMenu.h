#pragma once

#include <vector>

#include "Base/hud/tabs/BaseTabMenu.h"
#include "npcs/gallery/GalleryTab.h"

class NPCProfile;

/// The lower half of an NPC's profile: a tab for each kind of thing that the NPC has, the page of the selected one, and
/// a count of what has been collected there, with the gift for collecting it all.
class GalleryMenu : public BaseTabMenu {
public:
    /// Opens the first tab if the NPC has nothing for the one asked for.
    static GalleryMenu* create(engine::Size size, GalleryTab tab, MenuOpenCause cause);
    bool init(engine::Size size, GalleryTab tab, MenuOpenCause cause);

    /// Whether the open page has anything for sale.
    bool getShouldShowResources() const;

    std::string menuPlist() const override { return "NPCGallery.plist"; }
    std::string getMenuName() const override { return "GalleryMenu"; }
    int getTabCount() const override;
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::GalleryMenu; }

private:
    QELLayer* createTab(int tab, const BaseTabParameters* parameters) override;
    void closeOpenedMenus() override { node("menuNode").removeAllChildren(); }
    void showMenu(QELLayer& menu) override { node("menuNode").addChild(&menu); }
    void setTabAppearance(int tab) override;
    void setTab(int tab, bool /*animated*/) override { setTabAppearance(tab); }
    void sendTabClickedAnalyticEvent(int tab, MenuOpenCause cause) override;

    bool hasContent(GalleryTab tab) const;
    bool isTabVisible(int tab) const;
    void setTabsVisibility();
    void setTabsPositions();
    bool hasNews(GalleryTab tab) const;
    void setNotificatorAppearance(int tab);
    void updateSelectedTabAppearance() { setNotificatorAppearance(selectedTab_); }
    void setTabName(GalleryTab tab, const QELLayer& page);

    void countCollection(GalleryTab tab, const QELLayer& page);
    bool isRewardCollected(int tab) const;
    bool isComplete() const { return unlockedCount_ != 0 && unlockedCount_ == totalCount_; }
    void setRewardButtonAppearance(int tab);
    void setCounterData(engine::Label& label) const;
    bool isCollectibleTabActive(int id) const;
    void collectibleBought(int id);
    void collectRewardClicked();

    const NPCProfile* npc_ = nullptr;
    bool newDatesMenuEnabled_ = false;
    std::vector<int> visibleTabs_;
    // Of the selected tab.
    int unlockedCount_ = 0;
    int totalCount_ = 0;
};
