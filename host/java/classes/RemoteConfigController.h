#pragma once

#include <map>
#include <mutex>

#include "host/java/StandInClass.h"

namespace host::java {

/// The remote configuration. It holds the web shop's address, "webshop_url", and whatever a test sets.
class RemoteConfigController : public StandInClass {
public:
    explicit RemoteConfigController(JavaSide& java);

    /// Values are texts, which the typed getters convert.
    void set(const std::string& key, std::string value);

private:
    std::string find(const std::string& key) const;
    double findNumber(const std::string& key) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_{{"webshop_url", "https://shop.lumiq.game/hub"}};
};

}  // namespace host::java
