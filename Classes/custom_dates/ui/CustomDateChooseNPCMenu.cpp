/*
 * Lets the player pick an NPC for a custom date from a scrolling list of cards. The cards are made
 * from one template, filled anew for each NPC and then cloned, with their layout alternating
 * between two sides. An NPC at or above statusLevelThreshold_ has a working button that passes its
 * id to onChosen_. The button of a lower one is disabled, and a tap on its card, caught by the
 * list, opens a popup about the level needed.
 */
#include "custom_dates/ui/CustomDateChooseNPCMenu.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/TouchableLayer.h"
#include "avatar/pictures/AvatarCreator.h"
#include "custom_dates/control/CustomDateController.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/dating_common/LowIntimacyLevelPopup.h"
#include "story/meters/LoveMeterHandler.h"

using namespace engine;

namespace {

constexpr std::string_view kAvatarMask = "npc_profile_avatar_mask_default.webp";
// Used when neither the NPC's profile nor the controller has a description.
constexpr std::string_view kDefaultDescription = "I'd love to spend some time with you!";
constexpr float kCellGap = 80;
constexpr float kLoveMeterMargin = 5;

void placeAvatar(Sprite& avatar, Node& holder) {
    avatar.setScale(holder.getContentSize().width / avatar.getContentSize().width);
    avatar.setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(&avatar);
}

}  // namespace

CustomDateChooseNPCMenu* CustomDateChooseNPCMenu::create(OnChosen onChosen, int statusLevelThreshold) {
    return createObjectFunction<CustomDateChooseNPCMenu>(std::move(onChosen), statusLevelThreshold);
}

bool CustomDateChooseNPCMenu::init(OnChosen onChosen, int statusLevelThreshold) {
    if (!initScreen("CustomDateChooseNPCMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    onChosen_ = std::move(onChosen);
    // Must be set before setAppearance, which compares each NPC's level with it.
    statusLevelThreshold_ = statusLevelThreshold;
    setAppearance();
    for (const std::string_view event :
         {kNotificationCustomDateCloseChooseNPCMenu, kNotificationCustomDateFeatureEnded}) {
        addObserver(event, [this] { exitMenu(); });
    }
    return true;
}

Handler CustomDateChooseNPCMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"npcSelected", &CustomDateChooseNPCMenu::npcSelected},
                         {"keepSwiping", &CustomDateChooseNPCMenu::keepSwipingClicked}});
}

void CustomDateChooseNPCMenu::setAppearance() {
    const std::vector<NPCState*> npcs = CustomDateController::get().getSortedNPCs();
    Node& cells = node("npcsNode");
    const float pitch = node("npcCell").getContentSize().height + scaled(kCellGap);
    // The last card needs no gap below it, so one is taken off. Three cards of 300 with a scaled
    // gap of 80 have a pitch of 380 and need 1140 - 80 = 1060. The maximum keeps at least the
    // laid-out height, also for an empty list.
    setContentHeight(
        cells, std::max(cells.getContentSize().height, static_cast<float>(npcs.size()) * pitch - scaled(kCellGap)));
    float offset = 0;
    int side = 0;
    for (const NPCState* npc : npcs) {
        // Tops are measured down from the upper edge: in the example of 1060 they lie at 1060, 680
        // and 300, and the last card ends at 0.
        createNPCCell(*npc, side, cells.getContentSize().height - offset);
        offset += pitch;
        side = 1 - side;
    }
    // The template was only needed for cloning.
    node("npcCell").setVisible(false);

    // The question on top, the cards, then the way back to matching.
    Node& content = node("scrollableNode");
    // The 120 is three gaps of 40: above the question, above the cards and above the menu. The
    // loop below spends the same 40 before each part, so the two numbers must change together.
    const float height = scaled(120) + node("questionNode").getContentSize().height + cells.getContentSize().height +
                         node("menuNode").getContentSize().height;
    setContentHeight(content, std::max(height, content.getContentSize().height));
    float y = content.getContentSize().height - scaled(40);
    for (const std::string_view part : {"questionNode", "npcsNode", "menuNode"}) {
        Node& piece = node(part);
        piece.setAnchorPoint({0.5f, 1});
        piece.setPosition(content.getContentSize().width / 2, y);
        y -= piece.getContentSize().height + scaled(40);
    }
    ScrollList& list = ScrollList::install(node("scrollView"), content);
    list.onTap = [this](const Touch& touch) { onListTapped(touch); };
}

