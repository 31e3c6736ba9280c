/*
 * Shows a collected aspiration's icon, title and description, with the texts fading in while the
 * icon travels to its frame. Creation fills the layout and puts the icon at rest in the centre; a
 * caller may then move it to a starting point, and entering the scene plays the arrival from
 * wherever it stands.
 */
#include "settings/popups/AspirationRewardPopup.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kArrivalDuration = 0.2f;

}  // namespace

AspirationRewardPopup* AspirationRewardPopup::create(Node& icon, const LocalizedText& title,
                                                     const LocalizedText& description) {
    return createObjectFunction<AspirationRewardPopup>(title, description, icon);
}

bool AspirationRewardPopup::init(const LocalizedText& title, const LocalizedText& description, Node& icon) {
    if (!initPopup("AspirationRewardPopup.plist", {.backdrop = Backdrop::FadesIn, .entrance = Entrance::None})) {
        return false;
    }
    setLabel("titleLabel", title);
    setLabel("descriptionLabel", description);
    setIcon(icon);
    return true;
}

void AspirationRewardPopup::setIcon(Node& icon) {
    Node& frame = node("iconNode");
    // Kept because the later position and move calls work on the icon directly, so it has to be
    // set before either of them runs.
    icon_ = &icon;
    icon.setAnchorPoint(anchor::kCenter);
    icon.setPosition(frame.getContentSize().center());
    frame.addChild(&icon);
}

// Call it after creation and before the popup enters the scene. Otherwise the icon already stands
// at the centre and the arrival shows no movement.
void AspirationRewardPopup::prepareIconForAnimation(Vec2 worldPosition) {
    icon_->setPosition(node("iconNode").convertToNodeSpace(worldPosition));
}

void AspirationRewardPopup::onEnter() {
    QELLayer::onEnter();
    animateIconAndFadeIn();
}

void AspirationRewardPopup::animateIconAndFadeIn() {
    Node& content = node("contentNode");
    content.setOpacity(0);
    content.runAction(fadeIn(kArrivalDuration));
    icon_->runAction(moveTo(kArrivalDuration, node("iconNode").getContentSize().center()));
}

void AspirationRewardPopup::onTouchEnded(const Touch& touch) {
    if (!isTouchWithinNode(touch, rootNode())) exitMenu();
}
