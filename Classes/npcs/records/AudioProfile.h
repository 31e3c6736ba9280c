#pragma once

#include <map>

#include "npcs/records/CollectibleProfile.h"

class LocalizedText;

/// A voice message of an NPC.
class AudioProfile : public CollectibleProfile {
public:
    explicit AudioProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;
    /// An empty sprite: the cell draws a voice message itself.
    engine::Sprite* getImage(int npcId) const override;
    std::string getTypeName() const override { return "Audio"; }
    CollectibleKind getType() const override { return CollectibleKind::Audio; }
    void addDLCIds(std::set<int>& ids) const override;

    std::string getTranscript(int npcId) const;
    std::string getEventName(int npcId) const;
    LocalizedText getNameWithNPCId(int npcId) const;

    /// Picks the pair of wave pictures.
    std::string audioWaveFilenameNumber;

private:
    std::string transcript_;
    std::string eventName_;
    /// The transcripts of the NPCs who have a recording of their own.
    std::map<int, std::string> counterPartVariants_;
};
