/*
 * Holds the class references shared by cached lookups and numbers the loads of the library.
 * Raising the number in forget_lookups makes every cached_lookup repeat its work on the next get.
 * One mutex guards both variables.
 */
#include "platform/support/jni/References.h"

#include <vector>

namespace corvane::core::jni::detail {
namespace {

// Starts at 1 because a new cached_lookup holds 0, which makes its first get run the lookup.
unsigned load = 1;
std::vector<jclass> kept;

}  // namespace

// Recursive because cached_lookup::get holds it while the lookup runs, and keep_until_unload or a
// nested lookup locks it again.
std::recursive_mutex& lookup_mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

unsigned current_load() {
    const std::lock_guard lock(lookup_mutex());
    return load;
}

jclass keep_until_unload(JNIEnv* env, jclass local) {
    if (!env || !local) return nullptr;
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    const std::lock_guard lock(lookup_mutex());
    kept.push_back(global);
    return global;
}

void forget_lookups(JNIEnv* env) {
    const std::lock_guard lock(lookup_mutex());
    if (env) {
        for (const jclass global : kept) env->DeleteGlobalRef(global);
    }
    kept.clear();
    ++load;
}

}  // namespace corvane::core::jni::detail
