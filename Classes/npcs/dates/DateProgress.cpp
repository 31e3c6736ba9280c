/*
 * Turns a date's progress into its analytics name and its picture's file name.
 */
#include "npcs/dates/DateProgress.h"

std::string_view getAnalyticsName(DateProgress progress) {
    switch (progress) {
        case DateProgress::Locked: return "Locked";
        case DateProgress::InProgress: return "InProgress";
        case DateProgress::Finished: return "Finished";
    }
    return {};
}

std::string getDatePicture(std::string lockedPicture, DateProgress progress) {
    constexpr std::string_view kLocked = "locked";
    if (progress == DateProgress::Locked) return lockedPicture;
    // "npc_date_pin_locked.webp" becomes "npc_date_pin_complete.webp" when finished. The name must
    // contain "locked", or find returns npos and replace throws std::out_of_range.
    return lockedPicture.replace(lockedPicture.find(kLocked), kLocked.size(),
                                 progress == DateProgress::Finished ? "complete" : "in_progress");
}
