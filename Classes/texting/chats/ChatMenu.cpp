/*
 * Builds the chat list from its layout and keeps it in step with the game state. init creates a
 * vertical scroll layer for the whole list and a horizontal one for the new matches, fills the
 * sections with cells and then measures them. After that, notifications drive the changes: a
 * handler rebuilds a section, or finds a cell by its tag and alters only that. Code that changes
 * the height of a section must call setScrollableSizeAndBoundaries afterwards, since that places
 * the titles and sets how far the list scrolls.
 */
#include "texting/chats/ChatMenu.h"

#include <algorithm>
#include <ranges>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "avatar/bonus_scenes/NPCBonusScenesMenu.h"
#include "engine/render/ClippingRectangleNode.h"
#include "matching/deck/MatchController.h"
#include "npcs/profile/NPCProfileMenuFull.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "texting/chats/ActiveChatCell.h"
#include "texting/chats/ChatController.h"
#include "texting/chats/JustMatchedCell.h"

using namespace engine;

namespace {

// This margin and the section gap are design sizes, which go through scaled() before use.
constexpr float kRowMargin = 15;
constexpr float kSectionGap = 30;
constexpr float kSettleDuration = 0.5f;

ScrollableLayer* addScrollLayer(Node& parent, ScrollDirection direction) {
    ScrollableLayer* layer = ScrollableLayer::create(direction);
    // ChatMenu takes the touches itself and hands them to the layer that should move.
    layer->setTouchEnabled(false);
    layer->setAnchorPoint(anchor::kBottomLeft);
    parent.addChild(layer);
    return layer;
}

/// From the bottom up. The holder hangs from its top edge, so it grows downward.
void stackCells(Node& holder) {
    float height = 0;
    for (Node* cell : holder.getChildren()) {
        const float cellHeight = cell->getContentSize().height;
        // The position is the middle of the cell. Two cells 100 high sit at 50 and 150, and the
        // holder becomes 200 high.
        cell->setPosition(holder.getContentSize().width / 2, height + cellHeight / 2);
        height += cellHeight;
    }
    setContentHeight(holder, height);
}

// Adds the cells in reverse, because stackCells puts the first child at the bottom: states A, B, C
// become children C, B, A, with A on top. `fill` is the ActiveChatCell method that suits the type
// of state.
template <class States, class Fill>
void fillSection(Node& holder, const States& states, Fill fill) {
    holder.removeAllChildren();
    for (const auto& state : std::views::reverse(states)) {
        ActiveChatCell* cell = ActiveChatCell::create();
        (cell->*fill)(*state);
        holder.addChild(cell);
    }
    stackCells(holder);
}

}  // namespace

ChatMenu* ChatMenu::create() {
    return createObjectFunction<ChatMenu>();
}

void ChatMenu::openNpcProfile(const NPCProfile& npc, GalleryTab tab, MenuOpenCause cause) {
    HudLayer::get().showMenu(NPCProfileMenuFull::create(npc, tab, cause), Show::AtOnce);
}

bool ChatMenu::hasAnyTypeOfMatch() {
    return ActiveNPCsState::get().isMatchedWithAnyRegularNPC() ||
           AICharactersController::get().canChatWithAnyAICharacter();
}

bool ChatMenu::init() {
    if (!initScreen("ChatMenu.plist", {.size = MainLayer::popupWithFooterSize()})) return false;
    notificationBannersAllowed = true;
    backKeyAction = BackKeyAction::AskToQuit;

    // Must come first, as the steps below use both scroll layers.
    addScrollLayers();
    setSectionsVisibility();
    if (AICharactersController::get().canChatWithAnyAICharacter()) setActiveAIChatNode();
    setActiveChatNode();
    // Comes after the chat sections, because it also measures the whole list and needs their final
    // heights.
    setJustMatchedNode();
    addObservers();
    return true;
}

