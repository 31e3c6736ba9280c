#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "host/server/RelayWords.h"
#include "host/server/SumReader.h"

namespace host {

/// What a player's message to a character is, before what it is about.
enum class MessageKind {
    Statement,
    /// A question that is not about the character.
    Question,
    Greeting,
    Goodbye,
    GoodNews,
    BadNews,
    /// A question about the character, which it answers from its own life.
    AboutThem,
    /// A choice between two things, of which it picks one.
    Choice,
    Invitation,
    /// Anything kind said of the character.
    Compliment,
    /// Teasing, rudeness or boredom.
    Rudeness,
    /// What the player is doing or has just done.
    Activity,
    /// A question that the character cannot know: sums, trivia.
    Unknowable,
    /// One of the answers that the character offered to its last question.
    OfferedAnswer,
    /// What the player says to the character's guess about her: whether it was right, or what the truth is.
    GuessAnswered,
};

/// Where the first line of the character's answer to a kind of message comes from.
enum class KindLine {
    /// The kind's own line, of its lines for what the message names first; no topic's.
    Own,
    /// The topic's "heard" line where she tells of her own, or thinks; else the topic's line.
    Statement,
    /// The topic's line, or one of the character's "unknownQuestions".
    Question,
    /// The topic's line that speaks most of what was asked, or one of the character's own life.
    AboutThem,
    /// The kind's line with one of the two things picked, and why.
    Choice,
    /// The kind's line for what was proposed, or a yes and a topic's line where it speaks of what was proposed.
    Invitation,
    /// The kind's line, which names what she does, then the topic's line for it or its "heard" line.
    Activity,
    /// The reaction written for the answer that the character offered.
    Reaction,
};

/// What the character asks after its line for a kind of message. Whatever it asks, it asks nothing after a line that
/// ends by asking, but where the kind asks `EvenAfterALineThatAsks`.
enum class AsksBack {
    /// A question of the kind's own lines, then of the topic's, then any of the character's.
    Anything,
    /// The same, after a line that asks as well: the reaction to an answer that it offered leads on to its next
    /// question.
    EvenAfterALineThatAsks,
    /// Nothing: a goodbye.
    Nothing,
    /// Only a question of the kind's own lines, and nothing after the thanks that follow: no quiz after bad news.
    OnlyItsOwn,
    /// As `Anything`, but nothing where the message before was of a kind that asks `OnlyItsOwn`: thanks after bad news.
    NothingAfterOnlyItsOwn,
    /// Where the message asks something, only a question of the topic: teasing that asks ("are you the only nerd in the
    /// family?") wants no "what would you rather talk about?"
    OfTheTopicWhereItAsks,
};

/// A kind of message: its name as the content names the lines for it ("good news"), and how the character answers it.
/// A row that says no more than its kind and name answers with the kind's own line, of no topic, and may ask anything
/// after it.
struct MessageKindTraits {
    MessageKind kind;
    std::string_view name;
    /// The answer is of the topic that the message is about: its line may be the topic's, its mood and its questions
    /// follow.
    bool takesATopic = false;
    /// The player tells something in it: what she told answers the questions of its topic that ask it.
    bool tells = false;
    KindLine line = KindLine::Own;
    AsksBack asksBack = AsksBack::Anything;
    /// What the message is about is a figure, what a sum comes to: a line that says it back is never said where it
    /// was not worked out ("It's it"), and one is said again where it was and each was said.
    bool aboutIsAFigure = false;
};

/// Every kind, once, in the order of `MessageKind`.
inline constexpr MessageKindTraits kMessageKinds[] = {
    {.kind = MessageKind::Statement,
     .name = "statement",
     .takesATopic = true,
     .tells = true,
     .line = KindLine::Statement},
    {.kind = MessageKind::Question, .name = "question", .takesATopic = true, .line = KindLine::Question},
    {.kind = MessageKind::Greeting, .name = "greeting"},
    {.kind = MessageKind::Goodbye, .name = "goodbye", .asksBack = AsksBack::Nothing},
    {.kind = MessageKind::GoodNews, .name = "good news", .takesATopic = true, .tells = true},
    {.kind = MessageKind::BadNews,
     .name = "bad news",
     .takesATopic = true,
     .tells = true,
     .asksBack = AsksBack::OnlyItsOwn},
    {.kind = MessageKind::AboutThem, .name = "about them", .takesATopic = true, .line = KindLine::AboutThem},
    {.kind = MessageKind::Choice, .name = "choice", .takesATopic = true, .line = KindLine::Choice},
    {.kind = MessageKind::Invitation, .name = "invitation", .takesATopic = true, .line = KindLine::Invitation},
    {.kind = MessageKind::Compliment, .name = "compliment", .asksBack = AsksBack::NothingAfterOnlyItsOwn},
    {.kind = MessageKind::Rudeness, .name = "rudeness", .asksBack = AsksBack::OfTheTopicWhereItAsks},
    {.kind = MessageKind::Activity, .name = "activity", .takesATopic = true, .tells = true, .line = KindLine::Activity},
    {.kind = MessageKind::Unknowable, .name = "unknowable", .aboutIsAFigure = true},
    {.kind = MessageKind::OfferedAnswer,
     .name = "offered answer",
     .takesATopic = true,
     .line = KindLine::Reaction,
     .asksBack = AsksBack::EvenAfterALineThatAsks},
    {.kind = MessageKind::GuessAnswered, .name = "guess answered"},
};

/// Whether the value is a kind that `MessageKind` names, by how the compiler writes it: a value that names none is
/// written as a cast, "(host::MessageKind)15".
template <MessageKind kind>
consteval bool namesAKind() {
    return std::string_view(__PRETTY_FUNCTION__).find("(host::MessageKind)") == std::string_view::npos;
}

/// Whether every kind has its row, once, in its order: the value past the last row names no kind.
consteval bool eachKindHasItsRow() {
    for (std::size_t at = 0; at < std::size(kMessageKinds); ++at) {
        if (static_cast<std::size_t>(kMessageKinds[at].kind) != at) return false;
    }
    return !namesAKind<static_cast<MessageKind>(std::size(kMessageKinds))>();
}
static_assert(eachKindHasItsRow(), "a kind of message has no row of kMessageKinds, or not in the order of the kinds");

inline constexpr const MessageKindTraits& traitsOf(MessageKind kind) {
    return kMessageKinds[static_cast<std::size_t>(kind)];
}

std::string_view nameOf(MessageKind kind);

struct MessageReading {
    MessageKind kind = MessageKind::Statement;
    /// The kind that the stages gave, before the chat revised it: what the message is by what it says. "nope, i'm a
    /// nurse" tells of her job, though after a guess it answers the guess.
    MessageKind unrevised = MessageKind::Statement;
    /// What news or an activity is about, as the character would say it back ("your exam", "your brother's
    /// engagement", "baking bread"), or what a sum comes to ("391"); empty when the message names nothing.
    std::string about;
    /// The two things of a choice, as the player wrote them.
    std::vector<std::string> options;
    /// The message asks the character's own last question back: "how about you?"
    bool asksBack = false;
    /// What it asks is beyond what the character knows even of its own topics: a guessing game of what only the player
    /// knows ("bet you can't guess my middle name"), trivia ("who won the first surfing championship?"), a sum.
    bool beyondThem = false;
    /// It asks a riddle and answers it: "why didn't the sun go to college? it already had a million degrees".
    bool riddle = false;
    /// The question asks only a word or two, and is a reaction more than a question: "5am?? absolutely not".
    bool reaction = false;
    /// A greeting that goes on to tell something: "Hello Kai. My day was fine."
    bool tells = false;
    /// What she does is what she is, her job or a pastime ("I'm a nurse"), not a thing she did.
    bool ofHerself = false;
    /// What it tells is the player's own, of her life or of what she thinks, not the character's: "I used to have a
    /// telescope", "5am?? no way i'd get up that early".
    bool hers = false;
    /// It answers the character's opening line, of what that asked ("meh", as the first message, is of her day).
    bool answersTheOpening = false;
};

/// What the reader needs to know of the chat to read a message in it, which the character works out from its topics
/// and lines. Each is false outside a chat.
struct ChatSoFar {
    /// The message's topic is the character's own life ("Are you a bot?").
    bool aboutThemselves = false;
    /// Its topic is one of the character's own, not one that the characters share: its bakery, its seal. What it asks
    /// of that the character knows.
    bool ofTheirOwn = false;
    /// It is the first message, which answers the character's opening line.
    bool first = false;
    /// It is one of the answers that the character offered to its last question.
    bool offeredAnswer = false;
    /// What it would ask back has nothing to be of: neither what the player told before asking it back names a topic
    /// of anyone's life, nor was the character's last line a question of a topic.
    bool askedBackOfNothing = false;
    /// What it tells after a greeting is of a topic that is not the character's own life: "yo. day was whatever".
    bool tellsOfATopic = false;
    /// The character's last line guessed at something of the player's; and the message names what the character has
    /// a line for as an answer to a guess ("nope", "spot on").
    bool guessWaiting = false;
    bool namesAnAnswerToTheGuess = false;
};

/// A list that the reader reads from the content: a list of cues of "messageKinds" (phrases, met by their stems), a map
/// of news cues to what the news is about, a list of "words" (single words, met as they are typed), of the openings of
/// words ("wh" of "what" and "why"), endings ("ing"), words met in the text as typed, case aside ("of"), or phrases
/// that the sum reader reads as it reads the words of a message ("what is"), or a map of words to how the character
/// says them back ("my" as "your"). A list that is `needed` holds what the reader has no other way to know ("or", the
/// words of a sum): where the content lacks it, or an entry of it is no word, that is an error in the log.
struct ReaderList {
    enum Holds { Cues, News, Words, Openings, Pairs };
    std::string_view section;
    std::string_view key;
    Holds holds;
    bool needed = false;
};

/// Every list of the reader's, once: its code names it by its key, and a key that is not here does not compile.
inline constexpr ReaderList kReaderLists[] = {
    {"messageKinds", "greeting", ReaderList::Cues},
    {"messageKinds", "greetingFiller", ReaderList::Cues},
    {"messageKinds", "howAreYou", ReaderList::Cues},
    {"messageKinds", "askingBack", ReaderList::Cues},
    {"messageKinds", "goodbye", ReaderList::Cues},
    {"messageKinds", "leaving", ReaderList::Cues},
    {"messageKinds", "notLeaving", ReaderList::Cues},
    {"messageKinds", "rudeness", ReaderList::Cues},
    {"messageKinds", "rudenessAlone", ReaderList::Cues},
    {"messageKinds", "notRude", ReaderList::Cues},
    {"messageKinds", "boredom", ReaderList::Cues},
    {"messageKinds", "invitation", ReaderList::Cues},
    {"messageKinds", "invitationAlone", ReaderList::Cues},
    {"messageKinds", "notInvitation", ReaderList::Cues},
    {"messageKinds", "planTimes", ReaderList::Cues},
    {"messageKinds", "planThings", ReaderList::Cues},
    {"messageKinds", "compliment", ReaderList::Cues},
    {"messageKinds", "notKind", ReaderList::Cues},
    {"messageKinds", "complimentAlone", ReaderList::Cues},
    {"messageKinds", "unknowable", ReaderList::Cues},
    {"messageKinds", "unknowableUnlessAboutThem", ReaderList::Cues},
    {"messageKinds", "guessing", ReaderList::Cues},
    {"messageKinds", "guessesOfThem", ReaderList::Cues},
    {"messageKinds", "activity", ReaderList::Cues},
    {"messageKinds", "tellsOfHerself", ReaderList::Cues},
    {"messageKinds", "tellingFillers", ReaderList::Cues},
    {"messageKinds", "badNews", ReaderList::News},
    {"messageKinds", "goodNews", ReaderList::News},
    {"messageKinds", "complimentQuestions", ReaderList::Cues},
    {"messageKinds", "someoneClose", ReaderList::Cues},
    {"messageKinds", "notNews", ReaderList::Cues},
    {"messageKinds", "riddles", ReaderList::Cues},
    {"messageKinds", "punchlines", ReaderList::Cues},
    {"messageKinds", "notActivity", ReaderList::Cues},
    {"words", "you", ReaderList::Words},
    {"words", "youSubject", ReaderList::Words},
    {"words", "me", ReaderList::Words},
    {"words", "others", ReaderList::Words},
    {"words", "possessives", ReaderList::Words},
    {"words", "negations", ReaderList::Words},
    {"words", "droppedSubject", ReaderList::Words},
    {"words", "doingSubject", ReaderList::Words},
    {"words", "notDoing", ReaderList::Words},
    {"words", "liking", ReaderList::Words},
    {"words", "phraseEnd", ReaderList::Words},
    {"words", "articles", ReaderList::Words},
    {"words", "questionOpenings", ReaderList::Words},
    {"words", "leadIns", ReaderList::Words},
    {"words", "goodbyeOpenings", ReaderList::Words},
    {"words", "invitingOpenings", ReaderList::Words},
    {"words", "greetingTimes", ReaderList::Words},
    {"words", "afterChoice", ReaderList::Words},
    {"words", "sumSigns", ReaderList::Words},
    {"words", "notASubject", ReaderList::Words},
    {"words", "superlatives", ReaderList::Words},
    {"words", "notTold", ReaderList::Words},
    {"words", "smallAmounts", ReaderList::Words},
    {"words", "places", ReaderList::Words},
    {"words", "anyOf", ReaderList::Words},
    {"words", "thingsInIng", ReaderList::Words},
    {"words", "feelingBored", ReaderList::Words},
    {"words", "ofWhatWasSaid", ReaderList::Words},
    {"words", "questionTags", ReaderList::Words},
    {"words", "answerOpenings", ReaderList::Cues},
    {"words", "askingAFact", ReaderList::Words},
    {"words", "preferring", ReaderList::Cues},
    {"words", "shouldBe", ReaderList::Words},
    {"words", "isOrSeems", ReaderList::Words},
    {"words", "askingWhich", ReaderList::Openings},
    {"words", "askingWhat", ReaderList::Words},
    {"words", "askingHow", ReaderList::Words},
    {"words", "askingEver", ReaderList::Words},
    {"words", "askingToGo", ReaderList::Words},
    {"words", "favourites", ReaderList::Openings},
    {"words", "remarking", ReaderList::Words},
    {"words", "clauseBreaks", ReaderList::Words},
    {"words", "notAChoice", ReaderList::Words},
    {"words", "saidBack", ReaderList::Pairs},
    {"words", "herOwn", ReaderList::Words},
    {"words", "herThing", ReaderList::Words},
    {"words", "pointing", ReaderList::Words},
    {"words", "spokenBack", ReaderList::Pairs},
    {"words", "oneLetterWords", ReaderList::Words},
    {"words", "notOfTheirThing", ReaderList::Cues},
    {"words", "ofTheThing", ReaderList::Pairs},
    {"words", "doneFor", ReaderList::Words},
    {"words", "farMore", ReaderList::Words},
    {"words", "more", ReaderList::Words},
    {"words", "muchOf", ReaderList::Words},
    {"words", "amountOf", ReaderList::Words},
    {"words", "whatMightBe", ReaderList::Words},
    {"words", "betweenTwo", ReaderList::Words, true},
    {"words", "sumWords", ReaderList::Pairs, true},
    {"words", "fractionOf", ReaderList::Openings, true},
    {"words", "fractions", ReaderList::Pairs, true},
    {"words", "askingASum", ReaderList::Openings, true},
    {"words", "afterASum", ReaderList::Openings, true},
    {"words", "doingEnding", ReaderList::Openings, true},
    {"words", "doneEnding", ReaderList::Openings, true},
    {"words", "possessiveEnding", ReaderList::Openings, true},
    {"words", "unnamedThing", ReaderList::Openings, true},
    {"words", "alwaysCapitalised", ReaderList::Words, true},
};

/// Where the list of that key and kind is in `kReaderLists`; a key that names none stops the build.
consteval std::size_t listIndex(std::string_view key, ReaderList::Holds holds) {
    for (std::size_t at = 0; at < std::size(kReaderLists); ++at) {
        if (kReaderLists[at].key == key && kReaderLists[at].holds == holds) return at;
    }
    throw "no list of the reader's has this key and kind";
}

consteval bool eachKeyOnce() {
    for (std::size_t at = 0; at < std::size(kReaderLists); ++at) {
        for (std::size_t other = at + 1; other < std::size(kReaderLists); ++other) {
            if (kReaderLists[at].key == kReaderLists[other].key) return false;
        }
    }
    return true;
}
static_assert(eachKeyOnce(), "two lists of the reader's have one key");

/// Where the list of single words or openings of that key is.
consteval std::size_t wordsIndex(std::string_view key) {
    for (std::size_t at = 0; at < std::size(kReaderLists); ++at) {
        const ReaderList::Holds holds = kReaderLists[at].holds;
        if (kReaderLists[at].key == key && (holds == ReaderList::Words || holds == ReaderList::Openings)) return at;
    }
    throw "no list of words of the reader's has this key";
}

/// A list's key as a template argument: `cues<"greeting">()`.
template <std::size_t size>
struct ListKey {
    consteval ListKey(const char (&key)[size]) { std::copy_n(key, size, text); }
    char text[size];
};

/// Reads what kind of message a player wrote, by the cues that the content gives for each kind, and by the little
/// words that give a message its shape (a question, about "you", from "I"). Both are the content's:
///
///     "messageKinds": {"greeting": ["hi", "how are you"], "greetingFiller": ["today"], "howAreYou": [...],
///       "askingBack": ["what about you"], "goodbye": [...], "leaving": ["gotta go"], "notLeaving": ["night shift"],
///       "rudeness": [...],
///       "rudenessAlone": [...], "notRude": ["dumb question"], "boredom": [...], "invitation": [...],
///       "invitationAlone": ["we could"], "notInvitation": ["did you"], "planTimes": ["friday"], "planThings":
///       ["drinks"], "compliment": [...], "complimentAlone": ["aw"], "notKind": ["kind of a"], "complimentQuestions":
///       [...], "unknowable": [...], "unknowableUnlessAboutThem": [...], "guessing": ["guess my"], "activity": [...],
///       "tellsOfHerself": ["i'm a", "i play"], "tellingFillers": ["actually"], "someoneClose": ["brother", "best
///       friend"], "badNews": {"lost": "", "broke up": "the break-up"}, "goodNews": {...},
///       "notNews": ["terrible at"]},
///     "words": {"you": [...], "me": [...], "negations": [...], "questionOpenings": [...], ...}
///
/// A cue of rudeness counts where the message is about "you"; one that is rude alone ("shut up") anywhere, and so does
/// boredom, unless it is of the player's own things ("my job is boring"). A compliment is a statement to "you" (or a
/// question that opens as one does: "has anyone told you"); a compliment that is denied ("you're not funny") is rude,
/// and rudeness denied ("you're not boring") is kind. A cue of news may name what the news is about; otherwise a
/// message's "my ..." does ("my exam", said back as "your exam"), or the words after the cue. News of someone close is
/// said back with them: "my brother got engaged" is about "your brother's engagement".
class MessageReader {
public:
    /// It reads its cues, and every message, with the spelling (`RelayWords::of`). `table` takes the words and stems of
    /// its cues, which they name by their index there; a reader that is given none keeps its own.
    MessageReader(const engine::ValueMap& kinds, const engine::ValueMap& words, Spelling spelling,
                  std::shared_ptr<WordTable> table = std::make_shared<WordTable>());

