/*
 * Sets up and animates a mini-game's result screen. init picks the winning or losing character,
 * result and bubble, and the entrance and exit animations then work on those three nodes. A
 * derived screen must therefore complete init before it is entered.
 */
#include "minigames/tab/BaseMiniGameEndMenu.h"

#include "Base/animation/AnimationController.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kCharacterEntrance = 0.24f;
constexpr float kPopOvershoot = 0.1f;
constexpr float kPopDuration = 0.345f;

}  // namespace

bool BaseMiniGameEndMenu::init(std::string_view layoutFile, bool hasWon) {
    if (!initScreen(layoutFile)) return false;
    // Stored first, since the choice of nodes below and setAppearance depend on it.
    won = hasWon;
    shownAsPopup = true;
    shopOpensAtOnce = true;
    addOverlayWithDuration(0.25f);
    characterNode = &node(won ? "characterSpriteWin" : "characterSpriteFail");
    resultNode = &node(won ? "rewardsNode" : "failIcon");
    bubbleHolder = &node("bubbleHolder_%d", won ? 1 : 0);
    // Virtual, and called last so that an override finds the result and the three nodes already
    // set.
    setAppearance();
    return true;
}

void BaseMiniGameEndMenu::setAppearance() {
    node("winNode").setVisible(won);
    node("loseNode").setVisible(!won);
}

void BaseMiniGameEndMenu::onEnter() {
    QELLayer::onEnter();
    animateAppear();
}

void BaseMiniGameEndMenu::animateAppear() {
    // Starts transparent so that the fade runs alongside the slide from the left.
    characterNode->setOpacity(0);
    characterNode->runAction(
        together(AnimationController::getAnimateAppearFrom(MoveDirection::Left, *characterNode, kCharacterEntrance),
                 fadeIn(kCharacterEntrance)));
    for (Node* popping : {resultNode, bubbleHolder})
        AnimationController::animateAppearWithBounce(*popping, kPopOvershoot, kPopDuration, kCharacterEntrance);
}

Handler BaseMiniGameEndMenu::getHandleForSelector(std::string_view name) {
    // The handler is pure virtual here, so the button reaches the derived screen's version.
    return select(name, {{"playAgainClicked", &BaseMiniGameEndMenu::playAgainClicked}});
}

float BaseMiniGameEndMenu::animatePopupDisappear() {
    characterNode->runAction(
        together(AnimationController::getAnimateDisappearTo(MoveDirection::Left, *characterNode, kDisappearDuration),
                 fadeOut(kDisappearDuration)));
    for (Node* fading : {resultNode, bubbleHolder}) fading->runAction(fadeOut(kDisappearDuration));
    // Equals the length of the animations just started, so the two must change together.
    return kDisappearDuration;
}
