// The look book's screen: the model, the background, the first appearance and the touches.

#include "avatar/look_book/LookBookMenu.h"

#include <cmath>

#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollWrapping.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "avatar/look_book/LookBookTabs.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterGender.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

/// The model is drawn one part in 1450 of the window's height to a unit of its skeleton.
constexpr float kModelScalePerWindowHeight = 1 / 1450.f;

constexpr float kZoomDelay = 0.08f;
/// Seconds for each unit of scale that the zoom changes.
constexpr float kZoomPace = 0.48f;
constexpr float kEaseRate = 1.5f;

}  // namespace

LookBookMenu* LookBookMenu::create(ChangeAvatarType tab, LookChanged onLookChanged, ItemChosen onItemChosen) {
    return createObjectFunction<LookBookMenu>(tab, std::move(onLookChanged), std::move(onItemChosen));
}

LookBookMenu::LookBookMenu() : currentTab_(ChangeAvatarType::Outfit) {}
LookBookMenu::~LookBookMenu() = default;

bool LookBookMenu::init(ChangeAvatarType tab, LookChanged onLookChanged, ItemChosen onItemChosen) {
    // An empty callback or a layout without its root node fails here, before any state is set or
    // any node is built.
    if (!onLookChanged || !QELLayer::init("LookBook.plist") || !findNode("rootNode")) return false;
    shownAsPopup = true;
    shopOpensAtOnce = true;
    onLookChanged_ = std::move(onLookChanged);
    onItemChosen_ = std::move(onItemChosen);
    featureLogos_ = {{"EXPERIENCES", "exp_title_lookbook.webp"}, {"DREAM_DATE", "109_date_logo_big.webp"}};
    tabIconScale_ = node("image_0").getScale();
    selectedOverlay_ = &node("selectedOverlay");
    buildOptionLists();
    setTouchEnabled(true);

    // The stage node is read before setAppearance(), which already asks stage_ for a zoom.
    stage_.read(node("modelNode"));
    createModel();
    // An id of 0 asks for the background saved in the player's state.
    setBackground(0);
    setAppearance(tab);
    for (int index = 0; index < kLookBookTabs; ++index) node("tab_%d", index).setTag(index);
    centerTabs();
    // loadOptions() looks up the selected index to place the frame and to scroll to its row, so
    // the current look is selected first. It also needs the scroll layer and the visible height
    // that setAppearance() has set.
    selectCurrentLook();
    loadOptions(createThumbnails());

    Node& createAvatar = node("createAvatarNode");
    // The extra reference keeps the node alive while it has no parent. Adding it again places it
    // after the clip among the menu's children.
    createAvatar.retain();
    createAvatar.removeFromParent();
    addChild(&createAvatar);
    createAvatar.release();
    // The cells show prices that depend on the frenzy, so a refresh builds the open tab's cells
    // anew.
    addObserver(kNotificationFrenzyUIRefresh, &LookBookMenu::resetCurrentTab, 1);
    return true;
}

Handler LookBookMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"tabSelected", &LookBookMenu::tabSelected},
                         {"moreButtonClicked", &LookBookMenu::moreButtonClicked},
                         {"expandButtonClicked", &LookBookMenu::expandButtonClicked}});
}

void LookBookMenu::setHeaderState() {
    setHeader(HeaderRightState::ShowGems);
}

// The model and the background

void LookBookMenu::createModel() {
    const PlayerLook* look = PlayerState::get().currentPlayerLook.get();
    model_ = look ? Model::create(*look, CharacterGender::Female) : Model::create(CharacterGender::Female);
    model_->setAnchorPoint(anchor::kBottom);
    // A window 2175 high gives a scale of 1.5, so the model takes up the same share of the height
    // on every device.
    model_->setScale(QELDeviceInfo::getDeviceSize().height * kModelScalePerWindowHeight);
    model_->setPosition(node("modelNode").getPositionX(), 0);
    node("modelNode").addChild(model_);
}

void LookBookMenu::zoomAndPosition(bool animated) {
    const ModelStage::Zoom zoom = stage_.zoom(*this, lookBookTab(currentTab_).zoom, static_cast<int>(currentTab_));
    Node& stage = node("modelNode");
    if (ModelStage::isAt(stage, zoom)) return;
    if (animated) return animateZoomAndMove(zoom);
    ModelStage::set(stage, zoom);
}

void LookBookMenu::animateZoomAndMove(ModelStage::Zoom zoom) {
    Node& stage = node("modelNode");
    // The time grows with the distance: a change of 0.5 glides for 0.24 seconds, after the short
    // delay.
    const float duration = stage_.distance(stage, zoom) * kZoomPace;
    // A glide still under way would pull the stage towards its old goal while the new one runs.
    // This stops every action on the node, whatever started it.
    stage.stopAllActions();
    stage.runAction(sequence(delay(kZoomDelay), easeInOut(stage_.glide(zoom, duration), kEaseRate)));
}

