/*
 * Builds the memory game's board from its layout, puts the dealt pictures on the cards and closes
 * the board once leaving is confirmed. init has to come first, as it records the cards' resting
 * scale and slot positions that the turns and the shuffle read later. startGame then dresses the
 * fronts and brings the character in, while MemoryGameController decides what a tap means. Leaving
 * runs from exitMenu through a question to exitConfirmed, which is reached by notification.
 */
#include "minigames/memory/ui/MemoryGameMenu.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "minigames/memory/MemoryGameController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/IconGenericPopup.h"

using namespace engine;

namespace {

constexpr std::string_view kNotificationExitConfirmed = "memoryGameExitConfirmed";

}  // namespace

MemoryGameMenu* MemoryGameMenu::create() {
    return createObjectFunction<MemoryGameMenu>();
}

bool MemoryGameMenu::init() {
    if (!initScreen("MemoryGameMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    addObserver(kNotificationExitConfirmed, &MemoryGameMenu::exitConfirmed);
    addObserver(kNotificationMemoryGameEnded, &MemoryGameMenu::runCharacterExitAnimation);
    fitToScreen();
    setFoundMatchesLabel();
    // Hidden until startGame, whose entrance animation shows the wrapper again.
    node("characterWrapper").setVisible(false);

    // Each card gets a clipping node of its holder's size, so that the sparkles of a match stay
    // inside the card. animateMatchedCards finds the node again by its tag.
    const std::string back = MemoryGameController::get().getActiveCardBackTexture();
    for (int position = 0; position < kCards; ++position) {
        Node& particles = node("particlesHolder_%d", position);
        const Size size = particles.getContentSize();
        auto* clip = ClippingRectangleNode::create({Vec2{}, size});
        clip->setContentSize(size);
        clip->setAnchorPoint({0.5f, 0.5f});
        clip->setPosition(size.width / 2, size.height / 2);
        clip->setTag(kMatchHolderTag);
        particles.addChild(clip);
        node<Sprite>("cardBack_%d", position).setTexture(back);
    }
    // Taken from the first holder and used for all of them, so the layout must give every holder
    // the same scale.
    cardBaseScale = holder(0).getScale();
    // Recorded before any shuffle has moved a card: index 0 is the place where card_0 starts,
    // whichever card lies there later.
    for (int position = 0; position < kCards; ++position)
        cardSlotPositions.push_back(node("card_%d", position).getPosition());
    // Comes last, so a layout that fails to load does not start the arcade sound; onExit ends it.
    WwiseWrapper::get().startArcadeGame();
    return true;
}

void MemoryGameMenu::fitToScreen() {
    // The smaller factor wins, so the board fits in both directions: 1.2 for the width and 0.9 for
    // the height give 0.9.
    const float multiplier =
        std::min(QELDeviceInfo::getMultiplierForWidth(750), QELDeviceInfo::getMultiplierForHeight(1536));
    Node& cardsNode = node("cardsNode");
    Node& characterNode = node("characterNode");
    if (multiplier != 1) {
        cardsNode.setScale(cardsNode.getScale() * multiplier);
        characterNode.setScale(characterNode.getScale() * multiplier);
    }
    // A margin of 40 puts the character at -40, whatever the layout says, but lowers the cards by
    // only 20 from their place.
    if (const float margin = IosFunctions::getMaxSafeAreaMargin(); margin > 0) {
        characterNode.setPositionY(-margin);
        cardsNode.setPositionY(cardsNode.getPositionY() - margin / 2);
    }
}

void MemoryGameMenu::onExit() {
    QELLayer::onExit();
    WwiseWrapper::get().endArcadeGame();
}

Handler MemoryGameMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"cardClicked", &MemoryGameMenu::cardClicked}});
}

void MemoryGameMenu::startGame(const std::vector<MemoryGameCard>& deal) {
    const MemoryGameController& controller = MemoryGameController::get();
    // Stops at the shorter of the board and the deal, so a short deal leaves the remaining fronts
    // as they were.
    for (int position = 0; position < kCards && position < static_cast<int>(deal.size()); ++position) {
        const MemoryGameCard& card = deal[position];
        switch (card.type) {
            case MemoryGameCardType::NPC: controller.setCardForegroundSpriteToNPC(front(position), card.value); break;
            case MemoryGameCardType::Gems: controller.setCardForegroundSpriteToGem(front(position)); break;
            case MemoryGameCardType::Outfit:
                controller.setCardForegroundSpriteToOutfit(front(position), card.value);
                break;
        }
    }
    runCharacterEnterAnimation();
}

// Leaving

void MemoryGameMenu::exitMenu() {
    MemoryGameController::get().exitPopupOpened();
    auto* art = Sprite::create("memory_exit_art.webp");
    if (art) art->setScale(ipadRetinaScaleFactor);
    // YES does not close the board itself. It only starts listening for a layer's exit, and that
    // notification then runs exitConfirmed.
    auto* popup = IconGenericPopup::create(
        art, LocalizedText::createEmpty(),
        LocalizedText::createAndTranslate("Are you sure you want to exit?\nYou will automatically lose this round!"),
        LocalizedText::createAndTranslate("YES"),
        [this] { addObserver(kNotificationQELLayerOnExit, &MemoryGameMenu::exitConfirmed); },
        LocalizedText::createAndTranslate("NO"), {}, /*fit=*/false);
    popup->swapButtons();
    popup->closedCallback = [] { MemoryGameController::get().exitPopupClosed(); };
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}

void MemoryGameMenu::exitConfirmed() {
    // Dropped first, so that a later layer exit does not run this method again.
    removeObserver(kNotificationQELLayerOnExit);
    MemoryGameController::get().gameMenuClosed();
    backKeyAction = BackKeyAction::Ignore;
    // Called instead of exitMenu, which would ask the question once more.
    exitMenuWithCallback({});
}
