// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/conversation/StoryStateMaps.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationItem.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/ConversationMenuHeader.h"


ConversationMenu* ConversationMenu::get() {
    return nullptr;
}

ConversationMenuHeader* ConversationMenuHeader::create(engine::Size) {
    return nullptr;
}

Model* ConversationItem::getModel() const {
    return nullptr;
}