    /// How the players type what its lists know, with which whatever reads beside it reads: the characters' words.
    const Spelling& spelling() const { return spelling_; }

    /// A sentence or a clause of a message, its words, and whether a question mark ends it.
    struct Part {
        std::string_view text;
        bool asks = false;
        RelayWords words;
    };
    /// How a message speaks of the character: what decides whether it is rude or kind.
    struct Tone {
        bool rude = false, kind = false, bored = false, rudeAlone = false;
        /// Praise comes before the tease: "ok ur kinda cute for a space nerd".
        bool praisedFirst = false;
        /// A cue of rudeness or of praise stands denied: "you're not boring", "you're not funny".
        bool rudenessDenied = false, kindnessDenied = false;
    };
    /// A message split once, into its words, its sentences and its clauses, with what the stages of a reading ask of
    /// it worked out once. What the chat tells of it (`chat`) is put in before it is read: the character that answers
    /// hears the same split, and needs it to work that out.
    struct Message {
        std::string_view text;
        ChatSoFar chat;
        RelayWords words;
        std::vector<Part> sentences, clauses;
        /// Where it begins after the words that lead into it.
        std::size_t first = 0;
        bool question = false;
        /// It speaks to the character: "you".
        bool toThem = false;
        /// The player tells it, of herself or of someone she knows.
        bool fromThePlayer = false;
        /// It opens with a word of what, who, how, ...
        bool asksWhat = false;
        /// What it says, without what it asks; and what it tells before it asks anything of the character.
        RelayWords said, told;
        /// Its sentences that ask, as a text and as words.
        std::string asked;
        RelayWords asking;
        /// The two things of a choice that it asks.
        std::vector<std::string> choice;
        Tone tone;
        /// It proposes a plan.
        bool invites = false;
    };

