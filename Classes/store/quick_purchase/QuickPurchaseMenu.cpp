/*
 * Draws the single package, the number of missing gems and the moving decoration. The values come
 * from the base's init, which calls setAppearance once they are set.
 */
#include "store/quick_purchase/QuickPurchaseMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/nodes/LabelLayout.h"

using namespace engine;

QuickPurchaseMenu* QuickPurchaseMenu::create(const QuickPurchaseRequest& request) {
    return createObjectFunction<QuickPurchaseMenu>(request);
}

// The location is unused here, as the frame has already placed the window by it.
void QuickPurchaseMenu::setAppearance(QuickPurchaseMenuLocation) {
    // Without a suffix, the plain names "amount" and "buyButton" are used.
    setPackage(*offer_, node("buyNode"));

    // Optional in the layout, like the rays below: findNode lets a layout go without them.
    if (Node* needed = findNode("neededAmount")) {
        setLabel("neededAmount", std::to_string(neededGems_));
        centerTwoNodes(node("neededNode"), *needed, node("neededIcon"), 0);
    }
    if (Node* rays = findNode("rays")) {
        AnimationController::animateRays(*rays, true);
        AnimationController::addRotatingObject(node("iconHolder"), "diamond_rotation", /*grayscale=*/false);
    }
}
