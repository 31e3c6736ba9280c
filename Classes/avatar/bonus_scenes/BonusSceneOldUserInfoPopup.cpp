/*
 * Shows a popup with a single confirm button that closes it, and tells its creator when it has
 * come on screen.
 */
#include "avatar/bonus_scenes/BonusSceneOldUserInfoPopup.h"

BonusSceneOldUserInfoPopup* BonusSceneOldUserInfoPopup::create(Callback onShown) {
    return engine::createObjectFunction<BonusSceneOldUserInfoPopup>(std::move(onShown));
}

bool BonusSceneOldUserInfoPopup::init(Callback onShown) {
    onShown_ = std::move(onShown);
    return initPopup("BonusSceneOldUserInfoPopup.plist", {.backdrop = Backdrop::FadesIn});
}

Handler BonusSceneOldUserInfoPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmClicked", &BonusSceneOldUserInfoPopup::exitMenu}});
}

void BonusSceneOldUserInfoPopup::onEnter() {
    QELLayer::onEnter();
    // Called on entering rather than on creation, because a queued popup may wait before it is
    // seen.
    if (onShown_) onShown_();
}
