/*
 * Lists the fields by which a staged scene and its actors are saved, and moves an actor's record
 * to another id.
 */
#include "story/scene/SavedScene.h"

#include "Base/saving/FieldList.h"

HintOption createHintOption(int number) {
    return number >= 0 && number <= static_cast<int>(HintOption::Status) ? HintOption(number) : HintOption::General;
}

void ActorAttributes::listFields(FieldList& field) {
    field("position", position);
    field("scale", scale);
    field("flipX", flipX);
    field("anchorPoint", anchorPoint);
    field("visible", visible);
    field("screenLocation", screenLocation);
}

void SavedScene::listFields(FieldList& field) {
    field("actorsIds", actorsIds);
    field("actorsAttributes", actorsAttributes);
    field("hintBubbleShown", hintBubbleShown);
    field("hintBubbleText", hintBubbleText);
    field("hintBubbleDelay", hintBubbleDelay);
    field("hintBubbleOption", hintBubbleOption);
    field("currentCharacterId", currentCharacterId);
    field("zoomedInScale", zoomedInScale);
    field("zoomedInPosition", zoomedInPosition);
    field("zoomedInCharacterId", zoomedInCharacterId);
    // Comes after the fields, so a number out of range that was read into the option becomes the
    // general look.
    hintBubbleOption = createHintOption(static_cast<int>(hintBubbleOption));
}

void SavedScene::changeActors(int oldId, int newId) {
    // An actor who isn't on stage changes nothing, the speaker and zoom ids included.
    if (actorsIds.erase(oldId) == 0) return;
    actorsIds.insert(newId);
    // Copied before the erase, which destroys the entry. An actor without attributes gets the
    // default ones here.
    const ActorAttributes attributes = actorsAttributes[oldId];
    actorsAttributes.erase(oldId);
    actorsAttributes[newId] = attributes;
    for (int* id : {&currentCharacterId, &zoomedInCharacterId}) {
        if (*id == oldId) *id = newId;
    }
}
