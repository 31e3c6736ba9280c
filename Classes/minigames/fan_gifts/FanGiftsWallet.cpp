// The wallet of tickets that the games have won, and the wallet button that leads to it.

#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELWidget.h"
#include "Base/nodes/ButtonImages.h"
#include "engine/scene/MenuItemSprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/info/FanGiftsLogoPopup.h"
#include "minigames/fan_gifts/info/FanGiftsWalletMenu.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/IconGenericPopup.h"
#include "shell/state/PlayerState.h"

// With a free gift available it opens the wallet, and the confirm label and callback go unused.
// Otherwise it shows a popup, and source and withFooter go unused.
void FanGiftsController::openWallet(const std::string& confirmLabel, std::function<void()> onConfirm,
                                    const std::string& source, bool withFooter) {
    HudLayer& hud = HudLayer::get();
    if (PlayerState::get().isAnyFreeFanGiftAvailable()) {
        const QELLayer* tab = MainMenuFooter::get().getCurrentTabMenu();
        const bool overTheTab = tab && tab->getType() == MenuType::MiniGameMenu;
        // Over the mini-games tab the wallet waits its turn in the queue; from anywhere else, or
        // with no current tab, it opens at once.
        hud.showMenu(FanGiftsWalletMenu::create(source, withFooter), overTheTab ? Show::Queued : Show::AtOnce);
        return;
    }
    FanGiftsLogoPopup empty{.outsideTouchCloses = true};
    if (isFeatureUnlocked()) {
        empty.text = "Your wallet is empty.\nPlay Dodi zi Ruve to win special\nprizes!";
        empty.confirm = confirmLabel;
        empty.onConfirm = std::move(onConfirm);
    } else {
        // While the game is locked there is nothing to play, so the caller's label and callback
        // are left out.
        empty.text = "Continue playing to unlock!";
        empty.confirm = "OK";
    }
    hud.showPopup(createFanGiftsLogoPopup(empty), Show::Queued, Duplicate::Allow);
    AnalyticsController::popupShown("WalletEmpty");
}

void FanGiftsController::setWalletButtonAppearance(QELWidget& widget, const std::string& imageBaseName) const {
    auto* button = dynamic_cast<engine::MenuItemSprite*>(widget.getNode("walletBtn"));
    // Layouts without such a button are left as they are.
    if (!button) return;
    button->setVisible(isFeatureUnlocked());
    if (PlayerState::get().isAnyFreeFanGiftAvailable()) {
        setNormalAndSelectedImageByName(*button, imageBaseName + ".webp", imageBaseName + "_selected.webp");
    } else {
        // Both states get the same picture, so a press shows no change. Only the look is altered
        // here: the button is not switched off, and openWallet has an answer for the empty case.
        setNormalAndSelectedImageByName(*button, imageBaseName + "_disabled.webp", imageBaseName + "_disabled.webp");
    }
}
