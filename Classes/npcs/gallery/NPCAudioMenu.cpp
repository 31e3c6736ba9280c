/*
 * Stacks an NPC's voice messages in one centred column and opens the player popup for a bought
 * one. The base's init calls setAppearance once the scroll layer has the page's size, and its
 * touch handling leads to cellTapped.
 */
#include "npcs/gallery/NPCAudioMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/touch/ScrollableLayer.h"
#include "npcs/cells/AudioCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/AudioProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/viewers/OpenAudioMenu.h"

using namespace engine;

namespace {

constexpr float kTopMargin = 40;
constexpr float kCellGap = 20;

}  // namespace

NPCAudioMenu* NPCAudioMenu::create(Size size) {
    return createObjectFunction<NPCAudioMenu>(size);
}

void NPCAudioMenu::setAppearance() {
    const Size list = scrollLayer_->getContentSize();
    contentHeight_ += scaled(kTopMargin);
    for (Node* message : addCells(openProfile::npc().audios, *scrollLayer_)) {
        // With a list 1000 high, messages of 100 and scaled() changing nothing, the first is
        // placed at 960 and the second at 840.
        message->setPosition(list.width / 2, list.height - contentHeight_);
        contentHeight_ += message->getContentSize().height + scaled(kCellGap);
    }
}

BaseCollectibleCell* NPCAudioMenu::createCell(int id, bool seen) const {
    const AudioProfile* audio = GameProfile::get().getProfile(id, tables::kAudios);
    return audio ? AudioCell::create(*audio, seen) : nullptr;
}

void NPCAudioMenu::cellTapped(int id, const Touch& /*touch*/) {
    // A message that is not bought yet ignores the tap here.
    if (cell<AudioCell>(id).getCollectibleProfile().getStage() != CollectibleStage::Bought) return;
    HudLayer::get().showPopup(OpenAudioMenu::create(id), Show::Queued, Duplicate::Allow);
}
