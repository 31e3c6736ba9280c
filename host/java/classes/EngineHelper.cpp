/*
 * Answers the engine's helper calls: a fixed device model, haptic feedback that is only recorded,
 * and a clearing of user defaults that wipes the engine's own settings.
 */
#include "engine/core/Settings.h"
#include "engine/jni/JavaClass.h"
#include "host/java/StandInClass.h"

namespace host::java {
namespace {

/// The Java half of the engine.
class EngineHelper : public StandInClass {
public:
    explicit EngineHelper(JavaSide& java) : StandInClass(java, engine::kEngineHelperPath) {
        constant("getUpdatedDeviceModel", "Desktop");
        recorded("performHapticFeedback");
        method("clearUserDefault", [] { engine::Settings::get().wipe(); });
    }
};

const StandInClass::Registration<EngineHelper> registration;

}  // namespace
}  // namespace host::java
