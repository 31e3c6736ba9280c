/*
 * Places a quick-purchase menu in a column with its banners, and brings the caller's node along on
 * top. initFrame does the layout once; onEnter runs at each showing and converts the caller's node
 * to this menu's space. Closing depends on the purchase: a success closes the menu, while a
 * request to close during a purchase is remembered until that fails. The manager's
 * quickPurchaseMenuShown follows the menu's entering and leaving, so that purchases report the
 * right placement.
 */
#include "store/quick_purchase/QuickPurchaseFrame.h"

#include <algorithm>

#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/LabelLayout.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/text/Label.h"
#include "platform/bridge/IosFunctions.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/hub/LumiqHubController.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

// Lies between the parts of the column, and is also the least distance from the screen's bottom.
// Like the header's clearance, it goes through scaled() before use.
constexpr float kBannerGap = 30;
/// What the header covers of the window's top.
constexpr float kHeaderClearance = 120;

/// The node's position as its caller gave it. A retry shows the node a second time, and must find it there again.
constexpr std::string_view kWorldPosition = "quickPurchaseWorldPosition";

}  // namespace

bool QuickPurchaseFrame::initFrame(const QuickPurchaseRequest& request) {
    if (!initPopup(getPlistName(), {.entrance = Entrance::None, .exit = Exit::AtOnce})) return false;
    successCallback = request.onSuccess;

    // Shrinks a window wider than the screen but does not enlarge a narrow one: 1200 wide on a
    // screen of 900 gives 0.75. It has to precede place(), which measures the scaled window.
    const float fit = QELDeviceInfo::getDeviceSize().width / rootNode().getContentSize().width;
    if (fit < 1) rootNode().setScale(fit);
    place(request.location);

    // The assignment is meant: callerNode_ holds the node before it leaves its old parent, and a
    // request without a node skips the block.
    if ((callerNode_ = request.node)) {
        // The menu before this one may still show it.
        callerNode_->removeFromParent(/*cleanup=*/false);
        addChild(callerNode_);
    }
    return true;
}

// Stacks the hub's banner, the frenzy banner and the menu from the bottom up, shrinks them if they
// are too tall, then sets the column at the height that the location asks for.
void QuickPurchaseFrame::place(QuickPurchaseMenuLocation location) {
    std::vector<Node*> column;  // From the bottom.
    if (const auto& hub = LumiqHubController::get(); hub.shouldShowQuickPurchaseBanner()) {
        column.push_back(hub.createQuickPurchaseBanner());
    }
    if (const auto& frenzy = FrenzyOfferController::get(); frenzy.shouldShowFrenzyOfferBanner()) {
        column.push_back(frenzy.createFrenzyOfferBanner());
    }
    // Drops banners that could not be created, before anything is added or measured.
    std::erase(column, nullptr);
    for (Node* banner : column) addChild(banner);
    column.push_back(&rootNode());

    const auto heightOf = [&] {
        // Starts one gap below zero, because each part adds a gap but only those between parts
        // count. With a gap of 30, parts of 100 and 400 give -30 + 130 + 430 = 530.
        float height = -scaled(kBannerGap);
        for (const Node* part : column) height += part->getBoundingBox().size.height + scaled(kBannerGap);
        return height;
    };
    // On a short phone the menu and its banners may not fit below the header: then they shrink together.
    const float top = getContentSize().height - IosFunctions::getSafeAreaTopMargin() - scaled(kHeaderClearance);
    if (const float height = heightOf(); height > top - scaled(kBannerGap)) {
        const float fit = (top - scaled(kBannerGap)) / height;
        // Multiplies the present scale instead of replacing it, which keeps the fit to the width
        // from initFrame.
        for (Node* part : column) part->setScale(part->getScale() * fit);
    }
    // Measured again, since the parts may just have shrunk.
    const float columnHeight = heightOf();

    // Indexes the two tables in OffersController, so the enumerators' values must match the order
    // of the entries there.
    const auto index = static_cast<int>(location);
    const float freeHeight = getContentSize().height - IosFunctions::getSafeAreaTopMargin() - columnHeight;
    float y = OffersController::quickPurchaseRelativePositionsY[index] * freeHeight +
              scaled(OffersController::quickPurchaseOffsetsY[index]);
    // The inner max keeps the upper bound from falling below the lower one when the column is too
    // tall; std::clamp is undefined for crossed bounds.
    y = std::clamp(y, scaled(kBannerGap), std::max(top - columnHeight, scaled(kBannerGap)));
    for (Node* part : column) {
        const float height = part->getBoundingBox().size.height;
        // `y` is the part's lower edge, while a position refers to the anchor. At y = 30, a part
        // 200 high with its anchor at 0.5 is set at 130, and with a gap of 30 the next one starts
        // at 260.
        part->setPosition(getContentSize().width / 2, y + part->getAnchorPoint().y * height);
        y += height + scaled(kBannerGap);
    }
}

