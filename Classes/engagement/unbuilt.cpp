// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "engagement/daily_reward/DailyRewardController.h"

void DailyRewardController::onGameStarted() {}
void DailyRewardController::refresh(bool) {}
bool DailyRewardController::tryToShowCalendarPopup(std::function<void()>) {
    return false;
}

bool DailyRewardController::isCalendarMode() const {
    return false;
}

bool DailyRewardController::canCollectReward() const {
    return false;
}

double DailyRewardController::getRemainingTimeUntilNewDailyReward() const {
    return 86400;
}

int DailyRewardController::getCurrentDay() const {
    return 0;
}

int DailyRewardController::getCurrentStreak() const {
    return 0;
}

int DailyRewardController::getDailyRewardIndexForDay(int) const {
    return 0;
}

int DailyRewardController::getDailyRewardAmount(int) const {
    return 0;
}

int DailyRewardController::getDailyRewardAdBonus(int) const {
    return 0;
}

std::optional<int> DailyRewardController::getCalendarLastUncollectedRewardAmount() const {
    return std::nullopt;
}

void DailyRewardController::collectDailyReward() {}

void DailyRewardController::showCalendarPopup(std::function<void()>, bool) {}
