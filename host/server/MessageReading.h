#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "host/server/RelayWords.h"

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

/// Every kind, with its name as the content names the lines for it ("good news").
inline constexpr std::pair<MessageKind, std::string_view> kMessageKinds[] = {
    {MessageKind::Statement, "statement"},
    {MessageKind::Question, "question"},
    {MessageKind::Greeting, "greeting"},
    {MessageKind::Goodbye, "goodbye"},
    {MessageKind::GoodNews, "good news"},
    {MessageKind::BadNews, "bad news"},
    {MessageKind::AboutThem, "about them"},
    {MessageKind::Choice, "choice"},
    {MessageKind::Invitation, "invitation"},
    {MessageKind::Compliment, "compliment"},
    {MessageKind::Rudeness, "rudeness"},
    {MessageKind::Activity, "activity"},
    {MessageKind::Unknowable, "unknowable"},
    {MessageKind::OfferedAnswer, "offered answer"},
    {MessageKind::GuessAnswered, "guess answered"},
};

std::string_view nameOf(MessageKind kind);

struct MessageReading {
    MessageKind kind = MessageKind::Statement;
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
    MessageReader(const engine::ValueMap& kinds, const engine::ValueMap& words);

    /// `aboutThemselves`: the message's topic is the character's own life ("Are you a bot?").
    MessageReading read(std::string_view message, bool aboutThemselves) const;

    bool isQuestion(std::string_view message, const RelayWords& words) const;
    /// Whether the words open with a greeting: "hey, how's your night?", not "how was your evening?"
    bool greets(const RelayWords& words) const;
    /// Whether the words are a greeting, with what goes with one ("today") and at most one more word: "hey you".
    bool isGreetingOnly(const RelayWords& words) const;
    /// Whether the word says whose or which thing follows: "your", "my", "the", "a".
    bool namesAThing(std::string_view word) const {
        return articles_.contains(word) || possessives_.contains(word) || me_.contains(word) || you_.contains(word);
    }
    /// Whether the words speak to the character: "you", "your", "ur".
    bool isToThem(const RelayWords& words) const { return holdsAnyOf(words, you_); }
    /// Whether the message opens with a question's word, or with one after a word that leads in ("ok, what's").
    bool opensAsAQuestion(const RelayWords& words) const;
    /// Where the message begins after the words that lead into it ("ok so", "ugh").
    std::size_t firstAfterLeadIns(const RelayWords& words) const;
    /// The words without those said only for colour: "how did you even get into astronomy" asks how she got into it.
    RelayWords withoutFillers(const RelayWords& words) const { return without(words, tellingFillers_); }
    /// The words without the times of a plan: "we should watch it together one night" names no night of the sky.
    RelayWords withoutPlanTimes(const RelayWords& words) const { return without(words, planTimes_); }
    /// Whether the word says something of what a text is about: "seal", and not "what", "you" or "the".
    bool isSubject(std::string_view word) const { return !notASubject_.contains(word); }
    /// Whether a line may answer the message by the best or worst that it names: a line of the worst wave answers no
    /// question of the best, but a line that names neither answers both.
    bool fitsTheSuperlative(const RelayWords& message, const RelayWords& line) const;
    /// Whether the words name a best or a worst: "my worst wipeout".
    bool namesASuperlative(const RelayWords& words) const { return holdsAnyOf(words, superlatives_); }
    /// Whether a line answers as the message asks: a line that opens by saying back what was asked ("Right now?
    /// Waiting for a cloud") answers a question, and one that opens with a yes or no ("I really do: dusk till dawn")
    /// a question that asks for one, not "what do you do all night"; any other answers anything.
    bool fitsTheAsking(const RelayWords& message, const RelayWords& line) const;

    /// Whether the words speak of the player: "I", "my".
    bool isOfThePlayer(const RelayWords& words) const { return holdsAnyOf(words, me_); }

    using Cues = std::vector<RelayWords>;
    /// The words without those of the cues that they hold: "is that a dumb question" without "dumb question".
    static RelayWords without(const RelayWords& words, const Cues& cues);

private:
    /// A cue of news and what it says the news is about.
    using NewsCues = std::vector<std::pair<RelayWords, std::string>>;
    using WordSet = std::set<std::string, std::less<>>;

