#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/layout/WeakScreen.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engagement/campaigns/EngagementCampaignsLevelInfo.h"
#include "engine/core/Value.h"

class EngagementCampaignsProfile;
class EngagementCampaignsProgressIcon;
class EngagementCampaignsState;

// The five actions that earn a campaign's experience, which are also the names of their counters and task maps.
inline constexpr std::string_view kCampaignConversationFinished = "conversationFinished";
inline constexpr std::string_view kCampaignHighestIntimacy = "highestIntimacyStatusReached";
inline constexpr std::string_view kCampaignDateFinished = "dateFinished";
inline constexpr std::string_view kCampaignGemsSpent = "gemsSpent";
inline constexpr std::string_view kCampaignFanGiftsMegaLevel = "fanGiftsMegaLevelReached";

/// Runs the campaign of levels and tasks that the player's install came with.
///
/// The attribution campaign's name picks the campaign once and for good: the first whose prefix begins the name.
/// While it runs, chapters, the highest intimacy, dates, gems spent and fan-gift mega levels earn experience, which
/// climbs the campaign's levels; each new level waits for a quiet moment to show its menu (`tryToShowLevelUpMenu`).
/// Once the three main tasks have reached their last levels, the server is told, and the campaign stays for the
/// configured hours, then ends. A progress icon in the header shows it meanwhile.
///
/// EngagementCampaignsController.cpp holds the life cycle and the screens; EngagementCampaignsExperience.cpp what
/// the actions earn.
class EngagementCampaignsController : public ThreadJobScheduler, public ObserverEventHandler {
public:
    static EngagementCampaignsController& get();

    EngagementCampaignsController();
    ~EngagementCampaignsController() override;

    void importParameters();
    void onGameStarted();
    /// From the attribution. A player is given a campaign at most once.
    void assignEngagementCampaign(std::string_view campaignName);
    /// Binds the campaign once the requirements have held at game start, and ends it once its time is up.
    void updateCampaignActivity();

    // The actions
    void conversationFinished();
    void highestIntimacyStatusReached();
    /// `resultIndex` is the date meter's stage; a perfect date also counts for its main task.
    void dateFinished(int resultIndex, bool perfect);
    void gemsSpent(int amount);
    /// A fan-gifts game has reached a mega level.
    void fanGiftsMegaLevelReached();

    // The screens
    /// Shows a waiting level-up menu soon, unless the love meter is about to show its gift. True when it will show;
    /// `onClosed` then runs once it has closed.
    bool tryToShowLevelUpMenu(std::function<void()> onClosed);
    /// Holds back a level-up menu that is about to show; it waits for the next `tryToShowLevelUpMenu`.
    void cancelShowingLevelUpMenu();
    /// True when the tutorial of the header's icon is shown.
    bool showTutorialIfPossible();
    void setFeatureIntroTutorialSeen();
    void showExpandedProgressPopup();

    // What the screens read
    bool isCampaignCompleted() const;
    /// None while no campaign is bound.
    std::optional<int> getCurrentExperiencePoints() const;
    std::optional<EngagementCampaignsLevelInfo> getLevelInfoForAmount(std::string_view task, int amount) const;
    int getTaskCounter(std::string_view name) const;

    static const engine::ValueMap& getParameters();
    static const engine::ValueMap& getSpecificExperienceTaskParameters(std::string_view action);
    static int getExperienceTaskAmountNeeded(std::string_view action);
    static std::optional<int> getExperienceTaskExperienceLimit(std::string_view action);
    /// With a result index, the gain of that date result; without, the action's one gain.
    static int getExperienceTaskExperienceGain(std::string_view action, std::optional<int> resultIndex = {});
    static int getExperienceTaskMaxExperienceGain(std::string_view action);
    int getExperienceTaskExperienceCollected(std::string_view action) const;
    /// How far the action's counter has come towards its next unit of experience.
    int getExperienceTaskProgressCounter(std::string_view action) const;

private:
    void campaignStart(EngagementCampaignsState& state);
    void campaignEnd();
    void createHUDProgressIcon();
    void showLevelUpMenu(const std::function<void()>& onClosed);

    // EngagementCampaignsExperience.cpp
    /// What every action shares: nothing without a running campaign; the experience, then the action's own counter,
    /// then whatever `alsoCounted` adds, then a check for completion.
    void act(std::string_view action, int amount, std::optional<int> resultIndex,
             const std::function<void()>& alsoCounted = {});
    void experienceProgressed(std::string_view action, int amount, std::optional<int> resultIndex);
    void checkIfCampaignCompleted();

    bool requirementsSatisfied_ = false;
    int experienceBeforeLevelUp_ = 0;
    bool levelUpPending_ = false;
    engine::ValueMap requirements_;
    EngagementCampaignsState* activeState_ = nullptr;
    const EngagementCampaignsProfile* activeProfile_ = nullptr;
    double secondsActiveAfterCompletion_ = 0;
    EngagementCampaignsProgressIcon* icon() const;

    /// The header's node tree owns it, and it goes with the game scene.
    WeakScreen progressIcon_;
};