// An id of 0 falls back to the player's saved background. An id without a profile, or a picture
// that cannot be created, leaves the present background standing.
void LookBookMenu::setBackground(int backgroundId) {
    const int id = backgroundId != 0 ? backgroundId : PlayerState::get().backgroundProfileId;
    const auto* background = GameProfile::get().getProfile(id, tables::kCharacterBackgrounds);
    if (!background) return;
    // This sprite only serves to load the picture; its texture goes to the node that is already in
    // the layout.
    if (const Sprite* image = Sprite::create(background->imageName)) {
        node<Sprite>("background").setTexture(image->getTexture());
    }
}

void LookBookMenu::setAppearance(ChangeAvatarType tab) {
    addChild(&rootNode());
    currentTab_ = tab;
    setTabAppearance();
    zoomAndPosition(/*animated=*/false);

    Node& content = node("scrollableContent");
    const Size size = content.getContentSize();
    // The laid-out height is remembered here because the content itself is cut to no height
    // further down.
    visibleGridHeight_ = size.height;
    // The rectangle reaches one grid height below the clip's origin as well as above it: a height
    // of 290 clips from -290 to 290.
    auto* clip = ClippingRectangleNode::create({{0, -size.height}, {size.width, 2 * size.height}});
    clip->setAnchorPoint(anchor::kBottomLeft);
    clip->setContentSize(size);
    addChild(clip);
    clipNode_ = clip;
    scrollLayer_ = createScrollableLayer(*clip, content, size.height, /*vertical=*/true);
    scrollLayer_->setTouchEnabled(false);  // The menu hands it the touches that begin in the grid.
    // With no height of its own, the content becomes a line at the top of the visible area. Rows
    // run down from it, which is why loadOptions() gives the cells negative y positions.
    content.setContentSize({size.width, 0});
    content.setPositionY(size.height);

    Node& background = node("background");
    // One factor serves both axes, so the picture fills the height and keeps its proportions.
    background.setScale(QELDeviceInfo::getDeviceSize().height / background.getContentSize().height);
}

// What the menu knows of the items

const CharacterLookProfile* LookBookMenu::getLookForProfileType(ChangeAvatarType tab, int id) const {
    return GameProfile::get().getLookProfileForIdForAvatar(tab, id);
}

const CharacterLookProfile* LookBookMenu::getLookForProfileType(int id) const {
    return getLookForProfileType(currentTab_, id);
}

bool LookBookMenu::isBought(ChangeAvatarType tab, int id) const {
    return PlayerState::get().isLookBookBoughtItem(tab, id);
}

// A tab with no recorded choice counts as having its first item selected.
int LookBookMenu::getSelectedIndex(ChangeAvatarType tab) const {
    const auto found = selectedIndexes_.find(tab);
    return found == selectedIndexes_.end() ? 0 : found->second;
}

// A tab without a list gets a shared empty one, as looking it up with [] would insert an entry,
// which a const method cannot do.
const std::vector<int>& LookBookMenu::getOptions(ChangeAvatarType tab) const {
    static const std::vector<int> kNone;
    const auto found = options_.find(tab);
    return found == options_.end() ? kNone : found->second;
}

int LookBookMenu::getSelectedId(ChangeAvatarType tab) const {
    const std::vector<int>& ids = getOptions(tab);
    const int index = getSelectedIndex(tab);
    // The check covers an empty list, for which the index is still 0, and an index past the end:
    // ids {7, 9} with index 2 give 0.
    return index >= 0 && index < std::ssize(ids) ? ids[index] : 0;
}

// Touches. The menu claims them all, and hands those that begin in the grid on to its scroll layer.

bool LookBookMenu::onTouchBegan(const Touch& touch) {
    // The decision holds for the whole touch. A drag that leaves the grid keeps scrolling it, and
    // one that begins outside never does.
    trackingGridTouch_ = node("scrollableArea").getWorldBoundingBox().contains(touch.getLocation());
    if (trackingGridTouch_) scrollLayer_->onTouchBegan(touch);
    return true;
}

void LookBookMenu::onTouchMoved(const Touch& touch) {
    if (trackingGridTouch_) scrollLayer_->onTouchMoved(touch);
}

void LookBookMenu::onTouchEnded(const Touch& touch) {
    // The scroll layer hears of the end before the menu sorts out drags from taps, or it would
    // miss the end of each drag.
    if (trackingGridTouch_) scrollLayer_->onTouchEnded(touch);
    if (calculateIfTouchMoved(touch)) return;
    // The grid is tested before the model because the raised panel lies over the model, and a tap
    // there is meant for an item.
    if (node("scrollableArea").getWorldBoundingBox().contains(touch.getLocation())) return tapInGrid(touch);
    if (!model_->getWorldBoundingBox().contains(touch.getLocation())) return;
    // The button's visibility decides which toggle a tap on the model works, rather than
    // bottomNodePosition_.
    if (node("lessButton").isVisible()) {
        toggleShowMore();
    } else {
        toggleExpand();
    }
}

void LookBookMenu::onTouchCancelled(const Touch& touch) {
    if (trackingGridTouch_) scrollLayer_->onTouchCancelled(touch);
    trackingGridTouch_ = false;
}
