/*
 * Runs the code entry box and the labels around it. init loads the layout and swaps a label for
 * the edit box; onEnter then sets the section afresh from the stored code and starts listening for
 * the server's answer. Redeeming just sends the text: the result arrives later in
 * onCreatorCodeChecked, which fades between the active and the rejected look. The controller
 * answers for the code and its expiry, so the section asks it again when it needs them instead of
 * keeping a copy.
 */
#include "platform/creator_codes/CreatorCodesShopSection.h"

#include "Base/animation/AnimationController.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TextEntry.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/creator_codes/CreatorCodeData.h"
#include "platform/creator_codes/CreatorCodesController.h"

using namespace engine;

namespace {

/// The platform that the server is told the code was entered on.
constexpr std::string_view kPlatform = "Rodiz";
constexpr int kMaxCodeLength = 32;
constexpr float kFade = 0.2f;
constexpr float kPlaceholderFontSize = 21;
// Out of 255, so the placeholder is drawn at about 28 percent opacity.
constexpr std::uint8_t kPlaceholderAlpha = 71;
constexpr Color4B kRejectedCodeColor{212, 6, 117, 255};

void fade(Node& node, bool in) {
    // Stops a fade still running the other way, which would otherwise go on changing the opacity
    // alongside the new one.
    node.stopAllActions();
    // A hidden node would stay unseen however far it faded in.
    if (in) node.setVisible(true);
    node.runAction(in ? fadeIn(kFade) : fadeOut(kFade));
}

CreatorCodesController& controller() {
    return CreatorCodesController::get();
}

}  // namespace

CreatorCodesShopSection* CreatorCodesShopSection::create() {
    return createObjectFunction<CreatorCodesShopSection>();
}

bool CreatorCodesShopSection::init() {
    if (!QELLayer::init("CreatorCodesShopSection.plist")) return false;
    setAnchorPoint({0, 0});
    attachLayout();
    // The size comes from a node of the layout, so the layout has to be loaded first.
    setContentSize(node("creatorCodesSection").getBoundingBox().size);
    setAppearance();
    return true;
}

void CreatorCodesShopSection::onEnter() {
    QELLayer::onEnter();
    updateAppearance();
    addObserver(kNotificationCreatorCodeChecked, &CreatorCodesShopSection::onCreatorCodeChecked);
}

Handler CreatorCodesShopSection::getHandleForSelector(std::string_view name) {
    return select(name, {{"redeemClicked", &CreatorCodesShopSection::redeemClicked},
                         {"infoClicked", &CreatorCodesShopSection::infoClicked}});
}

void CreatorCodesShopSection::addSelectableMenus(ScrollableLayer& list) {
    list.addSelectableMenu(&node<Menu>("infoMenu"));
    list.addSelectableMenu(&node<Menu>("redeemMenu"));
}

void CreatorCodesShopSection::setAppearance() {
    // Made during init, before the first onEnter, because updateAppearance uses codeBox_ without
    // checking it.
    codeBox_ = replaceLabelWithEditBox(node<Label>("codeLabel"), {}, kMaxCodeLength, /*allowEmoji=*/false);
    codeBox_->setName("codeEditBox");
    // The checkmark belongs to the stored code, so it goes while the text may differ; editingEnded
    // brings it back if the text matches again.
    codeBox_->onEditingBegan = [this](EditBox&) { fade(node("checkmark"), false); };
    codeBox_->onEditingEnded = [this](EditBox&, EditBox::EndAction) { editingEnded(); };
    codeBox_->setPlaceholder(LocalizedText::createAndTranslate("Enter code here").text);
    codeBox_->setPlaceholderFont(node<Label>("codeLabel").getFontName(), scaled(kPlaceholderFontSize));
    Color4B placeholder = DEFAULT_DARK_TEXT_COLOR4B;
    placeholder.a = kPlaceholderAlpha;
    codeBox_->setPlaceholderFontColor(placeholder);
}

