/*
 * Fills a fixed-size grid with NPCs and keeps it filled as they get matched. The parameters set
 * the size and which list refills each position; the server may replace the popular lists. The
 * grid is built on the first call to getTrendingProfiles, highlighted NPCs first, then popular
 * ones in the gaps. From then on a match event swaps single positions, continuing in each list
 * from a remembered index. A hash of the highlighted ids, compared with the one stored at the last
 * visit, drives the notificator.
 */
#include "matching/trending/TrendingProfilesController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Shuffle.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "avatar/looks/CharacterGender.h"
#include "matching/deck/IdLists.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "matching/trending/TrendingProfilesTutorialMenu.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr const char* kFemaleList = "femaleNPCIds";
constexpr const char* kMaleList = "maleNPCIds";

const ValueMap& getTrendingParameters() {
    return Parameters::get().getSection("trendingProfiles");
}

}  // namespace

void TrendingProfilesController::importParameters() {
    const ValueMap& parameters = getTrendingParameters();
    enabled = boolForKey(parameters, "enabled");
    // Clamped because it becomes a vector size, where a negative number would turn into a huge
    // one.
    numberOfDisplayedNPCs_ = std::max(intForKey(parameters, "numberOfDisplayedNPCs"), 0);
    daysPlayedRequired_ = intForKey(parameters, "daysPlayedRequired");
    maxFemaleNumber_ = intForKey(parameters, "maxFemaleNumber");

    slotTypes_.assign(numberOfDisplayedNPCs_, kMaleList);
    for (const auto& [type, highlighted] : MatchController::get().getHighlightedNPCs()) {
        for (int place : highlighted.trendingMenuPlacementIndexes) {
            // Places are counted from 1 in the parameters and from 0 here: place 1 is index 0.
            // Place 0 and places beyond the grid are ignored.
            if (isGridPosition(place - 1)) slotTypes_[place - 1] = type;
        }
    }
    setLastViewedTrendingProfilesHash();
}

// Computes the hash of the current highlighted ids; the last viewed one is kept in UIGameState.
// Each step mixes in the previous value, so the order of the ids counts as well as their values.
// The unsigned arithmetic may wrap harmlessly. Without highlighted ids the result is "0".
void TrendingProfilesController::setLastViewedTrendingProfilesHash() {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    for (const auto& [type, highlighted] : MatchController::get().getHighlightedNPCs()) {
        for (int npcId : highlighted.profileIds) {
            hash ^= (hash << 12) + (hash >> 4) + static_cast<std::uint64_t>(npcId) + kGoldenRatio;
        }
    }
    trendingProfilesHash_ = std::to_string(hash);
}

void TrendingProfilesController::addObservers() {
    addObserver(kNPCMatchedRefreshUI, &TrendingProfilesController::updateTrendingProfiles);
}

bool TrendingProfilesController::isDaysPlayedRequirementMet() const {
    return SessionState::get().getDaysPlayed() >= daysPlayedRequired_;
}

// The lists of popular NPCs

void TrendingProfilesController::requestTrendingProfiles() {
    profilesReceived = false;
    QRSMatch::get().getTrendingProfiles(QRSTime::currentTimeServer());
}

void TrendingProfilesController::onServerProfilesReceived(const ValueMap& profiles) {
    // An empty answer keeps the lists already held, but still counts as received, so that
    // observers of the notification are not left waiting. The flag is set before posting, so they
    // already see it as true.
    if (!profiles.empty()) {
        femaleNPCIds_ = intsForKey(profiles, "f");
        maleNPCIds_ = intsForKey(profiles, "m");
    }
    profilesReceived = true;
    postNotification(kNotificationTrendingProfilesReceived);
}

void TrendingProfilesController::loadPopularProfilesFromParameters() {
    femaleNPCIds_ = intsForKey(getTrendingParameters(), kFemaleList);
    maleNPCIds_ = intsForKey(getTrendingParameters(), kMaleList);
}

// An unknown type gives an empty list, which callers treat like one that is used up.
std::vector<int> TrendingProfilesController::getProfileIdsForType(std::string_view type) const {
    if (type == kFemaleList) return femaleNPCIds_;
    if (type == kMaleList) return maleNPCIds_;
    const HighlightedNPCParameters* highlighted = MatchController::get().getHighlightedNPCParameters(type);
    return highlighted ? highlighted->profileIds : std::vector<int>{};
}

