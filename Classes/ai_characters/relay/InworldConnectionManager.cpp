// The relay's messages: what the client sends, and what each message from the relay leads to.

#include "ai_characters/relay/InworldConnectionManager.h"

#include <ranges>

#include "Base/server/QRSDataManager.h"
#include "Base/server/ServerSettings.h"
#include "Base/server/connection/WebSocketManager.h"
#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersInteraction.h"

using namespace engine;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

// Maps each message type to the member function that deals with it; webSocketMessage does the
// lookup. Several types go both ways: SessionInit, Text or PreviousInteractions is a request when
// sent and an answer when received, so a new answer needs an entry here.
InworldConnectionManager::InworldConnectionManager() : webSocketManager_(std::make_unique<WebSocketManager>(*this)) {
    using enum InworldMessageType;
    messageHandlers_ = {
        {Error, &InworldConnectionManager::handleError},
        {SessionInit, &InworldConnectionManager::handleSessionInit},
        {Text, &InworldConnectionManager::handleText},
        {InteractionEnd, &InworldConnectionManager::handleInteractionEnd},
        {PreviousInteractions, &InworldConnectionManager::handlePreviousDialog},
        {Emotions, &InworldConnectionManager::handleEmotions},
        {DeleteConversation, &InworldConnectionManager::handleDeleteConversation},
        {Ping, &InworldConnectionManager::handlePing},
        {PlayerProfileUpdated, &InworldConnectionManager::handlePlayerProfileUpdated},
        {Trigger, &InworldConnectionManager::handleSendTrigger},
        {PlayerChoices, &InworldConnectionManager::handlePlayerChoicesReceived},
    };
}

// The connection is ended while webSocketManager_, which was built with a reference to this
// object, still exists.
InworldConnectionManager::~InworldConnectionManager() {
    endConnection();
}

std::string InworldConnectionManager::getConnectionURL() {
    return ServerSettings::getRelayUrl();
}

// Empty data stands for no session, so no user name is added to it: that would make it look filled
// to sendSessionInit. A user name already in the data is kept.
void InworldConnectionManager::setSessionData(ValueMap data) {
    if (!data.empty()) data.try_emplace("username", QRSDataManager::getUsername());
    sessionData_ = std::move(data);
}

void InworldConnectionManager::sendSessionInit() {
    if (!sessionData_.empty()) sendRequest(InworldMessageType::SessionInit, sessionData_);
}

// Text travels as base64 in both directions: "Hi" is sent as "SGk=", and handleText decodes the
// replies.
bool InworldConnectionManager::sendPlayerText(const std::string& text) {
    return sendRequest(InworldMessageType::Text, {{"playerMessage", base64Encode(text)}});
}

// One request may be outstanding at a time. The flag is raised only if the message was really
// sent, so a failed attempt can be repeated, and handlePreviousDialog lowers it. An index or count
// that is not given is left out of the message.
bool InworldConnectionManager::requestPreviousInteractions(std::optional<int> index, std::optional<int> count) {
    if (previousInteractionsRequested_) return false;
    ValueMap data;
    if (index) data["interactionIndex"] = *index;
    if (count) data["interactionCount"] = *count;
    previousInteractionsRequested_ = sendRequest(InworldMessageType::PreviousInteractions, std::move(data));
    return previousInteractionsRequested_;
}

// Works without an open connection too: the request is then held and a connection started. True
// therefore means that it was sent or held, not that the conversation is gone.
bool InworldConnectionManager::deleteConversation(int characterId) {
    // The relay knows the player only by the server's user name.
    return sendRequest(InworldMessageType::DeleteConversation,
                       {{"characterId", characterId}, {"username", QRSDataManager::getUsername()}},
                       /*keepUntilOpen=*/true);
}

// Sends only what was edited, and merges the same edits into the stored session data. If that
// holds age 29 and city Rome and the edit is age 30, the next session init carries age 30 and city
// Rome.
void InworldConnectionManager::playerProfileUpdated(const std::map<std::string, std::string>& fields,
                                                    const std::optional<std::string>& playerName,
                                                    AITextingResponseType type) {
    ValueMap profileFields;
    for (const auto& [key, value] : fields) profileFields[key] = value;
    ValueMap data{{"playerProfileFields", profileFields}, {"textingResponseType", static_cast<int>(type)}};
    if (playerName) data["playerName"] = *playerName;
    // A later session init must not bring back what the player has just changed.
    if (!sessionData_.empty()) {
        if (playerName) sessionData_["playerName"] = *playerName;
        // Indexing creates an empty value when the key is absent, which the next line turns into a
        // map so that the fields can be written into it.
        Value& saved = sessionData_["playerProfileFields"];
        if (saved.getType() != Value::Type::Map) saved = ValueMap{};
        for (auto& [key, value] : profileFields) saved.asValueMap()[key] = value;
    }
    sendProfileUpdate(std::move(data));
}

void InworldConnectionManager::playerProfileResponseTypeUpdated(AITextingResponseType type) {
    sendProfileUpdate({{"textingResponseType", static_cast<int>(type)}});
}

