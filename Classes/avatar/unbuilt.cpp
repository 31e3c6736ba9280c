// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/first_time/FTUEController.h"
#include "avatar/first_time/FTUEMenu.h"

void BonusScenesController::onGameStarted() {}
void BonusScenesController::showOldUsersInformativePopup() {}
void BonusScenesController::removeConversations(const NPCProfile&) {}

void FTUEController::checkFTUECompletion(bool) {}

FTUEMenu* FTUEMenu::create() {
    return nullptr;
}
void FTUEMenu::addFTUEMenu(QELLayer*) {}
engine::Rect FTUEMenu::getFTUEScrollAreaRect() const {
    return {};
}
