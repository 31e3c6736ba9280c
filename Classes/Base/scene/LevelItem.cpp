/*
 * Builds an activatable spot from a place entry and binds the place's handler for its selector as
 * the callback.
 */
#include "Base/scene/LevelItem.h"

#include "Base/saving/OrvaObjectFactory.h"
#include "Base/scene/GameLayer.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

const FactoryRegister<LevelItem> registration("LevelItem");

}  // namespace

bool LevelItem::init(const ValueMap& entry, GameLayer* layer) {
    selector_ = stringForKey(entry, "selector", "");
    if (const Handler handler = layer && !selector_.empty() ? layer->getHandleForSelector(selector_) : Handler()) {
        // Captures the layer as a plain pointer, so the item must not be activated after the layer
        // is gone.
        setCallback([handler, layer](MenuItem* sender) { handler(*layer, *sender); });
    }
    LevelObject::init(entry, layer);
    loadFromDict(entry, 1);
    return true;
}
