#pragma once

#include <string>
#include <vector>

/// 20 December 2025, at noon UTC: the sample content runs every timed event on that day.
inline constexpr double kEveryEventsDay = 1766232000;

/// A timed event of the sample content, on the day when every one of them runs, and a regular's way into it from her
/// first start of the day (`regularPlayer()` at `kEveryEventsDay`), and what she does inside. Kills come and random
/// play goes on from there.
struct TimedEvent {
    const char* name;
    /// What holds its progress in the saved game.
    const char* savedUnder;
    std::string way;
    std::string inside;
    /// Where, below `savedUnder`, its progress is counted, which a start may take further but never back: a number, a
    /// list of numbers (summed, as a story's place is) or how many things a list or map holds. `*` is every entry.
    std::vector<std::string> progress;
};

/// Her first start of the day: the day's tasks and the fan gifts greet her, as on the events road.
inline const std::string kFirstStart = "until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\n";

inline const TimedEvent kTimedEvents[] = {
    {"fan gifts",
     "fanGiftsState",
     kFirstStart + "tap PLAY FOR FREE\nuntil cardButton_0\n",
     "tap cardButton_0\nwait 3\ntap cardButton_0\nwait 3\ntap claimButton\ntap Yes\n",
     {"gamesPlayed"}},
    {"seasonal offer",
     "seasonalOfferState",
     kFirstStart + "back\ntap saleButton\nuntil Winter sale\n",
     "tap €4.99\nuntil *no money is taken*\ntap Pay\nwait 2\n",
     {"purchasedTimestamp"}},
    {"custom date",
     "customDatesState",
     kFirstStart + "back\ntap Games\ntap Start a date\nuntil Who will you take on a date?\n"
                   "tap dateButton_0\ntap datePin_85001\ntap Daring\ntap Let's go!\n",
     "tap Wear this\nuntil Wear this\ntap Wear this\ntap Tap to continue\ntap Wear this\ntap *against the wind.\n"
     "tap *the one table on it.\ntap *up here, Sam.\nuntil Make a wish on the first star.\n"
     "tap Make a wish on the first star.\ntap *I'll tell you mine.\ntap *better with practice.\n"
     "tap *looks at the time.\nuntil Challenges\ntap Collect\n",
     {"finishedDatesCount", "finishedDates.*", "boughtItems", "boughtChoices", "challengeRewardCollected",
      "activeConversationState.instructionsIndices"}},
    {"dating show",
     "datingShowState",
     kFirstStart + "back\ntap Games\ntap Play\ntap Play\nuntil Welcome to The Real Deal\n",
     "tap Tap to continue\ntap Tap to continue\ntap Tap to continue\ntap Tap to continue\ntap Tap to continue\n"
     "until The Real Deal pass\ntap exitButton\nuntil CHAPTER 1\ntap Play\ntap *Welcome to The Real Deal!\n"
     "tap *I'm Leo.\ntap Take it with a smile.\ntap *I like you already.\ntap *I'm Ava.\n"
     "until Toast to the show.\ntap Toast to the show.\ntap *And to us.\ntap *a single red rose.\n"
     "tap *waves goodbye from the stage.\nuntil Chapter complete!\ntap exitButton\n",
     {"storyStates.*.activeConversationIndex", "storyStates.*.lastUnlockedConversationIndex",
      "storyStates.*.boughtChoices", "storyStates.*.activeConversationState.instructionsIndices", "boughtItems"}},
    {"memory game",
     "memoryGameState",
     kFirstStart + "back\ntap Games\nwait 1\ndrag 0.5 0.7 0.5 0.2\nwait 2\ntap PLAY\n"
                   "until MemoryTutorialMenu\n",
     "tap MemoryTutorialMenu\ntap MemoryTutorialMenu\ntap MemoryTutorialMenu\nuntil TAP TO START\nwait 1\n"
     "tap MiniGameEnterMenu\nwait 2\ntap cardButton_0\ntap cardButton_1\nwait 2\ntap cardButton_2\n"
     "tap cardButton_3\n",
     {"dailyRewardedGamesFinishedCount"}},
};
