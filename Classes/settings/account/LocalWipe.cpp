#include "settings/account/LocalWipe.h"

#include "avatar/pictures/AvatarCreator.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/app/GameApp.h"
#include "shell/state/SaveGameController.h"

void wipeLocalPlayerData() {
    IosFunctions::clearUserDefault();
    IosFunctions::removeFileOrDirectory(SaveGameController::get().getUISaveGameFilePath());
    IosFunctions::removeFileOrDirectory(GameApp::get().chatMessagesPath);
    // The pictures are drawn again only when they are missing, so a kept one would show the old face.
    AvatarCreator::deletePlayerImages();
}