    /// The message split, in no chat yet.
    Message split(std::string_view text) const;
    /// What the split message is, in the chat that it holds.
    MessageReading read(const Message& message) const;
    MessageReading read(std::string_view message, const ChatSoFar& chat) const;
    /// Outside a chat; `aboutThemselves`: the message's topic is the character's own life ("Are you a bot?").
    MessageReading read(std::string_view message, bool aboutThemselves) const {
        return read(message, ChatSoFar{.aboutThemselves = aboutThemselves});
    }

    /// Whether the message asks, where `words` are what it says: all of it, or what is left of it.
    bool isQuestion(const Message& message, const RelayWords& words) const;
    /// Whether the words open with a greeting: "hey, how's your night?", not "how was your evening?"
    bool greets(const RelayWords& words) const;
    /// Whether the words are a greeting, with what goes with one ("today") and at most one more word: "hey you".
    bool isGreetingOnly(const RelayWords& words) const;
    /// Whether the word says whose or which thing follows: "your", "my", "the", "a".
    bool namesAThing(std::string_view word) const {
        return wordSet<"articles">().contains(word) || wordSet<"possessives">().contains(word) ||
               wordSet<"me">().contains(word) || wordSet<"you">().contains(word);
    }
    /// Whether the words speak to the character: "you", "your", "ur".
    bool isToThem(const RelayWords& words) const { return holdsAnyOf(words, wordSet<"you">()); }
    /// Whether the message opens with a question's word, or with one after a word that leads in ("ok, what's").
    bool opensAsAQuestion(const RelayWords& words) const;
    /// Where the message begins after the words that lead into it ("ok so", "ugh").
    std::size_t firstAfterLeadIns(const RelayWords& words) const;
    /// The words without those said only for colour: "how did you even get into astronomy" asks how she got into it.
    RelayWords withoutFillers(const RelayWords& words) const { return without(words, cues<"tellingFillers">()); }
    /// The words without the times of a plan: "we should watch it together one night" names no night of the sky.
    RelayWords withoutPlanTimes(const RelayWords& words) const { return without(words, cues<"planTimes">()); }
    /// Whether the word says something of what a text is about: "seal", and not "what", "you" or "the".
    bool isSubject(std::string_view word) const { return !wordSet<"notASubject">().contains(word); }
    /// Whether a line may answer the message by the best or worst that it names: a line of the worst wave answers no
    /// question of the best, but a line that names neither answers both.
    bool fitsTheSuperlative(const RelayWords& message, const RelayWords& line) const;
    /// Whether the words name a best or a worst: "my worst wipeout".
    bool namesASuperlative(const RelayWords& words) const { return holdsAnyOf(words, wordSet<"superlatives">()); }
    /// Whether a line answers as the message asks: a line that opens by saying back what was asked ("Right now?
    /// Waiting for a cloud") answers a question, and one that opens with a yes or no ("I really do: dusk till dawn")
    /// a question that asks for one, not "what do you do all night"; any other answers anything.
    bool fitsTheAsking(const RelayWords& message, const RelayWords& line) const;

