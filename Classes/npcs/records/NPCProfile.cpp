#include "npcs/records/NPCProfile.h"

#include <algorithm>

#include <fmt/core.h>

#include "Base/values/ValueAccessors.h"

NPCProfile::NPCProfile(const engine::ValueMap& record)
    : CharacterProfile(record),
      hotness(intForKey(record, "hotness")),
      conversations(getIntVectorFromValueVector(valueVectorForKey(record, "conversations"))) {
    for (const engine::Value& code : valueVectorForKey(record, "supportedLanguages")) {
        supportedLanguages.insert(code.asString());
    }
}

std::string NPCProfile::getProfilePictureFileName() const {
    return fmt::format("{}_profile_match_{}.webp", profileId, variantId);
}

int NPCProfile::getChapterIndex(int conversationId) const {
    const auto found = std::ranges::find(conversations, conversationId);
    return found == conversations.end() ? 0 : static_cast<int>(found - conversations.begin());
}
