/*
 * Fills a scrolling grid with the avatars listed in the player's parameters and adds those made in
 * the closet. A tap either opens the closet or selects a photo, and an avatar that comes back from
 * the closet is selected as well. The selection is stored nowhere but in the border's parent:
 * `selectPhoto` moves the border, and the button's handler looks up the photo that holds it.
 */
#include "avatar/first_time/FTUEChooseAvatarMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/creation/AvatarCreateMenu.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/FileUtils.h"
#include "engine/render/Sprite.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr float kMinColumnGap = 10;
constexpr float kRowGap = 30;
constexpr float kBottomMargin = 20;

AvatarItems readItems(const ValueMap& entry) {
    return {intForKey(entry, "skinId"), intForKey(entry, "hairstyleId"), intForKey(entry, "outfitId"),
            intForKey(entry, "backgroundId")};
}

}  // namespace

FTUEChooseAvatarMenu* FTUEChooseAvatarMenu::create(OnChosen onChosen) {
    return createObjectFunction<FTUEChooseAvatarMenu>(std::move(onChosen));
}

FTUEChooseAvatarMenu::FTUEChooseAvatarMenu() = default;
FTUEChooseAvatarMenu::~FTUEChooseAvatarMenu() = default;

bool FTUEChooseAvatarMenu::init(OnChosen onChosen) {
    selectionBorder_ = Sprite::create("ftue_avatar_selected.webp");
    if (!selectionBorder_ || !initStep("FTUEChooseAvatarMenu.plist")) return false;
    onChosen_ = std::move(onChosen);

    // The photo size is read from the layout, so this has to follow `initStep`. The border is
    // fitted to the unscaled photo because it becomes the photo's child and shrinks along with it.
    selectionBorder_->setScale(getPhotoSize().width / selectionBorder_->getContentSize().width);
    // Nothing is selected yet; `selectPhoto` turns the button on.
    setContinueEnabled(false);

    list_ = &ScrollList::install(node("photosArea"), node("choosePhotoNode"));
    list_->onTap = [this](const Touch& touch) { onGridTapped(touch); };
    addOfferedPhotos();
    layOutGrid();
    return true;
}

Handler FTUEChooseAvatarMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"createProfileButtonClicked", &FTUEChooseAvatarMenu::createProfileButtonClicked}});
}

// The grid

void FTUEChooseAvatarMenu::addOfferedPhotos() {
    for (const Value& entry : valueVectorForKey(PlayerState::getParameters(), "looks")) {
        const AvatarItems items = readItems(entry.asValueMap());
        PlayerLook* look = items.createLook();

        // The numbers start at 1, so the first entry looks for "ftueAvatar1.webp". Where no such
        // file can be loaded, the photo is taken of a model instead.
        const std::string fileName = fmt::format("ftueAvatar{}.webp", photos_.size() + 1);
        Sprite* sprite = FileUtils::get().isFileExist(fileName) ? Sprite::create(fileName) : nullptr;
        if (!sprite)
            sprite = AvatarCreator::createPhoto(*Model::create(*look), items.backgroundId, getPhotoSize(), fileName);

        addCell(*sprite, fileName);
        photos_.push_back({look, items, sprite, /*predefined=*/true});
    }
}

void FTUEChooseAvatarMenu::createAndDisplayPhoto(Model& model, const AvatarItems& items) {
    // An avatar with the same background and an equal look is already in the grid, so its photo is
    // selected and no duplicate is added.
    const auto twin = std::ranges::find_if(photos_, [&](const Photo& photo) {
        return photo.items.backgroundId == items.backgroundId && photo.look->isEqual(*model.getLook());
    });
    if (twin != photos_.end()) return selectPhoto(*twin);

    // The list only grows, so its size gives a name not used before: after six offered photos come
    // "createdLook6.webp" and then "createdLook7.webp".
    const std::string fileName = fmt::format("createdLook{}.webp", photos_.size());
    Sprite* sprite = AvatarCreator::createPhoto(model, items.backgroundId, getPhotoSize(), fileName);
    addCell(*sprite, fileName);
    // The look is copied because the model belongs to the closet. Inserting at the front moves the
    // other entries, so no reference to a `Photo` may be kept across this line.
    photos_.insert(photos_.begin(), {model.getLook()->copy(), items, sprite, /*predefined=*/false});

    selectPhoto(photos_.front());
    layOutGrid();
}

void FTUEChooseAvatarMenu::addCell(Sprite& photo, std::string_view name) {
    photo.setName(name);
    // With this anchor, the positions set in `layOutGrid` are those of upper left corners.
    photo.setAnchorPoint(anchor::kTopLeft);
    photo.setScale(node("createPhotoCell").getContentSize().width / getPhotoSize().width);
    node("photosNode").addChild(&photo);
}

void FTUEChooseAvatarMenu::layOutGrid() {
    const Size area = node("photosNode").getContentSize();
    const Size cell = node("createPhotoCell").getContentSize();
    // At least two columns, or the division below would be by zero. An area 640 wide with cells of
    // 200 gives 640 / 210, so 3 columns, and a pitch of 440 / 2 = 220, which puts the last column
    // flush with the right edge.
    const int columns = std::max(2, static_cast<int>(area.width / (cell.width + kMinColumnGap)));
    const Vec2 pitch((area.width - cell.width) / (columns - 1), cell.height + kRowGap);

    int slot = 0;  // That of the cell which opens the closet.
    for (const Photo& photo : photos_) {
        photo.sprite->setTag(++slot);
        // The remainder is the column and the quotient the row: with 3 columns, slot 4 stands in
        // column 1 of row 1, both counted from 0.
        photo.sprite->setPosition(slot % columns * pitch.x, area.height - slot / columns * pitch.y);
    }

    // `slot` is now that of the last photo, or 0 without photos, which still leaves room for the
    // row of the closet's cell.
    list_->setLength(slot / columns * pitch.y + cell.height + kBottomMargin);
    list_->getScrollLayer().scrollToTop(0);
}

// Choosing

void FTUEChooseAvatarMenu::onGridTapped(const Touch& touch) {
    if (isTouchWithinNode(touch, node("createPhotoCell"))) {
        return MainLayer::get().openMenuOnFTUEMenu(AvatarCreateMenu::create(
            [this](Model& model, const AvatarItems& items) { createAndDisplayPhoto(model, items); }));
    }
    for (const Photo& photo : photos_) {
        if (isTouchWithinNode(touch, *photo.sprite)) return selectPhoto(photo);
    }
}

void FTUEChooseAvatarMenu::selectPhoto(const Photo& photo) {
    // This move is what records the selection, so the border must not be given any other parent.
    changeNodeParent(*selectionBorder_, *photo.sprite);
    selectionBorder_->setPosition(photo.sprite->getContentSize().center());

    // The avatar is made on each selection, not when the player continues.
    AvatarCreator::createPlayerAvatar(*Model::create(*photo.look), photo.items.backgroundId);
    setContinueEnabled(true);
}

void FTUEChooseAvatarMenu::createProfileButtonClicked() {
    // Before the first selection the border has no parent, so no sprite matches and the tap does
    // nothing.
    const auto selected = std::ranges::find(photos_, selectionBorder_->getParent(), &Photo::sprite);
    if (selected == photos_.end()) return;

    // The look and the items are passed by reference from `photos_`, so the callback runs before
    // the menu exits.
    onChosen_(*selected->look, selected->items, selected->predefined);
    exitMenu();
}
