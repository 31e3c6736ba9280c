#include "platform/banners/InGameNotificationMenu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/input/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kAnalyticsType = "In Game";
constexpr float kExitStill = 0.5F;
constexpr float kExitFade = 0.5F;
/// Between a banner and the buttons below it, in design points.
constexpr float kGapAboveButtons = 16;

/// Where the buttons of a screen that take a touch lie on the window. A button in a list, which the player can
/// scroll from under a banner, is left out.
void collectFixedButtons(const Node& node, std::vector<Rect>& boxes) {
    if (!node.isVisible() || node.getDisplayedOpacity() == 0 || dynamic_cast<const ScrollableLayer*>(&node)) return;
    if (const auto* item = dynamic_cast<const MenuItem*>(&node); item && item->isEnabled()) {
        const Rect box = item->getWorldBoundingBox();
        if (box.size.width > 0 && box.size.height > 0) boxes.push_back(box);
    }
    for (const Node* child : node.getChildren()) collectFixedButtons(*child, boxes);
}

}  // namespace

InGameNotificationMenu* InGameNotificationMenu::create(std::string_view analyticsName, const LocalizedText& title,
                                                       const LocalizedText& text, std::string_view mediaIcon,
                                                       Node* icon, int npcId, bool autoClose, bool vibrate,
                                                       InGameNotificationMenuType type, Action onOpen) {
    return createObjectFunction<InGameNotificationMenu>(analyticsName, title, text, mediaIcon, icon, npcId, autoClose,
                                                        vibrate, type, std::move(onOpen));
}

std::string_view InGameNotificationMenu::getQLELayerNameForType(InGameNotificationMenuType type) {
    static const std::array<std::string_view, 6> layouts = {"InGameNotification.plist",
                                                            "NPCNotification.plist",
                                                            "CustomDateNotification.plist",
                                                            "FanGiftsNotification.plist",
                                                            "DatingExperiencesNotification.plist",
                                                            "DatingShowNotification.plist"};
    const auto index = static_cast<std::size_t>(type);
    return index < layouts.size() ? layouts[index] : std::string_view{};
}

bool InGameNotificationMenu::init(std::string_view analyticsName, const LocalizedText& title, const LocalizedText& text,
                                  std::string_view mediaIcon, Node* icon, int npcId, bool autoClose, bool vibrate,
                                  InGameNotificationMenuType type, Action onOpen) {
    if (!QELLayer::init(getQLELayerNameForType(type))) return false;
    Node* root = findNode("rootNode");
    if (!root) return false;

    this->npcId = npcId;
    this->autoClose = autoClose;
    this->onOpen = std::move(onOpen);
    this->vibrate = vibrate;
    this->analyticsName = analyticsName;
    this->type = type;
    acceptTouches = false;

    addChild(root);
    setAppearance(title, text, mediaIcon, icon);
    return true;
}

void InGameNotificationMenu::setAppearance(const LocalizedText& title, const LocalizedText& text,
                                           std::string_view mediaIcon, Node* icon) {
    setLabel("title", title);
    const bool withMedia = !mediaIcon.empty();
    node("description").setVisible(!withMedia);
    if (type == InGameNotificationMenuType::NPC) {
        if (Node* group = findNode("mediaIconAndDescription")) group->setVisible(withMedia);
    }
    if (withMedia) {
        setLabel("mediaDescription", text);
        if (auto* sprite = findNode<Sprite>("mediaIcon")) sprite->setTexture(mediaIcon);
    } else {
        setLabel("description", text);
    }

    Node* placeholder = findNode("iconPlaceholder");
    if (!icon || !placeholder) return;
    const Size room = placeholder->getContentSize();
    const Size size = icon->getBoundingBox().size;
    if (size.width > 0 && size.height > 0) {
        const float factor = std::min(room.height / size.height, room.width / size.width);
        if (factor < 1) icon->setScale(icon->getScale() * factor);
    }
    icon->setAnchorPoint({0.5F, 0.5F});
    icon->setPosition({room.width / 2, room.height / 2});
    placeholder->addChild(icon);
}

bool InGameNotificationMenu::canBeShownInChapter() const {
    return type == InGameNotificationMenuType::NPC || type == InGameNotificationMenuType::CustomDate ||
           type == InGameNotificationMenuType::FanGifts;
}

bool InGameNotificationMenu::isStoryNotification() const {
    return type == InGameNotificationMenuType::NPC;
}

