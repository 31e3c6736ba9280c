/*
 * Builds a scrolling column of cards for the active show, and reports its opening to analytics on
 * entering. The content gets its cards and its height before the scroll list is installed on it.
 */
#include "dating_show/replay/DatingShowReplayMenu.h"

#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeLayout.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/replay/DatingShowReplayCard.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kBottomMargin = 30;
constexpr float kTopMargin = 70;

}  // namespace

bool DatingShowReplayMenu::init() {
    if (!initScreen("DatingShowReplayMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    addCards();
    ScrollList::install(node("scrollableArea"), node("scrollableContent"));
    return true;
}

void DatingShowReplayMenu::addCards() {
    const DatingShowProfile* show = DatingShowController::get().getActiveDatingShowProfile();
    if (!show) return;
    Node& content = node("scrollableContent");
    float y = scaled(kBottomMargin);
    // Heights grow upwards from the bottom margin, so the last chapter is placed first and chapter
    // 0 ends at the top.
    for (int index = show->getConversationCount() - 1; index >= 0; --index) {
        DatingShowReplayCard* card = DatingShowReplayCard::create(index, show->getConversationParameters(index));
        // A card that cannot be made is skipped before y moves, so it leaves no gap.
        if (!card) continue;
        const float height = card->getContentSize().height;
        card->setAnchorPoint({0.5f, 0.5f});
        // Centred on its own stretch: with y at 30 and a height of 100, the centre is at 80.
        card->setPosition({node("scrollableArea").getContentSize().width / 2, y + height / 2});
        content.addChild(card);
        y += height;
    }
    setContentHeight(content, y + scaled(kTopMargin));
}

void DatingShowReplayMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::menuOpened("DatingShow", {}, "ReplayMenu");
}
