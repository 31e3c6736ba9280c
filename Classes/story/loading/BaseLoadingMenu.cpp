/*
 * Gives loading screens their reaction to download notifications, and lays out the one that shows
 * an NPC. A subclass calls observeDownload once its own fields are set, because a notification may
 * then call its start or downloadFinished. A failed download shows an alert, whose callback closes
 * the screen and enters the main menu.
 */
#include "story/loading/BaseLoadingMenu.h"

#include "Base/downloads/BaseDatingDownloadController.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSNotifications.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"
#include "story/engine/StoryAlerts.h"

using namespace engine;

void StoryDownloadScreen::spin(Node& loader) {
    // A full turn ends where it began, so the repeat shows no jump.
    loader.runAction(repeatForever(easeInOut(rotateBy(0.8f, 360), 1.5f)));
}

void StoryDownloadScreen::observeDownload() {
    addObserver(kNotificationQRSConnectionEstablished, &StoryDownloadScreen::start);
    addObserver(kNotificationStoryDownloadFinished, &StoryDownloadScreen::downloadFinished);
    addObserver(kNotificationStoryDownloadFailed, &StoryDownloadScreen::showDownloadDismissedAlert);
}

void StoryDownloadScreen::showDownloadDismissedAlert() {
    showConversationNotAvailableAlert([screen = AutoManagedPtr<StoryDownloadScreen>(this)] {
        // The screen may have closed before the alert is answered; then the main menu must not be
        // entered from here.
        if (!screen->isRunning()) return;
        screen->exitMenu();
        GameScene::get().enterMainMenu(/*showPopups=*/true, std::nullopt, /*sendAnalytics=*/true,
                                       MenuOpenCause::Direct);
    });
}

void StoryDownloadScreen::exitMenu() {
    postNotification(kNotificationStoryLoadingMenusClosed);
    exitMenuWithCallback({});
}

bool BaseLoadingMenu::init(const NPCProfile& npc) {
    if (!initScreen("StoryLoadingMenu.plist")) return false;
    // Must be set before setAppearance, which reads the picture and the name from it.
    npc_ = &npc;
    backKeyAction = BackKeyAction::AskToQuit;
    shownAsPopup = true;
    setAppearance();
    return true;
}

void BaseLoadingMenu::setAppearance() {
    node<Sprite>("avatarImage").setTexture(npc_->getProfilePictureFileName());
    setLabel("nameLabel", npc_->name);
}

void BaseLoadingMenu::onEnter() {
    QELLayer::onEnter();
    setMenuScale();
    animateNodes();
}

void BaseLoadingMenu::setMenuScale() {
    Node& footer = node("footer");
    const float lacking = footer.getContentSize().height - node("availableFooterHeight").getContentSize().height;
    // A footer of 300 with 250 available moves down by 50.
    if (lacking > 0) footer.setPositionY(footer.getPositionY() - lacking);

    Node& content = node("footerContent");
    const float bottom = content.convertToWorldSpace({}).y;
    const float height = content.getContentSize().height;
    // Measured after the footer has moved. The scale is the share of the height that lies above
    // the lower screen edge: a bottom of -40 and a height of 200 give 160 / 200 = 0.8.
    if (bottom < 0) content.setScale((bottom + height) / height);
}
