#include "platform/banners/InGameNotificationMenu.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/HudFooter.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/input/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kAnalyticsType = "In Game";
constexpr float kExitStill = 0.5F;
constexpr float kExitFade = 0.5F;
/// Between a banner and a button beside it, and between a banner and the window's edge, in design points.
constexpr float kGapBesideButtons = 16;
/// How often a banner on screen looks at what lies under it: a screen's buttons come and go while it stays.
constexpr float kPlaceInterval = 0.1F;
constexpr float kMoveDuration = 0.2F;
constexpr int kMoveTag = 1;
constexpr std::string_view kPlaceKey = "keepClearOfButtons";

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// Whether the node lies in a list that the player can scroll by a banner's height or more, and so bring any of its
/// buttons out from under one.
bool isInAListThatScrollsFromUnder(const Node& node, float bannerHeight) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        const auto* list = dynamic_cast<const ScrollableLayer*>(above);
        if (!list || !list->getParent()) continue;
        const float travel =
            list->getParent()->getNodeToWorldTransform().apply(Rect(0, 0, 1, list->getVerticalTravel())).size.height;
        if (travel >= bannerHeight) return true;
    }
    return false;
}

bool isInAList(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ScrollableLayer*>(above)) return true;
    }
    return false;
}

/// Whether a layer drawn after the node, within `screen`, covers all of the box, as the deck's top card covers the
/// words of the card behind it.
bool isBehindALaterLayer(const Node& node, const Rect& box, const Node& screen) {
    for (const Node* inside = &node; inside != &screen && inside->getParent(); inside = inside->getParent()) {
        bool isLater = false;
        for (const Node* sibling : inside->getParent()->getChildren()) {
            if (sibling == inside) {
                isLater = true;
                continue;
            }
            const bool drawnAfter = sibling->getLocalZOrder() > inside->getLocalZOrder() ||
                                    (isLater && sibling->getLocalZOrder() == inside->getLocalZOrder());
            if (drawnAfter && sibling->isVisible() && dynamic_cast<const QELLayer*>(sibling) &&
                sibling->getWorldBoundingBox().united(box) == sibling->getWorldBoundingBox()) {
                return true;
            }
        }
    }
    return false;
}

/// Where the player may be tapping or reading on the window: the buttons that take a touch, but for those of lists
/// that scroll from under a banner; and with `texts` the words that the screen holds outside its lists, such as its
/// title or a hint, which a player reads where they stand.
void collectWhatBannersKeepOff(const Node& node, const Node& screen, float bannerHeight, bool texts,
                               std::vector<Rect>& boxes) {
    if (!node.isVisible() || node.getDisplayedOpacity() == 0) return;
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    const auto* label = texts ? dynamic_cast<const Label*>(&node) : nullptr;
    if (item && item->isEnabled() && !isInAListThatScrollsFromUnder(node, bannerHeight)) {
        const Rect box = node.getWorldBoundingBox();
        if (box.size.width > 0 && box.size.height > 0) boxes.push_back(box);
    } else if (label && !label->getString().empty() && !isInAList(node)) {
        // A text's box may be set taller than its lines, for the longest of its translations.
        const Rect box = node.getNodeToWorldTransform().apply(label->getLinesBox());
        if (box.size.width > 0 && box.size.height > 0 && !isBehindALaterLayer(node, box, screen)) boxes.push_back(box);
    }
    for (const Node* child : node.getChildren()) collectWhatBannersKeepOff(*child, screen, bannerHeight, texts, boxes);
}

void collectWhatBannersKeepOff(const Node& screen, float bannerHeight, bool texts, std::vector<Rect>& boxes) {
    collectWhatBannersKeepOff(screen, screen, bannerHeight, texts, boxes);
}

/// What a banner may not lie over: the buttons, and with `texts` the texts, of the screen on top, or of the story being
/// read when no screen is open, and of a hint over them; and the buttons of the header and the footer.
std::vector<Rect> whatBannersKeepOff(float bannerHeight, bool texts) {
    std::vector<Rect> boxes;
    if (!HudLayer::exists()) return boxes;
    const HudLayer& hud = HudLayer::get();
    if (const QELLayer* screen = hud.getTopActiveObject()) {
        collectWhatBannersKeepOff(*screen, bannerHeight, texts, boxes);
    } else {
        collectWhatBannersKeepOff(hud.getStoryNode(), bannerHeight, texts, boxes);
    }
    collectWhatBannersKeepOff(hud.getHintNode(), bannerHeight, texts, boxes);
    collectWhatBannersKeepOff(hud.getHeader(), bannerHeight, false, boxes);
    collectWhatBannersKeepOff(hud.getFooter(), bannerHeight, false, boxes);
    return boxes;
}

