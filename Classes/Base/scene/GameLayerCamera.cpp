// Panning and zooming. The camera is the layer's own position and scale.

#include <algorithm>
#include <cmath>

#include "Base/hud/MainLayer.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/looks/CharacterGender.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/model/Model.h"
#include "story/scene/ConversationItem.h"

using namespace engine;

namespace {

// Time for a move across the layer's full content width; shorter moves take a proportional share
// of it.
constexpr float kSecondsToCrossPlace = 4.5f;
constexpr float kEaseRate = 2;
// Used by findPointToShow when no conversation item has the wanted id.
constexpr Vec2 kPointWithoutItem{0, 200};
constexpr int kLeftScreenPosition = 1;
// How much of a character, from the feet up, a zoom leaves below the screen.
constexpr float kHiddenShareOfWoman = 0.39f;
constexpr float kHiddenShareOfMan = 0.41f;

// finishCameraMove also calls this from onExit, so the main layer is only asked for while a
// GameScene exists.
void setTouchEnabledOnScreen(bool enabled) {
    if (GameScene::exists()) MainLayer::get().setTouchEnabledOnScreen(enabled);
}

}  // namespace

// Blocks touches, then slides the layer to the item. An immediate move is the same sequence with a
// duration of 0, so touches and completion are handled the same way as after a slow one.
void GameLayer::moveToConversationItem(int side, int itemId, bool placePlayer, Completion completion, bool immediate,
                                       float wait) {
    cameraMoving_ = true;
    setTouchEnabledOnScreen(false);
    if (!playerModel_) IosFunctions::setCustomCrashlyticsLog("playerModel null on scene " + std::to_string(placeId_));

    // An x of exactly 0 counts as a camera that has not been placed yet. This has to come before
    // the duration is worked out, which is measured from the current x.
    if (placePlayer && getPositionX() == 0) placePlayerAtStart(side);
    const Vec2 target = adjustPositionForLayer(findPointToShow(side, itemId), true, true);
    runMoveXActions(target, immediate ? 0 : calculateMoveXDuration(target), std::move(completion), wait, false);
}

void GameLayer::runMoveXActions(Vec2 target, float duration, Completion completion, float wait, bool ease) {
    // Drops a move or zoom still under way together with its pending calls, so the completion of a
    // replaced move does not run.
    stopAllActions();
    Action* move = moveTo(duration, target);
    // Touches come back as soon as the layer has arrived; the completion runs only after the extra
    // wait.
    runAction(sequence(ease ? easeInOut(move, kEaseRate) : move, call([this] { finishCameraMove(); }),
                       wait > 0 ? delay(wait) : nullptr, call(std::move(completion))));
}

// With a content width of 3000, going from x -500 to -1500 takes 1000 / 3000 * 4.5 = 1.5 seconds.
// The content width must not be 0.
float GameLayer::calculateMoveXDuration(Vec2 target) const {
    return std::abs(getPositionX() - target.x) / getContentSize().width * kSecondsToCrossPlace;
}

void GameLayer::zoomIn(float factor, float duration, const Model* model, Vec2 point, Completion completion) {
    // The factor is relative to baseScale, not to the current scale, so zooming in twice by 2 does
    // not give 4.
    const float scale = baseScale * factor;
    zoomOutPosition_ = preZoomPosition;
    // -1 stands for a zoom without a character, and zoomOut then leaves out its sideways
    // correction.
    zoomedModelLocation_ = model ? model->screenPosition : -1;
    zoomed = true;
    runZoom(scale, getZoomTarget(model, point, scale), duration, std::move(completion));
}

void GameLayer::initZoomed(float factor, Vec2 point, const Model* model) {
    const float scale = baseScale * factor;
    zoomOutPosition_ = getPosition();
    // The target has to be computed before setScale, because the calculation divides by the scale
    // the layer has now.
    setPosition(getZoomTarget(model, point, scale));
    setScale(scale);
}

void GameLayer::zoomOut(float duration, Completion completion, const Model* model) {
    zoomed = false;
    // With nothing to undo, the completion runs at once, inside this call, and not from an action.
    if (baseScale == 0 || getScale() == baseScale) {
        if (completion) completion();
        return;
    }
    // The character may have changed sides during the zoom. Going from screen position 1 to 2
    // changes the return x by (1 - 2) * kCameraLean, one lean less.
    if (model && zoomedModelLocation_ != -1) {
        zoomOutPosition_.x += static_cast<float>(zoomedModelLocation_ - model->screenPosition) * kCameraLean;
    }
    runZoom(baseScale, zoomOutPosition_, duration, std::move(completion));
}

