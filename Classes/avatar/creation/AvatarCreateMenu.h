#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "avatar/closet/BaseClosetMenu.h"
#include "avatar/creation/AvatarItems.h"
#include "avatar/looks/ChangeAvatarType.h"

/// Carries the AvatarCreateMenu.
inline constexpr std::string_view kNotificationAvatarCreateMenuOpen = "avatarCreateMenuOpen";
inline constexpr std::string_view kNotificationAvatarCreateMenuClosed = "avatarCreateMenuClosed";

/// The closet in which a new player builds an avatar: a face, hair, an outfit and a background, a tab each.
///
/// Confirming one part opens the next, and confirming the last hands the avatar over. The HUD hears of the closet, so
/// that the back key closes it.
class AvatarCreateMenu : public BaseClosetMenu {
public:
    using OnCreated = std::function<void(Model& model, const AvatarItems& items)>;

    static AvatarCreateMenu* create(OnCreated onCreated);
    bool init(OnCreated onCreated);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AvatarCreateMenu; }
    void onEnter() override;
    void onExit() override;

private:
    /// Where the description panel and what goes with it stand.
    struct PanelPositions {
        engine::Vec2 description;
        engine::Vec2 confirm;
        engine::Vec2 dots;
    };

    std::string_view menuPlist() const override { return "AvatarCreateClosetMenu.plist"; }
    void setAppearance() override;
    void selectLook(int step) override;
    void confirm() override;

    bool readChoices();
    void prepareLayout();

    const std::vector<int>& idsOf(ChangeAvatarType type) const;
    int chosenId(ChangeAvatarType type) const;
    AvatarItems chosenItems() const;
    int& chosenIndex(ChangeAvatarType type) { return chosenIndexes_[static_cast<int>(type)]; }

    void openAvatarType(ChangeAvatarType type);
    void zoomAndPosition();
    void updateTabs();
    void showBackground();
    void showDescription();
    void dressModel();
    void finish();

    void tabSelected(engine::MenuItem& tab);
    void collapseArrowClicked();

    OnCreated onCreated_;

    std::vector<int> faceIds_;
    std::vector<std::vector<int>> hairstyleIdsByFace_;
    std::vector<int> outfitIds_;
    std::vector<int> backgroundIds_;

    ChangeAvatarType openType_ = ChangeAvatarType::Skin;
    /// What is on show counts as chosen.
    std::array<int, 4> chosenIndexes_{};

    bool collapsed_ = false;
    PanelPositions expandedPositions_;
    PanelPositions collapsedPositions_;
};
