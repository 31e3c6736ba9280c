/*
 * Ties the closet to a running story. The conversation is passed in at creation and receives the
 * header state and the new skin, while the story controller receives the choice itself. The closet
 * hangs on the HUD's story node under a fixed tag, by which it can be found again without a stored
 * pointer.
 */
#include "avatar/closet/ChooseLookMenu.h"

#include "Base/hud/HudLayer.h"
#include "avatar/looks/CharacterProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

constexpr int kStoryNodeTag = 317;

}  // namespace

ChooseLookMenu* ChooseLookMenu::get() {
    return HudLayer::get().getStoryNode().getChildByTag<ChooseLookMenu>(kStoryNodeTag);
}

ChooseLookMenu* ChooseLookMenu::create(ConversationMenu& conversation, PlayerLook& look) {
    return createObjectFunction<ChooseLookMenu>(conversation, look);
}

bool ChooseLookMenu::init(ConversationMenu& conversation, PlayerLook& look) {
    if (!initChangeLookMenu()) return false;
    // Held as a plain pointer, so the conversation has to outlive the closet.
    conversation_ = &conversation;
    setInitialPlayerLook(look);
    return true;
}

void ChooseLookMenu::addToStoryNode() {
    Node& storyNode = HudLayer::get().getStoryNode();
    // The old closet goes first, so that the tag stays unique and `get` finds the new one.
    storyNode.removeChildByTag(kStoryNodeTag);
    setTag(kStoryNodeTag);
    storyNode.addChild(this);
}

void ChooseLookMenu::setRightHeaderState(HeaderRightState state) {
    conversation_->setRightHeaderState(state);
}

void ChooseLookMenu::confirm() {
    BaseChangeLookMenu::confirm();
    if (auto* state = StoryReadingController::get().getActiveConversationState()) {
        state->setWwiseState("intensity", "high");
    }
    // Set with or without an active conversation, whereas the state above is told only if there is
    // one.
    WwiseWrapper::get().setState("intensity", "high");
}

void ChooseLookMenu::applyLook() {
    StoryReadingController& story = StoryReadingController::get();
    // The story hears of the choice first, because the next line asks it for the look to show.
    story.playerLookChosen(lookType_, selectedLook().lookId, selectedLook().reward, prices_.regular, prices_.current);
    conversation_->changeSkin(CharacterProfile::kPlayerId, *story.getPlayerLookForConversation());
}

void ChooseLookMenu::purchasePremiumLook(Callback onSuccess, Callback onFailure) {
    purchaseSelectedLook(std::move(onSuccess), std::move(onFailure), /*gemsOnly=*/false);
}
