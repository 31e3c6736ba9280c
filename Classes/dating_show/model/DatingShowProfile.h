#pragma once

#include <string>
#include <vector>

#include "Base/content/LocalizedProfile.h"

/// One chapter of a dating show: its story, how long it waits after the chapter before it, what opening it at once
/// costs, and the texts and art of its loading and end screens.
struct DatingShowConversationParameters {
    DatingShowConversationParameters() = default;
    explicit DatingShowConversationParameters(const engine::ValueMap& record);

    int conversationId = 0;
    /// With 0 or less no gems are taken, and buying does not open the chapter.
    int unlockGemPrice = 0;
    /// 0 or less: the chapter never waits.
    int cooldownDelayMinutes = 0;
    /// Begins with the id of the download item that holds it, and "_".
    std::string loadingBackgroundFileName;
    std::string loadingDescription;
    std::string conversationEndDescription;
};

/// One season of the dating show: its contestants, the love meter that rates them, its chapters in playing order
/// (the last is the bonus date) and its tasks.
class DatingShowProfile : public LocalizedProfile {
public:
    explicit DatingShowProfile(const engine::ValueMap& record);

    /// One localized entry gives every chapter the same two texts.
    void setLocalizedText(const engine::ValueMap& entry) override;

    /// No bounds are checked: callers ask for a chapter of the list.
    const DatingShowConversationParameters& getConversationParameters(int index) const {
        return conversations[static_cast<std::size_t>(index)];
    }
    int getConversationCount() const { return static_cast<int>(conversations.size()); }

    int loveMeterId;
    std::vector<DatingShowConversationParameters> conversations;
    /// The contestants' character ids, in display order.
    std::vector<int> npcIds;
    std::vector<int> taskIds;
};
