#include "host/server/AIRelayCharacter.h"

#include <algorithm>
#include <cctype>

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace host {
namespace {

std::vector<std::string> strings(const ValueVector& values) {
    std::vector<std::string> texts;
    for (const Value& value : values) {
        if (value.getType() == Value::Type::String) texts.push_back(value.asString());
    }
    return texts;
}

std::string lowered(std::string_view text);

/// The message's words, in lower case.
std::vector<std::string> wordsOf(std::string_view message) {
    std::vector<std::string> words(1);
    for (const char c : message) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

/// A keyword matches the same word, or of four letters or more a word that begins with it, so "star" finds "stars"
/// and "hi" does not find "hiking"; a keyword of several words finds the phrase, and counts twice.
int matches(const std::vector<std::string>& keywords, const std::vector<std::string>& words, std::string_view message) {
    int count = 0;
    for (const std::string& keyword : keywords) {
        if (keyword.find(' ') != std::string::npos) {
            // A phrase says more than any one of its words.
            count += lowered(message).find(keyword) != std::string::npos ? 2 : 0;
        } else {
            count += std::ranges::any_of(words, [&](const std::string& word) {
                return word == keyword || (keyword.size() >= 4 && word.starts_with(keyword));
            });
        }
    }
    return count;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool said(const std::vector<std::string>& saidBefore, const std::string& line) {
    return std::ranges::find(saidBefore, line) != saidBefore.end();
}

/// One of the lines not said yet, or of all when every one was.
template <class T, class Text>
const T* pickFresh(const std::vector<T>& lines, const std::vector<std::string>& saidBefore, unsigned pick, Text text) {
    std::vector<const T*> fresh;
    for (const T& line : lines) {
        if (!said(saidBefore, text(line))) fresh.push_back(&line);
    }
    if (fresh.empty()) return nullptr;
    return fresh[pick % fresh.size()];
}

}  // namespace

AIRelayCharacter::AIRelayCharacter(const ValueMap& personality)
    : questions_(readQuestions(valueVectorForKey(personality, "questions"))),
      fallbacks_(strings(valueVectorForKey(personality, "fallbacks"))),
      opening_({{},
                strings(valueVectorForKey(personality, "openingChoices")),
                strings(valueVectorForKey(personality, "openingReplies"))}) {
    for (const Value& value : valueVectorForKey(personality, "topics")) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& topic = value.asValueMap();
        topics_.push_back({strings(valueVectorForKey(topic, "words")), strings(valueVectorForKey(topic, "lines")),
                           readQuestions(valueVectorForKey(topic, "questions")), intForKey(topic, "behaviour"),
                           intForKey(topic, "strength"), boolForKey(topic, "closing")});
    }
}

std::vector<AIRelayCharacter::Question> AIRelayCharacter::readQuestions(const ValueVector& values) {
    std::vector<Question> questions;
    for (const Value& value : values) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& question = value.asValueMap();
        questions.push_back({stringForKey(question, "text"), strings(valueVectorForKey(question, "choices")),
                             strings(valueVectorForKey(question, "replies"))});
    }
    return questions;
}

const AIRelayCharacter::Topic* AIRelayCharacter::bestTopic(std::string_view message,
                                                           const std::vector<std::string>& saidBefore) const {
    const std::vector<std::string> words = wordsOf(message);
    const Topic* best = nullptr;
    int bestCount = 0;
    bool bestUsedUp = false;
    for (const Topic& topic : topics_) {
        const bool usedUp = std::ranges::all_of(topic.lines, [&](const auto& line) { return said(saidBefore, line); });
        const int count = matches(topic.words, words, message);
        // A topic with something left to say beats one that has said it all.
        if (count > 0 && (count > bestCount || (bestUsedUp && !usedUp))) {
            best = &topic;
            bestCount = count;
            bestUsedUp = usedUp;
        }
    }
    return best;
}

const AIRelayCharacter::Question* AIRelayCharacter::questionOf(std::string_view line) const {
    for (const Question* question : allQuestions()) {
        if (question->text == line) return question;
    }
    return nullptr;
}

std::string AIRelayCharacter::replyToChoice(std::string_view message, std::string_view lastLine) const {
    const Question* question = lastLine.empty() ? &opening_ : questionOf(lastLine);
    if (!question) return {};
    const std::string picked = lowered(message);
    for (std::size_t index = 0; index < question->choices.size() && index < question->replies.size(); ++index) {
        if (lowered(question->choices[index]) == picked) return question->replies[index];
    }
    return {};
}

AIRelayCharacter::Answer AIRelayCharacter::answer(std::string_view message, const std::vector<std::string>& saidBefore,
                                                  unsigned pick) const {
    Answer answer;
    const std::string lastLine = saidBefore.empty() ? std::string() : saidBefore.back();
    const Topic* topic = bestTopic(message, saidBefore);
    const auto plain = [](const std::string& line) { return line; };
    // An answer that the character offered gets the reaction written for it.
    const std::string reaction = replyToChoice(message, lastLine);
    const std::string* line = !reaction.empty() ? &reaction
                              : topic           ? pickFresh(topic->lines, saidBefore, pick, plain)
                                                : nullptr;
    if (!line) line = pickFresh(fallbacks_, saidBefore, pick, plain);
    if (!line && !fallbacks_.empty()) line = &fallbacks_[pick % fallbacks_.size()];
    if (line) answer.texts.push_back(*line);
    if (topic) {
        answer.behaviour = topic->behaviour;
        answer.strength = topic->strength;
    }

    if (topic && topic->closing) return answer;
    const auto text = [](const Question& question) { return question.text; };
    const Question* question = topic ? pickFresh(topic->questions, saidBefore, pick, text) : nullptr;
    if (!question) question = pickFresh(questions_, saidBefore, pick, text);
    if (question) answer.texts.push_back(question->text);
    return answer;
}

std::vector<const AIRelayCharacter::Question*> AIRelayCharacter::allQuestions() const {
    std::vector<const Question*> questions;
    for (const Topic& topic : topics_) {
        for (const Question& question : topic.questions) questions.push_back(&question);
    }
    for (const Question& question : questions_) questions.push_back(&question);
    return questions;
}

std::vector<std::string> AIRelayCharacter::choices(std::string_view lastLine, unsigned pick) const {
    if (lastLine.empty() && opening_.choices.size() >= 2) return opening_.choices;
    if (const Question* question = questionOf(lastLine); question && question->choices.size() >= 2) {
        return question->choices;
    }
    const std::vector<const Question*> questions = allQuestions();
    // Any question's answers will do when nothing fits.
    std::vector<const Question*> withChoices;
    std::ranges::copy_if(questions, std::back_inserter(withChoices),
                         [](const Question* question) { return question->choices.size() >= 2; });
    if (withChoices.empty()) return {"Tell me more", "What about you?"};
    return withChoices[pick % withChoices.size()]->choices;
}

}  // namespace host