/// From a place, moves the box past each button that it lies on, up or down, until it lies on none; none when it would
/// leave the band between `low` and `high` first.
std::optional<float> slidePastButtons(Rect box, bool up, float low, float high, const std::vector<Rect>& buttons,
                                      float gap) {
    for (std::size_t step = 0; step <= buttons.size(); ++step) {
        if (box.minY() < low || box.maxY() > high) return std::nullopt;
        const auto covered = std::ranges::find_if(buttons, [&](const Rect& button) { return overlaps(box, button); });
        if (covered == buttons.end()) return box.minY();
        box.origin.y = up ? covered->maxY() + gap : covered->minY() - gap - box.size.height;
    }
    return std::nullopt;
}

// The place that the layout gives it, where that is clear; else the top of the window, as a phone's own banners come,
// below what lies there, in the upper half; else the lower half, from the layout's place or the window's foot, above
// what lies there; else the first clear place from the top. The bottom of the box, in world space.
std::optional<float> firstClearPlace(const Rect& laid, const std::vector<Rect>& obstacles) {
    const float gap = QELLayer::scaled(kGapBesideButtons);
    const float top = QELDeviceInfo::getDeviceSize().height;
    const float middle = top / 2;
    Rect atTop = laid;
    atTop.origin.y = top - gap - laid.size.height;
    Rect atFoot = laid;
    if (laid.center().y > middle) atFoot.origin.y = gap;

    std::optional<float> place = slidePastButtons(laid, true, laid.minY(), laid.maxY(), obstacles, gap);
    if (!place) place = slidePastButtons(atTop, false, middle, top, obstacles, gap);
    if (!place) place = slidePastButtons(atFoot, true, 0, middle, obstacles, gap);
    if (!place) place = slidePastButtons(atTop, false, 0, top, obstacles, gap);
    return place;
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
    // Until its scene is on show (the game fades in over the loading screen at its start) the banner neither shows
    // nor takes a tap: its entry would play unseen, and it would rest where the screen below has yet to lay out its
    // buttons.
    isAppearing = true;
    if (!hasComeIn) setVisible(false);
}

void InGameNotificationMenu::onEnterTransitionDidFinish() {
    QELLayer::onEnterTransitionDidFinish();
    if (std::exchange(hasComeIn, true)) return;
    setVisible(true);
    comeIn();
}

void InGameNotificationMenu::comeIn() {
    sendNotificationShown();

    Node& root = rootNode();
    laidPosition = root.getPosition();
    const Place place = clearPlace();
    restsClearOfTexts = place.clearOfTexts;
    root.setPosition(place.position);
    // A chapter banner comes down from the top, as a message does; any other comes up from the bottom, wherever it
    // rests.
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
                           if (!isExiting) {
                               schedule(kPlaceKey, kPlaceInterval, [this](float) { keepClearOfButtons(); });
                               return setTouchEnabledOnLayer(true);
                           }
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
    unschedule(kPlaceKey);
    setTouchEnabledOnLayer(false);
    Node& root = rootNode();
    root.stopAllActions();
    root.runAction(sequence(delay(kExitStill), fadeTo(kExitFade, 0)));
    return kExitStill + kExitFade;
}

// Clear of the buttons and texts below, where it can be; else clear of the buttons alone, so that a screen full of
// words still lets every button take its tap. Where nothing is clear, it keeps its layout's place.
InGameNotificationMenu::Place InGameNotificationMenu::clearPlace() const {
    const Node& root = rootNode();
    const Node& parent = *root.getParent();
    const Rect now = root.getWorldBoundingBox();
    const Vec2 shift = parent.convertToWorldSpace(laidPosition) - parent.convertToWorldSpace(root.getPosition());
    const Rect laid(now.origin + shift, now.size);
    std::optional<float> place = firstClearPlace(laid, whatBannersKeepOff(laid.size.height, true));
    const bool clearOfTexts = place.has_value();
    if (!place) place = firstClearPlace(laid, whatBannersKeepOff(laid.size.height, false));
    if (!place) return {laidPosition, false};
    const float lift = parent.convertToNodeSpace({laid.minX(), *place}).y - parent.convertToNodeSpace(laid.origin).y;
    return {laidPosition + Vec2(0, lift), clearOfTexts};
}

void InGameNotificationMenu::keepClearOfButtons() {
    if (isAppearing || isExiting) return;
    Node& root = rootNode();
    const Place place = clearPlace();
    restsClearOfTexts = place.clearOfTexts;
    const auto* moving = root.getActionByTag(kMoveTag);
    if ((moving ? heading : root.getPosition()).distance(place.position) < 1) return;
    heading = place.position;
    root.stopActionByTag(kMoveTag);
    root.runAction(easeSineInOut(moveTo(kMoveDuration, place.position)), kMoveTag);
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
