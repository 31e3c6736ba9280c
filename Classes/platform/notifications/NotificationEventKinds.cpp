// The local notifications of the features and their events: the daily reward, the daily flavor, achievements, the
// fan gifts, the Frenzy event, custom dates, the memory game, dating experiences and the dating show.

#include <cstdlib>
#include <string>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/traits/TraitProfile.h"
#include "custom_dates/control/CustomDateController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_show/DatingShowController.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/memory/MemoryGameController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationController.h"
#include "platform/notifications/NotificationHandler.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

const ValueMap& notificationParameters() {
    return Parameters::get().getSection("notifications");
}

const ValueMap& notificationMap(std::string_view key) {
    return valueMapForKey(notificationParameters(), key);
}

int secondsSinceLocalMidnight(double now) {
    // The cast drops the fraction of a second, so the result is whole seconds.
    return secondsInDayFromTimestampLocal(static_cast<std::int64_t>(now));
}

/// The record, due in `delay` seconds, under the add rule.
void addRecord(std::vector<LocalNotification>& list, double delay, const ValueMap& record) {
    // An empty record is fine here: it gives an empty body, which the add rule drops. Callers can
    // therefore pass the result of randomRecord or a map lookup without checking it.
    NotificationHandler::scheduleLocalNotification(list, LocalNotification::fromRecord(delay, record), delay);
}

/// Each record of the list, due its "hoursUntilExpired" before the end.
void addBeforeEnd(std::vector<LocalNotification>& list, double untilEnd, const ValueVector& records) {
    for (const Value& record : records) {
        if (!record.isMap()) continue;
        // With 10 hours left and "hoursUntilExpired" 3, the record is due in 7 hours. With 12 it
        // would be due 2 hours ago, and the add rule drops the negative delay.
        addRecord(list, untilEnd - intForKey(record.asValueMap(), "hoursUntilExpired") * kSecondsPerHour,
                  record.asValueMap());
    }
}

/// On the last level of its profile, with that level's count reached.
bool isCompleted(const Achievement& achievement) {
    const AchievementProfile* profile = achievement.getProfile();
    // Without levels there is no last one to be on, so such an achievement counts as not
    // completed.
    if (!profile || profile->levels.empty()) return false;
    // Levels count from 0: with three levels the last is 2. The size is cast before the
    // subtraction to keep the comparison signed.
    const bool onLastLevel = achievement.currentLevel >= static_cast<int>(profile->levels.size()) - 1;
    return onLastLevel && achievement.currentCount >= achievement.getNeeded();
}

}  // namespace

void NotificationHandler::scheduleDailyRewardNotifications(std::vector<LocalNotification>& list) {
    addNotification(list, DailyRewardController::get().getRemainingTimeUntilNewDailyReward(), "dailyRewards");
}

/// At the next local hour "flavorTriggerTime": tomorrow once that hour has come.
void NotificationHandler::scheduleFlavorNotifications(std::vector<LocalNotification>& list) {
    const int hour = intForKey(NotificationController::getNewNotificationsParameters(), "flavorTriggerTime");
    // For hour 18 at 20:00 local time this is 64800 - 72000 = -7200, and a day added below makes
    // it 79200, which is 22 hours ahead. At exactly 18:00 the delay is 0 and also moves to
    // tomorrow.
    int delay = hour * kSecondsPerHour - secondsSinceLocalMidnight(QRSTime::currentTimeServer());
    if (delay <= 0) delay += kSecondsPerDay;
    addNotification(list, delay, "newFlavor");
}

void NotificationHandler::scheduleAchievementNotifications(std::vector<LocalNotification>& list) {
    const double now = QRSTime::currentTimeServer();
    const ValueMap& achievements = notificationMap("achievements");
    const double wait = doubleForKey(achievements, "achievementNotificationDelay");
    // Each uncollected achievement gets its own notification, a fixed wait after it was recorded.
    // With a wait of 3600 and a record 600 seconds old, it is due in 3000 seconds.
    for (const auto& [id, recordedAt] : UIGameState::get().uncollectedAchievements) {
        const double delay = wait + recordedAt - now;
        // The wait ran out before now, so this achievement gets no notification any more.
        if (delay < 0) continue;
        const Achievement* achievement = PlayerState::get().getAchievementWithId(id);
        if (!achievement) continue;
        // The text depends on the state at scheduling time: one record for an achievement finished
        // on its last level, another for one with more still to reach.
        const ValueMap& record =
            valueMapForKey(achievements, isCompleted(*achievement) ? "completedAchievement" : "partialAchievement");
        if (record.empty()) continue;
        LocalNotification notification = LocalNotification::fromRecord(delay, record);
        const AchievementProfile* profile = achievement->getProfile();
        // The trait name comes from the reward of the achievement's profile, so both the profile
        // and the trait must be found before the placeholder can be filled.
        if (const TraitProfile* trait =
                profile ? GameProfile::get().getProfile(profile->rewardTraitId, tables::kTraits) : nullptr) {
            notification.body.replace("[traitName]", trait->traitName, /*all=*/false);
        }
        scheduleLocalNotification(list, notification, delay);
    }
}

