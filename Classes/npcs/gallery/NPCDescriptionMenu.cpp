/*
 * Fills the personal info page with the same setNPCInfo that the short profile menu provides, here
 * asking for the full text about the NPC. After init, the only action left is a tap on a trait,
 * which getHandleForSelector routes to traitClicked.
 */
#include "npcs/gallery/NPCDescriptionMenu.h"

#include "Base/scene/GameScene.h"
#include "avatar/traits/TraitController.h"
#include "engine/scene/MenuItem.h"
#include "npcs/profile/NPCProfileMenuShort.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"

using namespace engine;

NPCDescriptionMenu* NPCDescriptionMenu::create(Size size) {
    return createObjectFunction<NPCDescriptionMenu>(size);
}

bool NPCDescriptionMenu::init(Size size) {
    if (!initScreen("NPCDescription.plist", {.size = size})) return false;
    attachLayout();
    NPCProfileMenuShort::setNPCInfo(*this, openProfile::npc(), /*fullAboutMe=*/true);
    setHeaderState();
    return true;
}

Handler NPCDescriptionMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"traitClicked", &NPCDescriptionMenu::traitClicked}});
}

void NPCDescriptionMenu::traitClicked(MenuItem& button) {
    const NPCProfile& npc = openProfile::npc();
    // The button's tag is the trait's index in the NPC's list; at() throws if the tag is out of
    // range.
    TraitController::openTraitInfoPopup(npc.traits.at(button.getTag()), "NpcProfile", npc.profileId,
                                        GameScene::get().getStoryState() == StoryState::MainMenu);
}
