/*
 * Takes an NPC offline when a conversation ends and back online once the next one is due.
 * finishConversation sets the due time and calls scheduleOnlineStatusUpdate, which either leaves a
 * job for later or puts the NPC online at once. That job calls the same method again.
 * forceOnlineUpdate skips the wait, and both ways meet in setOnlineStatus.
 */
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/NPCState.h"
#include "npcs/state/StoryOnScreen.h"
#include "platform/notifications/InGameNotificationController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/dating/RegularDatingController.h"

namespace {

constexpr std::string_view kOnlineJob = "npcOnlineStatusUpdate";
constexpr float kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = 86400;
/// Each day of a streak earns this long before the streak is lost.
constexpr double kGracePerStreakDay = 2 * kSecondsPerDay;

}  // namespace

void NPCState::finishConversation(double now) {
    ++conversationIndex_;
    ++conversationsRead_;
    setCurrentConversationId();

    const ConversationProfile* next = getConversationProfile();
    onlineStatus = false;
    // Times are in seconds, so a delay of 30 minutes adds 1800. The ids must have moved on first,
    // as the delay belongs to the next conversation.
    timestampForNextConversation = now + (next ? next->startDelayMinutes * kSecondsPerMinute : 0);
    scheduleOnlineStatusUpdate();
    checkChapterReadStreak(now);
}

void NPCState::debugPrepareNextConversation(int conversationId, double now) {
    conversationIndex_ = conversationsRead_ = npcProfile->getChapterIndex(conversationId);
    setCurrentConversationId();
    onlineStatus = true;
    timestampForNextConversation = now;
}

void NPCState::checkChapterReadStreak(double now) {
    const bool isFirst = streakStart_ == 0;
    // At a streak of 2, a chapter finished over 2 days after streakStart_ makes it 3, and one
    // finished over 4 days after starts again at 1. Anything earlier changes nothing.
    if (isFirst || now > streakStart_ + chapterReadStreak_ * kGracePerStreakDay) {
        streakStart_ = now;
        chapterReadStreak_ = 1;
        // The very first chapter sends no event, while a restarted streak goes on to send its 1.
        if (!isFirst) return;
    } else if (now > streakStart_ + chapterReadStreak_ * kSecondsPerDay) {
        ++chapterReadStreak_;
    } else {
        return;
    }
    sendEventNotification("finishConversationInADay", chapterReadStreak_, {}, kNoNumberFilter,
                          /*setValueIfLarger=*/true);
}

double NPCState::getTimeUntilOnline() const {
    if (onlineStatus || !anyConversationLeft()) return -1;
    return timestampForNextConversation - QRSTime::currentTimeServer();
}

void NPCState::scheduleOnlineStatusUpdate() {
    if (onlineStatus || !anyConversationLeft()) return;

    const double now = QRSTime::currentTimeServer();
    if (timestampForNextConversation > now) {
        // Dropping the old job first keeps a moved due time from leaving two jobs waiting.
        unscheduleThreadJob(kOnlineJob);
        scheduleThreadJob(
            kOnlineJob, [this] { scheduleOnlineStatusUpdate(); }, timestampForNextConversation);
        return;
    }
    setOnlineStatus(true, now);
    QRSRegularStory::get().NPCOnlineStatusUpdated(getNPCId(), now, lastInteractTimestamp);
    postNotification(kNotificationNPCOnlineStatusUpdated, this);
}

void NPCState::setOnlineStatus(bool online, double now) {
    onlineStatus = online;
    if (!online) return;

    ConversationController::get().NPCInteracted(*this, now);
    // A player already reading this NPC's story gets no in-game notification.
    const bool isBeingRead = isStoryOnScreen() && RegularDatingController::get().getReadingNPCId() == getNPCId();
    if (!isBeingRead) InGameNotificationController::get().onMatchOnline(*this);
}

void NPCState::forceOnlineUpdate(int price, bool free) {
    const double now = QRSTime::currentTimeServer();
    setOnlineStatus(true, now);
    if (!free) addGemsSpent(price);
    postNotification(kNotificationNPCOnlineStatusUpdated, this);
    QRSRegularStory::get().forceNPCOnline(now, getNPCId(), price);
}
