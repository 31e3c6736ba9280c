// What the player tells the AI characters about themselves, and how they answer: by typing or by picking.

#include "Base/hud/HudLayer.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/profile/AICharactersPlayerProfileMenu.h"
#include "ai_characters/profile/AIPlayerProfileFieldParameters.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/UIGameState.h"

using namespace engine;

const ValueVector& AICharactersController::getPlayerProfileFieldsParameter() const {
    return valueVectorForKey(getParameters(), "playerProfileFields");
}

// Gives each required field that has no saved value its placeholder. A field saved as an empty
// string counts as unsaved, while any other saved value is left as it is.
void AICharactersController::initializeRequiredPlayerProfileFieldsToState() {
    AICharactersState& state = AICharactersState::get();
    std::map<std::string, std::string> placeholders;
    for (const Value& entry : getPlayerProfileFieldsParameter()) {
        if (entry.getType() != Value::Type::Map) continue;
        const AIPlayerProfileFieldParameters field(entry.asValueMap());
        const std::string key = field.getKey();
        // The name is left out because it is kept in PlayerState and not filled from a
        // placeholder.
        if (key == AIPlayerProfileFieldParameters::kNameKey || !field.isRequired()) continue;
        const std::string* saved = state.getPlayerProfileField(key);
        if (!saved || saved->empty()) placeholders[key] = field.getPlaceholder();
    }
    if (!placeholders.empty()) state.partiallySavePlayerProfileFields(placeholders);
}

void AICharactersController::openPlayerProfileMenu(const AICharactersProfile& character) {
    HudLayer::get().showPopup(AICharactersPlayerProfileMenu::create(character), Show::AtOnce);
    AnalyticsController::buttonClicked("PlayerProfile", {}, {}, activeProfile, AnalyticsController::kNone,
                                       orvautils::json::fromValueMap(getPlayerProfileFieldsAnalytics()));
}

ValueMap AICharactersController::getPlayerProfileFieldsAnalytics() const {
    const AICharactersState& state = AICharactersState::get();
    ValueMap fields;
    for (const auto& [key, value] : state.playerProfileFields) fields[key] = value;
    // A name already among the saved fields wins, since try_emplace does not overwrite; otherwise
    // the one in PlayerState is used.
    fields.try_emplace(std::string(AIPlayerProfileFieldParameters::kNameKey), PlayerState::get().playerName);
    // The type may still be unset. An unset type does not equal Typing, so it is reported as
    // "Choices" as well.
    fields["ResponseType"] = state.textingResponseType == AITextingResponseType::Typing ? "Typing" : "Choices";
    return fields;
}

std::string AICharactersController::getTextingResponseTypeAnalyticsName(AITextingResponseType type) {
    return type == AITextingResponseType::Typing ? "Typing" : "Choice";
}

// Passes one save on to the relay, the server and the local state. An absent playerName means that
// the name was not edited, and both name updates are then skipped.
void AICharactersController::onPlayerProfileFieldsSaved(const std::map<std::string, std::string>& fields,
                                                        const std::optional<std::string>& playerName,
                                                        AITextingResponseType type) {
    if (connectionManager_) connectionManager_->playerProfileUpdated(fields, playerName, type);
    if (playerName) {
        QRSPlayer::get().playerNameChanged(*playerName);
        PlayerStateController::get().playerNameChanged(*playerName);
    }
    AICharactersState& state = AICharactersState::get();
    state.partiallySavePlayerProfileFields(fields);
    // An unset type differs from either value, so a first choice always gets through. An unchanged
    // one is skipped, which keeps the steer counter from being restarted by a mere edit of the
    // fields.
    if (state.textingResponseType != type) responseTypeSavedLocalUpdate(type);
    // Comes last because the analytics map is read back from the state, which must already hold
    // the new fields and type. It is sent only while a chat is open.
    if (activeProfile) AnalyticsController::AIPlayerProfileEdited(*activeProfile, getPlayerProfileFieldsAnalytics());
}

// Applies the answer even when it equals the saved type, because the local update also enables the
// input that was waiting for a choice.
void AICharactersController::onPlayerProfileResponseTypeSaved(AITextingResponseType type) {
    if (connectionManager_) connectionManager_->playerProfileResponseTypeUpdated(type);
    responseTypeSavedLocalUpdate(type);
    AnalyticsController::popupAnswered("AIResponseType", {}, getTextingResponseTypeAnalyticsName(type));
}

// Shared by both ways of saving a type; telling the relay is left to the callers. Without an open
// texting menu only the saved state changes, and finishLoadingMenu applies the type when the next
// chat opens.
void AICharactersController::responseTypeSavedLocalUpdate(AITextingResponseType type) {
    AICharactersState::get().textingResponseType = type;
    if (type == AITextingResponseType::Choice) UIGameState::get().aiConversationSteerChoicesCounter = 0;
    if (textingMenu) {
        textingMenu->setInputMode(type);
        // The mode is set first, so the input is enabled already in its new form. The
        // TriggerPending reason is a separate one, ended by onTriggerHandled.
        textingMenu->enableTextingInput(AITextingInputDisableReason::ResponseTypeNotChosen);
    }
}
