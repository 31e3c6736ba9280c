#pragma once

#include "platform/support/IKeyValueStore.h"

namespace corvane::support {

/// Keeps the support library's strings among the engine's settings, written out at once.
class EngineKeyValueStore : public IKeyValueStore {
public:
    std::string getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;
};

}  // namespace corvane::support
