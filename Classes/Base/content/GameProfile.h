#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Base/content/ContentHashes.h"
#include "Base/content/Profile.h"
#include "Base/content/Tables.h"
#include "engine/core/Service.h"

class CharacterLookProfile;
class PlayerLook;
enum class ChangeAvatarType;
enum class ChangeLookType;

/// The game's content: one table of records for each JSON file listed in Tables.h.
///
///     const NPCProfile* npc = GameProfile::get().getProfile(npcId, tables::kNPCs);
///     for (const ZodiacProfile* sign : GameProfile::get().getProfiles(tables::kZodiacs)) ...
///
/// The loading worker fills the tables, and nothing reads them until it is done; everything else happens on the main
/// thread. A lookup gives null when the table is not loaded or has no such record.
class GameProfile : public engine::Service<GameProfile> {
public:
    static constexpr std::string_view LANGUAGES_PROFILE_NAME = tables::kLanguages;

    GameProfile();
    ~GameProfile();

    /// Loads the tables that are missing, and has "gameProfilesLoaded" posted once it has them all. Stops with false
    /// at one that is absent, broken or empty, and when the app goes to the background.
    bool loadAll();
    bool load(std::string_view table);
    /// Destroys the table's records, so nothing may still point to one.
    void unload(std::string_view table);
    /// Drops each copy in `folder` (a download) of a table that does not read, so that the shipped table serves in its
    /// place and its hash is reported. True when one was dropped.
    bool dropBrokenCopies(const std::string& folder);
    bool isLoaded() const { return isLoaded_; }

    Profile* getProfile(int id, std::string_view table) const;
    /// In the order of the file.
    const std::vector<Profile*>& getProfiles(std::string_view table) const;

    template <class Record>
    Record* getProfile(int id, Table<Record> table) const {
        return static_cast<Record*>(getProfile(id, table.name));
    }

    template <class Record>
    std::vector<Record*> getProfiles(Table<Record> table) const {
        std::vector<Record*> records;
        for (Profile* profile : getProfiles(table.name)) records.push_back(static_cast<Record*>(profile));
        return records;
    }

    NPCProfile* getNPCWithId(int id) const;
    NPCProfile* getAICharacterWithId(int id) const;
    NPCProfile* getRegularOrAINPCWithId(int id) const;
    CharacterProfile* getCharacterWithId(int id) const;
    CharacterProfile* getNPCOrCharacterWithId(int id) const;

    CharacterLookProfile* getCharacterSkinWithId(int id) const;
    CharacterLookProfile* getCharacterHairstylesWithId(int id) const;
    CharacterLookProfile* getCharacterOutfitWithId(int id) const;
    CharacterLookProfile* getCharacterBackgroundWithId(int id) const;
    CharacterLookProfile* getLookProfileForId(ChangeLookType type, int id) const;
    CharacterLookProfile* getLookProfileForIdForAvatar(ChangeAvatarType type, int id) const;
    /// The look of a hairstyle or an outfit; the default look when there is no such thing.
    PlayerLook* getLookForId(ChangeLookType type, int id) const;

    InAppProductProfile* getInAppProductWithProductId(std::string_view productId) const;
    BasicGemsOfferProfile* getBasicGemsOfferProfileWithProductId(std::string_view productId) const;
    PremiumOfferProfile* getPremiumOfferProfileWithProductId(std::string_view productId) const;
    void connectOffersWithInAppProducts();

    void calculateProfileHashes();
    void calculateCombinedHash();
    void setProfileHash(std::string_view table, std::string hash);

    ContentHashes profileHashes;
    std::string combinedHash;

private:
    using Creator = std::unique_ptr<Profile> (*)(const engine::ValueMap& record);
    using ProfileList = std::vector<Profile*>;
    using ProfilesById = std::unordered_map<int, std::unique_ptr<Profile>>;

    template <class Record>
    static std::unique_ptr<Profile> newT(const engine::ValueMap& record);
    template <class... Record>
    void registerTables(Table<Record>... tables);
    void createConstructorMap();

    static void loadProfile(std::unique_ptr<Profile> profile, ProfileList& list, ProfilesById& byId);

    // By table; the keys are the constants of Tables.h.
    std::map<std::string_view, Creator> constructorMap_;
    std::map<std::string_view, ProfilesById> profilesById_;
    std::map<std::string_view, ProfileList> profileLists_;
    bool isLoaded_ = false;
};
