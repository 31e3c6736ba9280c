// What each card holds: the level tables built at the start of a game, the draw by chance with the fail card, the
// jackpot card and the capped media handled apart, the amounts that grow with the level, and opening a card.

#include <algorithm>
#include <cmath>

#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "Base/util/SqRandom.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardHelper.h"

using namespace engine;
using enum RewardType;

namespace {

constexpr int kKinds = 16;
constexpr int kCards = 4;

// A plain cast with no range check, so callers must keep the number inside the enum; the loops
// here stay below kKinds.
RewardType kindAt(int number) {
    return static_cast<RewardType>(number);
}

// Halves move away from zero on both sides, 2.5 to 3 and -2.5 to -3, so the variation in
// getRewardAmount stays symmetric.
int roundHalfAway(double value) {
    return static_cast<int>(std::round(value));
}

}  // namespace

// Searches the kinds linearly by their reward name. A name that matches none comes back as Gems
// rather than as an error, so a misspelt parameter key counts as gems.
RewardType FanGiftsController::getTypeForName(std::string_view name) {
    for (int number = 0; number < kKinds; ++number) {
        if (RewardHelper::getRewardName(kindAt(number)) == name) return kindAt(number);
    }
    return Gems;
}

// Builds the set from which openGift fills the unopened cards. A kind listed in
// fragmentedGiftTypes is represented by its fragment, and a fragment whose full kind is not listed
// stays out. Fail is skipped because openGift places that card by its own rule.
void FanGiftsController::setPossibleRewards() {
    possibleRewards.clear();
    for (int number = 0; number < kKinds; ++number) {
        const RewardType kind = kindAt(number);
        if (kind == Fail) continue;
        if (fragmentedGiftTypes.contains(kind)) {
            possibleRewards.insert(RewardHelper::getFragmentsFromFullType(kind));
        } else if (!RewardHelper::isTypeAFragment(kind)) {
            possibleRewards.insert(kind);
        }
    }
}

// The first game has its own list. The choice depends on gamesPlayed, which rises when a game
// ends, so it holds for the whole of a running game.
const ValueMap& FanGiftsController::getLevelList() const {
    const ValueMap& lists = valueMapForKey(getParameters(), "levelLists");
    return valueMapForKey(lists, FanGiftsState::get().isFirstGame() ? "firstTimePlaying" : "normal");
}

// Kinds with a chance of zero or less get no entry, so a lookup that finds a kind means it can be
// drawn. When two names lead to the same kind, the first one read keeps its chance.
FanGiftsController::ChanceTable FanGiftsController::convertToChances(const ValueMap& levelType) {
    ChanceTable table;
    for (const auto& [name, chance] : valueMapForKey(levelType, "chances")) {
        const float value = chance.asFloat();
        if (value > 0) table.try_emplace(getTypeForName(name), value);
    }
    return table;
}

// Needs activeGame to exist, because its level becomes the base of levelChances: with firstLevel
// 1, level 5 is at index 4. Run it again for each new game, since draws alter the tables in place.
void FanGiftsController::loadActiveGameData() {
    if (!activeGame) return;
    const ValueMap& parameters = getParameters();
    firstLevel = activeGame->level;
    specialLevels.clear();
    megaSpecialLevels.clear();
    for (const Value& level : valueVectorForKey(valueMapForKey(parameters, "specialLevel"), "levels"))
        specialLevels.insert(level.asInt());
    for (const Value& level : valueVectorForKey(valueMapForKey(parameters, "megaSpecialLevel"), "levels"))
        megaSpecialLevels.insert(level.asInt());
    // Filled once and kept between games, as the draws only read this list.
    if (jackpotChances.empty()) {
        for (const Value& chance : valueVectorForKey(parameters, "jackpotChances"))
            jackpotChances.push_back(chance.asFloat());
    }
    const ChanceTable normal = convertToChances(valueMapForKey(parameters, "normalLevel"));
    const ValueMap& list = getLevelList();
    levelChances.clear();
    // Each level up to kMaxLevel gets its own copy of a table, so a change made by a draw on one
    // level does not reach the others. A list entry names, under "type", the parameter section
    // that holds its chances.
    for (int level = firstLevel; level <= kMaxLevel; ++level) {
        if (const ValueMap* entry = tryGetValueMap(list, std::to_string(level))) {
            levelChances.push_back(convertToChances(valueMapForKey(parameters, stringForKey(*entry, "type"))));
        } else {
            levelChances.push_back(normal);
        }
    }
}

