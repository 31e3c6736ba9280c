/*
 * Hands finished events to AppsFlyerController, and holds back an A/B test assignment until the
 * attribution service runs. The assignment is written to the settings store first and sent from
 * there, so it takes the same path whether or not the service has started. Both abTestAssigned and
 * mmpStarted try to send it, and it goes out once both have happened.
 */
#include "platform/analytics/AnalyticsController.h"

#include "engine/core/Settings.h"
#include "engine/jni/UnloadHook.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AppsFlyerController.h"

// The sender, and the one event that may have to wait. The others are in events/, a source for each family.

using namespace engine;

namespace {

constexpr const char* kPendingTestName = "pendingABTestAnalyticsName";
constexpr const char* kPendingTestGroup = "pendingABTestAnalyticsGroup";

bool mmpHasStarted = false;
const UnloadHook forgetStart([] { mmpHasStarted = false; });

// There is one slot: a second assignment before the start replaces the first.
void storePendingTest(std::string_view name, std::string_view group) {
    Settings& settings = Settings::get();
    settings.setString(kPendingTestName, name);
    settings.setString(kPendingTestGroup, group);
    settings.flush();
}

void sendPendingABTestEvent() {
    const std::string name = Settings::get().getString(kPendingTestName);
    // An empty name means that nothing is waiting.
    if (!mmpHasStarted || name.empty()) return;
    AnalyticsEvent("ab_test_assigned")
        .add("test_name", name)
        .add("group", Settings::get().getString(kPendingTestGroup))
        .send();
    // Empties the slot, so that the next start does not report the same assignment again.
    storePendingTest({}, {});
}

}  // namespace

void AnalyticsController::logEvent(Text name, ValueMap parameters, double /*value*/) {
    AppsFlyerController::logEvent(name, parameters);
}

void AnalyticsController::abTestAssigned(Text testName, Text group) {
    storePendingTest(testName, group);
    sendPendingABTestEvent();
}

void AnalyticsController::mmpStarted() {
    mmpHasStarted = true;
    sendPendingABTestEvent();
}
