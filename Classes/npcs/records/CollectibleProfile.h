#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Base/content/ItemProfile.h"
#include "engine/Forward.h"
#include "npcs/records/CollectibleType.h"

/// Something of an NPC's that the player discovers in the story and can buy for the gallery.
///
/// Counterparts share their collectibles but have files of their own, which is why names are asked for by NPC.
class CollectibleProfile : public ItemProfile {
public:
    static constexpr std::string_view kUnavailablePicture = "npc_default_unavailable_photo.webp";

    /// The record of that id, whatever its kind; null when there is none.
    static const CollectibleProfile* find(int id);
    /// The download that holds a sound event: the number in its name, as in "w52001_morning".
    static int getSoundContentId(std::string_view eventName);

    explicit CollectibleProfile(const engine::ValueMap& record);

    /// A new picture for the gallery, as befits the stage; null when it cannot be made.
    virtual engine::Sprite* getImage(int npcId) const = 0;
    /// "Image", "Audio", "Video" or "Aspiration".
    virtual std::string getTypeName() const = 0;
    virtual CollectibleKind getType() const = 0;
    virtual void addDLCIds(std::set<int>& ids) const { ids.insert(profileId); }

    CollectibleType getCategory() const;
    /// The stage for the NPC whose profile is on screen. Without one, nothing is discovered.
    CollectibleStage getStage() const;

    /// What the NPC's love meter gains with the purchase.
    int lovePoints;
    bool available;

protected:
    /// Turns the first "_0_" of a file name into the NPC's id, if the NPC is a counterpart.
    static void addCounterPartToName(std::string& fileName, int npcId);

    /// A photo or a clip's still: hidden, blurred, sharp or marked as unavailable.
    engine::Sprite* createStagedPicture(std::string fileName, std::string_view hidden, std::string_view mask) const;
};
