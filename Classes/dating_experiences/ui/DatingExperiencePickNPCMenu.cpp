/*
 * Fills the base picker's grid with the matches it is given and fits the card around them. The
 * threshold and the list must be in place before the base lays out the grid, since its questions
 * about count, names, icons and selectability are answered from them. Layout goes in a fixed
 * order: safe area, surplus height, cells, then the centring of a short row. A match below the
 * threshold stays in the grid, but a tap on it leads to an explanation.
 */
#include "dating_experiences/ui/DatingExperiencePickNPCMenu.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/pictures/AvatarCreator.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

DatingExperiencePickNPCMenu* DatingExperiencePickNPCMenu::create(Choice choice) {
    return createObjectFunction<DatingExperiencePickNPCMenu>(std::move(choice));
}

bool DatingExperiencePickNPCMenu::init(Choice choice) {
    if (!BasePickNPCMenu::init("DatingExperiencePickNPCMenu.plist", std::move(choice.onPicked),
                               std::move(choice.onClosed)))
        return false;
    shownAsPopup = true;
    threshold_ = DatingExperiencesController::get().getNPCStatusLevelThreshold();
    npcs_ = std::move(choice.npcs);
    fitIntoSafeArea();
    // The callbacks and the list have been moved out of choice by now, but the id is a plain
    // number and can still be read.
    setLabel("experienceName", LocalizedText::createAndTranslate(
                                   DatingExperiencesController::get().getExperienceName(choice.experienceId)));
    // Never below 1, so the cells can grow with a wide screen but don't shrink.
    const float scale = std::max(QELDeviceInfo::getMultiplierForOrvaEditorDefaultWidth(), 1.f);
    const float extraHeight = node("flavorLabel").getContentSize().height;
    closeUpAroundTheGrid(scale, extraHeight);
    BasePickNPCMenu::setAppearance(kColumns, scale, extraHeight);
    // Has to follow setAppearance, because it measures the cells that the base has placed.
    centreAShortRow(scale);
    return true;
}

void DatingExperiencePickNPCMenu::closeUpAroundTheGrid(float scale, float extraHeight) {
    Node& area = node("scrollArea");
    // A scroll area 900 high with a grid 650 long leaves 250 to spare, and a band of that height
    // is cut from the body. A grid that fills the area or runs past it leaves the body as it is.
    const float spare = area.getContentSize().height - getGridLength(getNPCCount(), kColumns, scale, extraHeight);
    if (spare > 0) removeHorizontalBand(node("body"), area.getBoundingBox().minY() + spare, spare);
}

void DatingExperiencePickNPCMenu::centreAShortRow(float scale) {
    // Three or more matches fill the first row, which needs no centring.
    if (getNPCCount() >= kColumns) return;
    Node& cells = node("cellsNode");
    const auto& row = cells.getChildren();
    if (row.empty()) return;
    const auto [first, last] = std::ranges::minmax(row, {}, [](const Node* cell) { return cell->getPositionX(); });
    const float middle = (first->getPositionX() + last->getPositionX()) / 2;
    // Two cells at 100 and 300 have their middle at 200. In a node 600 wide they must move by 100,
    // and a scale of 1.5 makes that 150, since the positions were measured inside the node before
    // scaling.
    moveNodeByOffset(cells, (cells.getContentSize().width / 2 - middle) * scale, 0);
}

// Moves by relative offsets, so it may run only once per menu. With a margin of 40, the header
// drops by 40, and a body 1000 high rises by 40 and shrinks to 920.
void DatingExperiencePickNPCMenu::fitIntoSafeArea() {
    const float margin = IosFunctions::getMaxSafeAreaMargin();
    if (margin <= 0) return;
    const auto shift = [this](std::string_view name, float dy) { moveNodeByOffset(node(name), 0, dy); };
    shift("headerNode", -margin);
    shift("body", margin);
    setContentHeight(node("body"), node("body").getContentSize().height - 2 * margin);
    Node& scrollable = node("scrollableNode");
    shift("scrollableNode", -margin);
    setContentHeight(scrollable, scrollable.getContentSize().height - margin);
    shift("bottomSeparator", margin);
    shift("confirmNode", margin);
    // The scrollable node lost height as well as moving, so its children are lowered by the same
    // margin to follow its new top.
    for (Node* child : scrollable.getChildren()) moveNodeByOffset(*child, 0, -margin);
}

bool DatingExperiencePickNPCMenu::isNPCLoveStatusSatisfied(int npcId) const {
    const NPCState* state = NPCState::get(npcId);
    // The threshold itself is enough: level 3 passes a threshold of 3. An NPC without a state
    // counts as too low.
    return state && state->getIntimacyLevelIndex() >= threshold_;
}

int DatingExperiencePickNPCMenu::getNPCId(int index) const {
    // An index outside the list throws, a negative one too, since the cast turns it into a huge
    // number.
    return npcs_.at(static_cast<std::size_t>(index))->profileId;
}

std::string DatingExperiencePickNPCMenu::getNPCName(int index) const {
    return npcs_.at(static_cast<std::size_t>(index))->name;
}

// Returns null when the NPC has no profile or no avatar can be made.
Node* DatingExperiencePickNPCMenu::getNPCIcon(int npcId, float width) const {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc) return nullptr;
    Sprite* avatar =
        AvatarCreator::getNPCAvatar(*npc, "npc_profile_avatar_mask_default.webp", !isNPCLoveStatusSatisfied(npcId));
    if (!avatar) return nullptr;
    const float own = avatar->getContentSize().width * avatar->getScaleX();
    // An avatar 200 wide at scale 0.5 measures 100. For a width of 150 its scale becomes 0.75, and
    // 200 times 0.75 is 150. The check avoids a division by zero.
    if (own > 0) avatar->setScale(avatar->getScaleX() * width / own);
    avatar->setAnchorPoint(anchor::kTop);
    avatar->setPosition(width * 0.5f, width + QELDeviceInfo::getDeviceScale());
    return avatar;
}

void DatingExperiencePickNPCMenu::onUnselectableCellTapped(int index) {
    DatingExperiencesController::get().showLowIntimacyPopup(getNPCId(index));
}
