// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "story/engine/StoryEngine.h"
#include "story/popups/ConversationEndMenu.h"
#include "story/scene/ConversationItem.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/ConversationMenuHeader.h"

// Registers the class under this name during static initialisation; the constant itself is not
// used again here.
const FactoryRegister<ConversationMenu> kConversationMenuRegistration("ConversationMenu");

ConversationMenu* ConversationMenu::create(StoryEngine* story) {
    return engine::createObjectFunction<ConversationMenu>(story);
}
// Null while there is no StoryEngine, so callers have to check.
ConversationMenu* ConversationMenu::get() {
    return StoryEngine::get() ? StoryEngine::get()->getMenu() : nullptr;
}
bool ConversationMenu::init(StoryEngine* story) {
    engine_ = story;
    return QELLayer::init("");
}
// The state is stored first because setHeaderState() takes no argument.
void ConversationMenu::setRightHeaderState(HeaderRightState state) {
    rightHeaderState_ = state;
    setHeaderState();
}

// Always null, whatever the size, so a caller must cope without a header.
ConversationMenuHeader* ConversationMenuHeader::create(engine::Size) {
    return nullptr;
}

// Null for every NPC, so no end menu can be shown.
ConversationEndMenu* ConversationEndMenu::create(const NPCProfile&) {
    return nullptr;
}

Model* ConversationItem::getModel() const {
    return nullptr;
}
