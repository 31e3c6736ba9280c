/*
 * Records the analytics calls of the game and reads the events back from that record. The service
 * reports its start when the consent notice is answered, followed by the attribution data if there
 * is any.
 */
#include "host/java/classes/MmpController.h"

#include "Base/util/JsonHelpers.h"

namespace host::java {
namespace {

const StandInClass::Registration<MmpController> registration;

}  // namespace

MmpController::MmpController(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/MmpController") {
    // Both overloads are recorded under one name, so a recorded call has one argument or two,
    // which `events` has to tell apart.
    recorded<Text>("logEvent");
    recorded<Text, Text>("logEvent");
    recorded("logGameStarted");
    recorded("logInAppOpened");
    recorded("logRewardedVideoWatched");
    recorded("logInterstitialWatched");
    recorded("logXDatesCompleted");
    recorded<int>("logDaysPlayed");
    recorded<int>("logCurrencySpent");
    recorded<int>("logNotEnoughResources");
    recorded<int>("logConversationCompleted");
    recorded<int>("logDateCompleted");
    recorded<int, int, Text>("logAchievementCollected");
    recorded<int, int, Text>("logRelationshipStatusReached");
    recorded<Text>("setOrvaId");
    // Only a user name arrives here, so the service starts whatever the answer was.
    method("onConsentNoticeAnswered", [this](Text /*userName*/) {
        report("onSingularStarted");
        if (!attribution.empty()) report("setAttributionParameters", attribution);
    });
}

std::vector<engine::ValueMap> MmpController::events(std::string_view name) const {
    std::vector<engine::ValueMap> found;
    for (const JavaArguments& call : java_.calls("MmpController.logEvent")) {
        if (std::get<std::string>(call[0]) != name) continue;
        const std::string json = call.size() > 1 ? std::get<std::string>(call[1]) : "{}";
        // Throws when the recorded parameters are not a JSON object, so a malformed event is not
        // passed over.
        found.push_back(orvautils::json::toValueMap(json).value());
    }
    return found;
}

std::vector<std::string> MmpController::eventNames() const {
    return java_.texts("MmpController.logEvent");
}

}  // namespace host::java