// The chance depends on all cards won in this game, including those already turned into jackpots.
// With one jackpot collected and one card held the total is 4, which reads jackpotChances[3]. Past
// the end of the list the chance is 0, and before the first card the level's own table decides.
float FanGiftsController::getCurrentJackpotCardChance(const ChanceTable& table) const {
    if (!activeGame) return 0;
    const int held = activeGame->getTotalJackpotCards();
    if (held > 0) return held <= static_cast<int>(jackpotChances.size()) ? jackpotChances[held - 1] : 0;
    const auto found = table.find(JackpotCard);
    return found == table.end() ? 0 : found->second;
}

// Only images, videos and audio have a cap. What counts towards it is the player's gifts, the
// collectibles bought from every existing NPC and what this game has collected so far: with a cap
// of 10, a total of 9 still allows the kind and 10 does not. A refusal is remembered in the game,
// so later calls return at the first line.
bool FanGiftsController::isRewardPossible(RewardType type) {
    if (activeGame && activeGame->isUnavailableReward(type)) return false;
    const char* capName = type == Image   ? "freeImage"
                          : type == Video ? "freeVideo"
                          : type == Audio ? "freeAudio"
                                          : nullptr;
    if (!capName) return true;
    const int cap = intForKey(valueMapForKey(getParameters(), "rewardLimits"), capName);
    int owned = PlayerState::get().getGiftCountByType(type);
    for (const NPCState* npc : ActiveNPCsState::get().getAllExistingNPCStates())
        owned += npc->getBoughtCollectiblesTypeCount(type);
    if (activeGame) owned += RewardHelper::getRewardDataByType(activeGame->rewards, type).amount;
    if (owned < cap) return true;
    if (activeGame) activeGame->addUnavailableReward(type);
    return false;
}

// Adjusts the level's table, then draws from it. The adjustments are written back into
// levelChances, so a second draw on the same level, after a paid continue, starts from the table
// the first draw left behind.
RewardData FanGiftsController::getRandomRewardForLevel(int level, bool afterFail) {
    const int index = level - firstLevel;
    if (index < 0 || index >= static_cast<int>(levelChances.size())) return {Gems, getRewardAmount(level, Gems)};
    ChanceTable& table = levelChances[index];
    // After a fail the same level is drawn again without the fail card, so a level can fail at
    // most once.
    if (afterFail) {
        float fail = 0;
        if (const auto found = table.find(Fail); found != table.end()) {
            fail = found->second;
            table.erase(found);
        }
        // Scales the rest back to a sum of 1: without a fail of 0.2, chances of 0.5 and 0.3 become
        // 0.625 and 0.375. A fail chance of 1 would divide by zero.
        if (fail < 1) {
            for (auto& [kind, chance] : table) chance *= 1 / (1 - fail);
        }
    } else {
        // Collects the kinds whose chance was replaced or removed, with their summed chances
        // before and after. The jackpot card must keep exactly its new chance, so the scaling
        // below leaves these kinds alone.
        std::set<RewardType> changed;
        float before = 0;
        float after = 0;
        const ChanceTable copy = table;
        for (auto entry = table.begin(); entry != table.end();) {
            const auto [kind, chance] = *entry;
            if (kind == JackpotCard) {
                const float now = getCurrentJackpotCardChance(copy);
                if (now != chance) {
                    changed.insert(kind);
                    before += chance;
                    after += now;
                    if (now <= 0) {
                        entry = table.erase(entry);
                        continue;
                    }
                    entry->second = now;
                }
            } else if (!isRewardPossible(kind)) {
                changed.insert(kind);
                before += chance;
                // Erasing invalidates the iterator, so the loop goes on from the one that erase
                // returns and skips the increment.
                entry = table.erase(entry);
                continue;
            }
            ++entry;
        }
        // When everything left was removed there is nothing to scale.
        if (!changed.empty() && before < 1) {
            // The unchanged kinds share what the changed ones leave. If the jackpot card falls
            // from 0.1 to 0.05 and a capped kind with 0.15 is removed, before is 0.25 and after
            // 0.05; the factor 0.95 / 0.75 lifts the others from 0.75 to 0.95 in total, and the
            // sum is 1 again.
            const float factor = (1 - after) / (1 - before);
            for (auto& [kind, chance] : table) {
                if (!changed.contains(kind)) chance *= factor;
            }
        }
    }
    const float draw = SqRandom::getProbability(SqRandom::kProbabilitySteps);
    float sum = 0;
    // Chances that fall short of the draw leave it to the last kind, or to gems in an empty table.
    RewardType drawn = table.empty() ? Gems : table.rbegin()->first;
    // Walks the running sum in the table's order. With chances 0.2, 0.5 and 0.3, a draw of 0.6
    // passes 0.2 and stops at the second kind, where the sum is 0.7.
    for (const auto& [kind, chance] : table) {
        sum += chance;
        if (sum >= draw) {
            drawn = kind;
            break;
        }
    }
    return {drawn, getRewardAmount(level, drawn)};
}

