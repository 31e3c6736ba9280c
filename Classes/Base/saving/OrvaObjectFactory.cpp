/*
 * Keeps the table of creators that registrations fill and lookups search by class name.
 */
#include "Base/saving/OrvaObjectFactory.h"

// Built on the first call, so registrations in other sources can run in whatever order static
// initialization takes.
std::map<std::string, OrvaObjectFactory::Entry, std::less<>>& OrvaObjectFactory::factoryMap() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

void OrvaObjectFactory::add(std::string_view name, Entry entry) {
    factoryMap().try_emplace(std::string(name), entry);
}

std::unique_ptr<engine::Serializable> OrvaObjectFactory::createAny(std::string_view name) {
    const auto entry = factoryMap().find(name);
    return entry == factoryMap().end() ? nullptr : entry->second.create();
}
