/*
 * Builds a form from configured questions and collects the answers until they are saved. The
 * layout holds one template row; buildFields sets it up once per question and moves the result
 * into the scrolling list. When editing of a box ends, fieldEdited checks the text and records it
 * in editedName or editedFields. saveClicked hands these over together with the response type.
 * Touches go through the popup, which passes on to the list those that began inside its clipping
 * area.
 */
#include "ai_characters/profile/AICharactersPlayerProfileMenu.h"

#include <ranges>

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TextEntry.h"
#include "Base/touch/TouchTests.h"
#include "Base/util/StringHelpers.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/profile/AIPlayerProfileFieldParameters.h"
#include "ai_characters/state/AICharactersState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr std::string_view kLayout = "AICharactersPlayerProfileMenu.plist";
// A saved answer may be longer than this, which is why fieldEdited compares with the text first
// shown.
constexpr int kFieldLength = 32;
constexpr float kBottomSpace = 5;
constexpr float kRowGap = 20;
constexpr float kTopSpace = 30;
constexpr float kPlaceholderFontSize = 21;
constexpr std::uint8_t kPlaceholderAlpha = 127;
// 102 of 255 is 40 percent, for the label of the response type that is not chosen.
constexpr std::uint8_t kQuietOpacity = 102;
constexpr int kPlusTag = 10;

}  // namespace

AICharactersPlayerProfileMenu* AICharactersPlayerProfileMenu::create(const AICharactersProfile& character) {
    return createObjectFunction<AICharactersPlayerProfileMenu>(character);
}

// The node pointers must be set before buildFields, which adds the rows to scrollableLayer. A
// player who has not chosen a response type yet starts with Choice.
bool AICharactersPlayerProfileMenu::init(const AICharactersProfile&) {
    if (!initPopup(kLayout)) return false;
    setResponseTypeToggle(AICharactersState::get().textingResponseType.value_or(AITextingResponseType::Choice));
    clippingNode = &node("clippingNode");
    scrollableLayer = &node<ScrollableLayer>("scrollableLayer");
    buildFields();
    return true;
}

// Here y is the lower edge of the next slot, and each row is placed at the middle of its slot.
// With a row height of 60 and a scale of 1, a slot is 80 high: the rows go to 45 and 125, y ends
// at 165 and the content is 195 high. Entries that are not maps take up no space.
void AICharactersPlayerProfileMenu::buildFields() {
    const ValueVector& fields = AICharactersController::get().getPlayerProfileFieldsParameter();
    const float rowHeight = node("inputBox").getBoundingBox().size.height;
    float y = scaled(kBottomSpace);
    // From the last to the first, so that the first question ends on top.
    for (const Value& entry : std::views::reverse(fields)) {
        if (entry.getType() != Value::Type::Map) continue;
        addFieldRow(AIPlayerProfileFieldParameters(entry.asValueMap()), y + (rowHeight + scaled(kRowGap)) / 2);
        y += rowHeight + scaled(kRowGap);
    }
    setContentHeight(*scrollableLayer, y + scaled(kTopSpace));
    scrollableLayer->scrollToTop(0);
    // The template may go only now, because every addFieldRow call looks it up by name and the row
    // height was measured on it.
    node("inputBox").removeFromParent();
}

