#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "avatar/looks/ChangeLookType.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// How a character is dressed, be it the player or an NPC: which item fills each named slot of the skeleton.
///
/// Skins are the body, head and hair; clothes are garments and accessories. An item's id is also the id of its
/// download. The setters never store an id below 1, but content and saves may bring one along.
class PlayerLook : public Saved<engine::Ref> {
public:
    using SlotMap = std::map<std::string, int, std::less<>>;

    static constexpr std::string_view kFemaleSkeleton = "64000_girlskeleton.json";
    static constexpr std::string_view kCurvyFemaleSkeleton = "64001_skeleton-chubbyfemale.json";
    static constexpr std::string_view kMaleSkeleton = "64002_guyskeleton.json";

    static PlayerLook* create();
    /// From the form that content uses: {"skinIds": {slot: id}, "clothIds": {slot: id}}.
    static PlayerLook* create(const engine::ValueMap& look);
    /// Any name but the male and the curvy skeleton's gives the female default.
    static PlayerLook* getDefaultLook(std::string_view skeletonFileName);

    PlayerLook() = default;
    explicit PlayerLook(const engine::ValueMap& look);

    PlayerLook* clone() const;
    PlayerLook* copy() const { return clone(); }

    // Slots. An empty one reads 0, and setting an id below 1 empties it.
    int getSkinId(std::string_view slot) const;
    int getClothesId(std::string_view slot) const;
    void setSkinId(int id, std::string_view slot);
    void setClothesId(int id, std::string_view slot);
    /// These two fill only the slots that are still empty.
    void setSkinIdsFromValueMap(const engine::ValueMap& ids);
    void setClothesIdsFromValueMap(const engine::ValueMap& ids);
    std::optional<int> getHairstyleId() const;
    void removeHairstlye();
    void removeAllClothes() { clothes.clear(); }
    /// Undresses an NPC but for what is part of the person: tattoo, glasses and body hair.
    void removeAllClothesKeepSlotForNPC();

    std::set<int> getAllItems() const;
    void addDLCIds(std::set<int>& ids) const;

    // Taking over from another look. The "non-empty" forms do nothing when the other look has nothing to give.
    void setLookFrom(const PlayerLook& other);
    void setSkinFrom(const PlayerLook& other) { skins = other.skins; }
    void setClothesFrom(const PlayerLook& other) { clothes = other.clothes; }
    void setNonEmptyClothesFrom(const PlayerLook& other);
    /// Changes clothes but keeps this look's tattoo, glasses and body hair.
    void setClothesKeepSlotsFrom(const PlayerLook& other);
    void setHairFrom(const PlayerLook& other);
    void setNonEmptyHairFrom(const PlayerLook& other);
    /// Lays the other look over this one; the slots that it lacks stay as they are.
    void addLook(const PlayerLook& other);

    bool isSkinEqual(const PlayerLook& other) const;
    bool isClothesEqual(const SlotMap& otherClothes) const;
    bool isClothesEqual(const PlayerLook& other) const { return isClothesEqual(other.clothes); }
    bool isEqual(const PlayerLook& other) const { return isClothesEqual(other) && isSkinEqual(other); }

    void cleanUp() { cleanUpMap(clothes); }
    /// Removes the entries whose id is below 1.
    static void cleanUpMap(SlotMap& slots);

    // The files that draw a slot. An empty name means that the slot shows nothing.
    static bool isClothes(std::string_view slot);
    static bool isAccesories(std::string_view slot);
    static bool shouldUseAtlas(std::string_view slot);
    static std::string getSlotNameByType(std::string_view slot);
    static std::string getImageFileName(int id, std::string_view slot);
    std::string getAtlasFileName(std::string_view slot) const;
    std::string getFileName(std::string_view slot) const;

    static std::string getNameForLookType(ChangeLookType type);
    static std::string getAnalyticDateNameForLookType(ChangeLookType type);
    static std::string getAnalyticDatingFeatureNameForLookType(ChangeLookType type, bool forNPC);

    void listFields(FieldList& field) override;

    SlotMap skins;
    SlotMap clothes;
};
