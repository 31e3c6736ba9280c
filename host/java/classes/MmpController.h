#pragma once

#include "engine/core/Value.h"
#include "host/java/StandInClass.h"

namespace host::java {

/// The attribution and analytics service. It starts once the consent notice is answered, and only records events.
class MmpController : public StandInClass {
public:
    explicit MmpController(JavaSide& java);

    /// The parameters of each event of this name, oldest first.
    std::vector<engine::ValueMap> events(std::string_view name) const;
    std::vector<std::string> eventNames() const;

    /// JSON that is delivered when the service starts. An install that no campaign brought in has none.
    std::string attribution;
    /// Delivers `attribution` again, in a later frame, as the service does when its data comes late.
    void deliverAttribution() { report("setAttributionParameters", attribution); }
};

}  // namespace host::java