// The nodes are found by name in the current template, so everything has to be set up before the
// row is detached at the end.
void AICharactersPlayerProfileMenu::addFieldRow(const AIPlayerProfileFieldParameters& field, float y) {
    Node& row = node("inputBox");
    row.setPositionY(y);
    setLabel("inputTitle", LocalizedText::createAndTranslate(field.getName()));

    EditBox* box = replaceLabelWithEditBox(node<Label>("inputLabel"), {}, kFieldLength, /*allowEmoji=*/false);
    // The box takes no touches of its own; the keyboard opens through the "inputSprites" menu item
    // instead, which the list knows about through addSelectableMenu.
    box->setTouchEnabled(false);
    // The size is cut to a whole number: 21 at a scale of 1.5 is 31.5 and becomes 31.
    box->setPlaceholderFont("NotoSans-Regular", static_cast<float>(static_cast<int>(scaled(kPlaceholderFontSize))));
    Color4B placeholderColor = box->getPlaceholderFontColor();
    placeholderColor.a = kPlaceholderAlpha;
    box->setPlaceholderFontColor(placeholderColor);
    // The example answer, in the player's language.
    box->setPlaceholder(LocalizedText::createAndTranslate(field.getPlaceholder()).text);
    updateEditBoxFromState(field.getKey(), *box);

    auto& input = node<MenuItem>("inputSprites");
    Node& selected = node("inputSelectedSprite");
    // Hides the item while she types and shows the selected sprite; fieldEdited swaps them back.
    input.setCallback([box, &input, &selected](MenuItem*) {
        selected.setVisible(true);
        input.setVisible(false);
        box->openKeyboard();
    });
    auto& menu = node<Menu>("inputMenu");
    menu.setMenuSelectionChangedCallback([](MenuItem* item, bool) {
        if (!item) return;
        if (auto* plus = item->getChildByTag<Sprite>(kPlusTag)) {
            plus->setTexture(item->isSelected() ? "btn_plus_selected.webp" : "btn_plus.webp");
        }
    });
    scrollableLayer->addSelectableMenu(&menu);
    // The field is captured by value because the caller's object is a temporary. The text in
    // `untouched` is read once, after the saved value was written into the box, so it is what the
    // box really shows, cut to its length if need be.
    box->onEditingEnded = [this, field, box, &row, untouched = box->getString()](EditBox&, EditBox::EndAction) {
        fieldEdited(field, *box, row, untouched);
    };

    // This takes the finished row out of the layout and leaves an "inputBox" there for the next
    // question, or for buildFields to remove.
    Node& configured = detachAndClone("inputBox");
    scrollableLayer->addChild(&configured);
}

// Ends in one of three ways: an empty required answer is restored, a text that fails its
// expression is refused and not recorded, and anything else is accepted. Suppose a saved answer
// has 40 characters and the box shows 32 of them: left alone, it is recorded with all 40, while
// any change records just what the box holds.
void AICharactersPlayerProfileMenu::fieldEdited(const AIPlayerProfileFieldParameters& field, EditBox& box, Node& row,
                                                const std::string& untouched) {
    // The children are searched within this row, since all the rows share the same child names.
    if (auto* input = row.getChildByName("inputMenu")) {
        if (auto* sprites = input->getChildByName("inputSprites")) sprites->setVisible(true);
    }
    if (auto* selected = row.getChildByName("inputSelectedSprite")) selected->setVisible(false);

    const std::string text = box.getString();
    const std::string key = field.getKey();
    if (text.empty() && field.isRequired()) {
        // A required answer cannot go: the saved one comes back, over whatever was accepted here before.
        updateEditBoxFromState(key, box);
        updatePlayerProfileValues(key, savedValue(key));
    } else if (const std::string pattern = field.getInputRegexCheck();
               !pattern.empty() && !validateRegex(text, pattern)) {
        // The box is emptied because a placeholder is visible only while there is no text.
        box.setString("");
        box.setPlaceholder(LocalizedText::createAndTranslate(field.getInputWarningText()).text);
    } else {
        // The box holds no more than a typed answer: one that she left as it was keeps all of the saved one.
        updatePlayerProfileValues(key, text == untouched ? savedValue(key) : text);
    }
}

// The player's name lives in PlayerState and the other answers in AICharactersState. A field that
// was never answered gives an empty string.
std::string AICharactersPlayerProfileMenu::savedValue(const std::string& key) {
    if (key == AIPlayerProfileFieldParameters::kNameKey) return PlayerState::get().playerName;
    const std::string* saved = AICharactersState::get().getPlayerProfileField(key);
    return saved ? *saved : std::string();
}