// AI characters are looked up apart from the other NPCs, so an id means something only together
// with its type.
const NPCProfile* TrendingProfilesController::getNPCProfileForType(std::string_view type, int npcId) {
    const GameProfile& content = GameProfile::get();
    return type == MatchController::kAICharactersType ? content.getAICharacterWithId(npcId)
                                                      : content.getNPCWithId(npcId);
}

// Also true for an NPC who cannot be matched at all. Both branches ask the same three things:
// already matched, not matchable, or counterpart matched. AI characters keep that state in classes
// of their own.
bool TrendingProfilesController::isProfileOrCounterpartMatched(const NPCProfile& npc) {
    const int npcId = npc.profileId;
    if (const auto* character = dynamic_cast<const AICharactersProfile*>(&npc)) {
        const AICharactersController& characters = AICharactersController::get();
        return AICharactersState::get().getMatchedNPCState(npcId) || !characters.canMatchCharacter(*character) ||
               characters.getMatchedCounterpartId(npcId);
    }
    return ActiveNPCsState::get().isNPCMatched(npcId) || !npc.canBeMatched() ||
           MatchController::get().getMatchedCounterpart(npcId);
}

bool TrendingProfilesController::canProfileBeAddedToTrending(const NPCProfile* npc) const {
    return npc && std::ranges::count(trendingProfiles_, npc) == 0 && !isProfileOrCounterpartMatched(*npc);
}

// Filling the grid

const TrendingProfilesController::Profiles& TrendingProfilesController::getTrendingProfiles() {
    // Only a grid that was never filled is empty here; one full of nulls still has its entries and
    // is not rebuilt. Lists that arrive later therefore affect refills only. The parameters' lists
    // step in only when both the women's and the men's are empty.
    if (trendingProfiles_.empty()) {
        if (arePopularProfilesEmpty()) loadPopularProfilesFromParameters();
        populateTrendingProfiles();
    }
    return trendingProfiles_;
}

// Also true before the grid has been filled, because zero nulls then equal zero entries.
bool TrendingProfilesController::isTrendingProfilesEmpty() const {
    return std::ranges::count(trendingProfiles_, nullptr) == std::ssize(trendingProfiles_);
}

void TrendingProfilesController::populateTrendingProfiles() {
    trendingProfiles_.assign(numberOfDisplayedNPCs_, nullptr);
    // Highlighted NPCs use up both limits before the popular ones are counted. With 9 positions,
    // at most 4 women, and 2 highlighted NPCs of whom 1 is female, 7 positions remain and up to 3
    // women are taken. The men get whatever is left, including room that the women's list could
    // not fill. A negative limit for women simply adds none.
    int room = numberOfDisplayedNPCs_;
    int roomForWomen = maxFemaleNumber_;
    for (const auto& [type, highlighted] : MatchController::get().getHighlightedNPCs()) {
        if (!MatchController::get().canAddHighlightedTypeNpcs(type)) continue;
        const Placed placed = addHighlightedProfilesToTrending(type, highlighted);
        room -= placed.all;
        roomForWomen -= placed.female;
    }

    Profiles pool;
    room -= addPopularProfilesToList(pool, std::min(room, roomForWomen), kFemaleList);
    // Copied before the men join, because after the shuffle this is the only way to tell which
    // list an NPC came from.
    const Profiles women = pool;
    addPopularProfilesToList(pool, room, kMaleList);
    shuffle(pool);

    auto next = pool.begin();
    // Positions held by highlighted NPCs are skipped. If the pool runs out first, the remaining
    // gaps stay null.
    for (int position = 0; position < numberOfDisplayedNPCs_ && next != pool.end(); ++position) {
        if (trendingProfiles_[position]) continue;
        if (std::ranges::count(women, *next) > 0) slotTypes_[position] = kFemaleList;
        trendingProfiles_[position] = *next++;
    }
}

TrendingProfilesController::Placed TrendingProfilesController::addHighlightedProfilesToTrending(
    const std::string& type, const HighlightedNPCParameters& parameters) {
    // The first NPC goes to the first valid place, and so on. In a grid of 9, places {2, 5, 12}
    // shrink to {2, 5}, so at most two NPCs are taken, for indexes 1 and 4.
    std::vector<int> places = parameters.trendingMenuPlacementIndexes;
    std::erase_if(places, [this](int place) { return !isGridPosition(place - 1); });

    Profiles npcs;
    addPopularProfilesToList(npcs, std::min(parameters.maxNumberInTrendingMenu, static_cast<int>(places.size())), type);
    Placed placed;
    for (const NPCProfile* npc : npcs) {
        trendingProfiles_[places[placed.all++] - 1] = npc;
        if (npc->getGender() == CharacterGender::Female) ++placed.female;
    }
    return placed;
}

