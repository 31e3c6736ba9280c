/*
 * Fills a prompt layer from the memory game controller and holds touches off until one of two
 * entrances has finished. With a character, entering the scene starts the animation at once;
 * without one, the prompt waits at zero scale until a notification starts its pop. Either path
 * ends by enabling touches, and a tap then leads through the exit method, which runs the start
 * callback before closing the layer.
 */
#include "minigames/tab/MiniGameEnterMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "minigames/memory/MemoryGameController.h"

using namespace engine;

namespace {

constexpr std::string_view kNotificationBoardReady = "memoryGameMenuAppearanceReset";
constexpr float kOverlayFade = 0.25f;
constexpr float kTouchesAfterCharacter = 0.7f;
constexpr float kPop = 0.1f;

}  // namespace

MiniGameEnterMenu* MiniGameEnterMenu::create(bool withCharacter, bool fadeInOverlay, std::function<void()> onTap) {
    return createObjectFunction<MiniGameEnterMenu>(withCharacter, fadeInOverlay, std::move(onTap));
}

bool MiniGameEnterMenu::init(bool character, bool fadeInOverlay, std::function<void()> tap) {
    if (!QELLayer::init("MiniGameEnterMenu.plist")) return false;
    onTap = std::move(tap);
    withCharacter = character;
    shownAsPopup = true;
    if (fadeInOverlay) {
        addOverlayWithDuration(kOverlayFade);
    } else {
        addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    }
    setAppearance();
    // Registered after the appearance is set, because the handler scales the prompt back to the
    // size that setAppearance records.
    addObserver(kNotificationBoardReady, &MiniGameEnterMenu::animateRegularEnter);
    return true;
}

void MiniGameEnterMenu::setAppearance() {
    addChild(&rootNode());
    const MemoryGameController& controller = MemoryGameController::get();
    setLabel("bubbleLabel", LocalizedText::createAndTranslate(controller.getEnterMenuText()));
    node<Sprite>("character").setTexture(controller.getEnterMenuCharacterName());
    node("characterNode").setVisible(withCharacter);
    if (withCharacter) return;
    Node& tapToStart = node("tapToStartNode");
    // The layout's own scale is kept before it is zeroed; the pop ends on it. A prompt laid out at
    // 0.8 swells to 0.88 and settles at 0.8.
    tapToStartScale = tapToStart.getScale();
    tapToStart.setScale(0);
    tapToStart.setAnchorPoint({0.5f, 0.5f});
    tapToStart.setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void MiniGameEnterMenu::onEnter() {
    QELLayer::onEnter();
    setTouchEnabledOnLayer(false);
    if (withCharacter) animateEnterWithCharacter();
}

void MiniGameEnterMenu::animateEnterWithCharacter() {
    MemoryGameController::animateCharacterNode(node("character"), node("bubbleNode"), 0.3f, 0.25f, 0.2f, 0.2f);
    Node& label = node("tapToStartLabel");
    label.setOpacity(0);
    AnimationController::animateFadeIn(label, 0.2f, 0.5f);
    runAction(sequence(delay(kTouchesAfterCharacter), call([this] { setTouchEnabledOnLayer(true); })));
}

void MiniGameEnterMenu::animateRegularEnter() {
    Node& tapToStart = node("tapToStartNode");
    tapToStart.runAction(sequence(scaleTo(kPop, 1.1f * tapToStartScale), scaleTo(kPop, tapToStartScale),
                                  call([this] { setTouchEnabledOnLayer(true); })));
}

void MiniGameEnterMenu::onTouchEnded(const Touch&) {
    exitMenu();
}

void MiniGameEnterMenu::exitMenu() {
    // The callback is emptied before it runs, so a second call, even one made from inside the
    // callback, cannot start the game twice.
    if (onTap) std::exchange(onTap, {})();
    exitMenuWithCallback({});
}