void AICharactersPlayerProfileMenu::updateEditBoxFromState(const std::string& key, EditBox& box) const {
    box.setString(savedValue(key));
}

// The name is kept apart from the other fields because it is saved elsewhere. Only fields that
// were edited get an entry, and a later edit of the same field replaces the earlier one.
void AICharactersPlayerProfileMenu::updatePlayerProfileValues(const std::string& key, const std::string& text) {
    if (key == AIPlayerProfileFieldParameters::kNameKey) {
        editedName = text;
    } else {
        editedFields[key] = text;
    }
}

// Any type other than Choice is shown as typing. The member and the four nodes change together
// here, so the switch cannot disagree with what saveClicked sends.
void AICharactersPlayerProfileMenu::setResponseTypeToggle(AITextingResponseType type) {
    responseType = type;
    const bool typing = type != AITextingResponseType::Choice;
    node("responseTypeTypingLabel").setOpacity(typing ? 255 : kQuietOpacity);
    node("responseTypeChoicesLabel").setOpacity(typing ? kQuietOpacity : 255);
    node("responseTypeTypingToggle").setVisible(typing);
    node("responseTypeChoicesToggle").setVisible(!typing);
}

Handler AICharactersPlayerProfileMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"saveClicked", &AICharactersPlayerProfileMenu::saveClicked},
                         {"cancelClicked", &AICharactersPlayerProfileMenu::cancelClicked},
                         {"responseTypeToggleClicked", &AICharactersPlayerProfileMenu::responseTypeToggleClicked}});
}

void AICharactersPlayerProfileMenu::responseTypeToggleClicked() {
    setResponseTypeToggle(responseType == AITextingResponseType::Choice ? AITextingResponseType::Typing
                                                                        : AITextingResponseType::Choice);
}

// The exchanges leave both collections empty, so a second tap before the popup is gone cannot hand
// over the same edits again. An empty editedName means that the name was not touched, which
// differs from a name edited to an empty text.
void AICharactersPlayerProfileMenu::saveClicked() {
    AICharactersController::get().onPlayerProfileFieldsSaved(std::exchange(editedFields, {}),
                                                             std::exchange(editedName, std::nullopt), responseType);
    exitMenu();
}

// Touches. The popup takes them all; those on the list scroll it.

bool AICharactersPlayerProfileMenu::onTouchBegan(const Touch& touch) {
    // The test is against the visible window, not the list, whose content can reach beyond it. The
    // flag then holds for the whole touch, so a drag that leaves the window keeps scrolling.
    if (isTouchWithinNode(touch, *clippingNode)) {
        isScrolling = true;
        scrollableLayer->onTouchBegan(touch);
    }
    return true;
}

void AICharactersPlayerProfileMenu::onTouchMoved(const Touch& touch) {
    if (isScrolling) scrollableLayer->onTouchMoved(touch);
    // Once set, this stays set until the touch ends, so a finger that returns to its starting
    // point still counts as a drag.
    touchMoved = touchMoved || calculateIfTouchMoved(touch);
}

void AICharactersPlayerProfileMenu::onTouchEnded(const Touch& touch) {
    // Only a tap closes the popup; a scroll that happens to end beside the card does not.
    if (!touchMoved && !isTouchWithinNode(touch, node("touchAreaNode"))) {
        isScrolling = touchMoved = false;
        return exitMenu();
    }
    if (isScrolling) scrollableLayer->onTouchEnded(touch);
    isScrolling = touchMoved = false;
}

// A cancelled touch resets the same flags but never closes the popup.
void AICharactersPlayerProfileMenu::onTouchCancelled(const Touch& touch) {
    if (isScrolling) scrollableLayer->onTouchCancelled(touch);
    isScrolling = touchMoved = false;
}
