/*
 * Converts one chat exchange between three forms: the object with plain texts, the relay's value
 * map with base64 texts, and the saved fields. The two map functions are each other's inverse and
 * must change together.
 */
#include "ai_characters/state/AICharactersInteraction.h"

#include "Base/saving/FieldList.h"
#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

namespace {

const FactoryRegister<AICharactersInteraction> registration("AICharactersInteraction");

}  // namespace

AICharactersInteraction AICharactersInteraction::interactionFromValueMap(const ValueMap& map) {
    AICharactersInteraction interaction;
    interaction.playerMessage = base64Decode(stringForKey(map, "playerMessage"));
    // A missing "aiMessages", or one that is not a list, leaves the exchange without answers and
    // does not reject it.
    if (auto found = map.find("aiMessages"); found != map.end() && found->second.getType() == Value::Type::Vector) {
        for (const Value& message : found->second.asValueVector()) {
            interaction.aiMessages.push_back(base64Decode(message.asString()));
        }
    }
    interaction.emotionBehavior = intForKey(map, "emotionBehavior");
    interaction.emotionStrength = intForKey(map, "emotionStrength");
    return interaction;
}

ValueMap AICharactersInteraction::interactionAsValueMap() const {
    ValueVector messages;
    for (const std::string& message : aiMessages) messages.emplace_back(base64Encode(message));
    // A player message "Hi" leaves as "SGk=", and interactionFromValueMap turns it back into "Hi".
    return {{"playerMessage", base64Encode(playerMessage)},
            {"aiMessages", std::move(messages)},
            {"emotionBehavior", emotionBehavior},
            {"emotionStrength", emotionStrength}};
}

// The keys match the relay map's, but the texts here are plain. A saved exchange therefore cannot
// be read with interactionFromValueMap, which would decode them.
void AICharactersInteraction::listFields(FieldList& field) {
    field("playerMessage", playerMessage);
    field("aiMessages", aiMessages);
    field("emotionBehavior", emotionBehavior);
    field("emotionStrength", emotionStrength);
}
