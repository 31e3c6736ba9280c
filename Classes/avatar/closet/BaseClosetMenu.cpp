/*
 * Moves two models across a stage, turns arrows and swipes into steps, and supplies the animations
 * with which a subclass presents and confirms a choice. `initBaseCloset` comes first, because it
 * loads the layout and works out the positions that the models need; setting an initial look then
 * builds the models. For a step, the subclass moves the selection, swaps the models' roles and
 * starts the slide, which counts on the swap having been made. Touches are held back in two
 * separate ways, by a filter layer over the closet and by a switch for the screen, and each has to
 * be released by its own call.
 */
#include "avatar/closet/BaseClosetMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/Indicators.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/TouchFilterLayer.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "shell/model/Model.h"

using namespace engine;

namespace {

constexpr float kSwipeDistance = 100;
constexpr float kDotSpacing = 30;
constexpr float kEaseRate = 2;

/// Outside a story, the share of the screen's height that a model may take, so that a gap stays above the hair.
constexpr float kModelHeadroom = 0.96f;

constexpr float kZoomWait = 0.8f;
/// Seconds for each unit of scale.
constexpr float kZoomPace = 0.8f;

/// The header dims its back button when it has not heard this for a while.
void reportTap() {
    postNotification(kNotificationTapInClosetMenu);
}

Action* glideTo(float duration, Vec2 position) {
    return easeInOut(moveTo(duration, position), kEaseRate);
}

/// Null outside a story.
const GameLayer* storyLayer() {
    const GameScene& scene = GameScene::get();
    const StoryState state = scene.getStoryState();
    return state == StoryState::Reading || state == StoryState::ConversationEnd ? scene.getGameLayer() : nullptr;
}

}  // namespace

BaseClosetMenu::BaseClosetMenu() = default;
BaseClosetMenu::~BaseClosetMenu() = default;

// Returns false, with nothing further set up, if the layout cannot be loaded. The layout must have
// a "modelNode", while "selectedNode" and "closetGround" are optional.
bool BaseClosetMenu::initBaseCloset(Size size) {
    if (!initScreen(menuPlist(), {.size = size})) return false;

    const Node& stage = node("modelNode");
    stage_.read(stage);

    // Positions are for the middle of a model's feet. With a stage 400 wide and a screen 1000 wide
    // they are 200, -200 and 1200, so a model no wider than the stage ends at 0 on the left and
    // begins at 1000 on the right.
    const float halfWidth = stage.getContentSize().width / 2;
    onScreenPosition_ = {halfWidth, 0};
    leftOffScreenPosition_ = {-halfWidth, 0};
    rightOffScreenPosition_ = {QELDeviceInfo::getDeviceSize().width + halfWidth, 0};

    if (Node* selected = findNode("selectedNode")) selected->setVisible(false);
    // Over a story the place shows through; anywhere else the closet is a room of its own.
    if (Node* ground = findNode("closetGround"); ground && !storyLayer()) ground->setOpacity(kOpaque);
    return true;
}

void BaseClosetMenu::setAppearance() {
    selectionIndex_ = 0;
}

void BaseClosetMenu::exitMenu() {
    // The closet may close in the middle of an animation that would have released the touches.
    // Both blocks are lifted here, so that it does not open blocked the next time.
    enableTouch();
    setTouchEnabledOnScreen(true);
    setVisible(false);
    QELLayer::exitMenu();
}

void BaseClosetMenu::onExit() {
    // The closet can leave the stage when there is no HUD, and then there is no header to ask.
    if (HudLayer::exists()) HudHeader::get().hideGems(/*animated=*/true);
    QELLayer::onExit();
}

// Buttons and touches

Handler BaseClosetMenu::getHandleForSelector(std::string_view name) {
    // These pointers name virtual methods, so "buy" and "confirm" reach the subclass's overrides.
    return select(name, {{"buy", &BaseClosetMenu::buy},
                         {"confirm", &BaseClosetMenu::confirm},
                         {"leftArrow", &BaseClosetMenu::selectLookLeft},
                         {"rightArrow", &BaseClosetMenu::selectLookRight}});
}

// Pure virtual in the class but still with a body, which an override calls by its qualified name.
void BaseClosetMenu::confirm() {
    reportTap();
}

void BaseClosetMenu::buy() {
    reportTap();
}

void BaseClosetMenu::selectLookLeft() {
    reportTap();
    selectLook(-1);
}

void BaseClosetMenu::selectLookRight() {
    reportTap();
    selectLook(1);
}

bool BaseClosetMenu::onTouchBegan(const Touch& touch) {
    // Reported before the base class decides, so a touch that it turns down counts as well.
    reportTap();
    return QELLayer::onTouchBegan(touch);
}

void BaseClosetMenu::onTouchEnded(const Touch& touch) {
    tryToSwipe(touch);
}

// Only the horizontal distance counts, and it must exceed the threshold. With a scaled threshold
// of 100, a drag from x = 300 to 180 gives -120 and steps to the next look; a drag to the right
// goes back.
bool BaseClosetMenu::tryToSwipe(const Touch& touch) {
    const float distance = touch.getLocation().x - touch.getStartLocation().x;
    if (std::abs(distance) <= scaled(kSwipeDistance)) return false;
    selectLook(distance > 0 ? -1 : 1);
    return true;
}