    static bool holdsAny(const RelayWords& words, const Cues& cues);
    static bool holdsAnyOf(const RelayWords& words, const WordSet& set);
    /// Whether the message asks how the character is, or greets it and asks how its day went: "hey! how was the surf
    /// today?"
    bool asksHowTheyAre(const RelayWords& words) const;
    /// Whether the words shortly before `at` say that another does it: "nobody", "my mom".
    bool byAnother(const RelayWords& words, std::size_t at) const;
    /// Whether the message asks a riddle and gives its answer.
    bool asksARiddle(std::string_view message) const;
    /// Whether a cue stands in the words from `from` on where no negation comes shortly before it, nor another who
    /// does it; and, in `denied`, whether one stands where a negation does.
    bool holdsAffirmed(const RelayWords& words, const Cues& cues, bool* denied = nullptr, std::size_t from = 0) const;
    /// Whether the message opens with a word said alone, before a comma or a stop: "Nice, tell me more".
    static bool opensWithAWordAlone(std::string_view message);
    /// Whether the message opens with a greeting said alone, before a stop or a name: "Hello Kai. ...", "hi... sorry".
    bool opensWithAGreeting(std::string_view message) const;
    /// The words of the message's sentences that ask nothing, and of the clauses before the question in a sentence
    /// that does: in "I had a terrible day, how was yours?", "I had a terrible day".
    /// `untilAskedOfThem`: of those before the first sentence that asks something of the character.
    RelayWords statementsOf(std::string_view message, bool untilAskedOfThem = false) const;
    /// Whether the message's last clause is a cue of `cues` and nothing more but fillers: "ugh, gotta go", "and you?"
    /// `orOneMore`: or a cue and one word more, a name ("night kai").
    bool endsWith(std::string_view message, const Cues& cues, bool orOneMore) const;
    /// Whether a clause of the message says that the player is leaving: "ok gotta go", "night kai, or morning i guess".
    bool leaves(std::string_view message) const;
    bool isCue(std::string_view clause, const Cues& cues, bool orOneMore) const;
    /// Whether what the message asks is only a word or two, a reaction: "5am?? absolutely not".
    bool asksOnlyAWordOrTwo(std::string_view message) const;
    /// Whether the message proposes a plan by naming when: "drinks thursday. you in", "friday at 7?"
    bool namesAPlan(const RelayWords& words, bool question) const;
    bool isSum(std::string_view message, const RelayWords& words) const;
    /// What the sum that the message asks comes to ("12" for "whats 144 divided by 12"); empty where it asks none
    /// that can be worked out.
    static std::string sumOf(std::string_view message);
    /// The two things of a choice in the clause of the message that holds "or"; `alone`, a clause that says nothing
    /// else ("cats or dogs", "moon or sun. pick one").
    std::vector<std::string> optionsOf(std::string_view message, bool alone) const;
    /// The two things where the second follows a comma: `before` is the clause before it, `words` opens with "or".
    std::vector<std::string> optionsAcrossAComma(const RelayWords& before, const RelayWords& words) const;
    std::string phraseFrom(const RelayWords& words, std::size_t from, std::size_t longest, bool articleFirst) const;
    /// "your best friend", where the message names someone close to the player as "my ..." before the word at
    /// `before`, whose news that is; empty where it does not.
    std::string someoneCloseIn(const RelayWords& words, std::size_t before) const;
    std::string aboutOf(const RelayWords& words, const NewsCues& cues) const;
    /// Where the thing done is named after a verb at `from`: past "myself" and "way too much".
    static std::size_t thingDoneFrom(const RelayWords& words, std::size_t from);
    std::string activityOf(const RelayWords& words) const;
    /// What the player tells of herself, her job or a pastime ("I'm a nurse", "I play a little piano"), as the
    /// character would name it ("a nurse", "piano"); empty where she tells nothing of the kind.
    std::string toldOf(const RelayWords& words) const;

    Cues greeting_, greetingFiller_, howAreYou_, askingBack_, goodbye_, leaving_, notLeaving_, rudeness_,
        rudenessAlone_, notRude_, boredom_, invitation_, invitationAlone_, notInvitation_, planTimes_, planThings_,
        compliment_, complimentAlone_, notKind_, complimentQuestions_, unknowable_, unknowableUnlessAboutThem_,
        guessing_, guessesOfThem_, activity_, tellsOfHerself_, tellingFillers_, someoneClose_, riddles_, notActivity_,
        punchlines_;
    NewsCues badNews_, goodNews_;
    Cues notNews_;
    /// The words of "you" and "I", and of the shapes of messages: see the content's "words".
    WordSet you_, youSubject_, me_, others_, possessives_, negations_, droppedSubject_, doingSubject_, notDoing_,
        liking_, phraseEnd_, articles_, questionOpenings_, leadIns_, goodbyeOpenings_, invitingOpenings_,
        greetingTimes_, afterChoice_, sumSigns_, notASubject_, superlatives_, notTold_, smallAmounts_, places_, anyOf_,
        questionTags_, ofWhatWasSaid_, feelingBored_, thingsInIng_, askingAFact_, whatMightBe_, shouldBe_, isOrSeems_;
    Cues answerOpenings_, preferring_;
};

}  // namespace host
