#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace host {

/// One character behind the stand-in relay: no model, but lines written for it. A player's message is matched
/// against topics by their words; the character answers from the best topic it has not used up, or with a fallback,
/// and then asks something back. Each question comes with two answers that the player may pick, and the character's
/// reaction to each. What was said before
/// in the chat is not said again while there is anything new, and a number (the seed with the exchange's index)
/// picks among what is left, so the same chat always reads the same.
///
/// A personality, as the content writes it:
///
///     {"topics": [{"words": ["star", "sky"], "lines": ["..."], "questions": [{"text": "...", "choices": ["...",
///     "..."]}],
///                  "behaviour": 3, "strength": 2, "closing": false}],
///      "questions": [...], "fallbacks": ["..."], "openingChoices": ["...", "..."],
///      "openingReplies": ["...", "..."]}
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
    /// question's answers, or a pair that fits anywhere.
    std::vector<std::string> choices(std::string_view lastLine, unsigned pick) const;

private:
    struct Question {
        std::string text;
        std::vector<std::string> choices;
        /// What the character says to each of the choices, in their order.
        std::vector<std::string> replies;
    };
    struct Topic {
        std::vector<std::string> words;
        std::vector<std::string> lines;
        std::vector<Question> questions;
        int behaviour = 0;
        int strength = 0;
        /// A goodbye asks nothing back.
        bool closing = false;
    };

    static std::vector<Question> readQuestions(const engine::ValueVector& values);
    const Topic* bestTopic(std::string_view message, const std::vector<std::string>& saidBefore) const;
    std::vector<const Question*> allQuestions() const;
    const Question* questionOf(std::string_view line) const;
    /// The reaction written for one of the answers offered to the last question; empty when it was none of them.
    std::string replyToChoice(std::string_view message, std::string_view lastLine) const;

    std::vector<Topic> topics_;
    std::vector<Question> questions_;
    std::vector<std::string> fallbacks_;
    /// The answers offered to the character's opening line, and its reactions.
    Question opening_;
};

}  // namespace host
