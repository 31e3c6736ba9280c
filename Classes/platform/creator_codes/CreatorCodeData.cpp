/*
 * Builds the activated creator code and lists its members for saving, each under its own key.
 */
#include "platform/creator_codes/CreatorCodeData.h"

#include <utility>

#include "Base/saving/FieldList.h"

// Being const at namespace scope keeps this name private to the file, so other files can have a
// registration of their own.
const FactoryRegister<CreatorCodeData> registration("CreatorCodeData");

CreatorCodeData::CreatorCodeData(std::string acceptedCode, std::string name, std::string id, std::string platformName,
                                 double time)
    : code(std::move(acceptedCode)),
      creatorName(std::move(name)),
      creatorId(std::move(id)),
      platform(std::move(platformName)),
      activationTimestamp(time) {}

void CreatorCodeData::listFields(FieldList& field) {
    field("code", code);
    field("creatorName", creatorName);
    field("creatorId", creatorId);
    field("platform", platform);
    field("activationTimestamp", activationTimestamp);
}
