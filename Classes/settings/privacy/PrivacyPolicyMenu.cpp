/*
 * Shows a localized text as a scrolling column of sections above the links and runs a callback
 * when the player confirms. The first-time flag chooses between a full screen and a popup, and
 * with it the header, the back key and the return button. The column is stacked from the bottom up
 * out of copies of a template section, whose labels are modelled on the template's labels, and
 * then goes into the scroll list.
 */
#include "settings/privacy/PrivacyPolicyMenu.h"

#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELWidget.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/text/LabelTTF.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

namespace {

constexpr std::string_view kLayout = "PrivacyPolicyMenu.plist";
constexpr float kLinkPressedScale = 1.05f;
constexpr float kTitleMargin = 10;
constexpr float kSectionGap = 30;

}  // namespace

PrivacyPolicyMenu* PrivacyPolicyMenu::create(bool firstTime, Callback onAccepted) {
    return createObjectFunction<PrivacyPolicyMenu>(firstTime, std::move(onAccepted));
}

bool PrivacyPolicyMenu::init(bool firstTime, Callback onAccepted) {
    if (!(firstTime ? initScreen(kLayout) : initPopup(kLayout))) return false;
    firstTime_ = firstTime;
    onAccepted_ = std::move(onAccepted);

    // The header stays deaf to touches until okButtonClicked turns them on again.
    if (firstTime) {
        HudHeader::get().setTouchEnabled(false);
        backKeyAction = BackKeyAction::AskToQuit;
    }
    for (const char* link : {"privacyPolicyItem", "termsOfServiceItem"}) {
        node<MenuItemLabel>(link).setSelectedScaleFactor(kLinkPressedScale);
    }
    setPolicyText();
    setScrollableLayer();
    return true;
}

ReturnButtonType PrivacyPolicyMenu::getReturnButtonType() const {
    return firstTime_ ? ReturnButtonType::None : ReturnButtonType::Exit;
}

void PrivacyPolicyMenu::setHeaderState() {
    if (firstTime_) setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources);
}

// The text

void PrivacyPolicyMenu::setPolicyText() {
    const Value file =
        loadPropertyList(LocalizationController::get().getLocalizedPlistPath("102_privacy_policy.plist"));
    const ValueVector& sections = file.asValueVector();
    Node& column = node("scrollNode");

    // From the links at the bottom upward.
    float y = node("URLNode").getContentSize().height;
    // y grows by a section's height before that section is placed. With links 100 high and
    // sections of 200 and 300, the last goes to 400 and the first to 600, and the column becomes
    // 630 high. The signed size lets an empty list start at -1 and skip the loop.
    for (int index = std::ssize(sections) - 1; index >= 0; --index) {
        Node& section = createSection(sections[index].asValueMap(), /*isFirst=*/index == 0);
        y += section.getContentSize().height;
        section.setPosition(column.getContentSize().width / 2, y);
    }
    setContentHeight(column, y + kSectionGap);
}

// Copies the template for its frame only: the copied children are dropped and fresh labels are
// added. The body is measured first, because the title stands on top of it.
Node& PrivacyPolicyMenu::createSection(const ValueMap& record, bool isFirst) {
    Node& section = *getQelManager()->clone("sectionNode", /*registerNames=*/false);
    section.removeAllChildren();
    section.setVisible(true);

    Label& title = addText(section, "titleLbl", stringForKey(record, "title"));
    Label& body = addText(section, "bodyLbl", stringForKey(record, "body"));
    const float bodyHeight = body.getContentSize().height;
    title.setPositionY(bodyHeight + kTitleMargin);
    body.setPositionY(bodyHeight);

    // Only a first section without a title goes without title space. A later section with a body
    // of 200 and a title of 40 gets 200 + 40 + 20 + 30 = 290, while an untitled first one gets
    // just 200.
    const bool hasTitleSpace = !isFirst || !title.getString().empty();
    const float titleSpace = hasTitleSpace ? title.getContentSize().height + 2 * kTitleMargin : 0;
    setContentHeight(section, bodyHeight + titleSpace + (isFirst ? 0 : kSectionGap));
    return section;
}

// Keeps the template's width but leaves the height open at 0, so that createSection can read the
// height of the wrapped text. The text comes from a localized file and is not translated again.
Label& PrivacyPolicyMenu::addText(Node& section, std::string_view templateName, std::string text) const {
    const Label& model = node<Label>(templateName);
    Label* label = cloneLabelTTF(model, LocalizedText::createWithoutTranslating(std::move(text)),
                                 {model.getContentSize().width, 0});
    label->setTextColor(model.getTextColor());
    label->setAnchorPoint(model.getAnchorPoint());
    label->setPosition(model.getPosition());
    section.addChild(label);
    return *label;
}

// Hangs the column by its top from the top of the view, so that the first section shows first
// however long the text is.
void PrivacyPolicyMenu::setScrollableLayer() {
    Node& view = node("body");
    Node& column = node("scrollNode");
    column.setAnchorPoint(anchor::kTop);
    column.setPosition(view.getContentSize().at(anchor::kTop));
    ScrollList::install(view, column);
}

// Buttons

Handler PrivacyPolicyMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"okButtonClicked", &PrivacyPolicyMenu::okButtonClicked},
                         {"linkClicked", &PrivacyPolicyMenu::linkClicked}});
}

// The button goes off first, so that a second tap cannot run the callback again while the menu
// closes.
void PrivacyPolicyMenu::okButtonClicked(MenuItem& button) {
    button.setEnabled(false);
    HudHeader::get().setTouchEnabled(true);
    if (onAccepted_) onAccepted_();
    exitMenu();
}

// The label's own text is the address that opens, so changing the text in the layout changes the
// target.
void PrivacyPolicyMenu::linkClicked(MenuItem& link) {
    const auto& address = dynamic_cast<const Label&>(*dynamic_cast<MenuItemLabel&>(link).getLabel());
    IosFunctions::openURL(address.getString());
}
