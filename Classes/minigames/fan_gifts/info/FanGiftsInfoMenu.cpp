/*
 * Shows a scrollable list of the rewards the minigame can give, one row per kind that the
 * controller accepts. Loading the layout comes first, since the rows are made by filling its
 * single template cell and cloning it. Once the rows are in, the holder and the scrolling column
 * are made taller to fit. The way the menu was opened is kept, because it decides which return
 * button is shown.
 */
#include "minigames/fan_gifts/info/FanGiftsInfoMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/info/RewardInfo.h"
#include "minigames/fan_gifts/info/RowStacking.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;

namespace {

using enum RewardType;

// The titles and descriptions are passed to the translator, so a changed text here also needs its
// translation. addRows walks the table from the end to the start.
const RewardInfo kRows[] = {
    {Image, "Free Photo", "Unlock a match photo for free!"},
    {ImageFragment, "Photo Ticket", "Collect 5 to unlock a match photo for free!"},
    {Video, "Free Video", "Unlock a match video for free!"},
    {VideoFragment, "Video Ticket", "Collect 5 to unlock a match video for free!"},
    {Audio, "Free Audio", "Listen to a match audio for free!"},
    {AudioFragment, "Audio Ticket", "Collect 5 to unlock a match audio for free!"},
    {DateOutfit, "Free Date Outfit", "Wear one date outfit for free!"},
    {DateOutfitFragment, "Date Outfit Ticket", "Collect 5 to wear one date outfit for free!"},
    {SpecialChoice, "Free Premium Choice", "Pick a premium choice for free!"},
    {SpecialChoiceFragment, "Premium Choice Ticket", "Collect 5 to pick a premium choice for free!"},
    {DateGift, "Free Date Gift", "Get a free date gift"},
    {InviteOnline, "Invite Back Online", "Invite your favorite match back online for free!"},
    {ReduceTime, "Reduce Match Time", "Reduce waiting time for new profiles!"},
};

constexpr float kColumnSlack = 8;

}  // namespace

FanGiftsInfoMenu* FanGiftsInfoMenu::create(bool openedFromBanner) {
    return createObjectFunction<FanGiftsInfoMenu>(openedFromBanner);
}

bool FanGiftsInfoMenu::init(bool fromBanner) {
    // The layout has to be loaded before addRows, which looks up its nodes.
    if (!BaseInfoMenu::init("FanGiftsInfoMenuNew.plist")) return false;
    openedFromBanner = fromBanner;
    addRows();
    return true;
}

ReturnButtonType FanGiftsInfoMenu::getReturnButtonType() const {
    return openedFromBanner ? ReturnButtonType::Back : ReturnButtonType::Keep;
}

void FanGiftsInfoMenu::addRows() {
    const FanGiftsController& controller = FanGiftsController::get();
    Node& holder = node("rewardsHolder");
    RowStack stack(holder, 0, 0);
    for (auto row = std::rbegin(kRows); row != std::rend(kRows); ++row) {
        if (!controller.isValidType(row->kind)) continue;
        if (auto* icon = findNode<Sprite>("rewardIcon")) icon->setTexture(RewardHelper::getFanGiftIconName(row->kind));
        // For a kind that the controller treats as a love letter, both texts of the table are
        // replaced; the icon is still chosen by kind.
        const bool loveLetter = controller.isLoveLetterReward(row->kind);
        setLabel("rewardTitle", LocalizedText::createAndTranslate(loveLetter ? "Free Love Letter" : row->title));
        setLabel("rewardDescription",
                 LocalizedText::createAndTranslate(
                     loveLetter ? "Send a Love Letter to any NPC at the end of the date for free!" : row->description));
        // The template must be filled before it is cloned, since each clone takes over the texts
        // and icon set just above.
        stack.add(detachAndClone("rewardCell"));
    }
    // The template is not a row itself, so it is hidden after the last clone.
    node("rewardCell").setVisible(false);
    setContentHeight(holder, stack.height());
    Node& column = node("scrollNode");
    // The column grows downwards, and the rows keep hanging from its top.
    const float fromTop = column.getContentSize().height - holder.getPositionY();
    setContentHeight(column,
                     column.getContentSize().height + stack.height() + kColumnSlack * QELDeviceInfo::getDeviceScale());
    // With a column 500 high and the holder at 450, fromTop is 50. Rows of 300 and a slack of 8
    // make the column 808, and the holder moves to 758, still 50 below the top.
    holder.setPositionY(column.getContentSize().height - fromTop);
    // Comes last, when the column has its final height.
    setScrollableLayer();
}

// Names not listed here fall back to the base menu's handlers.
Handler FanGiftsInfoMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"tutorialClicked", &FanGiftsInfoMenu::tutorialClicked}},
                  BaseInfoMenu::getHandleForSelector(name));
}

void FanGiftsInfoMenu::tutorialClicked() {
    FanGiftsController::get().openTutorialMenu();
    exitMenu();
}

void FanGiftsInfoMenu::onEnter() {
    // The menu can also open without a HUD, so the header is touched only if one exists.
    if (HudLayer::exists()) HudHeader::get().hideGems(/*animated=*/true);
    QELLayer::onEnter();
    AnalyticsController::menuOpened("Possible Rewards");
}