// A kind without a rule starts from 1. Otherwise the order is base, random variation, rounding up
// to a step, then the level's multiplier. With slope 0.5 and offset 2, level 6 gives 5; a spread
// of 2 and u of 0.75 add 1; a step of 5 lifts 6 to 10; a multiplier of 1.5 makes 15.
int FanGiftsController::getRewardAmount(int level, RewardType type) const {
    const ValueMap& rule =
        valueMapForKey(valueMapForKey(getParameters(), "amountsIncrease"), RewardHelper::getRewardName(type));
    double amount = 1;
    if (!rule.empty()) {
        const double at = level;
        const double slope = doubleForKey(rule, "baseReward");
        const double offset = doubleForKey(rule, "baseOffset");
        // Gems grow exponentially with the level, the other kinds linearly.
        const double base =
            type == Gems ? doubleForKey(rule, "multiplier") * std::exp(slope * at + offset) : slope * at + offset;
        const int whole = static_cast<int>(base);
        const int spread =
            roundHalfAway(doubleForKey(rule, "variation_coeff") * at + doubleForKey(rule, "variation_offset"));
        const float u = SqRandom::getProbability(SqRandom::kProbabilitySteps);
        const int shift = roundHalfAway(static_cast<float>(spread) * (2 * u - 1));
        // A shift that would bring the amount to zero or below is dropped, so 1 with a shift of -2
        // stays 1. The next line covers a base that is itself below 1.
        int value = whole + shift > 0 ? whole + shift : whole;
        value = std::max(value, 1);
        amount = value;
        if (const double step = doubleForKey(rule, "round_up_factor"); step != 0)
            amount = step * std::ceil(amount / step);
    }
    const float multiplier = getMultiplierForLevel(type, level);
    // The multiplier comes after the rounding, so the result need not be a multiple of the step;
    // fractions are cut off, 10 times 1.25 giving 12.
    return static_cast<int>(multiplier * static_cast<float>(static_cast<int>(amount)));
}

// Draws a fresh amount on each call, so for a kind with a variation two calls can differ. Keep the
// result if it is shown more than once.
int FanGiftsController::getMissedRewardAmount(RewardType type) const {
    return getRewardAmount(currentLevel(), type);
}

// A level in both sets takes the special multipliers, because that set is asked first. Ordinary
// levels, and kinds the table does not name, get 1.
float FanGiftsController::getMultiplierForLevel(RewardType type, int level) const {
    const ValueMap& parameters = getParameters();
    const ValueMap* table = nullptr;
    if (specialLevels.contains(level)) {
        table = &valueMapForKey(valueMapForKey(parameters, "specialLevel"), "rewardMultipliers");
    } else if (megaSpecialLevels.contains(level)) {
        table = &valueMapForKey(valueMapForKey(parameters, "megaSpecialLevel"), "rewardMultipliers");
    }
    if (!table || table->empty()) return 1;
    return floatForKey(*table, RewardHelper::getRewardName(type), 1);
}

// openGift raises the level after a win, so the card just won belongs to the level before. At
// level 1 this asks for level 0.
float FanGiftsController::getMultiplierForPreviousLevel(RewardType type) const {
    const int level = currentLevel();
    return getMultiplierForLevel(type, level < 2 ? 0 : level - 1);
}

