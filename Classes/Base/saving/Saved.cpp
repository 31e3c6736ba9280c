/*
 * Runs a class's one field list in either direction, and finds the name it is saved under.
 */
#include "Base/saving/Saved.h"

#include "Base/saving/FieldList.h"
#include "engine/core/TypeName.h"

// The table is sorted by name, so a class registered twice gets the alphabetically first one.
std::string savedTypeName(const std::type_info& type) {
    for (const auto& [name, entry] : OrvaObjectFactory::factoryMap()) {
        if (*entry.type == type) return name;
    }
    return engine::typeName(type);
}

void SavedFields::writeFields(Encoder& encoder) const {
    FieldList field(encoder);
    const_cast<SavedFields*>(this)->listFields(field);  // A list that writes leaves the members as they are.
}

void SavedFields::readFields(Decoder& decoder) {
    FieldList field(decoder);
    listFields(field);
}