void InGameNotificationMenu::onEnter() {
    QELLayer::onEnter();
    sendNotificationShown();
    isAppearing = true;

    Node& root = rootNode();
    if (!canBeShownInChapter() && HudLayer::exists()) {
        if (const QELLayer* screen = HudLayer::get().getTopActiveObject()) keepClearOfButtons(*screen);
    }
    const MoveDirection side = canBeShownInChapter() ? MoveDirection::Up : MoveDirection::Down;
    std::vector<engine::Action*> steps{AnimationController::getAnimateAppearFrom(side, root, kAppearDuration)};
    if (autoClose) {
        steps.push_back(delay(kStayDuration));
        steps.push_back(call([this] { exitMenu(); }));
    }
    root.runAction(sequence(steps));
    setTouchEnabledOnLayer(false);

    if (vibrate && Settings::get().getBool("settingsVibrationOn", true)) device::impact(1);

    runAction(sequence(delay(kAppearDuration), call([this] {
                           isAppearing = false;
                           if (!isExiting) return setTouchEnabledOnLayer(true);
                           exitMenuWithCallback({});
                       })));
}

Handler InGameNotificationMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"openNotification", &InGameNotificationMenu::openNotification},
                         {"closeNotification", &InGameNotificationMenu::exitMenu}});
}

void InGameNotificationMenu::exitMenu() {
    if (isExiting) return;
    isExiting = true;
    if (!isAppearing) exitMenuWithCallback({});
}

float InGameNotificationMenu::animatePopupDisappear() {
    setTouchEnabledOnLayer(false);
    Node& root = rootNode();
    root.stopAllActions();
    root.runAction(sequence(delay(kExitStill), fadeTo(kExitFade, 0)));
    return kExitStill + kExitFade;
}

// Rises from the place that its layout gives it, above each button that it would cover, as long as it stays in the
// lower half of the window; a screen with buttons higher up than that keeps it where it was.
void InGameNotificationMenu::keepClearOfButtons(const Node& screen) {
    std::vector<Rect> buttons;
    collectFixedButtons(screen, buttons);
    Node& root = rootNode();
    const Rect laid = root.getWorldBoundingBox();
    Rect place = laid;
    for (bool raised = true; raised;) {
        raised = false;
        for (const Rect& button : buttons) {
            if (!place.intersects(button)) continue;
            place.origin.y = button.maxY() + scaled(kGapAboveButtons);
            raised = true;
        }
    }
    if (place.maxY() > QELDeviceInfo::getDeviceSize().height / 2) return;
    const Node& parent = *root.getParent();
    const float lift = parent.convertToNodeSpace(place.origin).y - parent.convertToNodeSpace(laid.origin).y;
    root.setPositionY(root.getPositionY() + lift);
}

void InGameNotificationMenu::openNotification() {
    Action action = std::exchange(onOpen, Action{});
    sendNotificationClicked();
    exitMenu();
    if (action) action();
}

void InGameNotificationMenu::sendNotificationShown() {
    AnalyticsController::notificationShown(analyticsName, kAnalyticsType, npcId);
}

void InGameNotificationMenu::sendNotificationClicked() {
    AnalyticsController::notificationClicked(analyticsName, kAnalyticsType, npcId);
}

DatingShowInGameNotificationMenu* DatingShowInGameNotificationMenu::create(std::string_view analyticsName,
                                                                           const LocalizedText& title,
                                                                           const LocalizedText& text,
                                                                           std::optional<int> chapter, Action onOpen) {
    return createObjectFunction<DatingShowInGameNotificationMenu>(analyticsName, title, text, chapter,
                                                                  std::move(onOpen));
}

bool DatingShowInGameNotificationMenu::init(std::string_view analyticsName, const LocalizedText& title,
                                            const LocalizedText& text, std::optional<int> chapter, Action onOpen) {
    chapter_ = chapter;
    return InGameNotificationMenu::init(analyticsName, title, text, {}, nullptr, 0, true, false,
                                        InGameNotificationMenuType::DatingShow, std::move(onOpen));
}

void DatingShowInGameNotificationMenu::sendNotificationShown() {
    AnalyticsController::datingShowNotificationShown(analyticsName, kAnalyticsType, chapter_);
}

void DatingShowInGameNotificationMenu::sendNotificationClicked() {
    AnalyticsController::datingShowNotificationClicked(analyticsName, kAnalyticsType, chapter_);
}
