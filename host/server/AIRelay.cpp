/*
 * Plays the server of an AI chat in memory: a frame goes in through `receive`, and the replies
 * wait in one queue until `takeDue` hands them out. `faultOf` checks a frame before `answer` acts
 * on it, so the handlers can rely on its required fields and on the session. A session belongs to
 * its socket and goes with it, while chats and profiles are kept by player name and outlast it, up
 * to a fixed number of each. The counter `uses_` marks how recently these were used, and times
 * come from the caller's `now`.
 */
#include "host/server/AIRelay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <tuple>

#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "host/server/RelayWords.h"

using namespace engine;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

namespace host {
namespace {

// The shape is the one that `receive` expects, and "data" is there even when it is empty.
ValueMap frame(AIRelay::MessageType type, ValueMap data) {
    return {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
}

ValueMap asValueMap(const AIRelay::Interaction& interaction) {
    ValueVector messages;
    // Stored texts are plain and are encoded only on their way out, as the player's message is
    // below. The exchange's time and reading are not sent.
    for (const std::string& message : interaction.aiMessages) messages.emplace_back(base64Encode(message));
    return {{"playerMessage", base64Encode(interaction.playerMessage)},
            {"aiMessages", std::move(messages)},
            {"emotionBehavior", interaction.behaviour},
            {"emotionStrength", interaction.strength}};
}

/// A whole number that an int holds, as the client sends its ids and indices.
std::optional<int> wholeNumber(const ValueMap& data, std::string_view key) {
    const Value* value = tryGetValue(data, key);
    if (!value) return std::nullopt;
    using enum Value::Type;
    const Value::Type type = value->getType();
    // A text such as "3" or a floating-point number is refused here, not converted.
    if (type != Byte && type != Integer && type != Unsigned) return std::nullopt;
    const double number = value->asDouble();
    // Compared as a double, so that an unsigned 3000000000 is refused and does not wrap round to a
    // negative id.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// An empty text passes, so a caller that needs something in it must check that as well.
bool isText(const ValueMap& data, std::string_view key) {
    const Value* value = tryGetValue(data, key);
    return value && value->getType() == Value::Type::String;
}

/// Standard base64, padded or not: what the client's texts are in.
bool isBase64(std::string_view text) {
    // Counts the "=" at the end: in "QQ==" the last other character is at 1, so 4 - 2 gives 2. In
    // a text of nothing but "=", or an empty one, the search finds nothing, and npos + 1 wraps to
    // 0, which counts the whole text as padding.
    const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    if (padding > 2) return false;
    text.remove_suffix(padding);
    // Four characters carry three bytes, so a remainder of 2 or 3 can end a text. A single one
    // left over holds six bits, less than a byte, and is refused. An empty text passes.
    return text.size() % 4 != 1 && std::ranges::all_of(text, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
           });
}

/// The character's id that a key of the personalities names.
std::optional<int> characterIdOf(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be the number: "12" gives 12, while "12a", " 12" and an empty key give
    // nothing.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

/// The answers that a character offers where it has not two of its own, or where there is none.
const std::vector<std::string> kAnyonesChoices = {"Hi!", "How are you?"};

/// Whether the character's personality has the answers to offer where it has not two starters left, each a text with
/// a word; each that has not is an error in the log.
void checkFallbackChoices(const ValueMap& personality, std::string_view id, const Spelling& spelling) {
    const Value* choices = tryGetValue(personality, "fallbackChoices");
    std::size_t kept = 0;
    // A list that is missing or of another type is walked as an empty one, and so ends in the
    // error for fewer than two.
    for (const Value& choice :
         choices && choices->getType() == Value::Type::Vector ? choices->asValueVector() : ValueVector()) {
        const bool aWord =
            choice.getType() == Value::Type::String && !RelayWords::of(choice.asString(), spelling).empty();
        if (aWord) ++kept;
        if (!aWord) logError("The relay's character {} has an entry of \"fallbackChoices\" that has no word.", id);
    }
    if (kept < 2) logError("The relay's character {} has not two \"fallbackChoices\" to offer.", id);
}

}  // namespace

AIRelay::AIRelay(Personalities personalities) : personalities_(std::move(personalities)) {}

// Runs at the first frame, not at construction, and fills `characters_` once. Without
// personalities the relay still answers, with "..." and the choices in `kAnyonesChoices`.
void AIRelay::readPersonalities() {
    if (!personalities_) return;
    // The source is taken out as it is called, so that later frames do not read it again, even
    // when it gave an empty text.
    const std::string personalities = std::exchange(personalities_, nullptr)();
    if (personalities.empty()) return;
    const ValueMap content = orvautils::json::toValueMap(personalities).value_or(ValueMap());
    // Only logged: the personalities are read all the same.
    if (!tryGetValue(valueMapForKey(content, "spelling"), "keptEndings")) {
        logError("The relay's spelling has no \"keptEndings\": \"lovely\" would be read as \"love\".");
    }
    // The reader and the characters name their words and stems in one table. The reader holds the content's spelling,
    // with which it reads its lists and the messages, and the characters read theirs.
    const auto table = std::make_shared<WordTable>();
    const auto reader =
        std::make_shared<const MessageReader>(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                              Spelling(valueMapForKey(content, "spelling")), table);
    const ValueMap& topicWords = valueMapForKey(content, "topicWords");
    for (const auto& [key, personality] : valueMapForKey(content, "characters")) {
        const std::optional<int> id = characterIdOf(key);
        if (!id || personality.getType() != Value::Type::Map) {
            logWarning("The relay's personalities name no character by \"{}\"; it is left out.", key);
            continue;
        }
        // Writes errors to the log but rejects nothing, so the character is added in either case.
        checkFallbackChoices(personality.asValueMap(), key, reader->spelling());
        // Builds the character in place in the map. Of two keys for one number, such as "7" and
        // "07", the one met first stays.
        characters_.emplace(std::piecewise_construct, std::forward_as_tuple(*id),
                            std::forward_as_tuple(personality.asValueMap(), topicWords, reader, table));
    }
    // Comes last, since the reader and the characters above are all built with this table.
    table->close();
}

void AIRelay::closed(SocketId socket) {
    // The chats stay, so a player who connects again finds her history.
    sessions_.erase(socket);
    // This also ends a hold: a held frame is due at infinity and would keep back whatever is
    // queued behind it, for other sockets too.
    std::erase_if(queue_, [socket](const Outgoing& outgoing) { return outgoing.socket == socket; });
}

void AIRelay::receive(SocketId socket, const ValueMap& message, double now) {
    readPersonalities();
    const ValueMap* header = tryGetValueMap(message, "header");
    const std::optional<int> typeNumber = header ? wholeNumber(*header, "messageType") : std::nullopt;
    const Value* data = tryGetValue(message, "data");
    // A frame may leave "data" out, but may not give it another type. A frame refused here does
    // not reach the log.
    if (!typeNumber || (data && data->getType() != Value::Type::Map)) {
        return reply(socket, MessageType::Error,
                     {{"message", "A frame is a map of a \"header\" with a \"messageType\" and a map of \"data\"."}},
                     now);
    }
    // The number may be one that the enum does not name; it is kept as it came, and `faultOf`
    // answers it as unknown.
    const auto type = MessageType{*typeNumber};
    static const ValueMap kNoData;
    const ValueMap& fields = data ? data->asValueMap() : kNoData;
    // Logged before the drop, the refusal and the check below, so `received` also shows frames
    // that got no answer or an error. The oldest entry makes room for the new one.
    if (log_.size() >= kMaxLogged) log_.pop_front();
    log_.emplace_back(type, fields);
    // `erase` tests and removes in one step, so the drop happens once and the next frame of this
    // type is handled as usual.
    if (dropOn_.erase(type)) {
        drops_.push_back(socket);
        return;
    }
    // Unlike a drop this lasts: the type stays in the set, and its frames get no reply, not even
    // an error.
    if (refused_.contains(type)) return;
    if (const std::string fault = faultOf(type, fields, sessions_.contains(socket)); !fault.empty()) {
        return reply(socket, MessageType::Error, {{"message", fault}}, now);
    }
    answer(socket, type, fields, now);
}

// Gives the text of the error to send, or an empty one when the frame may be answered. `answer`
// depends on this check and does not repeat it.
std::string AIRelay::faultOf(MessageType type, const ValueMap& data, bool inSession) {
    using enum MessageType;
    const auto player = [&data]() -> std::string {
        const bool named = isText(data, "username") && !stringForKey(data, "username").empty();
        return named && wholeNumber(data, "characterId") ? "" : "It needs a \"username\" and a \"characterId\".";
    };
    switch (type) {
        case SessionInit:
        // Needs no session, because the frame itself names the player and character whose chat
        // goes.
        case DeleteConversation: return player();
        case Ping: return {};
        case Text:
        case PreviousInteractions:
        case PlayerProfileUpdated:
        case Trigger:
        case PlayerChoices:
            if (!inSession) return "The session has not been initialised.";
            break;
        // Also reached by the types that the relay only sends, such as Emotions and
        // InteractionEnd.
        default: return "Unknown message type.";
    }
    return faultOfData(type, data);
}

std::string AIRelay::faultOfData(MessageType type, const ValueMap& data) {
    using enum MessageType;
    switch (type) {
        case Text: {
            // The encoding is checked before the decoding below, so that a malformed text gets
            // this error and not the one for an empty message.
            if (!isText(data, "playerMessage") || !isBase64(stringForKey(data, "playerMessage"))) {
                return "A player message needs a \"playerMessage\" in base64.";
            }
            const std::string text = base64Decode(stringForKey(data, "playerMessage"));
            if (text.empty()) return "The player message is empty.";
            // The limit counts decoded bytes, not characters: an "é" in UTF-8 takes two.
            if (text.size() > kMaxMessageBytes) return "The player message is too long.";
            return {};
        }
        case PreviousInteractions: {
            // Presence is asked apart from the value, since `wholeNumber` gives nothing both for
            // an absent key, which is allowed, and for a wrong one, which is not. Index 0 passes,
            // count 0 does not.
            const bool hasIndex = data.contains("interactionIndex"), hasCount = data.contains("interactionCount");
            const std::optional<int> index = wholeNumber(data, "interactionIndex");
            const std::optional<int> count = wholeNumber(data, "interactionCount");
            if ((hasIndex && (!index || *index < 0)) || (hasCount && (!count || *count < 1))) {
                return "An interaction's index is a whole number from 0, and a count one from 1.";
            }
            return {};
        }
        case PlayerProfileUpdated:
            if (data.contains("playerName") && !isText(data, "playerName")) return "A player's name is a text.";
            if (data.contains("playerProfileFields") && !tryGetValueMap(data, "playerProfileFields")) {
                return "A profile's fields are a map.";
            }
            return {};
        case Trigger: return isText(data, "triggerName") ? "" : "A trigger needs a \"triggerName\".";
        default: return {};
    }
}

void AIRelay::answer(SocketId socket, MessageType type, ValueMap data, double now) {
    using enum MessageType;
    // The types that work without a session return from this first switch; those that go on to the
    // second one need it.
    switch (type) {
        case SessionInit:
            // A second SessionInit on the same socket replaces the session, and so can change the
            // player or character.
            sessions_[socket] = {stringForKey(data, "username"), intForKey(data, "characterId"), data};
            return reply(socket, SessionInit, {}, now);
        case DeleteConversation:
            chats_.erase({stringForKey(data, "username"), intForKey(data, "characterId")});
            return reply(socket, DeleteConversation, {}, now);
        case Ping: return reply(socket, Ping, {}, now);
        default: break;
    }
    // `at` throws when there is no session; `faultOf` has already turned such frames away.
    const Session& current = sessions_.at(socket);
    switch (type) {
        case Text: return chat(socket, current, base64Decode(stringForKey(data, "playerMessage")), now);
        case PreviousInteractions:
            return reply(socket, type, previousInteractions(chatOf({current.username, current.characterId}), data),
                         now);
        case PlayerProfileUpdated: updateProfile(current.username, data); return reply(socket, type, {}, now);
        case Trigger: return reply(socket, type, {}, now);
        case PlayerChoices: {
            const std::vector<Interaction>& history = chatOf({current.username, current.characterId}).interactions;
            // The last message of the newest exchange, or an empty text in a new chat.
            const std::string lastLine =
                history.empty() || history.back().aiMessages.empty() ? "" : history.back().aiMessages.back();
            std::vector<std::string> playerSaid;
            for (const Interaction& interaction : history) playerSaid.push_back(interaction.playerMessage);
            const AIRelayCharacter* character = characterOf(current);
            // The seed moves with the length of the history: seed 5 after 3 exchanges gives 8.
            // Asking again before the next exchange gives the same number.
            std::vector<std::string> offered =
                character ? character->choices(lastLine, playerSaid, seed + static_cast<unsigned>(history.size()))
                          : kAnyonesChoices;
            // A single choice is not filled up but replaced by the pair that anyone offers.
            if (offered.size() < 2) offered = kAnyonesChoices;
            ValueVector choices;
            for (const std::string& choice : offered) choices.emplace_back(base64Encode(choice));
            return reply(socket, type, {{"parsedChoices", std::move(choices)}}, now);
        }
        default: return;
    }
}

void AIRelay::updateProfile(const std::string& username, const ValueMap& data) {
    // Only a new name can push out another profile, the one whose last use is the oldest. This
    // comes before the insertion, so the new profile cannot be the one to go.
    if (!profiles_.contains(username) && profiles_.size() >= kMaxProfiles) {
        profiles_.erase(
            std::ranges::min_element(profiles_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
    Profile& profile = profiles_[username];
    profile.lastUse = ++uses_;
    // Only what a profile holds is kept, so that a profile is no larger than one frame.
    for (const char* key : {"playerName", "playerProfileFields", "textingResponseType"}) {
        // A key that the frame lacks keeps its former value: a frame with only "playerName" leaves
        // the stored profile fields alone.
        if (const Value* value = tryGetValue(data, key)) profile.fields[key] = *value;
    }
}

void AIRelay::reply(SocketId socket, MessageType type, const ValueMap& data, double now) {
    // Nothing is sent here. A `now` of infinity stays infinite with the delay added, which is how
    // `chat` holds frames back.
    queue_.push_back({socket, frame(type, data), now + replyDelay});
}

void AIRelay::chat(SocketId socket, const Session& session, const std::string& playerMessage, double now) {
    Chat& stored = chatOf({session.username, session.characterId});
    std::vector<Interaction>& history = stored.interactions;
    AIRelayCharacter::Memory memory;
    for (const Interaction& interaction : history) {
        memory.characterSaid.insert(memory.characterSaid.end(), interaction.aiMessages.begin(),
                                    interaction.aiMessages.end());
        memory.playerSaid.push_back(interaction.playerMessage);
        // These point into the history, so the answer must be made before exchanges are erased or
        // added further down, which would leave the pointers dangling.
        memory.readings.push_back(&interaction.reading);
    }
    const AIRelayCharacter* character = characterOf(session);
    // The history's length shifts the seed, so the same message sent again later in a chat comes
    // with another number.
    AIRelayCharacter::Answer answer =
        character ? character->answer(playerMessage, memory, seed + static_cast<unsigned>(history.size()))
                  : AIRelayCharacter::Answer{{"..."}};
    // Taken and cleared together: a hold applies to one answer only.
    const std::optional<int> holdAfter = std::exchange(holdAfterTexts_, std::nullopt);
    // Held frames never come due; they go with their socket.
    const auto sendAt = [&](int index) {
        // With a hold after 1 and three texts, text 0 goes out now, while texts 1 and 2 and the
        // frames after them wait.
        return holdAfter && index >= *holdAfter ? std::numeric_limits<double>::infinity() : now;
    };
    int index = 0;
    for (const std::string& text : answer.texts) {
        reply(socket, MessageType::Text, {{"text", base64Encode(text)}}, sendAt(index++));
    }
    // Behaviour 0 sends no frame. After the loop `index` is the number of texts, so a hold after
    // exactly that many lets them all out and keeps back the emotions and the end.
    if (answer.behaviour != 0) {
        reply(socket, MessageType::Emotions,
              {{"emotions", ValueMap{{"behaviour", answer.behaviour}, {"strength", answer.strength}}}}, sendAt(index));
    }
    if (history.size() >= kMaxExchanges) {
        // The oldest tenth goes at once, so that the rest are not moved at every exchange.
        const auto gone = static_cast<long>(kMaxExchanges / 10);
        // The count of those gone goes up with the erasure, so the exchanges that stay keep their
        // numbers: the one at position p is number `forgotten` + p.
        history.erase(history.begin(), history.begin() + gone);
        stored.forgotten += static_cast<int>(gone);
    }
    // The texts and the reading are moved out of `answer`, which is possible only now that the
    // frames with the texts are queued.
    history.push_back(
        {playerMessage, std::move(answer.texts), answer.behaviour, answer.strength, now, std::move(answer.reading)});
    // Queued last, so that it follows the texts and emotions of its exchange.
    reply(socket, MessageType::InteractionEnd, {{"interactionEndTimestamp", now}}, sendAt(index));
}

ValueMap AIRelay::previousInteractions(const Chat& chat, const ValueMap& request) {
    const std::vector<Interaction>& interactions = chat.interactions;
    // Exchanges are numbered from the chat's first, of which the oldest may have been let go.
    const int first = chat.forgotten, size = first + static_cast<int>(interactions.size());
    // Say 10 exchanges were let go and 30 are stored: `first` is 10, `size` is 40, and the numbers
    // run from 10 to 39. If a page held 20, a request without an index would get 39 down to 20.
    const bool hasIndex = request.contains("interactionIndex");
    const int index = intForKey(request, "interactionIndex");
    // Newest first, each between `from` and `to`, the latter excluded.
    int from = std::max(0, size - kPageSize), to = size;
    // Exactly one exchange is asked for. An index of `size` or more makes `from` and `to` equal,
    // and so an empty page; the test also keeps `index + 1` from overflowing.
    if (hasIndex && intForKey(request, "interactionCount") == 1) {
        from = index;
        to = index < size ? index + 1 : index;
    } else if (hasIndex) {
        // The page ends just before the index: in the example above, index 25 gives `to` 25 and
        // `from` 5, raised to 10 below, and so 24 down to 10. A count other than 1 does not change
        // the page's length.
        to = std::clamp(index, 0, size);
        from = std::max(0, to - kPageSize);
    }
    // Numbers below `first` are no longer stored. For a single index of 4 and a `first` of 10,
    // `from` becomes 10 and `to` is 5, so the loop does not run.
    from = std::max(from, first);
    ValueVector page;
    for (int position = to - 1; position >= from; --position) {
        page.push_back(asValueMap(interactions[static_cast<std::size_t>(position - first)]));
    }
    // An exchange asked for that the relay does not have is not an error: it was never stored.
    const int maxIndex = std::max(size - 1, hasIndex ? index : -1);
    // The highest index is at least the one asked for: 45 when 45 was asked of a chat that ends at
    // 39. An empty chat asked without an index gives 0, as does one with a single exchange.
    return {{"interactions", std::move(page)},
            {"maxInteractionIndex", std::max(0, maxIndex)},
            {"lastInteractionTimestamp", interactions.empty() ? 0.0 : interactions.back().timestamp}};
}

std::vector<AIRelay::Outgoing> AIRelay::takeDue(double now) {
    // In order: an answer that waits holds back those behind it.
    const auto waiting = std::ranges::find_if(queue_, [now](const Outgoing& outgoing) { return outgoing.due > now; });
    // A frame due exactly at `now` goes. When none has to wait, `waiting` is the queue's end and
    // the whole queue is taken. The frames are moved out, so the emptied entries must be erased
    // next.
    std::vector<Outgoing> due(std::make_move_iterator(queue_.begin()), std::make_move_iterator(waiting));
    queue_.erase(queue_.begin(), waiting);
    return due;
}

// Creates the chat if there is none and marks it as used, even when it is only being read. A new
// chat may push out the one used longest ago, so a reference from an earlier call must not be
// relied on after another.
AIRelay::Chat& AIRelay::chatOf(const ChatKey& key) {
    if (!chats_.contains(key) && chats_.size() >= kMaxChats) {
        chats_.erase(std::ranges::min_element(chats_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
    Chat& chat = chats_[key];
    chat.lastUse = ++uses_;
    return chat;
}

void AIRelay::keep(const std::string& username, int characterId, std::vector<Interaction> interactions) {
    // Replaces the whole chat, including its count of forgotten exchanges, so that numbering
    // starts again with the first exchange given.
    chatOf({username, characterId}) = {.interactions = std::move(interactions), .lastUse = uses_};
}

// Unlike `chatOf` this neither creates a chat nor counts as a use. An unknown chat gives a shared
// empty list, so the reference is valid there too.
const std::vector<AIRelay::Interaction>& AIRelay::history(const std::string& username, int characterId) const {
    static const std::vector<Interaction> none;
    const auto found = chats_.find({username, characterId});
    return found == chats_.end() ? none : found->second.interactions;
}

// Null when the personalities have no such character. A session may name any id, so callers need
// an answer of their own for that case.
const AIRelayCharacter* AIRelay::characterOf(const Session& session) const {
    const auto found = characters_.find(session.characterId);
    return found == characters_.end() ? nullptr : &found->second;
}

// Gives copies, oldest first, of what the log still holds: at most the last `kMaxLogged` frames of
// all types together.
std::vector<ValueMap> AIRelay::received(MessageType type) const {
    std::vector<ValueMap> data;
    for (const auto& [logged, message] : log_) {
        if (logged == type) data.push_back(message);
    }
    return data;
}

// In order of arrival, with a type repeated for each of its frames.
std::vector<AIRelay::MessageType> AIRelay::receivedTypes() const {
    std::vector<MessageType> types;
    for (const auto& [type, data] : log_) types.push_back(type);
    return types;
}

}  // namespace host
