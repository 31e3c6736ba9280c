#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

class NPCProfile;
class NPCState;

/// Builds one analytics event, and gives the parameters that many events share one shape:
///
///     AnalyticsEvent("ButtonClicked").add("Name", name).addNPCParameters(npc).send();
///
/// Nothing is ever overwritten: of two values for a key the first stays. A null NPC or state adds nothing.
class AnalyticsEvent {
public:
    using Text = std::string_view;

    explicit AnalyticsEvent(Text name) : name_(name) {}

    void send();

    AnalyticsEvent& add(Text key, engine::Value value);
    AnalyticsEvent& addIf(bool condition, Text key, engine::Value value);
    AnalyticsEvent& addOptional(Text key, std::optional<int> value);
    /// The number as a decimal text.
    AnalyticsEvent& addDecimal(Text key, int value);
    /// The map as a text that holds JSON.
    AnalyticsEvent& addJson(Text key, const engine::ValueMap& value);

    AnalyticsEvent& addNonEmptyStringToDict(Text key, Text value) { return addIf(!value.empty(), key, value); }
    AnalyticsEvent& addValidIntToDict(Text key, int value) { return addIf(value >= 0, key, value); }
    AnalyticsEvent& addValidDoubleToDict(Text key, double value) { return addIf(value >= 0, key, value); }

    AnalyticsEvent& addNPCIdAndName(const NPCProfile* npc);
    /// The id that the NPC shares with its counterparts, or else its own.
    AnalyticsEvent& addMainNPCId(const NPCProfile* npc);
    AnalyticsEvent& addNPCParameters(const NPCProfile* npc, bool withGender = true);
    AnalyticsEvent& addNPCWithoutGender(const NPCProfile* npc) { return addNPCParameters(npc, false); }
    AnalyticsEvent& addConversationParameters(const NPCState* state);
    AnalyticsEvent& addInsufficientCurrencyParameters(int fixedPrice, int currencyPrice, Text category);
    /// The hashed id of the social account that is signed in, if any.
    AnalyticsEvent& addSocialIdParameter();
    AnalyticsEvent& addPCCustomizedParameters(Text type, Text category, Text name = {});

    /// Null when the content has no such NPC.
    static const NPCProfile* findNPC(int npcId);
    /// The digest of the player's id with "Facebook", with "Apple", or else with Google.
    static std::string hashedSocialId(Text provider);

private:
    std::string name_;
    engine::ValueMap parameters_;
};