    /// A thing the player named, as the character says it back: "build your own guitars" as "build my own guitars".
    std::string spokenBack(std::string_view option) const;
    /// Whether the words speak of the player: "I", "my".
    bool isOfThePlayer(const RelayWords& words) const { return holdsAnyOf(words, wordSet<"me">()); }
    /// What reads the sums that messages ask.
    const SumReader& sums() const { return sums_; }
    /// What a line says back for a thing where the message named none: "it".
    std::string_view unnamedThing() const { return onlyOf<"unnamedThing">(); }
    /// Whether a word written with a capital is one that always is, and no name: "I", "I'm".
    bool isAlwaysCapitalised(std::string_view word) const;

    using Cues = Phrases;
    /// The words without those of the cues that they hold: "is that a dumb question" without "dumb question".
    static RelayWords without(const RelayWords& words, const Cues& cues);

private:
    /// Cues of news, and what each says the news is about, by the cue's index; empty where it names nothing.
    struct NewsCues {
        Phrases cues;
        std::vector<std::string> abouts;
    };
    /// The content's map of cues of news to what each says the news is about ("broke up": "the break-up").
    NewsCues newsCuesOf(const engine::ValueMap& kinds, std::string_view key, WordTable& table) const;
    using WordSet = std::set<std::string, std::less<>>;

