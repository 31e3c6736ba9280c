#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Base/server/RequestType.h"

namespace host {
class Driver;
}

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
    /// The AI character of a chat whose exchanges the relay keeps, and the taps that open it again after a start.
    int aiCharacter = 0;
    std::string wayBack;
    /// What the event pays or sells once: however often the game is killed, the server hears of each such request
    /// once, where two that differ only in their time are one.
    std::optional<RequestType> once;
};

/// Closes what greets her at a start before a way back: what her first start of the day brings, and the news of a
/// screen, each of which comes once and may have come already, or come again when a kill took the note that it had.
void closeWhatGreetsHer(host::Driver& player);

/// Her first start of the day: the day's tasks and the fan gifts greet her, as on the events road.
inline const std::string kFirstStart = "until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\n";

/// From the main menu to the rooftop date with Sam, and the date.
inline const std::string kToTheRooftop =
    "tap Games\ntap Start a date\nuntil Who will you take on a date?\n"
    "tap dateButton_0\ntap datePin_85001\ntap Daring\ntap Let's go!\n";
inline const std::string kOnTheRooftop =
    "tap Wear this\nuntil Wear this\ntap Wear this\ntap Tap to continue\ntap Wear this\ntap *against the wind.\n"
    "tap *the one table on it.\ntap *up here, Sam.\nuntil Make a wish on the first star.\n"
    "tap Make a wish on the first star.\ntap *I'll tell you mine.\ntap *better with practice.\n"
    "tap *looks at the time.\nuntil Challenges\ntap Collect\n";

/// From the main menu to the chats, past the news of the experiences' tab.
inline const std::string kToTheChats =
    "tap Chats\nuntil New: Experiences!\ntap OK\nuntil Experiences are here\ntap Skip\nwait 1\n";

/// From the main menu to Idris's golden reply, 30 % off in the Frenzy, past the gift that his chat holds on the way.
inline const std::string kToIdrissGoldenReply =
    kToTheChats +
    "tap ChatsTab\ntap Idris Okafor\ntap Call it “Four Bars, No Title”.\n"
    "tap That sounds like my last relationship.\ntap A stranger? I'm wounded.\n"
    "tap Go on. I never pass.\ntap One my gran hummed while she cooked.\n"
    "tap Tap to open your gift\nuntil rewardAmount\ntap rewardAmount\n"
    "until Tap anywhere to collect\ntap Tap anywhere to collect\nwait 1\n"
    "tap Maybe the hole is bar five.\nuntil Play it for me. Just me.\n";

