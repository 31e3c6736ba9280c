/*
 * Runs a chapter's loading screen as a chain of animations and callbacks. Entering the screen
 * starts the logo's drop, and the end of that drop calls onShown, starts the loader and then
 * begins the download through onStart. The download's end leads to downloadFinished, which fades
 * the screen out and reports onFinished.
 */
#include "dating_show/reader/DatingShowLoadingMenu.h"

#include <utility>

#include "Base/app/BaseApp.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "dating_show/DatingShowArt.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowProfile.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 6;
constexpr float kLogoDelay = 0.1f;
constexpr float kLogoRise = 318;
constexpr float kLogoDrop = 340;

}  // namespace

DatingShowLoadingMenu* DatingShowLoadingMenu::create(Steps steps) {
    return createObjectFunction<DatingShowLoadingMenu>(std::move(steps));
}

bool DatingShowLoadingMenu::init(Steps steps) {
    if (!initScreen("DatingShowLoadingMenu.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    steps_ = std::move(steps);
    setAppearance();
    observeDownload();
    setGlobalZOrderRecursive(&rootNode(), getGlobalZOrder() + 1);
    return true;
}

void DatingShowLoadingMenu::setAppearance() {
    const DatingShowController& show = DatingShowController::get();
    const DatingShowConversationParameters& chapter = show.getActiveConversationParameters();
    setChapterBackground(node<Sprite>("background"), chapter.loadingBackgroundFileName);
    setLabel("descriptionLabel", chapter.loadingDescription);
    setLabel("titleLabel", show.getChapterTitleLocalized());
}

void DatingShowLoadingMenu::onEnter() {
    StoryDownloadScreen::onEnter();
    enterAnimation();
}

void DatingShowLoadingMenu::enterAnimation() {
    if (steps_.fadeIn) {
        rootNode().setOpacity(0);
        rootNode().runAction(fadeIn(kStep));
    }
    Node& logo = node("dateLogo");
    // The logo starts 318 above its resting place, falls 340 and so overshoots by 22, then rises
    // 340 - 318 = 22 to land exactly where the layout put it.
    logo.setPosition(logo.getPosition() + Vec2(0, scaled(kLogoRise)));
    logo.setOpacity(0);
    logo.runAction(sequence(delay(kLogoDelay), moveBy(kStep, {0, -scaled(kLogoDrop)}),
                            moveBy(kStep, {0, scaled(kLogoDrop - kLogoRise)}), call([this] {
                                // The exchange empties the stored callback before calling it, so
                                // it cannot run a second time.
                                if (const Callback shown = std::exchange(steps_.onShown, {})) shown();
                                idleAnimation();
                                start();
                            })));
    logo.runAction(sequence(delay(kLogoDelay), fadeIn(kStep)));
}

void DatingShowLoadingMenu::downloadFinished() {
    // Returning here leaves the observers in place, so a later notice of the finished download can
    // still close the screen.
    if (BaseApp::get().isInBackground) return;
    removeAllObservers();
    exitAnimation();
    // This runs as the fade begins; the menu itself exits only after the fade, one kStep later.
    if (const Callback finished = std::exchange(steps_.onFinished, {})) finished();
}

void DatingShowLoadingMenu::exitAnimation() {
    node("loaderTop").stopAllActions();
    rootNode().runAction(sequence(fadeOut(kStep), call([this] { exitMenu(); })));
}
