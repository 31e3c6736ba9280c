/*
 * Reports fan gift cards, dating show cards, conversations with AI characters and milestones. Each
 * method turns its arguments into one complete event and sends it at once, with no state or order
 * between calls. The only choice made here is whether a fan gift's amount is worth sending.
 */
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "store/rewards/RewardHelper.h"

void AnalyticsController::fanGiftsUnlocked(int number) {
    AnalyticsEvent("FGUnlocked").add("Number", number).send();
}

void AnalyticsController::fanGiftsCardShown(int number) {
    AnalyticsEvent("FGCardShown").add("Number", number).send();
}

void AnalyticsController::fanGiftsCardSwiped(int number, Text type) {
    AnalyticsEvent("FGCardSwiped").add("Number", number).add("Type", type).send();
}

// The reward type is sent under its analytics name, not as the enum's number. The amount goes
// along only for Gems and ReduceTime: 50 gems send an Amount of 50, while other types leave the
// key out whatever reward.amount holds. A new reward type with a meaningful amount has to be added
// to this condition.
void AnalyticsController::fanGiftsChoiceMade(const RewardData& reward, int id, int number) {
    AnalyticsEvent("FGChoiceMade")
        .add("Number", number)
        .add("Id", id)
        .add("Type", RewardHelper::getAnalyticRewardName(reward.type))
        .addIf(reward.type == RewardType::Gems || reward.type == RewardType::ReduceTime, "Amount", reward.amount)
        .send();
}

void AnalyticsController::datingShowCardShown(int number) {
    AnalyticsEvent("DatingShowCardShown").add("Number", number).send();
}

void AnalyticsController::datingShowCardSwiped(int number, Text type) {
    AnalyticsEvent("DatingShowCardSwiped").add("Number", number).add("Type", type).send();
}

// The character is a reference, so the pointer handed on is never null and no lookup by id is
// needed.
void AnalyticsController::AIConversationStarted(const NPCProfile& character) {
    AnalyticsEvent("AIConversationStarted").addNPCParameters(&character).send();
}

void AnalyticsController::AIConversationDropped(const NPCProfile& character, int number) {
    AnalyticsEvent("AIConversationDropped").addNPCParameters(&character).add("Number", number).send();
}

// The fields are packed as JSON under the single key "Text", so a new profile field doesn't add a
// new event parameter.
void AnalyticsController::AIPlayerProfileEdited(const NPCProfile& character, const engine::ValueMap& fields) {
    AnalyticsEvent("PlayerProfileEdited").addNPCParameters(&character).addJson("Text", fields).send();
}

// The leading double is unnamed and unused: callers must pass it, but it has no effect on the
// event.
void AnalyticsController::messageSent(double /*value*/, const NPCProfile& character, int conversationNumber, int number,
                                      int amount, Text type) {
    AnalyticsEvent("MessageSent")
        .addNPCParameters(&character)
        .add("ConversationNumber", conversationNumber)
        .add("Number", number)
        .add("Amount", amount)
        .add("Type", type)
        .send();
}

void AnalyticsController::milestoneReached(Text name, int number, int amount) {
    AnalyticsEvent("MilestoneReached").add("Name", name).add("Number", number).add("Amount", amount).send();
}
