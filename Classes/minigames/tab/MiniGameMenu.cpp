/*
 * Stacks the active banners in a holder inside a scroll list and shrinks them together when the
 * screen is short. The list is installed once during setup; later notifications rebuild the
 * banners and measure the scroll length again, which has to follow the layout because it is read
 * from the holder. Entering the scene runs the opener's callback, then the optional fade, while
 * separate notifications slide the column away and put it back. The expired-date popup holds
 * itself back while a fan gifts game is in progress.
 */
#include "minigames/tab/MiniGameMenu.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/HudFooter.h"
#include "Base/layout/ScrollList.h"
#include "Base/touch/ScrollableLayer.h"
#include "custom_dates/control/CustomDateController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/tab/MiniGameController.h"
#include "minigames/tab/MiniGameTabParameters.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/content/ContentController.h"

using namespace engine;

namespace {

/// The column is laid out for this height, and only ever shrinks.
constexpr float kDesignHeight = 1070;
// Both distances are in design units and shrink with the banners. At a scale of 0.8 the first
// banner starts 72 below the top and the next ones follow 456 apart.
constexpr float kFirstOffset = 90;
constexpr float kBannerStep = 570;
/// Below a short column, so that its last banner clears the footer.
constexpr float kShortColumnExtra = 70;
// The test is strictly less than this, so three banners already count as a full column.
constexpr int kShortColumn = 3;
/// Scroll room under the column, so that the footer's sale button, which floats above the footer's left end, does not
/// cover the buttons of the last banner.
constexpr float kSaleButtonRoom = 150;
constexpr float kFadeIn = 0.4f;
constexpr float kSlideOut = 0.2f;

}  // namespace

MiniGameMenu* MiniGameMenu::create(const MiniGameTabParameters* parameters) {
    return createObjectFunction<MiniGameMenu>(parameters);
}

