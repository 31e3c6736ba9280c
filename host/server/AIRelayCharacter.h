#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "host/server/MessageReading.h"
#include "host/server/RelayWords.h"

namespace host {

/// One character behind the stand-in relay: no model, but lines written for it. It first reads what kind of message
/// the player wrote (news, a question about it, a choice, an invitation, a greeting, ...: MessageReader), then what
/// it is about, by the words of the character's topics, and answers with its line for that kind, with the topic's
/// where the kind takes one, and then asks something back. Each question comes with two answers that the player may
/// pick, and the character's reaction to each.
///
/// The chat so far is its memory: a line said before is not said again while there is anything new, a topic that has
/// said all it has says so, no two questions of one kind are asked in a chat, and none that the player has asked it
/// or answered already. A number (the seed with the exchange's index) picks among what is left, so the same chat
/// always reads the same.
///
/// A personality, as the content writes it:
///
///     {"topics": [{"kind": "stars", "words": ["star", "night sky"], "lines": ["..."], "heard": ["..."],
///                  "questions": [{"text": "...", "choices": ["...", "..."], "replies": ["...", "..."],
///                                 "answeredBy": ["sister", "brother"]}],
///                  "behaviour": 3, "strength": 2, "self": false, "opening": false, "ofTheChat": false,
///                  "echoes": ["saturn"], "riddles": false}],
///      "replies": {"good news": {"lines": ["Wait, {about}? ...", "Oh, brilliant!"], "questions": [...]},
///                  "compliment": {"lines": ["..."], "linesFor": [{"words": ["laugh"], "lines": ["My laugh? ..."]}]},
///                  "choice": {...}, ...},
///      "reasons": ["..."], "likes": ["beach", "sunrise"],
///      "questions": [{"kind": "seasons", "text": "...", ...}], "unknownQuestions": ["..."], "repeats": ["..."],
///      "fallbacks": ["..."], "starters": ["..."], "fallbackChoices": ["...", "..."], "openingChoices": ["...", "..."],
///      "openingReplies": ["...", "..."]}
///
/// A topic's words are those that the characters share for its kind (or for the kind that it "shares"), and its own.
/// The topic that is the character's own life is "self". A line of a kind may say back what the message was about
/// ("{about}"), and one that says nothing back is for a message that named nothing; a line may say what it picked
/// ("{pick}"); a choice gives a reason after its line: what the topic of the pick says, or one of the "reasons". Of
/// the two things of a choice it picks one that it "likes", or one of its own topics, or either. A topic's or a kind's
/// "linesFor" are said only where the message names one of their words, and before its other lines. A topic's
/// "heard" are what it says where the player tells of her own of it, or what she thinks of it ("I used to have a
/// telescope", "5am?? no way"), before its lines, which answer what is asked of the character. Lines for that
/// "guesses" at something of the player's are answered by what she says next, which the "guess answered" replies meet
/// ("nope" and "spot on" in their own "linesFor"). A question is not asked once the player has asked or answered it,
/// or said one of the words that it is "answeredBy".
///
/// Topics are listed from the most particular to the most general: of two that match a message equally, the earlier
/// answers.
class AIRelayCharacter {
public:
    /// A line of the character's, by its index among its lines.
    using Line = LineTable::Id;
    using Lines = std::vector<Line>;
    /// The lines that say something back ("Oh no, {about}. ..."), which a text holds as said by their parts around
    /// it: by the letters that they open with, and those that open by saying it back.
    struct Filled {
        static constexpr std::size_t kOpening = 3;
        Filled() = default;
        explicit Filled(const LineTable& lines);
        std::map<std::string, Lines, std::less<>> byOpening;
        Lines anywhere;
    };
    /// The character's lines said so far in a chat, by their index: made once for an answer, from the texts said. A
    /// line is said where a text is that line, or a run of the text's sentences is (two lines joined), or a saying of
    /// a line that says something back begins one of its sentences; the texts alone tell, so a chat kept from before
    /// the content was read again is known as well.
    class Said {
    public:
        Said() = default;
        Said(const LineTable& lines, const Filled& filled, const std::vector<std::string>& texts);
        bool operator[](Line line) const { return line < said_.size() && said_[line]; }
        bool empty() const { return !texts_ || texts_->empty(); }
        /// The last text said; empty where none was.
        std::string last() const { return empty() ? std::string() : texts_->back(); }

    private:
        std::vector<bool> said_;
        const std::vector<std::string>* texts_ = nullptr;
    };