    /// A stage of the reading: the kind that it gives, and its test, which holds where the message is of that kind and
    /// gives what the reading says beyond the kind.
    struct Stage {
        MessageKind kind;
        std::optional<MessageReading> (MessageReader::*test)(const Message&) const;
    };
    /// The stages in their order: the first whose test holds gives the kind.
    static const Stage kStages[];
    /// What the chat makes of a kind: a message that the stages read as `from` is of kind `to` where the test holds
    /// of it, in the chat (a "how about you?" that the character has nothing to answer of is a how-are-you). The
    /// test may say more of the reading.
    struct Revision {
        /// None for a message of any kind.
        std::optional<MessageKind> from;
        MessageKind to;
        bool (MessageReader::*test)(const Message&, MessageReading&) const;
    };
    /// The revisions in their order, each made to the kind as the ones before it left it.
    static const Revision kRevisions[];

    /// The message's words, sentences and clauses.
    Message wordsAndParts(std::string_view text) const;
    /// Of two things, the message asks which is so of the character, not which it would pick.
    bool asksAFactIn(const Message& message) const;
    bool isFromThePlayer(const Message& message) const;
    Tone toneOf(const Message& message) const;
    /// Whether the message praises the character; in `denied`, whether praise stands denied in it.
    bool isKind(const Message& message, const RelayWords& forKindness, bool* denied) const;
    bool invitesIn(const Message& message) const;
    /// Whether the message tells news, where it holds a cue of news: it tells and does not ask, and proposes nothing
    /// first.
    bool tellsNews(const Message& message) const;
    /// Where the news is in what was told, and its cue's length as a negative: the first, and of two there the longer.
    static std::pair<std::size_t, long> newsAt(const RelayWords& told, const NewsCues& cues);

