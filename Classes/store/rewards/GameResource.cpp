/*
 * Turns a saved or received record into the matching currency object, by looking up its "type" in
 * a table of constructors.
 */
#include "store/rewards/GameResource.h"

#include "Base/values/ValueAccessors.h"
#include "store/rewards/GemsResource.h"

// A new currency needs an entry here, or its records yield null. The keys are views, so each name
// must be a constant that outlives the table.
const std::map<std::string_view, GameResource::Constructor> GameResource::fromParametersConstructors{
    {GemsResource::SERIALIZABLE_NAME, createResource<GemsResource>},
};

std::shared_ptr<GameResource> GameResource::determineAndCreateResource(const engine::ValueMap& record) {
    const auto found = fromParametersConstructors.find(stringForKey(record, "type"));
    return found == fromParametersConstructors.end() ? nullptr : found->second(record);
}

GameResource::GameResource(const engine::ValueMap& record) : amount(intForKey(record, "amount")) {}
