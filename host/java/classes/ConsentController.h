#pragma once

#include "host/java/StandInClass.h"

namespace host::java {

/// The consent service. Where consent is required its notice shows until it has been answered once.
class ConsentController : public StandInClass {
public:
    enum Answer { kDisagreed = 0, kAgreed = 1 };

    explicit ConsentController(JavaSide& java);

    void onProcessStarted() override;

    /// The phone is in a region that needs consent. Set it before the start.
    bool required = false;

private:
    /// `screen` is "Notice" or "Preferences", as in the names of the reports.
    void ask(const std::string& screen, std::string title);
};

}  // namespace host::java
