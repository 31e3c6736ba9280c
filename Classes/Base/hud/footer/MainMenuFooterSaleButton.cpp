// The button that advertises a seasonal offer over the footer.

#include <array>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/layout/QELLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "store/seasonal/SeasonalOfferController.h"

using namespace engine;

namespace {

// The delay counts seconds from the start of a cycle; the scale is the size the spark reaches at
// its brightest.
struct Spark {
    float delay;
    float scale;
};

// A spark's place in this array is the number in its node's name, spark_0 to spark_2.
constexpr std::array<Spark, 3> kSparks{{{0.24f, 1.f}, {2.48f, 0.8f}, {3.76f, 0.8f}}};
// One length for the whole set keeps the sparks in step. It has to exceed the longest delay plus
// two flares: 3.76 + 0.96 = 4.72.
constexpr float kSparkCycle = 6;
constexpr float kSparkFlare = 0.48f;

constexpr float kShineStartDelay = 1.8f;
constexpr float kShineSweep = 0.8f;
constexpr float kShinePause = 5.2f;

// One round takes 2 seconds (0.6 + 3 * 0.2 + 0.8) and ends at angle 0, so repeats join without a
// jump.
Action* wiggle() {
    return sequence(delay(0.6f), easeIn(rotateTo(0.2f, 4), 2), rotateTo(0.2f, -7), easeOut(rotateTo(0.2f, 0), 2),
                    delay(0.8f));
}

}  // namespace

// If no offer can start in this session, nothing is observed and these events leave the button as
// it is.
void MainMenuFooter::observeSeasonalOffer() {
    if (!SeasonalOfferController::get().canOfferBeActivatedThisSession()) return;
    for (std::string_view event :
         {kNotificationSeasonalOfferEnded, kNotificationQELLayerOnEnter, kNotificationQELLayerOnExit}) {
        addObserver(event, &MainMenuFooter::setSaleButtonVisibility);
    }
}

void MainMenuFooter::setSaleButtonVisibility() {
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    const QELLayer* tabMenu = getCurrentTabMenu();
    if (!top || !tabMenu) return;

    // The gem shop counts as covering the tab even where the tab's own menu has that same type.
    const bool covered = top->getType() == MenuType::RedesignedGemsInAppMenu || top->getType() != tabMenu->getType();
    const bool shown = !covered && SeasonalOfferController::get().isActive();
    Node& icon = node("saleButtonIcon");
    // Layers enter and leave often; without this check each such event would restart the
    // animations from the beginning.
    if (shown == icon.isVisible()) return;

    icon.setVisible(shown);
    node("saleButtonBackground").setVisible(shown);
    node<Menu>("saleButtonMenu").setEnabled(shown);
    animateSaleButton(shown);
}

void MainMenuFooter::animateSaleButton(bool on) {
    for (int i = 0; i < std::ssize(kSparks); ++i) animateSaleButtonSpark(i, on);
    Node& text = node("saleButtonTextIcon");
    Node& shineHolder = node("shineHolder");
    // The old wiggle and shine go first in both directions, so switching on twice does not stack
    // them.
    text.stopAllActions();
    shineHolder.removeAllChildren();
    if (!on) return;

    text.runAction(repeatForever(wiggle()));
    Sprite* mask = Sprite::create("56000_black_friday_icon_front_mask01.webp");
    Sprite* shine = Sprite::create("56000_black_friday_icon_front_shine.webp");
    if (!mask || !shine) return;
    mask->setScale(ipadRetinaScaleFactor);
    shine->setScale(ipadRetinaScaleFactor);
    AnimationController::animateHighlight(shineHolder, *mask, *shine, kShineStartDelay, kShineSweep, 0, kShinePause);
}

void MainMenuFooter::animateSaleButtonSpark(int index, bool on) {
    Node* spark = findNode("spark_%d", index);
    if (!spark) return;
    spark->stopAllActions();
    if (!on) return;

    const auto [wait, scale] = kSparks.at(index);
    spark->setOpacity(0);
    spark->setScale(0);
    // The closing wait fills up the cycle: for spark 1 it is 6 - 0.96 - 2.48 = 2.56 seconds.
    spark->runAction(repeatForever(sequence(delay(wait), together(fadeIn(kSparkFlare), scaleTo(kSparkFlare, scale)),
                                            together(fadeOut(kSparkFlare), scaleTo(kSparkFlare, 0)),
                                            delay(kSparkCycle - 2 * kSparkFlare - wait))));
}

void MainMenuFooter::saleButtonClicked() {
    SeasonalOfferController::get().showPopup("PopUp");
    MainMenuFooterController::get().sendSaleButtonClickedAnalyticEvent(getCurrentTab());
}
