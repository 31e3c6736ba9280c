#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace host {

/// One character behind the stand-in relay: no model, but lines written for it. A player's message is matched
/// against topics by their words; the character answers from the best topic, acknowledges a question that no topic
/// covers, and then asks something back. Each question comes with two answers that the player may pick, and the
/// character's reaction to each.
///
/// The chat so far is its memory: a line said before is not said again while there is anything new, a topic that has
/// said all it has says so, and no two questions of one kind are asked in a chat. A number (the seed with the
/// exchange's index) picks among what is left, so the same chat always reads the same.
///
/// A personality, as the content writes it:
///
///     {"topics": [{"kind": "stars", "words": ["star", "night sky"], "lines": ["..."],
///                  "questions": [{"text": "...", "choices": ["...", "..."], "replies": ["...", "..."]}],
///                  "behaviour": 3, "strength": 2, "closing": false}],
///      "questions": [{"kind": "seasons", "text": "...", ...}], "unknownQuestions": ["..."], "repeats": ["..."],
///      "fallbacks": ["..."], "starters": ["..."], "openingChoices": ["...", "..."], "openingReplies": ["...", "..."]}
///
/// Topics are listed from the most particular to the most general: of two that match a message equally, the earlier
/// answers.
class AIRelayCharacter {
public:
    struct Answer {
        std::vector<std::string> texts;
        /// An emotion to show with them; 0 for none.
        int behaviour = 0;
        int strength = 0;
    };

    explicit AIRelayCharacter(const engine::ValueMap& personality);

    Answer answer(std::string_view message, const std::vector<std::string>& saidBefore, unsigned pick) const;
    /// What the player may answer to the character's last line (empty when it has only opened the chat): that
    /// question's answers, or, when it asked nothing, two subjects to raise that the player has not said yet.
    std::vector<std::string> choices(std::string_view lastLine, const std::vector<std::string>& playerSaid,
                                     unsigned pick) const;

private:
    struct Question {
        /// What the question is about: its topic's kind unless it names its own. A chat asks one of each kind at
        /// most.
        std::string kind;
        std::string text;
        std::vector<std::string> choices;
        /// What the character says to each of the choices, in their order.
        std::vector<std::string> replies;
    };
    struct Topic {
        std::string kind;
        std::vector<std::string> words;
        std::vector<std::string> lines;
        std::vector<Question> questions;
        int behaviour = 0;
        int strength = 0;
        /// A goodbye asks nothing back.
        bool closing = false;
    };

    static std::vector<Question> readQuestions(const engine::ValueVector& values, const std::string& kind);
    const Topic* bestTopic(std::string_view message, const std::vector<std::string>& saidBefore) const;
    std::string lineFor(std::string_view message, const Topic* topic, const std::vector<std::string>& saidBefore,
                        unsigned pick) const;
    const Question* nextQuestion(const Topic* topic, const std::vector<std::string>& saidBefore, unsigned pick) const;
    std::vector<const Question*> allQuestions() const;
    const Question* questionOf(std::string_view line) const;
    /// The reaction written for one of the answers offered to the last question; empty when it was none of them.
    std::string replyToChoice(std::string_view message, std::string_view lastLine) const;

    std::vector<Topic> topics_;
    std::vector<Question> questions_;
    /// For a question that no topic covers.
    std::vector<std::string> unknownQuestions_;
    /// For a topic that has said all its lines.
    std::vector<std::string> repeats_;
    std::vector<std::string> fallbacks_;
    /// What the player may say to raise a subject.
    std::vector<std::string> starters_;
    /// The answers offered to the character's opening line, and its reactions.
    Question opening_;
};

}  // namespace host
