// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "avatar/bonus_scenes/BonusScenesController.h"

void BonusScenesController::onGameStarted() {}
void BonusScenesController::showOldUsersInformativePopup() {}
void BonusScenesController::removeConversations(const NPCProfile&) {}