void ChatMenu::addObservers() {
    addObserver(kNotificationJustMatchedNPCsUpdated, &ChatMenu::justMatchedRefresh);
    addObserver(kNotificationNPCUnmatched, &ChatMenu::regularNpcUnmatched);
    addObserver(kNotificationNPCSwitched, &ChatMenu::replaceSwitchedNPC);
    addObserver(kNotificationNPCOnlineStatusUpdated, &ChatMenu::updateActiveChatNode);
    addObserver(kNotificationBonusSceneMenuSeen, &ChatMenu::updateActiveChatNode);
    addObserver(kNotificationNPCLoveMeterUpdated, &ChatMenu::updateLoveMeterPoints);
    addObserver(kNotificationCollectibleSeen, &ChatMenu::hideNotificatorIfNeeded);
    // Asked once, while the menu is being built. Without such a discount the list does not listen
    // for frenzy changes.
    if (FrenzyOfferController::get().isDiscountAvailableForSpecificNPCs()) {
        addObserver(kNotificationFrenzyUIRefresh, &ChatMenu::onFrenzyUIRefresh);
    }
}

void ChatMenu::addScrollLayers() {
    Node& area = node("scrollableArea");
    // Cuts the cells off at the edges of the area as they scroll past.
    auto* clip = ClippingRectangleNode::create({Vec2{}, area.getContentSize()});
    area.addChild(clip);
    verticalScroll_ = addScrollLayer(*clip, ScrollDirection::Vertical);
    changeNodeParent(node("scrollableContent"), *verticalScroll_);
    justMatchedScroll_ = addScrollLayer(node("justMatchedAvatars"), ScrollDirection::Horizontal);
}

void ChatMenu::setSectionsVisibility() {
    const auto& npcs = ActiveNPCsState::get();
    node("activeAIChatsNode").setVisible(AICharactersController::get().canChatWithAnyAICharacter());
    node("activeNPCsLabel").setVisible(!npcs.getActivatedNPCStates().empty());
    node("activeNPCsNode").setVisible(!npcs.getActivatedNPCStates().empty());
    node("justMatchNode").setVisible(!npcs.justMatchedNPCs.empty());
    setNoMatchesVisibility();
}

// The label and the list exclude each other. AI characters count as matches here, so the list
// stays up when they are all the player has.
void ChatMenu::setNoMatchesVisibility() {
    node("noMatchesLabel").setVisible(!hasAnyTypeOfMatch());
    verticalScroll_->setVisible(hasAnyTypeOfMatch());
}

void ChatMenu::setActiveChatNode() {
    fillSection(node("activeChats"), ChatController::get().getSortedActivatedNpcStates(),
                &ActiveChatCell::setActiveChatCellAppearance);
}

void ChatMenu::setActiveAIChatNode() {
    fillSection(node("activeAIChats"), AICharactersController::get().getSortedMatchedNPCStates(),
                &ActiveChatCell::setActiveAIChatCellAppearance);
}

void ChatMenu::setJustMatchedNode() {
    const auto& matches = ActiveNPCsState::get().justMatchedNPCs;
    const Size row = node("justMatchedAvatars").getContentSize();
    justMatchedScroll_->removeAllChildren();

    // With a scaled margin of 15 and three cells 100 wide, the content is 15 + 300 + 15 = 330
    // wide. In an area 300 wide that leaves 30 to scroll; in one 400 wide the content is widened
    // to 400.
    float width = scaled(kRowMargin);
    for (const auto& [npcId, deadline] : matches) {
        JustMatchedCell* cell = JustMatchedCell::create(npcId, deadline);
        // A match whose profile is not found gets no cell and leaves no gap in the row.
        if (!cell) continue;
        cell->setPosition(width, row.height);
        width += cell->getContentSize().width;
        justMatchedScroll_->addChild(cell);
    }
    // A row that is narrower than its area would stick to the right.
    justMatchedScroll_->setContentSize({std::max(width + scaled(kRowMargin), row.width), row.height});
    justMatchedScroll_->setScrollableArea(row);

    // Set before the measuring below, which counts the height of the row only while it is visible.
    node("justMatchNode").setVisible(!matches.empty());
    setScrollableSizeAndBoundaries();
    verticalScroll_->refreshPosition();
}

