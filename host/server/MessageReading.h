#pragma once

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
    Compliment,
    /// Teasing or rudeness.
    Rudeness,
    /// What the player is doing or has just done.
    Activity,
    /// A question that the character cannot know: sums, trivia.
    Unknowable,
    /// One of the answers that the character offered to its last question.
    OfferedAnswer,
};

/// The name of the kind, as the content names the lines for it ("good news").
std::string_view nameOf(MessageKind kind);

struct MessageReading {
    MessageKind kind = MessageKind::Statement;
    /// What news or an activity is about, as the character would say it back ("your exam", "baking bread"); empty
    /// when the message names nothing.
    std::string about;
    /// The two things of a choice, as the player wrote them.
    std::vector<std::string> options;
};

/// Reads what kind of message a player wrote, by the cues that the content gives for each kind: its words and
/// phrases, and the shape of the message (a question, about "you", from "I").
///
///     {"greeting": ["hi", "how are you"], "goodbye": [...], "rudeness": [...], "rudenessAlone": [...], "invitation":
///     [...],
///      "compliment": [...], "unknowable": [...], "unknowableUnlessAboutThem": [...], "activity": [...],
///      "badNews": {"lost": "", "broke up": "the break-up"}, "goodNews": {...}}
///
/// A cue of rudeness counts where the message is about "you"; one that is rude alone ("shut up") anywhere. A cue of
/// news may name what the news is about; otherwise a message's "my ..." does ("my exam", said back as "your exam"), or
/// the words after the cue.
class MessageReader {
public:
    explicit MessageReader(const engine::ValueMap& cues);

    /// `aboutThemselves`: the message's topic is the character's own life ("Are you a bot?").
    MessageReading read(std::string_view message, bool aboutThemselves) const;

    static bool isQuestion(std::string_view message, const RelayWords& words);

private:
    using Cues = std::vector<RelayWords>;
    /// A cue of news and what it says the news is about.
    using NewsCues = std::vector<std::pair<RelayWords, std::string>>;

    static bool holdsAny(const RelayWords& words, const Cues& cues);
    bool isGreetingOnly(const RelayWords& words) const;
    static std::vector<std::string> optionsOf(const RelayWords& words);
    static std::string aboutOf(const RelayWords& words, const NewsCues& cues);
    std::string activityOf(const RelayWords& words) const;

    Cues greeting_, goodbye_, rudeness_, rudenessAlone_, invitation_, compliment_, unknowable_,
        unknowableUnlessAboutThem_, activity_;
    NewsCues badNews_, goodNews_;
};

}  // namespace host
