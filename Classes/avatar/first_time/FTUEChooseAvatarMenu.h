#pragma once

#include <functional>
#include <vector>

#include "avatar/creation/AvatarItems.h"
#include "avatar/first_time/FTUEStep.h"

class Model;
class ScrollList;

/// The step that offers a grid of avatar photos. Its first cell opens the closet, and each avatar made there becomes
/// the first photo.
class FTUEChooseAvatarMenu : public FTUEStep {
public:
    /// `predefined` is false for an avatar from the closet.
    using OnChosen = std::function<void(const PlayerLook& look, const AvatarItems& items, bool predefined)>;

    static FTUEChooseAvatarMenu* create(OnChosen onChosen);
    FTUEChooseAvatarMenu();
    ~FTUEChooseAvatarMenu() override;
    bool init(OnChosen onChosen);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEChooseAvatarMenu; }

private:
    struct Photo {
        engine::AutoManagedPtr<PlayerLook> look;
        AvatarItems items;
        engine::Sprite* sprite;
        bool predefined;
    };

    void continueClicked() override { createProfileButtonClicked(); }
    void createProfileButtonClicked();

    void addOfferedPhotos();
    void createAndDisplayPhoto(Model& model, const AvatarItems& items);
    engine::Size getPhotoSize() const { return node("createPhoto").getContentSize(); }
    void addCell(engine::Sprite& photo, std::string_view name);
    void layOutGrid();

    void onGridTapped(const engine::Touch& touch);
    void selectPhoto(const Photo& photo);

    OnChosen onChosen_;
    /// As in the grid: those from the closet, newest first, then the offered ones.
    std::vector<Photo> photos_;
    /// A child of the selected photo, if there is one.
    engine::AutoManagedPtr<engine::Sprite> selectionBorder_;
    ScrollList* list_ = nullptr;
};
