/*
 * Shows the rules page in a scrolling layer, hides the header's gems on entering and can hand over
 * to the tutorial.
 */
#include "minigames/memory/ui/MemoryInfoMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "minigames/memory/MemoryGameController.h"

MemoryInfoMenu* MemoryInfoMenu::create() {
    return engine::createObjectFunction<MemoryInfoMenu>();
}

bool MemoryInfoMenu::init() {
    if (!BaseInfoMenu::init("MemoryInfoMenu.plist")) return false;
    fitPageToScrollNode();
    setScrollableLayer();
    return true;
}

void MemoryInfoMenu::onEnter() {
    // The header is reached only when the HUD exists.
    if (HudLayer::exists()) HudHeader::get().hideGems(/*animated=*/true);
    BaseInfoMenu::onEnter();
}

Handler MemoryInfoMenu::getHandleForSelector(std::string_view name) {
    // Names other than the tutorial's go to the base menu.
    return select(name, {{"tutorialClicked", &MemoryInfoMenu::tutorialClicked}},
                  BaseInfoMenu::getHandleForSelector(name));
}

void MemoryInfoMenu::tutorialClicked() {
    // Closes the rules before the controller opens the tutorial.
    exitMenu();
    MemoryGameController::get().openTutorialMenu();
}
