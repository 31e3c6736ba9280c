#pragma once

namespace engine {

/// Puts process-wide state back as it was when Java unloads the library, so that the next load starts afresh even if
/// the library stayed in memory. Define one at namespace scope beside the state:
///
///     const UnloadHook forgetConsent([] { consentRequired = false; });
class UnloadHook {
public:
    explicit UnloadHook(void (*reset)()) noexcept : reset_(reset), next_(first_) { first_ = this; }

    static void runAll();

private:
    static const UnloadHook* first_;

    void (*reset_)();
    const UnloadHook* next_;
};

}  // namespace engine