// Two independent notifications, one for the next free game and one for the free gifts; either,
// both or none may be added. A remaining time of 0 or less means there is nothing to wait for.
void NotificationHandler::scheduleFanGiftsNotifications(std::vector<LocalNotification>& list) {
    const FanGiftsController& fanGifts = FanGiftsController::get();
    if (!fanGifts.isFeatureUnlocked()) return;
    const double untilFreeGame = fanGifts.getRemainingWaitingTime();
    if (untilFreeGame > 0) addNotification(list, untilFreeGame, "fanGiftsFreePlay");
    const auto giftDelay =
        static_cast<float>(intForKey(Parameters::get().getSection("fanGifts"), "notificationFreeGiftDelay"));
    // The controller works out the remaining time from the configured delay, so the parameter is
    // not added to the result here.
    const float untilFreeGifts = fanGifts.getNotificationFreeGiftRemainingTime(giftDelay);
    if (untilFreeGifts > 0) addNotification(list, untilFreeGifts, "fanGiftsFreeGiftsAvailable");
}

void NotificationHandler::scheduleFrenzyEventNotifications(std::vector<LocalNotification>& list) {
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    if (!frenzy.enabled) return;
    const bool packageStartsDiscount = frenzy.doesDiscountActivateWithFrenzyPackage();
    // The version decides which set of records is read below, for the discount as well as for the
    // event's start and end.
    const ValueMap& version = valueMapForKey(
        notificationMap("frenzyEvent"), packageStartsDiscount ? "frenzyEventPackageVersion" : "frenzyEventNPCVersion");
    if (packageStartsDiscount && frenzy.isDiscountActive()) {
        // While the package's discount runs, only its expiry is announced; the return skips the
        // start and end notifications of the event.
        return addBeforeEnd(list, frenzy.getTimeUntilDiscountEnd(),
                            valueVectorForKey(version, "discountExpireNotifications"));
    }
    // The start is announced with one random record, while the end gets every record of its list,
    // each at its own distance from the end.
    const double untilStart = frenzy.getStartTimestamp() - QRSTime::currentTimeServer();
    if (untilStart > 0)
        addRecord(list, untilStart, randomRecord(valueVectorForKey(version, "eventStartNotifications")));
    if (frenzy.isActive()) {
        addBeforeEnd(list, frenzy.getTimeUntilEnd(), valueVectorForKey(version, "eventEndNotifications"));
    }
}

void NotificationHandler::scheduleCustomDateNotifications(std::vector<LocalNotification>& list) {
    const CustomDateController& dates = CustomDateController::get();
    if (!dates.isActive()) return;
    const double now = QRSTime::currentTimeServer();
    const ValueMap& event = notificationMap("customDateEvent");

    // One notification for each listed number of hours. With 12 hours left and triggers 24 and 5,
    // the first falls 12 hours in the past and is dropped by the add rule, the second is due in 7
    // hours.
    for (const Value& hours : valueVectorForKey(event, "endTriggersHours")) {
        const double delay = dates.getTimeUntilEnd() - hours.asInt() * kSecondsPerHour;
        // Picked anew for each trigger, so that the reminders of one event can differ in wording.
        LocalNotification notification =
            LocalNotification::fromRecord(delay, randomRecord(valueVectorForKey(event, "eventExpiresNotifications")));
        // The number shown is the trigger's own, which is the time that will be left when the
        // notification appears, not the time left now.
        const std::string count = std::to_string(hours.asInt());
        notification.title.replace("[hours]", count, /*all=*/false);
        notification.body.replace("[hours]", count, /*all=*/false);
        scheduleLocalNotification(list, notification, delay);
    }

    // Today only: once the hour has passed, nothing follows.
    const double atHour = intForKey(event, "localTimeTriggerHours") * kSecondsPerHour - secondsSinceLocalMidnight(now);
    // A locked event can only ask the player to collect love points, so the invitation to a date
    // below is skipped.
    if (dates.isEventLocked(now)) {
        return addRecord(list, atHour, randomRecord(valueVectorForKey(event, "collectLovePointsNotifications")));
    }
    if (!dates.hasValidNPCToDate()) return;
    LocalNotification notification =
        LocalNotification::fromRecord(atHour, randomRecord(valueVectorForKey(event, "takeNPCOnDateNotifications")));
    // The first of the sorted NPCs gives the names. They are filled in directly, not through
    // aboutNPC, so storyID stays as the record set it.
    const std::vector<NPCState*> candidates = dates.getSortedNPCs();
    if (!candidates.empty() && candidates.front()->npcProfile) {
        const NPCProfile& npc = *candidates.front()->npcProfile;
        npc.replaceShortAndFullName(notification.title);
        npc.replaceShortAndFullName(notification.body);
    }
    // Both kinds for the local hour rely on the add rule to drop an hour that has passed: at 19:00
    // a trigger hour of 18 gives -3600.
    scheduleLocalNotification(list, notification, atHour);
}

