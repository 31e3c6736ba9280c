#include "host/server/AIRelay.h"

#include <algorithm>
#include <limits>

#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

namespace host {
namespace {

ValueMap frame(AIRelay::MessageType type, ValueMap data) {
    return {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
}

ValueMap asValueMap(const AIRelay::Interaction& interaction) {
    ValueVector messages;
    for (const std::string& message : interaction.aiMessages) messages.emplace_back(base64Encode(message));
    return {{"playerMessage", base64Encode(interaction.playerMessage)},
            {"aiMessages", std::move(messages)},
            {"emotionBehavior", interaction.behaviour},
            {"emotionStrength", interaction.strength}};
}

}  // namespace

AIRelay::AIRelay(const std::string& personalities) {
    if (personalities.empty()) return;
    for (const auto& [id, personality] : orvautils::json::toValueMap(personalities).value_or(ValueMap())) {
        if (personality.getType() == Value::Type::Map) characters_.emplace(std::stoi(id), personality.asValueMap());
    }
}

void AIRelay::closed(SocketId socket) {
    sessions_.erase(socket);
    std::erase_if(queue_, [socket](const Outgoing& outgoing) { return outgoing.socket == socket; });
}

void AIRelay::receive(SocketId socket, const ValueMap& message, double now) {
    const auto type = MessageType{intForKey(valueMapForKey(message, "header"), "messageType")};
    const ValueMap& data = valueMapForKey(message, "data");
    log_.emplace_back(type, data);
    if (dropOn_.erase(type)) {
        drops_.push_back(socket);
        return;
    }
    if (refused_.contains(type)) return;
    answer(socket, type, data, now);
}

void AIRelay::answer(SocketId socket, MessageType type, ValueMap data, double now) {
    using enum MessageType;
    const auto session = sessions_.find(socket);
    switch (type) {
        case SessionInit:
            sessions_[socket] = {stringForKey(data, "username"), intForKey(data, "characterId"), data};
            return reply(socket, SessionInit, {}, now);
        case DeleteConversation:
            histories_.erase({stringForKey(data, "username"), intForKey(data, "characterId")});
            return reply(socket, DeleteConversation, {}, now);
        case Ping: return reply(socket, Ping, {}, now);
        default: break;
    }
    if (session == sessions_.end()) {
        return reply(socket, Error, {{"message", "The session has not been initialised."}}, now);
    }
    const Session& current = session->second;
    switch (type) {
        case Text: return chat(socket, current, base64Decode(stringForKey(data, "playerMessage")), now);
        case PreviousInteractions: return reply(socket, type, previousInteractions(historyOf(current), data), now);
        case PlayerProfileUpdated: {
            ValueMap& profile = profiles_[current.username];
            for (auto& [key, value] : data) profile[key] = std::move(value);
            return reply(socket, type, {}, now);
        }
        case Trigger: return reply(socket, type, {}, now);
        case PlayerChoices: {
            const std::vector<Interaction>& history = historyOf(current);
            const std::string lastLine =
                history.empty() || history.back().aiMessages.empty() ? "" : history.back().aiMessages.back();
            std::vector<std::string> playerSaid;
            for (const Interaction& interaction : history) playerSaid.push_back(interaction.playerMessage);
            const AIRelayCharacter* character = characterOf(current);
            ValueVector choices;
            for (const std::string& choice :
                 character ? character->choices(lastLine, playerSaid, seed + static_cast<unsigned>(history.size()))
                           : std::vector<std::string>{"Hi!", "How are you?"}) {
                choices.emplace_back(base64Encode(choice));
            }
            return reply(socket, type, {{"parsedChoices", std::move(choices)}}, now);
        }
        default: return reply(socket, Error, {{"message", "Unknown message type."}}, now);
    }
}

void AIRelay::reply(SocketId socket, MessageType type, const ValueMap& data, double now) {
    queue_.push_back({socket, frame(type, data), now + replyDelay});
}

void AIRelay::chat(SocketId socket, const Session& session, const std::string& playerMessage, double now) {
    std::vector<Interaction>& history = historyOf(session);
    std::vector<std::string> saidBefore;
    for (const Interaction& interaction : history) {
        saidBefore.insert(saidBefore.end(), interaction.aiMessages.begin(), interaction.aiMessages.end());
    }
    const AIRelayCharacter* character = characterOf(session);
    AIRelayCharacter::Answer answer =
        character ? character->answer(playerMessage, saidBefore, seed + static_cast<unsigned>(history.size()))
                  : AIRelayCharacter::Answer{{"..."}};
    const std::optional<int> holdAfter = std::exchange(holdAfterTexts_, std::nullopt);
    // Held frames never come due; they go with their socket.
    const auto sendAt = [&](int index) {
        return holdAfter && index >= *holdAfter ? std::numeric_limits<double>::infinity() : now;
    };
    int index = 0;
    for (const std::string& text : answer.texts) {
        reply(socket, MessageType::Text, {{"text", base64Encode(text)}}, sendAt(index++));
    }
    if (answer.behaviour != 0) {
        reply(socket, MessageType::Emotions,
              {{"emotions", ValueMap{{"behaviour", answer.behaviour}, {"strength", answer.strength}}}}, sendAt(index));
    }
    history.push_back({playerMessage, std::move(answer.texts), answer.behaviour, answer.strength, now});
    reply(socket, MessageType::InteractionEnd, {{"interactionEndTimestamp", now}}, sendAt(index));
}

ValueMap AIRelay::previousInteractions(const std::vector<Interaction>& interactions, const ValueMap& request) const {
    const int size = static_cast<int>(interactions.size());
    const bool hasIndex = request.contains("interactionIndex");
    const int index = intForKey(request, "interactionIndex");
    // Newest first, each between `from` and `to`, the latter excluded.
    int from = std::max(0, size - kPageSize), to = size;
    if (hasIndex && intForKey(request, "interactionCount") == 1) {
        from = index;
        to = index < size ? index + 1 : index;
    } else if (hasIndex) {
        to = std::clamp(index, 0, size);
        from = std::max(0, to - kPageSize);
    }
    ValueVector page;
    for (int position = to - 1; position >= from; --position) page.push_back(asValueMap(interactions[position]));
    // An exchange asked for that the relay does not have is not an error: it was never stored.
    const int maxIndex = std::max(size - 1, hasIndex ? index : -1);
    return {{"interactions", std::move(page)},
            {"maxInteractionIndex", std::max(0, maxIndex)},
            {"lastInteractionTimestamp", interactions.empty() ? 0.0 : interactions.back().timestamp}};
}

std::vector<AIRelay::Outgoing> AIRelay::takeDue(double now) {
    // In order: an answer that waits holds back those behind it.
    const auto waiting = std::ranges::find_if(queue_, [now](const Outgoing& outgoing) { return outgoing.due > now; });
    std::vector<Outgoing> due(std::make_move_iterator(queue_.begin()), std::make_move_iterator(waiting));
    queue_.erase(queue_.begin(), waiting);
    return due;
}

std::vector<AIRelay::Interaction>& AIRelay::historyOf(const Session& session) {
    return histories_[{session.username, session.characterId}];
}

void AIRelay::keep(const std::string& username, int characterId, std::vector<Interaction> interactions) {
    histories_[{username, characterId}] = std::move(interactions);
}

const std::vector<AIRelay::Interaction>& AIRelay::history(const std::string& username, int characterId) const {
    static const std::vector<Interaction> none;
    const auto found = histories_.find({username, characterId});
    return found == histories_.end() ? none : found->second;
}

const AIRelayCharacter* AIRelay::characterOf(const Session& session) const {
    const auto found = characters_.find(session.characterId);
    return found == characters_.end() ? nullptr : &found->second;
}

std::vector<ValueMap> AIRelay::received(MessageType type) const {
    std::vector<ValueMap> data;
    for (const auto& [logged, message] : log_) {
        if (logged == type) data.push_back(message);
    }
    return data;
}

std::vector<AIRelay::MessageType> AIRelay::receivedTypes() const {
    std::vector<MessageType> types;
    for (const auto& [type, data] : log_) types.push_back(type);
    return types;
}

}  // namespace host