    /// What the character made of a message, and what it chose to say.
    struct Reading {
        MessageKind kind = MessageKind::Statement;
        /// The kind that its words gave, before the chat made another of it (`MessageReading::unrevised`).
        MessageKind unrevised = MessageKind::Statement;
        /// The kind of the topic that the answer comes from; empty for none.
        std::string topic;
        /// What news or an activity was about, as the answer names it.
        std::string about;
        /// The two things of a choice, and which of them it picked.
        std::vector<std::string> options;
        std::string pick;
        /// What the player told is her own, of her life or of what she thinks: "I used to have a telescope".
        bool hers = false;
        /// The question that it asked back, and its kind; empty for none.
        std::string question;
        std::string questionKind;
        /// The topic of which the message told something, by its words alone: the questions of that topic that ask
        /// what it told are answered already. Empty where it told nothing.
        std::string toldOf;
        /// The message's words as it was split, by which the questions asked later weigh what the player said.
        RelayWords words;
    };
    struct Answer {
        std::vector<std::string> texts;
        /// An emotion to show with them; 0 for none.
        int behaviour = 0;
        int strength = 0;
        Reading reading;
    };
    /// What was said in the chat so far, oldest first.
    struct Memory {
        std::vector<std::string> characterSaid;
        std::vector<std::string> playerSaid;
        /// What the character made of each of the player's messages, in their order.
        std::vector<const Reading*> readings;
    };

    /// `topicWords`: the words that the characters share, by a topic's kind. `table` takes the words of its topics,
    /// which they name by their index there.
    AIRelayCharacter(const engine::ValueMap& personality, const engine::ValueMap& topicWords,
                     std::shared_ptr<const MessageReader> reader, std::shared_ptr<WordTable> table);

    Answer answer(std::string_view text, const Memory& memory, unsigned pick) const;
    /// What the player may answer to the character's last line (empty when it has only opened the chat): that
    /// question's answers, or, when it asked nothing, two subjects to raise that the player has not said yet.
    std::vector<std::string> choices(std::string_view lastLine, const std::vector<std::string>& playerSaid,
                                     unsigned pick) const;

private:
    struct Question {
        /// What the question is about: its topic's kind unless it names its own. A chat asks one of each kind at
        /// most.
        std::string kind;
        Line text = 0;
        std::vector<std::string> choices;
        /// What the character says to each of the choices, in their order.
        Lines replies;
        /// The stems of what it asks about, and of its answers, to tell a question that the player asked or
        /// answered already.
        std::vector<std::string> subject;
        std::vector<std::string> answers;
        /// Words that answer it wherever the player says them, each as a phrase: "my little sister" tells whether she
        /// is the oldest.
        std::vector<RelayWords> answeredBy;
    };
    /// Lines said only where a message names one of their words: a compliment of the character's laugh.
    struct LinesFor {
        Phrases words;
        Lines lines;
        /// Its lines guess at something of the player's ("My guess for your job: a teacher. Am I close?"), so what she
        /// says next answers the guess.
        bool guesses = false;
    };
    struct Topic {
        std::string kind;
        Phrases words;
        Lines lines;
        std::vector<LinesFor> linesFor;
        /// What it says to what the player tells of her own of the topic: "You had a telescope? ..."
        Lines heard;
        std::vector<Question> questions;
        int behaviour = 0;
        int strength = 0;
        /// The character's own life: a question about it is about the character.
        bool self = false;
        /// It is of the chat itself (a laugh, agreeing, an apology), and answers a question only where no topic of
        /// anyone's life does.
        bool ofTheChat = false;
        /// Its words are the character's own, not those that the characters share.
        bool own = false;
        /// What the character's opening line asks of ("How was your day?"), which the first message answers.
        bool opening = false;
        /// Of the opening topic, the words of what the opening line tells ("The waves were perfect this morning"), to
        /// which the first message may react without asking of them.
        Phrases echoes;
        /// It answers the riddles that the player tells: it is of jokes.
        bool riddles = false;
    };

