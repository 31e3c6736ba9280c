#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Base/layout/QELLayer.h"
#include "avatar/closet/ModelStage.h"

enum class ChangeAvatarType;
class CharacterLookProfile;
class Model;
class ScrollableLayer;

/// Where the look book's bottom panel of tabs and items stands.
enum class BottomNodePosition {
    Resting = 0,
    ShowMore = 1,  ///< Up to the model's shoulders, with more of the grid in sight.
    Raised = 2,    ///< Up to the header, over the model.
    Hidden = 3,    ///< Below the screen.
};

/// The player's wardrobe of faces, hairstyles, outfits and backgrounds, opened on one of its tabs.
///
/// The model stands before the chosen background, above a panel of four tabs and a grid of items. A tapped item goes on
/// the model at once, owned or not. Leaving accepts the look: at once when every item worn is owned or free, and
/// otherwise only once the buy popup has sold the rest. The menu itself writes nothing to the player's state: the
/// callbacks do, and the purchase records what it sells.
///
/// LookBookMenu.cpp builds the screen and takes the touches; LookBookMenuItems.cpp lists the items,
/// LookBookMenuGrid.cpp lays out their cells, LookBookMenuTabs.cpp switches tabs and moves the panel, and
/// LookBookMenuLeaving.cpp accepts the look.
class LookBookMenu : public QELLayer {
public:
    /// The model wearing the chosen look, then the skin, hairstyle, outfit and background profile ids.
    using LookChanged = std::function<void(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId)>;
    /// The gem prices of the worn outfit, hairstyle and background paid for on this visit. When given, the caller
    /// reports the change to the server in place of the menu.
    using ItemChosen = std::function<void(int outfitPrice, int hairPrice, int backgroundPrice)>;

    /// `onLookChanged` must not be empty.
    static LookBookMenu* create(ChangeAvatarType tab, LookChanged onLookChanged, ItemChosen onItemChosen);
    bool init(ChangeAvatarType tab, LookChanged onLookChanged, ItemChosen onItemChosen);
    LookBookMenu();
    ~LookBookMenu() override;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LookBookMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void exitMenu() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // What a test looks at
    const std::vector<int>& getOptions(ChangeAvatarType tab) const;
    /// The item of the tab on the model; 0 for a tab without items.
    int getSelectedId(ChangeAvatarType tab) const;
    ChangeAvatarType getCurrentTab() const { return currentTab_; }
    BottomNodePosition getBottomNodePosition() const { return bottomNodePosition_; }

private:
    // LookBookMenu.cpp: the screen
    void createModel();
    void zoomAndPosition(bool animated);
    void animateZoomAndMove(ModelStage::Zoom zoom);
    void setBackground(int backgroundId);
    void setAppearance(ChangeAvatarType tab);
    const CharacterLookProfile* getLookForProfileType(ChangeAvatarType tab, int id) const;
    const CharacterLookProfile* getLookForProfileType(int id) const;
    bool isBought(ChangeAvatarType tab, int id) const;
    int getSelectedIndex(ChangeAvatarType tab) const;

    // LookBookMenuItems.cpp: what each tab offers
    void buildOptionLists();
    void loadFTUEData();
    void loadOfferBoughtData();
    void loadDataUnlockedInFeatures();
    void loadDateData();
    void loadLookBookData();
    void loadCurrentLook();
    void selectCurrentLook();
    std::vector<int>& optionsOf(ChangeAvatarType tab) { return options_[tab]; }

    // LookBookMenuGrid.cpp: the cells
    std::vector<engine::Node*> createThumbnails();
    engine::Node* createThumbnail(int id);
    void setCellCostNode(const CharacterLookProfile& item);
    void tryToSetFeatureTag(const CharacterLookProfile& item, bool hasCostNode);
    void loadOptions(const std::vector<engine::Node*>& cells);
    void setOverlayToCell(engine::Node& cell, int id);
    void lookClicked(engine::Node& cell, int id, int index);
    void applyLook(int id);
    void resetCurrentTab();
    void tapInGrid(const engine::Touch& touch);

    // LookBookMenuTabs.cpp: tabs and the panel
    void setTabAppearance();
    void centerTabs();
    void tabSelected(engine::MenuItem& tab);
    void animateTabButtonSwitch(ChangeAvatarType previous);
    void animateTabContentSwitch(std::vector<engine::Node*> cells);
    void setBottomNodePosition(BottomNodePosition position);
    void animateNodeToHeight(engine::Node& node, float y);
    void resetBottomNodeState();
    void toggleShowMore();
    void toggleExpand();
    void moreButtonClicked();
    void expandButtonClicked();

    // LookBookMenuLeaving.cpp: accepting the look
    Callback getUpdateQRSPlayerProfileCallback();
    bool areAllEquippedItemsBought() const;
    void setPopupParameters(Callback accept);
    void exitAnimation();

    LookChanged onLookChanged_;
    ItemChosen onItemChosen_;
    std::map<ChangeAvatarType, std::vector<int>> options_;
    std::map<ChangeAvatarType, int> selectedIndexes_;
    ChangeAvatarType currentTab_;
    Model* model_ = nullptr;
    std::map<std::string, std::string, std::less<>> featureLogos_;

    BottomNodePosition bottomNodePosition_ = BottomNodePosition::Resting;
    /// The scroll layer's limits when the grid was last laid out, which the panel's positions restore.
    float savedLeftmostX_ = 0;
    float savedBottomY_ = 0;

    ScrollableLayer* scrollLayer_ = nullptr;
    engine::Node* clipNode_ = nullptr;
    bool trackingGridTouch_ = false;
    float visibleGridHeight_ = 290;
    ModelStage stage_;
    float tabIconScale_ = 1;

    /// Moved from cell to cell, so the menu holds it while the cells come and go.
    engine::AutoManagedPtr<engine::Node> selectedOverlay_;
    /// The price of the selected cell, hidden under the overlay's own.
    engine::Node* hiddenCostNode_ = nullptr;
    bool leaving_ = false;
};