void QuickPurchaseFrame::setPackage(const BaseOfferProfile& offer, Node& amountRow, const std::string& suffix) {
    setLabel("amount" + suffix, std::to_string(offer.gain));
    centerTwoNodes(amountRow, node("amountIcon" + suffix), node("amount" + suffix), 0);
    sell(offer, node("buyButton" + suffix), node<Label>("priceLabel" + suffix));
}

void QuickPurchaseFrame::onEnter() {
    InAppMenuHandler::onEnter();
    InAppPurchaseManager::get().quickPurchaseMenuShown = true;
    reportOfferShownAnalytics();

    if (!callerNode_) return;
    // At the first showing the property is missing, and the position is still the caller's, in
    // world space. Later showings read the stored value, as the position has by then been
    // converted and must not be converted twice.
    const Vec2 worldPosition = callerNode_->getProperty(kWorldPosition, callerNode_->getPosition());
    callerNode_->setProperty(kWorldPosition, worldPosition);
    callerNode_->setPosition(convertToNodeSpace(worldPosition));
    if (const float scale = callerNode_->getWorldScale().x) callerNode_->setScale(getWorldScale().x / scale);
}

void QuickPurchaseFrame::onExit() {
    InAppPurchaseManager::get().quickPurchaseMenuShown = false;
    InAppMenuHandler::onExit();
}

void QuickPurchaseFrame::setHeaderState() {
    // All quick-purchase menus share this flag, so one that leaves clears it for the others too.
    // Setting it here makes it true again for the menu whose header is shown.
    InAppPurchaseManager::get().quickPurchaseMenuShown = true;
    setHeader(HeaderRightState::ShowGems);
}

void QuickPurchaseFrame::addObservers() {
    InAppMenuHandler::addObservers();
    // The same two conditions decide in place() which banners appear, so the menu listens for the
    // end of what it advertises. Change them together.
    if (FrenzyOfferController::get().shouldShowFrenzyOfferBanner()) {
        addObserver(kNotificationFrenzyDiscountEnded, &QuickPurchaseFrame::closeMenuIfNotInPurchase);
    }
    if (LumiqHubController::get().shouldShowQuickPurchaseBanner()) {
        addObserver(kNotificationLumiqHubPurchaseCompleted, &QuickPurchaseFrame::closeMenuIfNotInPurchase);
    }
}

void QuickPurchaseFrame::onPurchaseSuccess() {
    // The base handler runs the request's callback, which may close this menu. The extra reference
    // keeps it alive for the getParent() check, and a menu without a parent is already closed.
    const AutoManagedPtr<Node> self = this;
    InAppMenuHandler::onPurchaseSuccess();
    if (getParent()) exitMenu();
}

void QuickPurchaseFrame::onPurchaseFailed() {
    InAppMenuHandler::onPurchaseFailed();
    // A success needs no such check, since it closes the menu anyway.
    if (closeRequested_) exitMenu();
}

void QuickPurchaseFrame::closeMenuIfNotInPurchase() {
    // Assigned at every call, so it is true just when the closing had to wait for a purchase.
    closeRequested_ = isPurchasePending;
    if (!isPurchasePending) exitMenu();
}

void QuickPurchaseFrame::exitMenu() {
    OnboardingController::get().showActiveHint();
    InAppMenuHandler::exitMenu();
}