// Scales the distance between the layer's position and the point. With x -100, point 200 and a
// scale going from 1 to 2, x becomes (-100 - 200) * 2 = -600, which brings the point to 0 before
// the limits apply.
Vec2 GameLayer::getZoomInPosition(Vec2 point, float scale) const {
    const Vec2 position = (getPosition() - point) * (scale / getScale());
    return {keepZoomWithinPlace(position.x, scale), keepZoomOverWindow(position.y, scale)};
}

Vec2 GameLayer::getZoomInPositionOnModel(const Model& model, float scale) const {
    const Size size = model.getBoundingBox().size * scale;
    const float windowWidth = Director::get().getWinSize().width;
    // A character who is wider than the window shows their other side, the one with the face.
    const bool atLeftEdge = (size.width <= windowWidth) == (model.screenPosition == kLeftScreenPosition);
    // In a window 1000 wide, a character 600 wide at position 1 is centred on 300, otherwise on
    // 700. One who is 1400 wide at position 1 gets 1000 - 700 = 300, so the right side fills the
    // window.
    const float screenX = atLeftEdge ? size.width / 2 : windowWidth - size.width / 2;
    const float hiddenShare = model.getGender() == CharacterGender::Female ? kHiddenShareOfWoman : kHiddenShareOfMan;

    const Vec2 position = (getPosition() - model.getWorldPosition()) * (scale / getScale());
    return {keepZoomWithinPlace(position.x + screenX, scale),
            keepZoomOverWindow(position.y - hiddenShare * size.height, scale)};
}

void GameLayer::onExit() {
    // The action that would have lifted the touch block ends with the layer.
    if (cameraMoving_) finishCameraMove();
    ScrollableLayer::onExit();
}

// Picks the camera point on the given side of the item. With side 1, item x 1000, offsets 300 near
// and 500 far and half a model of 100, near is 1200 and far 1500, so the result is 1500 - 100 =
// 1400. With side -1 they are 800 and 500, and near is kept.
Vec2 GameLayer::findPointToShow(int side, int itemId) const {
    const ConversationItem* item = getConversationItemById(itemId);
    if (!item) return kPointWithoutItem;

    const auto direction = static_cast<float>(side);
    const float halfModel = item->getModel() ? item->getModel()->getBoundingBox().size.width / 2 : 0;
    const float near = item->getPositionX() + direction * (nearCameraOffset_ - halfModel);
    const float far = std::max(item->getPositionX() + direction * farCameraOffset_, 0.f);
    return {near < far ? far - direction * halfModel : near, item->getPositionY()};
}

void GameLayer::placePlayerAtStart(int side) {
    const bool fromRight = side == 1;
    setPosition(adjustPositionForLayer(fromRight ? getContentSize().at(anchor::kTopRight) : Vec2(), true, true));
    if (!playerModel_) return;

    // The content width is divided by the scale to get layer coordinates: 3000 at scale 1.5 with a
    // player 200 wide gives 2000 - 200 = 1800.
    const float rightEnd = getContentSize().width / getScale() - playerModel_->getBoundingBox().size.width;
    playerModel_->setPositionX(fromRight ? rightEnd : 0);
    playerModel_->setFlippedX(fromRight);
}

void GameLayer::finishCameraMove() {
    cameraMoving_ = false;
    setTouchEnabledOnScreen(true);
}

// A point of (0, 0) means that none was given. Any other point wins over the model.
Vec2 GameLayer::getZoomTarget(const Model* model, Vec2 point, float scale) const {
    return model && point == Vec2() ? getZoomInPositionOnModel(*model, scale) : getZoomInPosition(point, scale);
}

float GameLayer::keepZoomWithinPlace(float x, float scale) const {
    return std::max(std::min(x, -kCameraLean), kCameraLean - scale * getContentSize().width / baseScale);
}

// Keeps the place covering the window from bottom to top. With window and content both 800 high
// and a scale of twice baseScale, y stays between -800 and 0.
float GameLayer::keepZoomOverWindow(float y, float scale) const {
    const float height = scale * getContentSize().height / baseScale;
    return std::max(std::min(y, 0.f), Director::get().getWinSize().height - height);
}

// Moves and scales under one easing, so both end together. Unlike runMoveXActions it neither stops
// running actions nor blocks touches.
void GameLayer::runZoom(float scale, Vec2 target, float duration, Completion completion) {
    runAction(sequence(easeInOut(together(scaleTo(duration, scale), moveTo(duration, target)), kEaseRate),
                       call(std::move(completion))));
}