// Looks strictly above the current level: with special levels 5 and 10, level 5 gives 10, and
// level 10 gives kMaxLevel.
int FanGiftsController::getNextSpecialLevel() const {
    const auto next = specialLevels.upper_bound(currentLevel());
    return next == specialLevels.end() ? kMaxLevel : *next;
}

int FanGiftsController::getNextMegaSpecialLevel() const {
    const auto next = megaSpecialLevels.upper_bound(currentLevel());
    return next == megaSpecialLevels.end() ? kMaxLevel : *next;
}

std::string FanGiftsController::getFrontCardNameForPreviousLevel() const {
    const int level = currentLevel();
    const int previous = level < 2 ? 0 : level - 1;
    if (isLevelMegaSpecial(previous)) return "card_mega_front.webp";
    if (isLevelSpecial(previous)) return "card_special_front.webp";
    return "card_basic_front.webp";
}

// Draws the opened card, fills the others for show and, unless the card is a fail, banks the
// reward and raises the level. cardIndex indexes the array directly, so it must be 0 to 3, and
// after a fail it must differ from the failed card's position, or the new reward replaces that
// card.
std::array<RewardData, 4> FanGiftsController::openGift(int cardIndex) {
    std::array<RewardData, kCards> cards{};
    if (!activeGame) return cards;
    FanGiftsGameState& game = *activeGame;
    const int level = game.level;
    // A paid continue clears failCardOpen but leaves lastReward as it is, and that is how the next
    // opening recognises the retry and shows the failed card in its old place.
    const bool afterFail = game.lastReward.type == Fail && level >= 1;
    std::optional<int> failPosition;
    if (afterFail) {
        failPosition = game.lastOpenedCardIndex;
        cards[*failPosition] = game.lastReward;
    }
    const int index = level - firstLevel;
    const bool tableHasFail =
        index >= 0 && index < static_cast<int>(levelChances.size()) && levelChances[index].contains(Fail);
    // On an ordinary level that can fail, a player who drew something else sees the fail card
    // among the unopened ones.
    const bool failElsewhere = !afterFail && !isLevelSpecial(level) && !isLevelMegaSpecial(level) && tableHasFail;

    const RewardData drawn = getRandomRewardForLevel(level, afterFail);
    cards[cardIndex] = drawn;
    std::vector<RewardType> pool(possibleRewards.begin(), possibleRewards.end());
    // The drawn kind and each picked one leave the pool, so the filler cards do not repeat a kind.
    // When the pool runs out, the remaining cards keep their default value.
    std::erase(pool, drawn.type);
    for (int position = 0; position < kCards; ++position) {
        if (position == cardIndex || position == failPosition || pool.empty()) continue;
        const std::size_t pick = SqRandom::getInt(static_cast<std::uint32_t>(pool.size()));
        cards[position] = {pool[pick], 1};
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (failElsewhere && drawn.type != Fail) {
        int other = static_cast<int>(SqRandom::getInt(kCards - 1));
        // Picks among the three other positions by stepping over the opened one: with cardIndex 1,
        // the results 0, 1 and 2 become 0, 2 and 3.
        if (other >= cardIndex) ++other;
        cards[other] = {Fail, 0};
    }
    game.lastOpenedCardIndex = cardIndex;
    game.lastReward = drawn;
    // A fail returns before the level and the rewards change, so a continue plays the same level
    // with everything collected so far.
    if (drawn.type == Fail) {
        game.failCardOpen = 1;
        return cards;
    }

    const auto held = std::ranges::find(game.rewards, drawn.type, &RewardData::type);
    if (held == game.rewards.end()) {
        game.rewards.push_back(drawn);
    } else {
        held->amount += drawn.amount;
    }
    sendEventNotification("fanGiftsLevelCompleted", level, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
    ++game.level;
    // Tests the level just reached, not the one completed, so it must follow the increment.
    if (isLevelMegaSpecial(game.level)) {
        QRSFanGifts::get().megaLevelReached(QRSTime::currentTimeServer());
        EngagementCampaignsController::get().fanGiftsMegaLevelReached();
    }
    // With three cards held the amount stays as it was when the third was drawn: won on level 4,
    // it remains four steps although the level is now 5. onJackpotCollected then brings it up to
    // date.
    if (game.getCurrentJackpotCards() != 3)
        game.jackpotAmount = intForKey(getParameters(), "jackpotGemsAmountsStep") * game.level;
    return cards;
}
