#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Value.h"

class BaseTabbedMenu;
class NPCProfile;
struct HighlightedNPCParameters;

inline constexpr std::string_view kNotificationTrendingProfilesReceived = "trendingProfilesReceived";

/// Chooses the NPCs of the trending grid, once for each load of the game.
///
/// Highlighted NPCs have fixed positions. The others come, shuffled, from the server's lists of popular women and men,
/// or from those of the parameters. A position whose NPC gets matched is refilled from the list that it came from.
class TrendingProfilesController : public ObserverEventHandler {
public:
    using Profiles = std::vector<const NPCProfile*>;

    static TrendingProfilesController& get();

    /// After MatchController's, whose highlighted types it reads.
    void importParameters();
    void onGameStarted() { addObservers(); }
    bool isDaysPlayedRequirementMet() const;

    /// Asks the server for the lists; "trendingProfilesReceived" is posted when they have come.
    void requestTrendingProfiles();
    void onServerProfilesReceived(const engine::ValueMap& profiles);

    /// One entry for each position of the grid; null where nobody is left to show.
    const Profiles& getTrendingProfiles();
    bool isTrendingProfilesEmpty() const;

    void onTrendingProfilesMenuOpened();
    void onTrendingProfilesMenuClosed() { isMenuOpen = false; }
    /// Whether the highlighted NPCs have changed since the player last looked.
    bool shouldShowNotificator() const;

    bool shouldShowTutorial() const;
    void showTutorialMenu(BaseTabbedMenu& menu);
    void onTutorialCompleted();

    bool enabled = false;
    /// False only while a request for the lists is unanswered.
    bool profilesReceived = true;
    bool isMenuOpen = false;

private:
    struct Placed {
        int all = 0;
        int female = 0;
    };

    void addObservers();
    void setLastViewedTrendingProfilesHash();
    void loadPopularProfilesFromParameters();
    bool arePopularProfilesEmpty() const { return femaleNPCIds_.empty() && maleNPCIds_.empty(); }

    void populateTrendingProfiles();
    Placed addHighlightedProfilesToTrending(const std::string& type, const HighlightedNPCParameters& parameters);
    int addPopularProfilesToList(Profiles& list, int count, const std::string& type);
    std::vector<int> getProfileIdsForType(std::string_view type) const;
    static const NPCProfile* getNPCProfileForType(std::string_view type, int npcId);
    static bool isProfileOrCounterpartMatched(const NPCProfile& npc);
    bool canProfileBeAddedToTrending(const NPCProfile* npc) const;
    bool isGridPosition(int position) const { return position >= 0 && position < numberOfDisplayedNPCs_; }

    void updateTrendingProfiles();
    void replaceTrendingProfile(int position);
    bool tryToAddProfileOfType(int position, std::string type);

    void sendTrendingProfilesShownAnalytics() const;
    engine::ValueVector getTrendingProfilesForAnalytics() const;

    int daysPlayedRequired_ = 0;
    int numberOfDisplayedNPCs_ = 0;
    int maxFemaleNumber_ = 0;
    std::vector<int> femaleNPCIds_;
    std::vector<int> maleNPCIds_;

    Profiles trendingProfiles_;
    /// For each position, the list that refills it: one of the two above, or a highlighted type.
    std::vector<std::string> slotTypes_;
    /// How far each list has been used.
    std::map<std::string, int> nextIdIndexByType_;
    std::string trendingProfilesHash_;
};