    /// What the character hears in a message before it reads its kind.
    struct Heard {
        /// The message split, and its words.
        const MessageReader::Message& message;
        const RelayWords& words;
        /// The words without those that react to what the opening line told, where the first message says more.
        RelayWords said;
        const Topic* topic = nullptr;
        /// What the line answers: the message, or what she asks back.
        RelayWords answering;
        /// What she told before asking back, and its topic of anyone's life; none in the first message.
        RelayWords told;
        const Topic* toldFirst = nullptr;
        /// It tells of what the opening line asked.
        bool ofTheOpening = false;
    };
    /// What an answer is made in: the message as the character heard it and as it was read, the chat so far, and the
    /// topic that the answer comes from. The line functions write what the answer named and picked into `reading`.
    struct Answering {
        const Heard& heard;
        const MessageReading& read;
        const Memory& memory;
        const Said& saidBefore;
        unsigned pick;
        const Topic* topic;
        Reading& reading;
        /// What the line answers: the message, or what she asks back.
        const RelayWords& words() const { return heard.answering; }
    };

    std::string textOf(Line line) const { return std::string(lines_.text(line)); }
    /// The lines of a list of the content, each added to the character's.
    Lines linesOf(const engine::ValueVector& values);
    std::vector<Question> readQuestions(const engine::ValueVector& values, const std::string& kind);
    Topic readTopic(const engine::ValueMap& topic, const engine::ValueMap& topicWords, WordTable& table);
    /// The names in its lines, by their lower case.
    void readNames();
    /// Those of one line; `inLowerCase` gathers the words that it writes in lower case.
    void readNamesIn(std::string_view line, std::set<std::string, std::less<>>& inLowerCase);
    /// How many of the words that say what a text is about (not "what", "you", "the") two texts share, by their stems.
    std::size_t sharedSubjectOf(const RelayWords& first, const RelayWords& second) const;
    /// One of the lines not said yet that speak most of what `near` names, and in `closeness` how many of its words
    /// they share; none when every one was said.
    std::optional<Line> nearestFresh(const Answering& answering, const Lines& lines, const RelayWords& near,
                                     std::size_t* closeness = nullptr) const;
    /// As nearestFresh, of the lines that answer as the message asks where there are any: a line that opens with
    /// "Right now?" or "I really do" answers no statement, and "I really do" no question of what, how or where.
    std::optional<Line> nearestFitting(const Answering& answering, const Lines& lines, const RelayWords& near,
                                       std::size_t* closeness) const;
    /// Where the keywords stand in the message, word by word; `phrasesOnly`: where those of more than one word do.
    static std::vector<bool> heldAt(const Phrases& keywords, const RelayWords& words, bool phrasesOnly);
    /// Whether every word by which `other` points at the message stands in a phrase of the topic: "mapping the night
    /// sky" holds "night sky" and "sky".
    static bool covers(const Topic& topic, const Topic& other, const RelayWords& words);
    /// How a topic's words point at a message, as bestTopic weighs them.
    struct TopicMatch {
        const Topic* topic = nullptr;
        int points = 0;
        /// Every line of the topic was said.
        bool usedUp = false;
        /// Its first keyword in the message stands in the message's first question.
        bool first = false;
        /// Whether this match's topic answers the message rather than that of `best`, which the words point at as much.
        bool beats(const TopicMatch& best, const RelayWords& words) const;
    };
    /// The match of a topic whose words score `points` in the message.
    static TopicMatch matchOf(const Topic& topic, int points, const RelayWords& words, const Said& saidBefore);
    /// `ofLifeOnly`: of the topics of what is in the character's life or the player's, not of the chat itself.
    const Topic* bestTopic(const RelayWords& words, const Said& saidBefore, bool ofLifeOnly = false) const;
    const Topic* kindReplies(MessageKind kind) const;
    /// The topic's lines for what the message names.
    static Lines linesFor(const Topic& topic, const RelayWords& message);
    /// Those of them whose words it names most.
    static Lines linesForMost(const Topic& topic, const RelayWords& message);
    /// A line of the topic not said yet: one of its lines for what `near` names, or one that speaks of it where there
    /// is one; none where none shares `nearAtLeast` of its words. Of them, those that answer as `near` asks, where
    /// there are any.
    std::string topicLine(const Answering& answering, const Topic& topic, const RelayWords& near,
                          std::size_t nearAtLeast = 0) const;
    /// The line of the kind, with what the message was about or the pick in it, and of its lines one that speaks of
    /// what the message names ("your laugh"); empty when the kind has none.
    std::string kindLine(const Answering& answering) const;
    /// One of the topic's lines for what the player told of her own, not said yet, that speaks most of the message.
    std::optional<Line> heardLine(const Answering& answering, const Topic& topic) const;
    std::string pickOf(const std::vector<std::string>& options, unsigned pick) const;
    /// The first text of the answer, as the reading's kind takes it (`MessageKindTraits::line`); empty when the
    /// character has no line for it.
    std::string bodyOf(const Answering& answering) const;
    /// Puts in the reading what the message named, with the capitals that it gave them.
    void sayBack(const Answering& answering) const;
    // The first text of the answer for each kind of line that takes more than the kind's own line.
    std::string statementLine(const Answering& answering) const;
    std::string questionLine(const Answering& answering) const;
    std::string aboutThemLine(const Answering& answering) const;
    std::string choiceLine(const Answering& answering) const;
    std::string invitationLine(const Answering& answering) const;
    std::string activityLine(const Answering& answering) const;
    /// Whether the topic has a line not said yet for what the message names: "my dad's not been well".
    bool hasFreshLineFor(const Topic& topic, const RelayWords& message, const Said& saidBefore) const;
    /// A message of the player's, and the topic that it told about; empty when it told nothing.
    struct PlayerSaid {
        RelayWords words;
        std::string toldAbout;
        /// The topic that the message just sent asked the character of; empty for any other.
        std::string askedAbout;
    };
    /// A question not asked yet of the first of `from` that has one, or, `orAnyOther`, of the character's own; `now` is
    /// the message just sent.
    const Question* nextQuestion(const Answering& answering, const std::vector<const Topic*>& from,
                                 const PlayerSaid& now, bool orAnyOther) const;
    /// The message as the questions weigh it: what it told of, or asked of, by its words alone.
    PlayerSaid questionsHeard(const MessageReader::Message& message, const MessageReading& read) const;
    const Topic* openingTopic() const;
    /// What the words ask, where they ask more than a word or two by their marks; none where they do not.
    RelayWords askedIn(const RelayWords& words) const;
    RelayWords heardOf(const RelayWords& words, const Said& saidBefore) const;
    const Topic* topicHeard(const MessageReader::Message& message, const RelayWords& said,
                            const Said& saidBefore) const;
    RelayWords toldBeforeAskingBack(const RelayWords& words) const;
    /// The topic that the character's last line asked of, where it was a question of its own.
    const Topic* topicAskedIn(const std::string& lastLine, const Said& saidBefore) const;
    bool isOfTheOpening(const RelayWords& words, const Topic* topic) const;
    /// What the reader needs of the chat to read the message.
    ChatSoFar chatSoFar(const Heard& heard, const Said& saidBefore) const;
    /// The topic that the answer comes from, now that the message's kind is read; none for a kind that takes none.
    const Topic* topicRead(const MessageReading& read, Heard& heard, const Said& saidBefore) const;
    /// The first text of the answer.
    std::string lineFor(const Answering& answering) const;
    /// The question that follows the line, if any, as the kind asks back (`MessageKindTraits::asksBack`); `now` is the
    /// message as the questions weigh it.
    const Question* questionBack(const Answering& answering, const std::string& line, const PlayerSaid& now) const;
    /// How many of the player's last messages it weighs when it asks something.
    static constexpr std::size_t kRememberedMessages = 50;
    static bool playerCovered(const Question& question, const std::vector<PlayerSaid>& playerSaid);
    std::vector<const Question*> allQuestions() const;
    const Question* questionOf(std::string_view line) const;
    /// Whether the line is one that guesses at something of the player's.
    bool guesses(std::string_view line) const;
    /// The reaction written for one of the answers offered to the last question; empty when it was none of them.
    std::string replyToChoice(const RelayWords& message, std::string_view lastLine) const;

    std::shared_ptr<const MessageReader> reader_;
    /// What the words of its topics are in.
    std::shared_ptr<const WordTable> table_;
    /// Every line that it says, each once, which its lists name by their index.
    LineTable lines_;
    /// Those of them that say something back, or what it picked: "Wait, {about}?"
    Filled filled_;
    std::vector<Topic> topics_;
    std::map<MessageKind, Topic> replies_;
    std::vector<Question> questions_;
    /// Why it picked what it picked, where the pick has no topic.
    Lines reasons_;
    std::vector<RelayWords> likes_;
    /// For a question that no topic covers.
    Lines unknownQuestions_;
    /// For a topic that has said all its lines.
    Lines repeats_;
    Lines fallbacks_;
    /// What the player may say to raise a subject.
    std::vector<std::string> starters_;
    /// What the player may say where there are not two starters to offer: "Tell me more".
    std::vector<std::string> fallbackChoices_;
    /// The answers offered to the character's opening line, and its reactions.
    Question opening_;
    /// The names in its lines, by their lower case: "saturn" is "Saturn".
    std::map<std::string, std::string, std::less<>> names_;
};

}  // namespace host
