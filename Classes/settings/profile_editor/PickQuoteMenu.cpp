/*
 * Builds one cell per quote by cloning a template, tracks the picked one by index and posts its
 * text on closing. A cell's tag, selectedIndex_ and the quote's place in the parameters' list are
 * the same number, which ties setScrollableLayer, quoteTapped and postPicked together.
 */
#include "settings/profile_editor/PickQuoteMenu.h"

#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engine/input/Touch.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// The two looks of a quote's mark, children of its cell.
constexpr int kUnselectedMarkTag = 1;
constexpr int kSelectedMarkTag = 2;

const ValueVector& quoteList() {
    return valueVectorForKey(PlayerState::getParameters(), "quotes");
}

}  // namespace

PickQuoteMenu* PickQuoteMenu::create(std::string currentQuote) {
    return createObjectFunction<PickQuoteMenu>(std::move(currentQuote));
}

bool PickQuoteMenu::init(std::string currentQuote) {
    if (!initPicker("PickQuote.plist")) return false;
    currentQuote_ = std::move(currentQuote);
    setScrollableLayer();
    return true;
}

void PickQuoteMenu::setScrollableLayer() {
    Node& view = node("quotesNode");
    quotes_ = &node("quotesContent");
    const Size area = view.getBoundingBox().size;
    float top = 0;
    const ValueVector& list = quoteList();
    for (int i = 0; i < std::ssize(list); ++i) {
        const std::string& quote = list[i].asString();
        // The text is written to the template before it is cloned, so that the clone carries it;
        // the other way round, each cell would show the quote before it.
        setLabel("quoteText", LocalizedText::createAndTranslate(quote));
        // If the list holds the current quote twice, the later one is marked.
        if (quote == currentQuote_) selectedIndex_ = i;
        Node& cell = detachAndClone("quoteCell");
        cell.setTag(i);
        // Cells run down from the view's top edge: with a view 500 high and cells of 100 they sit
        // at 500, 400 and 300, and the sum of heights, 300, becomes the scroll length.
        cell.setPosition(area.width / 2, area.height - top);
        cell.setVisible(true);
        quotes_->addChild(&cell);
        top += cell.getBoundingBox().size.height;
    }
    if (Node* selected = quotes_->getChildByTag(selectedIndex_)) {
        selected->getChildByTag(kSelectedMarkTag)->setVisible(true);
        selected->getChildByTag(kUnselectedMarkTag)->setVisible(false);
    }
    ScrollList& scroll = installList(view, *quotes_);
    scroll.setLength(top);
    scroll.onTap = [this](const Touch& touch) { quoteTapped(touch); };
    scroll.onDragEnded = [this](const Touch&) { selectedIndex_ = -1; };
}

void PickQuoteMenu::onTouchEnded(const Touch& touch) {
    // A touch beside the list, on the card or around it: the quote that was marked is no longer picked.
    selectedIndex_ = -1;
    BasePickerMenu::onTouchEnded(touch);
}

void PickQuoteMenu::quoteTapped(const Touch& touch) {
    // In the content's own space the scroll offset is already accounted for, and the cells' boxes
    // are in that space too.
    const Vec2 point = quotes_->convertToNodeSpace(touch.getLocation());
    selectedIndex_ = -1;
    for (const Node* cell : quotes_->getChildren()) {
        if (cell->getBoundingBox().contains(point)) selectedIndex_ = cell->getTag();
    }
    // A tap beside the quotes picks none, and the picker stays.
    if (selectedIndex_ >= 0) pick();
}

void PickQuoteMenu::postPicked() {
    const ValueVector& list = quoteList();
    // The list is read afresh here, so the index is checked against its present length.
    if (selectedIndex_ < 0 || selectedIndex_ >= std::ssize(list)) return;
    postNotification(kNotificationPickQuoteExit, list[selectedIndex_].asString());
}
