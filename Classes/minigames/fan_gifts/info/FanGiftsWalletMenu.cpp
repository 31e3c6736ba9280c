/*
 * Builds the wallet screen once, from the player's gift counts at that moment. init() loads the
 * layout, then addRows() makes one cell per reward kind in the controller's order, has fillRow()
 * write its texts and numbers, and stacks the cells in a scrolling holder. Nothing here refreshes
 * the rows afterwards, so a changed count shows only in a newly created menu. The footer flag
 * decides the size of the popup, the overlay and the room below the lowest row.
 */
#include "minigames/fan_gifts/info/FanGiftsWalletMenu.h"

#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/info/RewardTexts.h"
#include "minigames/fan_gifts/info/RowStacking.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/debug/FanGiftDebugMenu.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

constexpr float kRowGap = 30;
// Extra room below the lowest row when there is no footer, where footerOverlay is shown instead.
constexpr float kFooterClearance = 90;

}  // namespace

FanGiftsWalletMenu* FanGiftsWalletMenu::create(const std::string& source, bool withFooter) {
    return createObjectFunction<FanGiftsWalletMenu>(source, withFooter);
}

bool FanGiftsWalletMenu::init(const std::string& openedFrom, bool withFooter) {
    const Size size = withFooter ? MainLayer::popupWithFooterSize() : MainLayer::popupWithoutFooterSize();
    if (!initScreen("FanGiftsWalletMenu.plist", {.size = size, .withFooter = withFooter})) return false;
    shopOpensAtOnce = true;
    addRows(withFooter);
    // Kept for onEnter(), which reports to analytics where the wallet was opened from.
    source = openedFrom;
    return true;
}

void FanGiftsWalletMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::menuOpened("Wallet", {}, source);
}

void FanGiftsWalletMenu::addRows(bool withFooter) {
    node("footerOverlay").setVisible(!withFooter);
    const FanGiftsController& controller = FanGiftsController::get();
    Node& holder = node("rewardsNode");
    // Without a footer the first row starts at 30 + 90 = 120 scaled units, with one at 30.
    RowStack stack(holder, scaled(kRowGap) + (withFooter ? 0 : scaled(kFooterClearance)), scaled(kRowGap));
    const std::vector<RewardType>& order = controller.getWalletRewardsOrder();
    // RowStack builds upwards, so the order is walked backwards and its first kind ends on top.
    for (auto kind = order.rbegin(); kind != order.rend(); ++kind) {
        const bool fragmented = controller.isRewardTypeFragmented(*kind);
        QELLayer* row = QELLayer::create(fragmented ? "WalletRewardFragmentCell.plist" : "WalletRewardCell.plist");
        if (!row) continue;
        row->acceptTouches = false;
        // RowStack positions a row by its anchor point, which would have no effect if the row
        // ignored it.
        row->setIgnoreAnchorPointForPosition(false);
        // The row takes the size of its cell before it is stacked, because RowStack reads the
        // row's height to place the next one.
        row->setContentSize(row->node("cell").getContentSize());
        row->attachLayout();
        fillRow(*row, *kind, fragmented);
        row->setTag(static_cast<int>(*kind));
        stack.add(*row);
    }
    // The height is known only after the last row, and it has to be set before the scroll list is
    // installed over the holder.
    setContentHeight(holder, stack.height());
    ScrollList::install(node("scrollableHolder"), holder);
}

// Writes one kind's icon, title, description and count into its cell. For a fragmented kind, the
// count is that of whole items, and the fragments held appear as tickets below.
void FanGiftsWalletMenu::fillRow(QELLayer& row, RewardType type, bool fragmented) const {
    if (auto* icon = row.findNode<Sprite>("icon")) icon->setTexture(RewardHelper::getFanGiftIconName(type));
    row.setLabel("titleLabel", LocalizedText::createAndTranslate(RewardHelper::getRewardWalletNameStringByType(type)));
    const std::string description = getRewardShortDescription(type);
    row.setLabel("descriptionLabel",
                 description.empty() ? LocalizedText::createEmpty() : LocalizedText::createAndTranslate(description));
    const PlayerState& player = PlayerState::get();
    // ReduceTime is counted in minutes, so 15 reads "15m", while 15 of another kind reads "15".
    row.setLabel("countLabel",
                 std::to_string(player.getGiftCountByType(type)) + (type == RewardType::ReduceTime ? "m" : ""));
    if (!fragmented) return;
    const RewardType fragment = RewardHelper::getFragmentsFromFullType(type);
    const int held = player.getGiftCountByType(fragment);
    // Slots are numbered from 0: with 3 fragments held, ticket_0 to ticket_2 get the fragment's
    // picture and later slots keep the one from the layout. A number without a slot in the layout
    // is passed over.
    for (int slot = 0; slot < held; ++slot) {
        if (auto* ticket = row.findNode<Sprite>("ticket_%d", slot))
            ticket->setTexture(RewardHelper::getFragmentWalletIconName(fragment));
    }
}

QELLayer* FanGiftsWalletMenu::createContextualDebugMenu() {
    return FanGiftDebugMenu::create();
}