void CustomDateChooseNPCMenu::createNPCCell(const NPCState& npc, int side, float top) {
    const NPCProfile& profile = *npc.npcProfile;
    // The template holds both layouts, told apart by the suffix 0 or 1. Only the one for this side
    // is shown and filled.
    for (int variant = 0; variant < 2; ++variant) node("npcContent_%d", variant).setVisible(variant == side);
    node<Label>("name_%d", side).setString(LocalizedText::createWithoutTranslating(profile.name));
    node<Label>("description_%d", side).setString(LocalizedText::createAndTranslate(nextDescription(npc)));

    // With a threshold of 3, level index 2 is locked and 3 is open.
    const bool unlocked = npc.getIntimacyLevelIndex() >= statusLevelThreshold_;
    node("npcLock_%d", side).setVisible(!unlocked);
    auto& button = node<MenuItem>("dateButton_%d", side);
    button.setEnabled(unlocked);
    button.setTag(profile.profileId);

    Node& holder = node("avatarPlaceholder_%d", side);
    // The template still holds the avatar of the last NPC that used this side.
    holder.removeAllChildren();
    if (Sprite* avatar = AvatarCreator::getNPCAvatar(profile, kAvatarMask, /*grayscale=*/!unlocked)) {
        placeAvatar(*avatar, holder);
    }
    LoveMeterHandler::setNPCProgress(npc, node<Sprite>("loveStatusIcon_%d", side),
                                     node<ProgressTimer>("loveMeterProgress_%d", side), kLoveMeterMargin);

    Node& cell = detachAndClone("npcCell");
    cell.setVisible(true);
    // Anchored at the middle of its upper edge, so that top is where the card begins.
    cell.setAnchorPoint({0.5f, 1});
    cell.setPosition(node("npcsNode").getContentSize().width / 2, top);
    // onListTapped reads the NPC's id from this tag, while npcSelected reads it from the button's.
    cell.setTag(profile.profileId);
    node("npcsNode").addChild(&cell);
}

std::string CustomDateChooseNPCMenu::nextDescription(const NPCState& npc) {
    if (!npc.npcProfile->customDateDescription.empty()) return npc.npcProfile->customDateDescription;
    const std::vector<std::string>& descriptions = CustomDateController::get().getNPCDescriptions();
    // Has to come before the lookup and the remainder below, which need at least one entry.
    if (descriptions.empty()) return std::string(kDefaultDescription);
    const std::string& description = descriptions[descriptionIndex_];
    // Takes the texts in turn: with three of them the indexes run 0, 1, 2, 0. An NPC with a
    // description of its own doesn't use up a turn.
    descriptionIndex_ = (descriptionIndex_ + 1) % descriptions.size();
    return description;
}

void CustomDateChooseNPCMenu::npcSelected(MenuItem& button) {
    if (onChosen_) onChosen_(button.getTag());
}

void CustomDateChooseNPCMenu::keepSwipingClicked() {
    exitMenu();
    MainMenuFooter::get().openTab(MainFooterTab::Match, /*sendAnalytics=*/true, MenuOpenCause::Direct,
                                  /*animated=*/true);
    AnalyticsController::buttonClicked("CustomDate-KeepSwiping");
}

void CustomDateChooseNPCMenu::onListTapped(const Touch& touch) {
    for (Node* cell : node("npcsNode").getChildren()) {
        // Children without a positive id in their tag and hidden ones are no cards to tap.
        if (cell->getTag() <= 0 || !cell->isVisible() || !TouchableLayer::isTouchWithinNode(touch, *cell)) continue;
        const NPCState* npc = NPCState::get(cell->getTag());
        // A card that is open does nothing here, as its own button handles the choice. Either way
        // the search ends at the first card under the touch.
        if (npc && npc->getIntimacyLevelIndex() < statusLevelThreshold_) npcClicked(cell->getTag());
        return;
    }
}

void CustomDateChooseNPCMenu::npcClicked(int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc) return;
    // The popup is given the event that ends the feature along with the level required, and waits
    // its turn in the queue.
    HudLayer::get().showPopup(LowIntimacyLevelPopup::create({.npc = *npc,
                                                             .requiredLevel = statusLevelThreshold_,
                                                             .featureEndedEvent = kNotificationCustomDateFeatureEnded}),
                              Show::Queued);
    AnalyticsController::popupShown("CustomDate-RelationshipStatus", {}, {}, AnalyticsController::kNone, {},
                                    AnalyticsController::kNone, AnalyticsController::kNone, npc);
}

void CustomDateChooseNPCMenu::onExit() {
    // Told on each exit, whichever way the menu was closed, and before the base class does its
    // part.
    CustomDateController::get().onCustomDateChooseNPCMenuExit();
    QELLayer::onExit();
}