// Takes up to `count` suitable NPCs in list order and remembers where it stopped. With ids {5, 6,
// 7, 8}, a count of 2 and 6 already matched, it adds 5 and 7 and stores 3, so a refill starts at
// 8.
int TrendingProfilesController::addPopularProfilesToList(Profiles& list, int count, const std::string& type) {
    const std::vector<int> npcIds = getProfileIdsForType(type);
    int walked = 0;
    int added = 0;
    while (added < count && walked < std::ssize(npcIds)) {
        const NPCProfile* npc = getNPCProfileForType(type, npcIds[walked++]);
        // The first check sees only NPCs already in the grid, so those waiting in `list` need a
        // check of their own.
        if (!canProfileBeAddedToTrending(npc) || std::ranges::count(list, npc) > 0) continue;
        list.push_back(npc);
        ++added;
    }
    nextIdIndexByType_[type] = walked;
    return added;
}

void TrendingProfilesController::updateTrendingProfiles() {
    for (int position = 0; position < std::ssize(trendingProfiles_); ++position) {
        // Positions that are already null are left alone; only a matched NPC triggers a refill.
        const NPCProfile* npc = trendingProfiles_[position];
        if (npc && isProfileOrCounterpartMatched(*npc)) replaceTrendingProfile(position);
    }
}

void TrendingProfilesController::replaceTrendingProfile(int position) {
    // The men's list is the fallback for every other type. Only when it fails too does the
    // position become null.
    if (!tryToAddProfileOfType(position, slotTypes_[position]) && !tryToAddProfileOfType(position, kMaleList)) {
        trendingProfiles_[position] = nullptr;
    }
}

bool TrendingProfilesController::tryToAddProfileOfType(int position, std::string type) {
    const std::vector<int> npcIds = getProfileIdsForType(type);
    // A type that was never walked starts at 0, as the map creates its entry here.
    int& next = nextIdIndexByType_[type];
    for (int index = next; index < std::ssize(npcIds); ++index) {
        if (const NPCProfile* npc = getNPCProfileForType(type, npcIds[index]); canProfileBeAddedToTrending(npc)) {
            trendingProfiles_[position] = npc;
            ++next;
            return true;
        }
    }
    // The position changes over to the men's list for good, so later refills do not search the
    // failed list again.
    slotTypes_[position] = kMaleList;
    return false;
}

// The tab

void TrendingProfilesController::onTrendingProfilesMenuOpened() {
    // Storing the current hash turns the notificator off until the highlighted ids change.
    UIGameState::get().lastViewedTrendingProfilesHash = trendingProfilesHash_;
    isMenuOpen = true;
    sendTrendingProfilesShownAnalytics();
}

void TrendingProfilesController::sendTrendingProfilesShownAnalytics() const {
    AnalyticsController::trendingProfilesShown(getTrendingProfilesForAnalytics());
}

ValueVector TrendingProfilesController::getTrendingProfilesForAnalytics() const {
    ValueVector npcIds;
    for (const NPCProfile* npc : trendingProfiles_) {
        if (npc) npcIds.emplace_back(npc->profileId);
    }
    return npcIds;
}

bool TrendingProfilesController::shouldShowNotificator() const {
    return UIGameState::get().lastViewedTrendingProfilesHash != trendingProfilesHash_;
}

bool TrendingProfilesController::shouldShowTutorial() const {
    return !UIGameState::get().trendingProfilesTutorialShown;
}

void TrendingProfilesController::showTutorialMenu(BaseTabbedMenu& menu) {
    // The reference cast throws if the menu is not a MatchTabbedMenu, so only the match screen may
    // call this.
    HudLayer::get().showMenu(TrendingProfilesTutorialMenu::create(dynamic_cast<MatchTabbedMenu&>(menu)), Show::Queued);
    postNotification(kOverlayOpenedOnMatchMenu);
}

void TrendingProfilesController::onTutorialCompleted() {
    UIGameState::get().trendingProfilesTutorialShown = true;
}
