/*
 * Forwards reads and writes to the engine's settings and flushes after each write, so that a
 * stored string does not wait for a later flush.
 */
#include "platform/support/EngineKeyValueStore.h"

#include "engine/core/Settings.h"

namespace corvane::support {

std::string EngineKeyValueStore::getString(const std::string& key) const {
    return engine::Settings::get().getString(key);
}

void EngineKeyValueStore::setString(const std::string& key, const std::string& value) {
    engine::Settings::get().setString(key, value);
    engine::Settings::get().flush();
}

}  // namespace corvane::support
