/*
 * Keeps a campaign's task counters by name and lists the fields to save; a counter gets its entry
 * on its first increase.
 */
#include "engagement/campaigns/EngagementCampaignsState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<EngagementCampaignsState> kRegistration("EngagementCampaignsState");

}  // namespace

int EngagementCampaignsState::getTaskCounter(std::string_view name) const {
    const auto found = taskCounters.find(std::string(name));
    return found == taskCounters.end() ? 0 : found->second;
}

void EngagementCampaignsState::increaseTaskCounter(std::string_view name, int amount) {
    auto found = taskCounters.find(std::string(name));
    // A new counter starts at 0, so the amount is added in one place for new and existing names
    // alike.
    if (found == taskCounters.end()) found = taskCounters.emplace(std::string(name), 0).first;
    found->second += amount;
}

void EngagementCampaignsState::listFields(FieldList& field) {
    field("profileId", profileId);
    field("completionTimestamp", completionTimestamp);
    field("taskCounters", taskCounters);
}
