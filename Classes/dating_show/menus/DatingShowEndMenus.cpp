/*
 * Checks the controller's featureRunning flag before a button acts, and ties the clearing of the
 * finished chapter to the end of the screen's exit.
 */
#include "dating_show/menus/DatingShowEndMenus.h"

#include "Base/layout/QELLayer.h"
#include "dating_show/DatingShowController.h"

bool guardShowRunning(QELLayer& screen) {
    if (DatingShowController::get().featureRunning) return true;
    screen.exitMenu();
    return false;
}

void exitAndClearChapter(QELLayer& screen, std::function<void()> next) {
    screen.exitMenuWithCallback([next = std::move(next)] {
        DatingShowController::get().clearActiveConversationMenuAndSceneIfNeeded();
        // An empty next is allowed: the chapter is cleared and nothing follows.
        if (next) next();
    });
}