// Before the relay has accepted the session, or when the send fails, the update is kept for
// handleSessionInit. The send gets a copy of the data, which is why it can still be merged
// afterwards.
void InworldConnectionManager::sendProfileUpdate(ValueMap data) {
    if (sessionInitialized_ && sendRequest(InworldMessageType::PlayerProfileUpdated, data)) return;
    // Kept, merged with any update kept before, until the relay has taken the next session.
    ValueMap& kept = pendingProfileUpdate_;
    // Profile fields are merged one by one, and any other key is replaced by the newer value. If
    // fields a=1 and b=2 are kept and an update brings b=3, the result is a=1 and b=3; replacing
    // the whole map would lose a.
    for (auto& [key, value] : data) {
        if (key == "playerProfileFields" && kept[key].getType() == Value::Type::Map) {
            for (auto& [field, text] : value.asValueMap()) kept[key].asValueMap()[field] = std::move(text);
        } else {
            kept[key] = std::move(value);
        }
    }
}

bool InworldConnectionManager::sendTrigger(const std::string& name) {
    return sendRequest(InworldMessageType::Trigger, {{"triggerName", name}});
}

// The outcome of the send is not reported; the choices arrive later through
// handlePlayerChoicesReceived.
void InworldConnectionManager::requestPlayerChoices() {
    sendRequest(InworldMessageType::PlayerChoices, {});
}

// Without a connection, a request is refused unless the caller asks for it to be kept. A kept one
// is stored before the connection is started, so that it is in place by the time the connection
// opens.
bool InworldConnectionManager::sendRequest(InworldMessageType type, ValueMap data, bool keepUntilOpen) {
    if (isConnected()) return sendNow(type, data);
    if (!keepUntilOpen) return false;
    pendingRequest_.emplace(type, std::move(data));
    startConnection();
    return true;
}

// Each message is a header with the numeric type and a data map, the same shape that
// webSocketMessage takes apart.
bool InworldConnectionManager::sendNow(InworldMessageType type, const ValueMap& data) {
    return webSocketManager_->sendMessage(
        {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", data}});
}

// Empty frames and types without an entry in the table are ignored, so a message type that the
// client does not know does no harm.
void InworldConnectionManager::webSocketMessage(const ValueMap& frame) {
    if (frame.empty()) return;
    const auto type = InworldMessageType{intForKey(valueMapForKey(frame, "header"), "messageType")};
    if (const auto handler = messageHandlers_.find(type); handler != messageHandlers_.end()) {
        (this->*handler->second)(valueMapForKey(frame, "data"));
    }
}

// From here on, profile updates go out directly. The flag is set first, then the kept update is
// sent and dropped only if the send succeeded; otherwise it waits for the next session. The
// controller hears of the connection after that, and only while a character is active.
void InworldConnectionManager::handleSessionInit(const ValueMap&) {
    sessionInitialized_ = true;
    if (!pendingProfileUpdate_.empty() &&
        sendRequest(InworldMessageType::PlayerProfileUpdated, pendingProfileUpdate_)) {
        pendingProfileUpdate_.clear();
    }
    AICharactersController& controller = AICharactersController::get();
    if (controller.activeNPCState) controller.connectionStatusChanged(true);
}

void InworldConnectionManager::handleText(const ValueMap& data) {
    AICharactersController::get().onAITextMessageReceived(base64Decode(stringForKey(data, "text")));
}

void InworldConnectionManager::handleInteractionEnd(const ValueMap& data) {
    AICharactersController::get().onInteractionEnded(doubleForKey(data, "interactionEndTimestamp"));
}

void InworldConnectionManager::handlePreviousDialog(const ValueMap& data) {
    // Lowered before the controller is called, so that it can ask for the next batch from within
    // its callback.
    previousInteractionsRequested_ = false;
    // Newest first on the wire; the controller takes them oldest first.
    std::vector<AICharactersInteraction> interactions;
    // Interactions that arrive as 9, 8, 7 are handed over as 7, 8, 9. Elements that are not maps
    // are skipped.
    for (const Value& element : valueVectorForKey(data, "interactions") | std::views::reverse) {
        if (element.getType() == Value::Type::Map) {
            interactions.push_back(AICharactersInteraction::interactionFromValueMap(element.asValueMap()));
        }
    }
    AICharactersController::get().onSavedInteractionsReceived(doubleForKey(data, "lastInteractionTimestamp"),
                                                              std::move(interactions),
                                                              intForKey(data, "maxInteractionIndex"));
}

void InworldConnectionManager::handleEmotions(const ValueMap& data) {
    const ValueMap& emotions = valueMapForKey(data, "emotions");
    AICharactersController::get().onAIEmotionReceived(intForKey(emotions, "behaviour"),
                                                      intForKey(emotions, "strength"));
}

// The relay's answer to sendTrigger carries nothing that is used; its arrival alone is passed on.
void InworldConnectionManager::handleSendTrigger(const ValueMap&) {
    AICharactersController::get().onTriggerHandled();
}

// Each choice is base64 text, and elements that are not strings are skipped. The controller is
// called even when no choice is left, so it must cope with an empty list.
void InworldConnectionManager::handlePlayerChoicesReceived(const ValueMap& data) {
    std::vector<std::string> choices;
    for (const Value& choice : valueVectorForKey(data, "parsedChoices")) {
        if (choice.getType() == Value::Type::String) choices.push_back(base64Decode(choice.asString()));
    }
    AICharactersController::get().onPlayerChoicesReceived(std::move(choices));
}
