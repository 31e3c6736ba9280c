// Building a place from its file.

#include "Base/scene/GameLayer.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/PlaceProfile.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/PropertyList.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "shell/model/Model.h"
#include "story/dating/StoryReadingController.h"
#include "story/scene/ConversationItem.h"

using namespace engine;

namespace {

const FactoryRegister<GameLayer> registration("GameLayer");

/// At each end of a place, room for the camera to lean to either side.
constexpr float kHiddenMargin = 2 * GameLayer::kCameraLean;
// As shares of the window's width.
constexpr float kFarCameraOffset = 0.6f;
constexpr float kNearCameraOffset = 0.3f;

}  // namespace

GameLayer* GameLayer::create(int placeId) {
    return createObjectFunction<GameLayer>(placeId);
}

// The appearance comes first: it sets the scale that the camera offsets are divided by, and adds
// the objects that are hidden below.
bool GameLayer::init(int placeId) {
    ScrollableLayer::init(ScrollDirection::Both);
    setTouchEnabled(false);
    placeId_ = placeId;
    if (!setAppearance()) return false;

    const Size window = Director::get().getWinSize();
    // Dividing by the scale turns a share of the window into the place's own units: a window 1000
    // wide at scale 2 gives 0.6 * 1000 / 2 = 300.
    farCameraOffset_ = kFarCameraOffset * window.width / getScale();
    nearCameraOffset_ = kNearCameraOffset * window.width / getScale();

    // The story shows the characters when it needs them.
    for (ConversationItem* item : getConversationItems()) item->setVisible(false);
    if (playerModel_) playerModel_->setVisible(false);

    // The margin is 2 * 35 = 70, so the left limit is -70 instead of 0. The wider scrollable area
    // does the same for the right limit.
    leftmostPositionX = -kHiddenMargin;
    scrollableArea_ = window + Size(kHiddenMargin, 0);
    return true;
}

Sprite* GameLayer::getScreenshot() {
    Sprite* screenshot = renderToTexture({}, Director::get().getWinSize(), colors::kTransparent)->getSprite();
    screenshot->removeFromParent();
    screenshot->setAnchorPoint(anchor::kBottomLeft);
    screenshot->setBlendFunc(kBlendStraightAlpha);
    return screenshot;
}

// For a window 1000 wide and a content width of 3000 this is 1070 - 3000 = -1930, which is 70
// short of the true end at -2000.
float GameLayer::getRightmostPositionX() const {
    return getScrollableArea().width - getContentSize().width;
}

float GameLayer::getTopPositionY() const {
    return getScrollableArea().height - getContentSize().height;
}

bool GameLayer::setAppearance() {
    const PlaceProfile* place = GameProfile::get().getProfile(placeId_, tables::kPlaces);
    return place && loadFromDict(place->getFileName());
}

// A file without entries succeeds and leaves the layer as it was, while one that has entries but
// no usable size fails.
bool GameLayer::loadFromDict(std::string_view fileName) {
    const Value file = loadPropertyList(fileName);
    const ValueMap& place = file.asValueMap();
    if (place.empty()) return true;

    const Size size{floatForKey(place, "width", 0), floatForKey(place, "height", 0)};
    if (size.isEmpty()) return false;
    // Without a "scrollMask" the direction stays as `init` set it.
    scrollDirection = static_cast<ScrollDirection>(intForKey(place, "scrollMask", static_cast<int>(scrollDirection)));

    const Size window = Director::get().getWinSize();
    // The larger ratio covers the window both ways: for a window of 1000 x 800 and a place of 2000
    // x 400, the ratios are 0.5 and 2, so the scale is 2 and the content size 4000 x 800.
    const float scale = std::max(window.width / size.width, window.height / size.height);
    setContentSize(size * scale);
    setAnchorPoint(anchor::kBottomLeft);
    setScale(scale);

    removeAllChildren();
    for (const Value& entry : valueVectorForKey(place, "levelObjects")) loadLevelObject(entry.asValueMap());

    // This has to follow the loading of the objects. The result is null when no object has that
    // name or it is not a Model.
    playerModel_ = dynamic_cast<Model*>(getLevelObjectByName("player"));
    const PlayerLook* look = playerModel_ ? StoryReadingController::get().getPlayerLookForConversation() : nullptr;
    if (look) playerModel_->setLook(*look);
    return true;
}

// An object with a positive vertex Z but no draw order of its own gets order 1, which puts it
// above its siblings at 0.
void GameLayer::loadLevelObject(const ValueMap& entry) {
    Node* object = createLevelObject(entry);
    if (!object) return;

    const bool inForeground = object->getVertexZ() > 0 && object->getLocalZOrder() == 0;
    addChild(object, inForeground ? 1 : object->getLocalZOrder());
}

Node* GameLayer::createLevelObject(const ValueMap& entry) {
    Node* node = OrvaObjectFactory::create<Node>(stringForKey(entry, "className", "")).release();
    if (!node) return nullptr;
    // The pool takes over the object's one reference here, so the early return below needs no
    // cleanup.
    node->autorelease();

    auto* object = dynamic_cast<LevelObject*>(node);
    if (!object || !object->init(entry, this)) return nullptr;
    node->setName(object->name);
    return node;
}