bool MiniGameMenu::init(const MiniGameTabParameters* parameters) {
    if (!initScreen("MiniGameMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) return false;
    notificationBannersAllowed = true;
    if (parameters) {
        playEnterAnimation = parameters->playEnterAnimation;
        // The callback moves out of the caller's struct even though the pointer is const, which
        // works because the field is mutable. The caller's copy is left empty.
        enterCallback = std::exchange(parameters->enterCallback, {});
    }
    setSeasonalDecorations();
    setAppearance();
    backKeyAction = BackKeyAction::AskToQuit;
    addObserver("customDateFeatureEnded", &MiniGameMenu::resetAppearance);
    addObserver("refreshMiniGameMenuAndTab", &MiniGameMenu::resetAppearance);
    addObserver("miniGameTabRunExitAnimation", &MiniGameMenu::runExitAnimation);
    addObserver("miniGameTabRestoreExitedNodes", &MiniGameMenu::refreshOnReEnter);
    return true;
}

ReturnButtonType MiniGameMenu::getReturnButtonType() const {
    return PlayerProfileController::get().isProfileMenuReworkEnabled() ? ReturnButtonType::PlayerProfile
                                                                       : ReturnButtonType::None;
}

void MiniGameMenu::setSeasonalDecorations() {
    const int id = ContentController::get().getActiveSeasonalDecorationsId();
    // Zero or a negative id means no decoration. An id of 7 would load
    // "7_main_menu_decoration.webp", and a sprite that can't be created leaves the placeholder as
    // it is.
    if (id <= 0) return;
    Sprite* decoration = Sprite::create(std::to_string(id) + "_main_menu_decoration.webp");
    if (!decoration) return;
    decoration->setScale(ipadRetinaScaleFactor);
    decoration->setAnchorPoint({0, 0});
    decoration->setFlippedX(true);
    node("seasonalDecorationPlaceholder").addChild(decoration);
}

float MiniGameMenu::calculateScaleFactor() const {
    const float footer = HudLayer::exists() ? HudLayer::get().getFooter().getContentSize().height : 0;
    // The room left above the footer, divided by the design height and capped at 1. Room for 856
    // design units gives 856 / 1070 = 0.8. Without a HUD the footer counts as zero.
    return std::min(1.f, (rootNode().getContentSize().height - footer) / scaled(kDesignHeight));
}

void MiniGameMenu::setAppearance() {
    Node& holder = node("miniGameHolder");
    list_ = &ScrollList::install(rootNode(), holder);
    layoutBanners();
    updateScrollableLayer();
}

// Discards the old banners and builds new ones, so no pointer to a banner may be kept across a
// call. y starts at the first offset and runs downwards, hence the negative values.
void MiniGameMenu::layoutBanners() {
    Node& holder = node("miniGameHolder");
    holder.removeAllChildren();
    const float scale = calculateScaleFactor();
    float y = -scaled(kFirstOffset) * scale;
    const std::vector<QELLayer*> banners = MiniGameController::get().getActiveBanners();
    for (QELLayer* banner : banners) {
        // Each hangs from the middle of its top edge, across the column.
        banner->setIgnoreAnchorPointForPosition(false);
        banner->setPosition(holder.getContentSize().width / 2, y);
        banner->setScale(scale);
        holder.addChild(banner);
        y -= scaled(kBannerStep) * scale;
    }
    const float extra = banners.size() < kShortColumn ? scaled(kShortColumnExtra) : 0;
    // y has already moved one step past the last banner, so its negation is the column's length:
    // three banners at full scale give 90 + 3 * 570 = 1800 design units.
    holder.setContentSize({holder.getContentSize().width, -y - extra});
}

void MiniGameMenu::updateScrollableLayer() {
    list_->setLength(node("miniGameHolder").getBoundingBox().size.height + scaled(kSaleButtonRoom));
    list_->getScrollLayer().scrollToTop(0);
}

// Leaves the installed list in place and replaces what it scrolls. The column also jumps back to
// its top, since its old offset may lie beyond the new length.
void MiniGameMenu::resetAppearance() {
    layoutBanners();
    updateScrollableLayer();
}

void MiniGameMenu::onEnter() {
    QELLayer::onEnter();
    if (enterCallback) enterCallback();
    if (playEnterAnimation) runEnterAnimation();
    WwiseWrapper::get().openMiniGameMenu();
}

void MiniGameMenu::onExit() {
    QELLayer::onExit();
    WwiseWrapper::get().returnToMainMenu();
}

void MiniGameMenu::runEnterAnimation() {
    Node& holder = node("miniGameHolder");
    holder.setOpacity(0);
    // The banners take no touch while they fade in; the footer around them still does.
    list_->setTouchEnabled(false);
    holder.runAction(sequence(fadeTo(kFadeIn, 255), call([this] { list_->setTouchEnabled(true); })));
}

void MiniGameMenu::runExitAnimation() {
    Node& holder = node("miniGameHolder");
    const float width = holder.getBoundingBox().size.width;
    holder.runAction(together(fadeOut(kSlideOut), moveBy(kSlideOut, {-width, 0})));
}

void MiniGameMenu::refreshOnReEnter() {
    Node& holder = node("miniGameHolder");
    // An exit animation still under way would go on moving and fading the holder after the reset,
    // so it is stopped before opacity and position are restored.
    holder.stopAllActions();
    holder.setOpacity(255);
    holder.setPositionX(holder.getContentSize().width / 2);
}

bool MiniGameMenu::showDreamDateExpiredPopup() {
    // Both observers are dropped first, so repeated calls don't stack them, and whichever
    // notification arrives first also cancels the other. The method then runs again from the top
    // and checks the game anew.
    removeObserver(kNotificationFanGiftsActiveGameEnded);
    removeObserver(kNotificationFanGiftsActiveGameDiscarded);
    if (FanGiftsController::get().isGameInProgress()) {
        addObserver(kNotificationFanGiftsActiveGameEnded, [this] { showDreamDateExpiredPopup(); });
        addObserver(kNotificationFanGiftsActiveGameDiscarded, [this] { showDreamDateExpiredPopup(); });
        return false;
    }
    SmallGenericPopup* popup = CustomDateController::getEventEndedPopup();
    if (!popup) return false;
    // The footer is refreshed when the popup closes, not when it is queued, so the tab stays as it
    // is while the player reads.
    popup->closedCallback = [] { postNotification("refreshFooterMiniGameTab"); };
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    return true;
}
