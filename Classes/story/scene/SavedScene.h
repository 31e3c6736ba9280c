#pragma once

#include <map>
#include <set>
#include <string>

#include "Base/saving/Saved.h"
#include "engine/core/Geometry.h"

/// How one actor stood when the scene was last recorded.
struct ActorAttributes : Saved<> {
    void listFields(FieldList& field) override;

    engine::Vec2 position;
    float scale = 1;
    bool flipX = false;
    engine::Vec2 anchorPoint;
    bool visible = false;
    int screenLocation = 0;
};

/// The look of a hint. The numbers are those of the story files.
enum class HintOption { Premium = 0, General = 1, Love = 2, Heartbreak = 3, Status = 4 };

/// Any number out of range gives the general look.
HintOption createHintOption(int number);

/// What a staged scene needs to be set up again. Bubbles and choices come back with the instruction that shows them.
struct SavedScene {
    static constexpr int kNobody = -1;

    void listFields(FieldList& field);
    void changeActors(int oldId, int newId);

    std::set<int> actorsIds;
    std::map<int, ActorAttributes> actorsAttributes;
    /// The last speaker, who is still on stage.
    int currentCharacterId = kNobody;

    bool hintBubbleShown = false;
    std::string hintBubbleText;
    float hintBubbleDelay = 0;
    HintOption hintBubbleOption = HintOption::General;

    int zoomedInCharacterId = kNobody;
    float zoomedInScale = 0;
    engine::Vec2 zoomedInPosition;
};
