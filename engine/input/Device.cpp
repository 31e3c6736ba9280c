#include "engine/input/Device.h"

#include "engine/jni/JavaClass.h"

namespace engine::device {

void impact(int /*style*/) {
    kEngineHelper.call("performHapticFeedback");
}

}  // namespace engine::device