inline const TimedEvent kTimedEvents[] = {
    {.name = "fan gifts",
     .savedUnder = "fanGiftsState",
     .way = kFirstStart + "tap PLAY FOR FREE\nuntil cardButton_0\n",
     .inside = "tap cardButton_0\nwait 3\ntap cardButton_0\nwait 3\ntap claimButton\ntap Yes\n",
     .progress = {"gamesPlayed"}},
    {.name = "seasonal offer",
     .savedUnder = "seasonalOfferState",
     .way = kFirstStart + "back\ntap saleButton\nuntil Winter sale\n",
     .inside = "tap €4.99\nuntil *no money is taken*\ntap Pay\nwait 2\n",
     .progress = {"purchasedTimestamp"},
     .once = RequestType::InAppProductPurchased},
    {.name = "custom date",
     .savedUnder = "customDatesState",
     .way = kFirstStart + "back\n" + kToTheRooftop,
     .inside = kOnTheRooftop,
     .progress = {"finishedDatesCount", "finishedDates.*", "boughtItems", "boughtChoices", "challengeRewardCollected",
                  "activeConversationState.instructionsIndices"}},
    {.name = "dating show",
     .savedUnder = "datingShowState",
     .way = kFirstStart + "back\ntap Games\ntap Play\ntap Play\nuntil Welcome to The Real Deal\n",
     .inside = "tap Tap to continue\ntap Tap to continue\ntap Tap to continue\ntap Tap to continue\n"
               "tap Tap to continue\nuntil The Real Deal pass\ntap exitButton\nuntil CHAPTER 1\ntap Play\n"
               "tap *Welcome to The Real Deal!\ntap *I'm Leo.\ntap *offers you his arm.\ntap Take it with a smile.\n"
               "tap *I like you already.\ntap *I'm Ava.\ntap *a glass of lemonade.\nuntil Toast to the show.\n"
               "tap Toast to the show.\ntap *And to us.\ntap *a single red rose.\ntap *fun while it lasted!\n"
               "tap *waves goodbye from the stage.\nuntil Chapter complete!\n"
               "tap exitButton\n",
     .progress = {"storyStates.*.activeConversationIndex", "storyStates.*.lastUnlockedConversationIndex",
                  "storyStates.*.boughtChoices", "storyStates.*.activeConversationState.instructionsIndices",
                  "boughtItems"}},
    {.name = "memory game",
     .savedUnder = "memoryGameState",
     .way = kFirstStart + "back\ntap Games\nwait 1\ndrag 0.5 0.7 0.5 0.2\nwait 2\ntap PLAY\nuntil MemoryTutorialMenu\n",
     .inside = "tap MemoryTutorialMenu\ntap MemoryTutorialMenu\ntap MemoryTutorialMenu\nuntil TAP TO START\nwait 1\n"
               "tap MiniGameEnterMenu\nwait 2\ntap cardButton_0\ntap cardButton_1\nwait 2\ntap cardButton_2\n"
               "tap cardButton_3\n",
     .progress = {"dailyRewardedGamesFinishedCount"}},
    // Juno, an AI character: a match and three typed messages, each answered by the relay.
    {.name = "relay chat",
     .savedUnder = "aiCharactersState",
     .way = kFirstStart + "back\ntap Match\ntap AITab\nuntil Juno Avery\nwait 1\ntap Juno Avery\ntap swipeRightBtn\n"
                          "tap Chat now\nuntil How do you like to answer?\ntap I'll type\n"
                          "until You can change it any time\ntap AICharactersAnswerTypeMenu\n",
     .inside = "tap Write a message\ntype Hi Juno! What are you looking at in the sky tonight?\ntap sendButton\n"
               "until Have you ever looked through a telescope?\nwait 2\ntap Write a message\n"
               "type Never. Would you show me one night?\ntap sendButton\n"
               "until What's something small that made you happy lately?\nwait 2\ntap Write a message\n"
               "type This chat\ntap sendButton\nwait 8\n",
     .progress = {"matchedNPCStates.*.finishedInteractionsCount", "matchedNPCStates.*.lastInteractionTimestamp",
                  "totalInteractionsCount"},
     .aiCharacter = 88002,
     .wayBack = "tap Chats\ntap ChatsTab\ntap Juno Avery\n"},
    // The sea weekend with Sam: its first chapter, and the cooldown before the second.
    {.name = "dating experience",
     .savedUnder = "activeDatingExperienceStates",
     .way = kFirstStart + "back\n" + kToTheChats + "tap PLAY\nuntil Who comes along?\ntap Choose\nuntil Wear this\n",
     .inside = "wait 1\ntap Wear this\nwait 1\ntap Wear this\ntap Tap to continue\ntap Wear this\ntap *just the sea.\n"
               "until *along the sand.\ntap *along the sand.\ntap Give it to Sam.\ntap *Even the sand.\n"
               "tap *my favourite place.\nuntil Chapter complete!\ntap Wait\nwait 1\n",
     .progress = {"datingExperienceStates.*.completedConversationCount",
                  "datingExperienceStates.*.lastInteractionTimestamp",
                  "datingExperienceStates.*.lastUnlockedConversationIndex",
                  "datingExperienceStates.*.activeConversationState.instructionsIndices",
                  "datingExperienceStates.*.boughtChoices", "datingExperienceStates.*.accomplishedMilestones",
                  "boughtItems"}},
    // Idris's premium reply, 30 % off in the Frenzy. His chat plays in real time against the kill test's server, so
    // the way takes more than a minute.
    {.name = "Frenzy",
     .savedUnder = "activeNPCsState",
     .way = kFirstStart + "back\n" + kToIdrissGoldenReply,
     .inside = "tap Play it for me. Just me.\nwait 3\ntap backButton\n",
     .progress = {"activatedNPCStates.*.boughtChoices", "activatedNPCStates.*.gemsSpent"},
     .once = RequestType::StoryPremiumChoicePurchased},
    // The day's new tasks, made and told to the server as the game starts, and what she does next: a custom date.
    {.name = "daily tasks",
     .savedUnder = "dailyTasksState",
     .way = "until Daily tasks\n",
     .inside = "wait 1\ntap exitButton\nuntil Your fans sent gifts!\nback\n" + kToTheRooftop + kOnTheRooftop,
     .progress = {"currentBatchNumber", "lastBatchGeneratedTimestamp", "activeTasks.*.currentCount",
                  "activeTasks.*.taskCompletedHandled", "activeTasks.*.taskFinished"}},
    // The shop's reward of the day.
    {.name = "daily reward",
     .savedUnder = "playerState",
     .way = kFirstStart + "back\ntap Shop\nuntil Gem shop\nwait 2\ndrag 0.5 0.7 0.5 0.2\nwait 2\n",
     .inside = "tap dailyCollectButton\nuntil AnimatedGift\nwait 1\ntap Tap anywhere to collect\nwait 2\n",
     .progress = {"dailyRewardState.currentStreak", "dailyRewardState.streakIncreasedTimestamp"},
     .once = RequestType::DailyRewardCollected},
};

/// The lines of a timed event's way and what she does inside, up to and including the `occurrence`th line that is
/// `last`.
std::string eventStepsUpTo(std::string_view eventName, std::string_view last, int occurrence = 1);

/// The end of a date of a timed event, and what the event keeps of it.
struct DateEnd {
    const char* name;
    const char* event;
    /// The tap on the date's last line, which brings the dark overlay.
    const char* lastLine;
    /// What tells the server that the date is over.
    RequestType finished;
    /// Below the event's `savedUnder`: the count of the dates or chapters that are over, and where the date being
    /// read is kept.
    const char* overCount;
    const char* dateBeingRead;
    /// From the main menu to the date's card, and what the card says of a date that is over, and of one to resume.
    const char* wayBack;
    const char* over;
    const char* toResume;
};

/// For a failure's heading.
inline void PrintTo(const DateEnd& end, std::ostream* out) {
    *out << end.name;
}

inline const DateEnd kDateEnds[] = {
    {"CustomDate", "custom date", "tap *looks at the time.", RequestType::CustomDateFinished, "finishedDatesCount",
     "activeConversationState", "tap Games\n", "Start a date", "Resume your date"},
    {"Experience", "dating experience", "tap *my favourite place.", RequestType::ExperienceConversationFinished,
     "datingExperienceStates.*.completedConversationCount", "datingExperienceStates.*.activeConversationState",
     "tap Chats\ntap ExperiencesTab\n", "CHAPTERS 1/2", "RESUME"},
    {"Show", "dating show", "tap *waves goodbye from the stage.", RequestType::ShowConversationFinished,
     "storyStates.*.activeConversationIndex", "storyStates.*.activeConversationState", "tap Games\ntap Play\n",
     "*Your contestants are waiting!", "CHAPTER 1"},
};
