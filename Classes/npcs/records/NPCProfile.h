#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "avatar/looks/CharacterProfile.h"

/// A character whom the player can match with, and the chapters of their story.
class NPCProfile : public CharacterProfile {
public:
    explicit NPCProfile(const engine::ValueMap& record);

    std::string getProfilePictureFileName() const;
    /// The position of a conversation among the chapters; 0 when it is not one of them.
    int getChapterIndex(int conversationId) const;
    /// The conversation id and chapter index of the first chapter that belongs to a date; zeros when none does.
    std::pair<int, int> getConversationDataForDate(int dateId) const;
    /// An empty code stands for the applied language.
    bool isNPCAvailableInLanguage(std::string_view languageCode) const;
    /// Has chapters, and is not a premium NPC who is still locked.
    virtual bool isReal() const;

    int hotness;
    /// The conversation id of each chapter, in reading order.
    std::vector<int> conversations;
    /// Empty when the story can be read in every language.
    std::set<std::string, std::less<>> supportedLanguages;

    int getPlayerMissingTraitCount() const;
};