// `length` is the distance from the top of the list down to the end of what has been placed so
// far. Example with a scaled gap of 30: top is 800, the row is 200 high, there are no AI chats,
// and the NPC title of 40 has 700 of cells. The title goes to 800 - 230 = 570, the length becomes
// 970, and the overhang is 970 + 30 - 800 = 200.
void ChatMenu::setScrollableSizeAndBoundaries() {
    const Node& justMatched = node("justMatchNode");
    const float top = justMatched.getPositionY();
    // A hidden row counts as 0, so the sections below move up into its place.
    float length = justMatched.isVisible() ? justMatched.getContentSize().height : 0;

    for (const auto& [title, cells] : {std::pair{&node("activeAIChatsNode"), &node("activeAIChats")},
                                       std::pair{&node("activeNPCsNode"), &node("activeChats")}}) {
        // An empty section takes neither a gap nor a title's height.
        if (cells->getChildren().empty()) continue;
        length += scaled(kSectionGap);
        title->setPositionY(top - length);
        length += title->getContentSize().height + cells->getContentSize().height;
    }

    // The layer rests at 0 and rises as the player scrolls down, until the last cell is clear of the footer.
    const float overhang = length + scaled(kSectionGap) - top;
    verticalScroll_->setContentSize(verticalScroll_->getScrollableArea());
    // A list that ends above the footer has a negative overhang, and 0 keeps it from scrolling.
    verticalScroll_->bottomPositionY = std::max(overhang, 0.f);
}

// Events

void ChatMenu::justMatchedRefresh() {
    setJustMatchedNode();
    // The last waiting match may just have gone, or the first one come.
    setNoMatchesVisibility();
}

void ChatMenu::regularNpcUnmatched(int npcId) {
    if (ActiveChatCell* cell = findChatCell(npcId)) {
        cell->removeFromParent();
        // Closes the gap that the removed cell has left.
        stackCells(node("activeChats"));
        setScrollableSizeAndBoundaries();
        // The list is shorter now, so its old position may lie past the new end.
        verticalScroll_->refreshPosition(kSettleDuration);
    }
    // Runs even if no cell was found, since the state has changed in either case. After the last
    // chat has gone this hides the section and its label.
    setSectionsVisibility();
}

// The new NPC takes over the cell of the old one and keeps its place in the list until the next
// rebuild sorts the chats again.
void ChatMenu::replaceSwitchedNPC(const ValueMap& change) {
    ActiveChatCell* cell = findChatCell(intForKey(change, "previousNPC"));
    const NPCState* npc = NPCState::get(intForKey(change, "newNPC"));
    if (cell && npc) cell->setActiveChatCellAppearance(*npc);
}

// Rebuilds the section instead of changing one cell, because going online or offline can move a
// chat in the order. `npc` only serves as a check that there is one.
void ChatMenu::updateActiveChatNode(const NPCState* npc) {
    if (!npc) return;
    setActiveChatNode();
    setScrollableSizeAndBoundaries();
}

void ChatMenu::updateLoveMeterPoints(int npcId) {
    ActiveChatCell* cell = findChatCell(npcId);
    const NPCState* npc = NPCState::get(npcId);
    if (cell && npc) cell->setLoveMeterAppearance(*npc);
}

void ChatMenu::hideNotificatorIfNeeded(const SeenCollectible& seen) {
    ActiveChatCell* cell = findChatCell(seen.npcId);
    const NPCState* npc = NPCState::get(seen.npcId);
    if (cell && npc) cell->setActiveChatCellNotificatorAppearance(*npc);
}

void ChatMenu::onFrenzyUIRefresh() {
    if (!ActiveNPCsState::get().isMatchedWithAnyRegularNPC()) return;
    // The cast relies on fillSection, which clears this holder and puts nothing but
    // ActiveChatCells in it.
    for (Node* cell : node("activeChats").getChildren()) static_cast<ActiveChatCell*>(cell)->setFrenzyAppearance();
    // The cells of the row are made anew, and each reads the discount as it is created.
    justMatchedRefresh();
}

// Looks only among the NPC chats, not in the AI section or the row of new matches, so callers must
// expect null.
ActiveChatCell* ChatMenu::findChatCell(int npcId) const {
    return node("activeChats").getChildByTag<ActiveChatCell>(npcId);
}