void BaseClosetMenu::disableTouch() {
    // There is at most one filter, so blocks do not add up: a single `enableTouch` ends them,
    // however often this was called.
    if (!getChildByTag(TouchFilterLayer::kTag)) addChild(TouchFilterLayer::create());
}

void BaseClosetMenu::enableTouch() {
    removeChildByTag(TouchFilterLayer::kTag);
}

// The page dots

void BaseClosetMenu::showDots(int count, std::string_view image, std::string_view selectedImage) {
    // The selection must be set before this, since the highlighted dot starts there. The spacing
    // has to match the one in `animateDotFade`.
    selectedDot_ = addDots(count, node("dotsHolder"), selectionIndex_, image, selectedImage, scaled(kDotSpacing));
}

void BaseClosetMenu::stepSelection(int step, int count) {
    // Adding `count` keeps the sum from going negative: with five looks, -1 from index 0 gives (0
    // - 1 + 5) % 5 = 4. `count` must not be 0.
    selectionIndex_ = (selectionIndex_ + step + count) % count;
    if (selectedDot_) animateDotFade(*selectedDot_, selectionIndex_, getModelMoveDuration());
}

void BaseClosetMenu::animateDotFade(Node& dot, int index, float duration) {
    const Vec2 target(getDotPositionX(index, scaled(kDotSpacing)), dot.getPositionY());
    // A quick second step would otherwise leave the earlier sequence running, and it could still
    // put the dot at the old index.
    dot.stopAllActions();
    dot.runAction(sequence(fadeTo(duration / 2, 0), place(target), fadeTo(duration / 2, kOpaque)));
}

// The models

void BaseClosetMenu::setInitialPlayerLook(PlayerLook& look) {
    // The player's look is held itself, whereas a character's is taken as a copy. Either must be
    // in place before `createModels`, which reads it.
    initialLook_ = &look;
    setInitialCharacter(nullptr);
    createModels(CharacterGender::Female, /*flipped=*/false);
}

void BaseClosetMenu::setInitialCharacterLook(const CharacterProfile& character) {
    initialLook_ = character.getLookCopy();
    setInitialCharacter(&character);
    createModels(character.getGender(), /*flipped=*/true);
}

void BaseClosetMenu::setInitialCharacter(const CharacterProfile* character) {
    // `std::exchange` returns the previous character, so setting the same one again leaves the
    // flag alone.
    if (std::exchange(initialCharacter_, character) != character) zoomAnimates_ = false;
}

void BaseClosetMenu::createModels(CharacterGender gender, bool flipped) {
    createModel(currentModelSlot_, gender, flipped, onScreenPosition_);
    createModel(1 - currentModelSlot_, gender, flipped, leftOffScreenPosition_);

    // In a story they are as large as its actors. Elsewhere they are drawn for a tall screen.
    const GameLayer* place = storyLayer();
    // A multiplier of 0.9 gives 0.9 * 0.96 = 0.864, while 1.2 gives 1.152 and is capped at 1, so
    // models are only ever shrunk to fit.
    const float fit = fitsModelsToScreenHeight()
                          ? std::min(1.f, QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight() * kModelHeadroom)
                          : 1.f;
    // Worked out once before the loop, because the loop overwrites the scale of the first model,
    // which is read here.
    const float scale = place ? models_[0]->getScale() * place->getScale() : ipadRetinaScaleFactor * fit;
    for (Model* model : models_) model->setScale(scale);
}

void BaseClosetMenu::createModel(int slot, CharacterGender gender, bool flipped, Vec2 position) {
    Model*& model = models_[slot];
    // The models are built anew for every initial look. Without this, the earlier one would stay
    // on the stage beside its successor.
    if (model) model->removeFromParent();

    model = Model::create(*initialLook_, gender);
    model->setFlippedX(flipped);
    // Anchored at the feet, a model grows upwards when scaled and keeps its place on the ground.
    model->setAnchorPoint(anchor::kBottom);
    model->setPosition(position);
    node("modelNode").addChild(model);
}

void BaseClosetMenu::resetModelsLook() {
    otherModel().setLook(*currentModel().getLook());
}

// Call this after `swapModels`: the other model is the one that leaves, and the current model the
// one that comes in.
void BaseClosetMenu::animateModelNodes(int step) {
    animateOnScreenModelNode(step);
    animateOffScreenModelNode(step);
}

void BaseClosetMenu::animateOnScreenModelNode(int step) {
    disableTouch();
    const Vec2 outside = step == 1 ? leftOffScreenPosition_ : rightOffScreenPosition_;
    // Both slides take equally long, so the incoming model has arrived too when touches are
    // allowed again.
    otherModel().runAction(sequence(glideTo(getModelMoveDuration(), outside), call([this] { enableTouch(); })));
}

