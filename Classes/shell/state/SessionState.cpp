/*
 * Reads and writes the facts of the install through one field list, and derives the days played
 * from them. A read ends with corrections that need the loaded values: a negative session count
 * becomes 0, and an install without a version is dated.
 */
#include "shell/state/SessionState.h"

#include <algorithm>

#include "Base/saving/FieldList.h"
#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "platform/bridge/IosFunctions.h"

const FactoryRegister<SessionState> registration("SessionState");

int SessionState::getDaysPlayed() const {
    return getDaysPlayed(QRSTime::currentTimeServer());
}

// Part days are dropped: 2.5 days after the install counts as 2.
int SessionState::getDaysPlayed(double serverTime) const {
    // The time may come from the server, as a purchase's, and be anything: the count stops at the ends of an int.
    return truncateToInt((serverTime - firstInstallTime) / kSecondsPerDay);
}

void SessionState::listFields(FieldList& field) {
    std::string appVersion = IosFunctions::getBundleVersion();

    field("sessionNumAll", sessionNumAll);
    field("firstInstallVersion", firstInstallVersion);
    field("firstInstallTime", firstInstallTime);
    // Writing stores the running app's version but leaves the member alone, so it still names the
    // version that wrote the loaded save. UIGameState compares it when it carries over old keys.
    field("lastInstallVersion", field.isReading() ? lastInstallVersion : appVersion);
    field("policyAccepted", policyAccepted);
    field("FTUECompleted", FTUECompleted);
    field("introCutSceneSeen", introCutSceneSeen);
    field("welcomeBundleCollected", welcomeBundleCollected);
    field("appRatingPopupShouldBeDisplayed", appRatingPopupShouldBeDisplayed);
    field("appRatingState", appRatingState);
    field("firstMatchHappened", firstMatchHappened);
    if (!field.isReading()) return;

    sessionNumAll = std::max(sessionNumAll, 0);
    dateTheInstall();
}

void SessionState::dateTheInstall() {
    if (!firstInstallVersion.empty()) return;
    firstInstallVersion = IosFunctions::getBundleVersion();
    firstInstallTime = QRSTime::currentTimeServer();
}
