/*
 * Lists the open profile's bonus scenes as a column of cards. Opening the list first clears the
 * NPC's pending announcements and tells observers, then builds the cards and installs scrolling
 * over the finished content.
 */
#include "avatar/bonus_scenes/NPCBonusScenesMenu.h"

#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/bonus_scenes/BonusSceneCard.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"

using namespace engine;

namespace {

constexpr float kBottomMargin = 60;
constexpr float kTopMargin = 40;

}  // namespace

NPCBonusScenesMenu* NPCBonusScenesMenu::create(Size size) {
    return createObjectFunction<NPCBonusScenesMenu>(size);
}

bool NPCBonusScenesMenu::init(Size size) {
    if (!initScreen("NPCBonusScenesMenu.plist", {.size = size})) return false;
    attachLayout();
    markAsSeen();
    addCards();
    ScrollList::install(node("scrollableArea"), node("scrollableContent"));
    setHeaderState();
    return true;
}

void NPCBonusScenesMenu::markAsSeen() {
    BonusScenesUIState& shown = BonusScenesUIState::get();
    shown.removePendingAnnouncements(openProfile::npcId());
    shown.bonusScenesTabSeen = true;
    // Sent last, so that observers who look at the state find it already updated.
    postNotification(kNotificationBonusSceneMenuSeen, openProfile::state());
}

void NPCBonusScenesMenu::addCards() {
    const NPCProfile& npc = openProfile::npc();
    Node& content = node("scrollableContent");
    float y = scaled(kBottomMargin);
    // Goes from last to first because y grows upwards, which puts scene 0 on top. With margins of
    // 60 and 40 and three cards 100 high, the cards stand at 260, 160 and 60 and the content is
    // 400 high. The cast to int lets an empty list start at -1 and skip the loop.
    for (int index = static_cast<int>(npc.bonusScenes.size()) - 1; index >= 0; --index) {
        Node* card = BonusScenesController::get().createBonusSceneCard(npc.bonusScenes[index], npc.profileId, index);
        if (!card) continue;
        card->setPosition(getContentSize().width / 2, y);
        content.addChild(card);
        y += card->getContentSize().height;
    }
    setContentHeight(content, y + scaled(kTopMargin));
}