void BaseClosetMenu::animateOffScreenModelNode(int step) {
    // The model may have left on either side, so it is first put where this step brings it in: on
    // the right for the next look, on the left for the previous one.
    currentModel().setPosition(step == 1 ? rightOffScreenPosition_ : leftOffScreenPosition_);
    currentModel().runAction(glideTo(getModelMoveDuration(), onScreenPosition_));
}

void BaseClosetMenu::addParticles(Node& parent, std::string_view fileName, int zOrder) {
    // An empty name means that the look has no effect.
    if (fileName.empty()) return;
    ParticleSystem* particles = AnimationController::animateParticles(parent, fileName, /*removeWhenFinished=*/false, 0,
                                                                      ParticleSystem::PositionType::Grouped);
    if (!particles) return;
    // Both models have the same scale, so the first can stand for either.
    particles->setScale(models_[0]->getScale() / 2);
    particles->setLocalZOrder(zOrder);
}

// Zooming

BaseClosetMenu::Zoom BaseClosetMenu::getZoom(float factor, int marker) const {
    return stage_.zoom(*this, factor, marker);
}

bool BaseClosetMenu::isZoomedTo(Zoom zoom) const {
    return ModelStage::isAt(node("modelNode"), zoom);
}

void BaseClosetMenu::setZoom(Zoom zoom) {
    ModelStage::set(node("modelNode"), zoom);
}

void BaseClosetMenu::animateZoom(Zoom zoom, float wait, float duration, Callback done) {
    // Blocked from the start of the wait, not just during the glide. The exact zoom is set before
    // `done` runs, so `done` can already rely on it.
    setTouchEnabledOnScreen(false);
    node("modelNode")
        .runAction(sequence(delay(wait), stage_.glide(zoom, duration),
                            call([this, zoom] { setZoom(zoom); }),  // Exactly, so that `isZoomedTo` holds.
                            call(std::move(done))));
}

void BaseClosetMenu::animateZoomAfterSelection(Zoom zoom, Callback done) {
    // The duration grows with the distance: a difference of 0.5 takes 0.4 seconds, after the wait
    // of 0.8.
    animateZoom(zoom, kZoomWait, kZoomPace * stage_.distance(node("modelNode"), zoom), std::move(done));
}

// The description panel

void BaseClosetMenu::slidePanel(Node& panel, Vec2 target) {
    disableTouch();
    panel.runAction(sequence(glideTo(kPanelMoveDuration, target), call([this] { enableTouch(); })));
}

void BaseClosetMenu::slideWithPanel(Node& node, Vec2 target, float duration) {
    // Uses the panel's easing and, by default, its duration, so the node keeps level with the
    // panel. It blocks no touches itself.
    node.runAction(glideTo(duration, target));
}

// The selection animation

void BaseClosetMenu::animateFlash(Node& node) {
    node.setVisible(true);
    node.setOpacity(0);
    node.runAction(AnimationController::getFlashAnimation(node, {{1.0, 0.16}, {0.5, 0.12}, {0.7, 0.08}, {0, 0.08}}));
}

void BaseClosetMenu::animateSelectedNode(Node& node) const {
    const auto [x, y] = node.getPosition();
    // With a place at y = 200 the card hops to 230, drops to 0 and is removed. The delay factor
    // stretches only the wait, not the hop.
    node.runAction(sequence(delay(1.96f * animationDelayFactor_), moveTo(kHopDuration, {x, kHopHeight * y}),
                            moveTo(kHopDuration, {x, 0}), removeSelf()));
}

void BaseClosetMenu::animateContentNode(Node& node) const {
    // At the normal pace the content has shrunk to nothing after 0.16 + 0.04 + 0.16 = 0.36
    // seconds, when the ground and the chosen text come in.
    node.runAction(
        sequence(delay(0.16f * animationDelayFactor_), scaleTo(0.04f, 1.1f * node.getScale()), scaleTo(0.16f, 0)));
}

void BaseClosetMenu::animateBgNode(Node& node, bool keepScale) const {
    // Read before the scale is set to 0, as the target sizes are shares of it. With `keepScale`
    // the ground starts from its full size instead of growing from nothing.
    const float scale = node.getScale();
    if (!keepScale) node.setScale(0);
    // At the normal pace it ends after 0.36 + 0.16 + 1.68 + 0.24 = 2.44 seconds, together with the
    // card. The factor does not stretch the 1.68, so a change to either timing has to be checked
    // against the other.
    node.runAction(sequence(delay(0.36f * animationDelayFactor_),
                            together(scaleTo(0.16f, 0.8f * scale, 0.6f * scale),
                                     sequence(fadeTo(0.16f, 204), delay(1.68f), fadeTo(0.24f, 0)))));
}

void BaseClosetMenu::animateChosenNode(Node& node) const {
    // Kept as the size to settle at: the text pops from a tenth of it to 1.1 times and then back
    // to exactly this.
    const float scale = node.getScale();
    node.setVisible(true);
    node.setOpacity(0);
    node.setScale(0.1f * scale);
    node.runAction(
        sequence(delay(0.36f * animationDelayFactor_),
                 together(sequence(scaleTo(0.2f, 1.1f * scale), scaleTo(0.08f, scale)), fadeTo(0.2f, kOpaque))));
}
