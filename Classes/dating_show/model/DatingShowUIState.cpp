/*
 * Names the fields that remember what the player was already shown of the dating shows; a new
 * field has to be listed here too to be saved with them.
 */
#include "dating_show/model/DatingShowUIState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<DatingShowUIState> registration("DatingShowUIState");

}  // namespace

void DatingShowUIState::listFields(FieldList& field) {
    field("announcementCardSwiped", announcementCardSwiped);
    field("tutorialShown", tutorialShown);
    field("offerShownForEventStartTimestamp", offerShownForEventStartTimestamp);
    field("lastNoticedUnlockedConversationIndex", lastNoticedUnlockedConversationIndex);
    field("lastNotificatorConversationIndex", lastNotificatorConversationIndex);
}