/// Some hours into the game day, when no rewarded game was played yet.
void NotificationHandler::scheduleMemoryGameNotifications(std::vector<LocalNotification>& list) {
    const MemoryGameController& memory = MemoryGameController::get();
    // One finished rewarded game is enough to make the reminder pointless.
    if (!memory.shouldShowMiniGameBanner() || memory.getDailyRewardedGamesFinishedCount() >= 1) return;
    const ValueMap& game = notificationMap("memoryGame");
    const int hours = intForKey(game, "timeAfterReloadInHours");
    // Counts back from the next rewarded game, a day's length after the last reset. For 10 hours
    // with 20 hours still to go: 20 - (24 - 10) = 6 hours from now. With 12 hours to go the result
    // is -2 hours, and the add rule drops it.
    const double delay = memory.getSecondsUntilNextRewardedGame(QRSTime::currentTimeServer()) -
                         (24 - hours) * static_cast<double>(kSecondsPerHour);
    addRecord(list, delay, randomRecord(valueVectorForKey(game, "memoryGameNotifications")));
}

// Up to three notifications, each with its own condition: the next experience, the next
// conversation, and a reminder after the last interaction. Their texts come from the maps of the
// in-game banners, so a change to those maps changes both.
void NotificationHandler::scheduleDatingExperiencesNotifications(std::vector<LocalNotification>& list) {
    const DatingExperiencesController& experiences = DatingExperiencesController::get();
    if (!experiences.isFeatureRunning()) return;
    const double now = QRSTime::currentTimeServer();
    using Banners = InGameNotificationController;

    // No id means no experience to wait for; the other two notifications are still considered.
    if (const std::optional<int> next = experiences.getNextExperienceId()) {
        const double untilStart = experiences.getTimeUntilNextExperience(*next);
        if (untilStart > 0) {
            scheduleFromInGameDataNotification(list, Banners::getNotificationMap("datingExperienceAvailable"),
                                               untilStart);
        }
    }
    const double untilConversation = experiences.getMinimalTimeUntilNextConversation(now);
    if (untilConversation > 0) {
        scheduleFromInGameDataNotification(list, Banners::getNotificationMap("datingExperienceConversationAvailable"),
                                           untilConversation);
    }
    const double interacted = experiences.getLatestInProgressInteractedTimestamp();
    // Without a positive timestamp there is no interaction to count from.
    if (interacted > 0) {
        const ValueMap map = Banners::getNotificationMap("datingExperienceInteracted");
        // Counted from the interaction, not from now: 5 hours after it, with "delayInHours" 24,
        // the reminder is due in 19 hours. Once the delay has run out the value is negative and
        // nothing is added.
        scheduleFromInGameDataNotification(list, map,
                                           interacted + intForKey(map, "delayInHours") * kSecondsPerHour - now);
    }
}

// Banner maps hold a list of "descriptions", so the body that fromRecord reads is replaced by a
// random one of them; the title and the other fields stay as the map gives them.
void NotificationHandler::scheduleFromInGameDataNotification(std::vector<LocalNotification>& list, const ValueMap& map,
                                                             double delay) {
    const ValueVector& descriptions = valueVectorForKey(map, "descriptions");
    // Must come before the random pick, which takes a remainder by the size of the list.
    if (descriptions.empty()) return;
    LocalNotification notification = LocalNotification::fromRecord(delay, map);
    const Value& chosen = descriptions[static_cast<std::size_t>(std::rand()) % descriptions.size()];
    // An entry that is not a string gives an empty body, and the add rule then drops the
    // notification.
    notification.body = LocalizedText::createAndTranslate(chosen.isString() ? chosen.asString() : std::string());
    scheduleLocalNotification(list, notification, delay);
}

/// At the start, at the event's middle as seen from now, and a day before the end.
void NotificationHandler::scheduleDatingShowNotifications(std::vector<LocalNotification>& list) {
    const DatingShowController& show = DatingShowController::get();
    if (!show.enabled) return;
    const ValueMap& records = notificationMap("datingShow");
    const double untilStart = show.getTimeUntilEventStart();
    const double untilEnd = show.getRemainingEventTime();
    if (untilStart > 0) addRecord(list, untilStart, valueMapForKey(records, "startNotification"));
    // The average of the two distances from now: a start in 10 hours and an end in 34 give 22
    // hours. Where the time until the start is 0, this is half of the remaining time, so the
    // moment moves later each time the batch is built.
    const double middle = (untilStart + untilEnd) / 2;
    if (middle > 0) addRecord(list, middle, valueMapForKey(records, "middleNotification"));
    // With less than a day left this is negative and the last reminder is left out.
    const double dayBeforeEnd = untilEnd - kSecondsPerDay;
    if (dayBeforeEnd > 0) addRecord(list, dayBeforeEnd, valueMapForKey(records, "endNotification"));
}