void CreatorCodesShopSection::updateAppearance() {
    // Asking through the refresh drops a code that has run out, so the section then opens with the
    // invitation.
    const std::optional<CreatorCodeData> active = controller().getAndRefreshCreatorCodeData();
    Node& support = node("supportCreatorLabel");
    setLabel("supportCreatorLabel", LocalizedText::createAndTranslate(CreatorCodesController::getSupportCreatorText()));
    support.setVisible(!active);
    // An earlier fade may have left a lower opacity, so it is put back to full and visibility
    // alone decides what shows.
    support.setOpacity(255);

    setLabel("invalidCodeLabel", LocalizedText::createAndTranslate(CreatorCodesController::getInvalidCodeText()));
    node("invalidCodeLabel").setVisible(false);
    node("invalidCodeLabel").setOpacity(255);
    setLabel("codeActiveLabel", LocalizedText::createAndTranslate(CreatorCodesController::getCodeActiveText()));
    for (const char* name : {"codeActivatedNode", "checkmark"}) {
        node(name).setVisible(active.has_value());
        node(name).setOpacity(255);
    }

    codeBox_->setString(active ? active->code : "");
    codeBox_->setFontColor(DEFAULT_DARK_TEXT_COLOR4B);
    node<MenuItem>("redeemButton").setEnabled(!codeBox_->getString().empty());

    updateTimerLabel();
    if (active) setCreatorName(active->creatorName);
}

// A new code typed over the active one stays as typed; an empty box gets the active code back.
void CreatorCodesShopSection::editingEnded() {
    // The code may have expired during typing; then there is nothing to restore, and the text is
    // left as it is.
    const std::optional<CreatorCodeData> active = controller().getAndRefreshCreatorCodeData();
    const std::string typed = codeBox_->getString();
    if (active && (typed.empty() || typed == active->code)) {
        fade(node("checkmark"), true);
        codeBox_->setString(active->code);
        codeBox_->setFontColor(DEFAULT_DARK_TEXT_COLOR4B);
    }
    node<MenuItem>("redeemButton").setEnabled(!codeBox_->getString().empty());
}

void CreatorCodesShopSection::updateTimerLabel() {
    // The timer gets a function and not a number, so the time left follows whichever code is
    // active when it is called.
    AnimationController::scheduleTimer(
        node<Label>("codeTimerLabel"), [] { return CreatorCodesController::get().getSecondsUntilCreatorCodeExpires(); },
        [this] { onCreatorCodeExpired(); });
}

void CreatorCodesShopSection::setCreatorName(const std::string& name) {
    setLabel(
        "creatorThanksLabel",
        LocalizedText::createAndTranslate(CreatorCodesController::getCreatorThanksText()).with("[creatorName]", name));
}

void CreatorCodesShopSection::onCreatorCodeChecked(const bool& accepted) {
    // The invitation goes in both cases. A refusal leaves the stored code alone, so an older code
    // that is still running shows again at the next onEnter.
    fade(node("supportCreatorLabel"), false);
    fade(node("codeActivatedNode"), accepted);
    fade(node("checkmark"), accepted);
    fade(node("invalidCodeLabel"), !accepted);

    std::string creatorName;
    if (!accepted) {
        codeBox_->setFontColor(kRejectedCodeColor);
    } else {
        // Nothing comes back if the accepted code has already run out by the server's clock;
        // analytics then gets an empty name.
        if (const std::optional<CreatorCodeData> active = controller().getAndRefreshCreatorCodeData()) {
            creatorName = active->creatorName;
            setCreatorName(creatorName);
        }
        updateTimerLabel();
        codeBox_->setFontColor(DEFAULT_DARK_TEXT_COLOR4B);
    }
    AnalyticsController::creatorCodeEntered(codeBox_->getString(), creatorName, accepted);
}

void CreatorCodesShopSection::onCreatorCodeExpired() {
    fade(node("supportCreatorLabel"), true);
    // Only the look changes here: the stored code is dropped at the next refresh, and the text
    // stays in the box.
    for (const char* name : {"codeActivatedNode", "checkmark", "invalidCodeLabel"}) fade(node(name), false);
}

void CreatorCodesShopSection::redeemClicked() {
    controller().checkCreatorCode(codeBox_->getString(), kPlatform);
}

void CreatorCodesShopSection::infoClicked() {
    AnalyticsController::buttonClicked("CreatorCodeInfo");
    controller().openInfoMenu();
}
