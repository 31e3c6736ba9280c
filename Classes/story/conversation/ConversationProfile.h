#pragma once

#include <set>
#include <string>
#include <vector>

#include "Base/content/LocalizedProfile.h"
#include "engine/core/AutoManagedPtr.h"

class LocalizedText;
class StoryInstructionProfile;

/// One chapter of a story: the place it opens on, how soon it becomes available, and its instructions.
class ConversationProfile : public LocalizedProfile {
public:
    /// In the order of the file. A slot is null where the kind is unknown.
    using Instructions = std::vector<engine::AutoManagedPtr<StoryInstructionProfile>>;

    explicit ConversationProfile(const engine::ValueMap& record);
    ~ConversationProfile() override;

    void setLocalizedText(const engine::ValueMap& entry) override;
    LocalizedText getGreetingsMessage() const;

    /// Read from the chapter's file when first asked for; empty when that is missing or broken.
    const Instructions& getInstructions() const;
    void clearInstructions();

    /// Adds the download ids of everything that the chapter shows or plays.
    void fillRequiredItems(std::set<int>& ids) const;
    void fillInstructionsRequiredItems(std::set<int>& ids) const;

    int placeId;
    /// How long the NPC is offline before it.
    float startDelayMinutes;
    /// Shared among its emoji reactions; negative for the general budget.
    int lovePointsFromEmojiReactions;
    /// -1 for a chapter that is no date.
    int dateId;

private:
    std::string greetingsMessage_;
    mutable Instructions instructions_;
};