    // The tests of the stages, in their order in `kStages`.
    std::optional<MessageReading> saysGoodbye(const Message& message) const;
    std::optional<MessageReading> onlyGreets(const Message& message) const;
    std::optional<MessageReading> tellsARiddle(const Message& message) const;
    std::optional<MessageReading> greetsAndAsksHowTheyAre(const Message& message) const;
    std::optional<MessageReading> isRude(const Message& message) const;
    std::optional<MessageReading> praises(const Message& message) const;
    std::optional<MessageReading> asksASum(const Message& message) const;
    std::optional<MessageReading> guessesAtThem(const Message& message) const;
    std::optional<MessageReading> tellsBadNews(const Message& message) const;
    std::optional<MessageReading> tellsGoodNews(const Message& message) const;
    std::optional<MessageReading> playsAGuessingGame(const Message& message) const;
    std::optional<MessageReading> asksTheirQuestionBack(const Message& message) const;
    std::optional<MessageReading> asksHowTheyAre(const Message& message) const;
    std::optional<MessageReading> asksOfTheirLife(const Message& message) const;
    std::optional<MessageReading> asksWhatTheyCannotKnow(const Message& message) const;
    std::optional<MessageReading> offersTwoPlans(const Message& message) const;
    std::optional<MessageReading> invites(const Message& message) const;
    std::optional<MessageReading> proposesATime(const Message& message) const;
    std::optional<MessageReading> asksWhichIsSoOfThem(const Message& message) const;
    std::optional<MessageReading> asksThemToChoose(const Message& message) const;
    std::optional<MessageReading> asksOfThem(const Message& message) const;
    std::optional<MessageReading> asksWhatOnlyTheyWouldKnow(const Message& message) const;
    std::optional<MessageReading> reactsByAsking(const Message& message) const;
    std::optional<MessageReading> asks(const Message& message) const;
    std::optional<MessageReading> namesTwoThings(const Message& message) const;
    std::optional<MessageReading> tellsOfHerself(const Message& message) const;
    std::optional<MessageReading> tellsWhatSheDoes(const Message& message) const;
    std::optional<MessageReading> greetsAndTells(const Message& message) const;
    std::optional<MessageReading> tells(const Message& message) const;
    // The tests of the revisions, in their order in `kRevisions`.
    bool isAnOfferedAnswer(const Message& message, MessageReading& reading) const;
    bool asksBackAtOnce(const Message& message, MessageReading& reading) const;
    bool asksBackOfNothing(const Message& message, MessageReading& reading) const;
    bool asksOfTheirOwn(const Message& message, MessageReading& reading) const;
    bool asksWhatTheirOwnKnows(const Message& message, MessageReading& reading) const;
    bool greetsAndTellsOfATopic(const Message& message, MessageReading& reading) const;
    bool answersTheOpeningShortly(const Message& message, MessageReading& reading) const;
    bool answersTheGuess(const Message& message, MessageReading& reading) const;
    bool saysWhetherTheGuessWasRight(const Message& message, MessageReading& reading) const;

