#pragma once

#include "npcs/records/CollectibleProfile.h"

class LocalizedText;

/// A dream or secret of an NPC that the player can collect.
class AspirationProfile : public CollectibleProfile {
public:
    explicit AspirationProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;
    engine::Sprite* getImage(int npcId) const override;
    std::string getTypeName() const override { return "Aspiration"; }
    CollectibleKind getType() const override { return CollectibleKind::Aspiration; }
    void addDLCIds(std::set<int>& ids) const override;

    std::string getImageNameForStage(CollectibleStage stage) const;
    std::string getImageName() const { return getImageNameForStage(getStage()); }
    /// With the NPC's names and pronouns filled in.
    LocalizedText getDescription(int npcId) const;

    // Each begins with the id of the download that holds it.
    std::string unlockIconName;
    std::string lockIconName;

private:
    std::string description_;
};
