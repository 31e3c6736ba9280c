#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Base/content/LocalizedProfile.h"
#include "avatar/looks/CharacterGender.h"

class CharacterFullLookProfile;
class LocalizedText;
class PlayerLook;

/// A character of the stories: its names and its look. Every NPC is one.
///
/// It also fills its names and pronouns into texts, so that one story serves a character and all its counterparts.
class CharacterProfile : public LocalizedProfile {
public:
    /// The id under which the player takes part in stories.
    static constexpr int kPlayerId = 0;

    static std::string characterGenderToName(CharacterGender gender);

    explicit CharacterProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    /// Never null. It belongs to the content; take `getLookCopy` to change it.
    PlayerLook* getLook() const;
    PlayerLook* getLookCopy() const;
    virtual CharacterGender getGender() const;
    /// "M" or "F".
    std::string getGenderString() const;
    std::string getSkeleton() const;
    int getBodyType() const;

    // These fill "[NPCShortName]" and "[NPCFullName]" or, given the index 2, "[NPCShortName2]" and "[NPCFullName2]".
    // They say whether the text held the placeholder; the last answers for the full name.
    bool replaceShortName(LocalizedText& text, bool replaceAll = true, std::optional<int> index = {}) const;
    bool replaceFullName(LocalizedText& text, bool replaceAll = true, std::optional<int> index = {}) const;
    bool replaceShortAndFullName(LocalizedText& text, bool replaceAll = true, std::optional<int> index = {}) const;

    /// Fills placeholders such as "[his]" from the parameter "pronouns", and leaves all others alone.
    void replacePronouns(LocalizedText& text) const;
    /// Empty when the name is no pronoun.
    std::string getPronounValueFromGender(std::string_view placeholder) const;

    /// The full name.
    std::string name;
    /// The name used in running text.
    std::string shortName;
    int fullLookId;

private:
    const CharacterFullLookProfile* findFullLook() const;
};