    static bool holdsAny(const RelayWords& words, const Cues& cues);
    static bool holdsAnyOf(const RelayWords& words, const WordSet& set);
    /// Whether the message asks how the character is, or greets it and asks how its day went: "hey! how was the surf
    /// today?"
    bool asksHowTheyAre(const RelayWords& words) const;
    /// Whether the words shortly before `at` say that another does it: "nobody", "my mom".
    bool byAnother(const RelayWords& words, std::size_t at) const;
    /// Whether the message asks a riddle and gives its answer.
    bool asksARiddle(const Message& message) const;
    /// Whether a cue stands in the words from `from` on where no negation comes shortly before it, nor another who
    /// does it; and, in `denied`, whether one stands where a negation does.
    bool holdsAffirmed(const RelayWords& words, const Cues& cues, bool* denied = nullptr, std::size_t from = 0) const;
    /// Whether the message opens with a word said alone, before a comma or a stop: "Nice, tell me more".
    static bool opensWithAWordAlone(std::string_view message);
    /// Whether the message opens with a greeting said alone, before a stop or a name: "Hello Kai. ...", "hi... sorry".
    bool opensWithAGreeting(const Message& message) const;
    /// The words of the message's sentences that ask nothing, and of the clauses before the question in a sentence
    /// that does: in "I had a terrible day, how was yours?", "I had a terrible day".
    /// `untilAskedOfThem`: of those before the first sentence that asks something of the character.
    RelayWords statementsOf(const Message& message, bool untilAskedOfThem = false) const;
    /// Whether the message's last clause is a cue of `cues` and nothing more but fillers: "ugh, gotta go", "and you?"
    /// `orOneMore`: or a cue and one word more, a name ("night kai").
    bool endsWith(const Message& message, const Cues& cues, bool orOneMore) const;
    /// Whether a clause of the message says that the player is leaving: "ok gotta go", "night kai, or morning i guess".
    bool leaves(std::string_view message) const;
    bool isCue(std::string_view clause, const Cues& cues, bool orOneMore) const;
    /// Whether what the message asks is only a word or two, a reaction: "5am?? absolutely not".
    bool asksOnlyAWordOrTwo(const Message& message) const;
    /// Whether the message proposes a plan by naming when: "drinks thursday. you in", "friday at 7?"
    bool namesAPlan(const RelayWords& words, bool question) const;
    /// The two things of a choice in the clause of the message that holds "or"; `alone`, a clause that says nothing
    /// else ("cats or dogs", "moon or sun. pick one").
    std::vector<std::string> optionsOf(const Message& message, bool alone) const;
    /// The two things around "or" at `at` in a clause; none where they are no two things.
    std::vector<std::string> optionsAround(const RelayWords& words, std::size_t at, bool alone) const;
    /// Where the first of two things begins, before "or" at `at`, where the second is `length` long.
    std::size_t firstOptionFrom(const RelayWords& words, std::size_t at, std::size_t length) const;
    /// Whether the words from `from` to "or" at `at`, and from there to `end`, are two things to pick from.
    bool offersTwoThings(const RelayWords& words, std::size_t from, std::size_t at, std::size_t end) const;
    /// The two things where the second follows a comma: `before` is the clause before it, `words` opens with "or".
    std::vector<std::string> optionsAcrossAComma(const RelayWords& before, const RelayWords& words) const;
    std::string phraseFrom(const RelayWords& words, std::size_t from, std::size_t longest, bool articleFirst) const;
    /// The article or the player's "my" that opens a phrase at `at`, as it is said back: "a", "your"; none where it
    /// opens with neither.
    std::optional<std::string> articleAt(const RelayWords& words, std::size_t at) const;
    /// Whether the word ends the phrase before it, where it names no more of a thing: a count, a thing done. The
    /// phrase's last word then loses the ending of its owner: "my sister's moving" names the sister.
    bool endsThePhrase(const std::string& word, std::vector<std::string>& phrase) const;
    /// "your best friend", where the message names someone close to the player as "my ..." before the word at
    /// `before`, whose news that is; empty where it does not.
    std::string someoneCloseIn(const RelayWords& words, std::size_t before) const;
    /// The cue of someone close that stands at `at`; none where none does.
    std::optional<Phrase> someoneCloseAt(const RelayWords& words, std::size_t at) const;
    /// "your brother", of the words from "my" at `my` to `end`, where the news before `before` happened to them; empty
    /// where it happened to her.
    std::string theirs(const RelayWords& words, std::size_t my, std::size_t end, std::size_t before) const;
    std::string aboutOf(const RelayWords& words, const NewsCues& cues) const;
    /// The cues of news that words hold: the first, the last, and the first that names what the news is about.
    struct News {
        std::size_t at = std::string::npos;
        std::optional<Phrase> cue;
        const std::string* about = nullptr;
        std::size_t lastAt = 0, lastSize = 0;
        std::string named;
        std::size_t namedAt = std::string::npos;
    };
    static News newsIn(const RelayWords& words, const NewsCues& cues);
    /// "your sister", where the news is of someone close to the player; `newsAt` and `newsSize` become those of the
    /// cue of their news.
    std::string whoseNews(const RelayWords& words, const News& news, std::size_t& newsAt, std::size_t& newsSize) const;
    /// What the news of someone close is about, said with them: "your dad's job".
    std::string theirNews(const RelayWords& words, const News& news, const std::string& person,
                          std::size_t newsEnd) const;
    /// What the player's own news, or what she tells of him or her, is about: "your exam", "his hip".
    std::string herNews(const RelayWords& words, const News& news) const;
    /// What her "my" nearest before the news, or the first after it, names; empty where none does.
    std::pair<std::string, std::string> herOwnIn(const RelayWords& words, const News& news) const;
    /// Where the thing done is named after a verb at `from`: past "myself" and "way too much".
    std::size_t thingDoneFrom(const RelayWords& words, std::size_t from) const;
    std::string activityOf(const RelayWords& words) const;
    /// Whether the word at `at` is of something being done: "baking", not "boring" nor "i love surfing".
    bool isADoing(const RelayWords& words, std::size_t at) const;
    /// Whether it is the player who does it, not another, nor to the character.
    bool doneByHer(const RelayWords& words, std::size_t at) const;
    /// What is done at `at`, or where, as the character would say it back; none where the words are about the doing
    /// ("talking to a surfer is an upgrade").
    std::optional<std::string> thingDoneAt(const RelayWords& words, std::size_t at) const;
    /// What the player tells of herself, her job or a pastime ("I'm a nurse", "I play a little piano"), as the
    /// character would name it ("a nurse", "piano"); empty where she tells nothing of the kind.
    std::string toldOf(const RelayWords& words) const;

