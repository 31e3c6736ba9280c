/*
 * Reads an object's type, name and id from its entry; missing ones become empty or 0.
 */
#include "Base/scene/LevelObject.h"

#include "Base/values/ValueAccessors.h"

bool LevelObject::init(const engine::ValueMap& entry, GameLayer*) {
    type = stringForKey(entry, "type", "");
    name = stringForKey(entry, "name", "");
    objectId = intForKey(entry, "objectId", 0);
    return true;
}