    Spelling spelling_;
    /// What the words of its cues are in.
    std::shared_ptr<const WordTable> table_;
    /// Every list of `kReaderLists`, at its index there; each holds only those of its kind.
    std::vector<Cues> cues_;
    std::vector<NewsCues> news_;
    std::vector<WordSet> words_;
    std::vector<std::map<std::string, std::string, std::less<>>> pairs_;

    template <ListKey key>
    const Cues& cues() const {
        return cues_[listIndex(key.text, ReaderList::Cues)];
    }
    template <ListKey key>
    const NewsCues& newsCues() const {
        return news_[listIndex(key.text, ReaderList::News)];
    }
    template <ListKey key>
    const WordSet& wordSet() const {
        return words_[wordsIndex(key.text)];
    }
    template <ListKey key>
    const std::map<std::string, std::string, std::less<>>& pairs() const {
        return pairs_[listIndex(key.text, ReaderList::Pairs)];
    }
    /// The one text of a list of texts: an ending, a word; empty where the content has none.
    template <ListKey key>
    std::string_view onlyOf() const {
        const WordSet& set = words_[listIndex(key.text, ReaderList::Openings)];
        return set.empty() ? std::string_view() : std::string_view(*set.begin());
    }
    /// The word without the ending that makes it a thing's owner: "sister" of "sister's".
    std::string withoutPossessive(std::string word) const;
    /// Whether the word is one of those by which a message offers two things: "or".
    bool isBetweenTwo(std::string_view word) const { return wordSet<"betweenTwo">().contains(word); }
    /// Reads the sums that messages ask, by the content's words of a sum.
    SumReader sums_;
    /// Whether a question's word asks what, who, where, when, why or how, rather than for a yes or a no.
    bool asksWhich(std::string_view word) const;
    /// Whether the word is one by which the character says back what is the player's: "your".
    bool isSaidBack(std::string_view word) const;
    std::string saidBackOf(const std::string& word) const;
    /// Where the first word that ends a clause stands in the text, and its length with the spaces around it: " but ".
    std::pair<std::size_t, std::size_t> clauseBreakIn(std::string_view text) const;
};

}  // namespace host
