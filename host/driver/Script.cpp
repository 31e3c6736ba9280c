/*
 * Plays a script, one step a line, on a Driver. The constructor files each verb with a function
 * that takes the rest of the line; run reads the lines, runLine drops blanks and comments, and
 * runStep looks up the verb and calls its function. A DriverError from a step ends the run, and
 * leaves it with the line's number and text added.
 */
#include "host/driver/Script.h"

#include <array>
#include <cctype>
#include <optional>
#include <sstream>

#include "host/driver/Driver.h"

namespace host {

namespace {

// The "\r" is here because std::getline leaves it on lines that end in "\r\n".
constexpr const char* kBlanks = " \t\r";

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The stream reaches its end only if the last number is the last thing in the text. "0.5 0.5"
// passes for two numbers, while "0.5", "0.5 0.5 x" and even a trailing blank are refused, so the
// text must come trimmed.
template <std::size_t count>
std::array<float, count> numbers(const std::string& text, const std::string& expected) {
    std::istringstream words(text);
    std::array<float, count> values{};
    for (float& value : values) words >> value;
    if (!words || !words.eof()) throw DriverError("Expected " + expected);
    return values;
}

/// Up to the first full stop that a capital follows, or the whole text.
std::string firstSentence(const std::string& text) {
    // In "Opens e.g. the shop. Then buys." the stop before "the" is passed over, and the result is
    // "Opens e.g. the shop."
    for (std::size_t stop = text.find(". "); stop != std::string::npos; stop = text.find(". ", stop + 1)) {
        const std::size_t next = text.find_first_not_of(' ', stop + 1);
        // The cast is needed because std::isupper is undefined for negative char values.
        if (next != std::string::npos && std::isupper(static_cast<unsigned char>(text[next]))) {
            return text.substr(0, stop + 1);
        }
    }
    return text;
}

const std::string& required(const std::string& argument) {
    if (argument.empty()) throw DriverError("Something must follow the verb");
    return argument;
}

/// In a typed text, \n stands for the return key and \b for the backspace key.
std::string withKeys(std::string text) {
    for (const auto& [written, key] : {std::pair{"\\n", "\n"}, std::pair{"\\b", "\b"}}) {
        for (std::size_t at = 0; (at = text.find(written, at)) != std::string::npos; ++at) text.replace(at, 2, key);
    }
    return text;
}

}  // namespace

// The steps refer to the driver and the output themselves, so both must outlive the Script.
Script::Script(Driver& driver, std::ostream& output) {
    addStep("wait", [&](const std::string& seconds) { driver.wait(number(seconds, "wait SECONDS")); });
    addStep("jump", [&](const std::string& seconds) {
        const float jump = number(seconds, "jump SECONDS");
        if (jump < 0) throw DriverError("The clock only jumps ahead");
        // Moves the clock directly, without asking the driver to play frames as "wait" does.
        driver.clock().advance(jump);
    });
    addStep("until", [&](const std::string& target) { driver.until(required(target)); });
    addStep("responsive", [&] { driver.untilResponsive(); });
    addStep("tap", [&](const std::string& target) { driver.tap(required(target)); });
    addStep("tapover", [&](const std::string& target) { driver.tapOver(required(target)); });
    addStep("tapat", [&](const std::string& place) {
        const auto [x, y] = numbers<2>(place, "tapat X Y");
        driver.tapAt({x, y});
    });
    addStep("drag", [&](const std::string& places) {
        const auto [x1, y1, x2, y2] = numbers<4>(places, "drag X1 Y1 X2 Y2");
        driver.drag({x1, y1}, {x2, y2});
    });
    addStep("scroll", [&](const std::string& target) { driver.scrollTo(required(target)); });
    // Blanks around the text are already trimmed, but a written \n or \b is still two visible
    // characters then, and so survives.
    addStep("type", [&](const std::string& text) { driver.type(withKeys(required(text))); });
    addStep("back", [&] { driver.back(); });
    addStep("shot", [&](const std::string& path) { driver.shot(required(path)); });
    addStep("print", [&] { output << driver.describe() << std::flush; });
}

void Script::addStep(std::string verb, Step step) {
    // A verb added again replaces the earlier step. It must hold no blank, since runStep cuts the
    // verb at the first one.
    steps_[std::move(verb)] = std::move(step);
}

float Script::number(const std::string& argument, const std::string& usage) {
    return numbers<1>(argument, usage)[0];
}

void Script::addStep(std::string verb, std::function<void()> step) {
    // The wrapper takes an argument, so this calls the other overload and not itself.
    addStep(std::move(verb), [step = std::move(step)](const std::string& argument) {
        if (!argument.empty()) throw DriverError("Nothing may follow the verb");
        step();
    });
}

void Script::run(std::istream& lines) const {
    std::string line;
    bool opensParagraph = true;
    // The comment that opens the paragraph under way, as long as only its lines have been read.
    std::optional<std::string> opening;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string text = trimmed(line);
        // Joins the comment lines that open a paragraph. "# Buys a", "# hat. Then leaves." and a
        // step narrate "Buys a hat." just before the step runs; comments after that step stay
        // silent until a blank line.
        if (text.starts_with('#') && (opensParagraph || opening)) {
            const std::string words = trimmed(text.substr(1));
            opening = opening ? *opening + ' ' + words : words;
        } else if (opening) {
            if (narration_) *narration_ << firstSentence(*opening) << std::endl;
            opening.reset();
        }
        opensParagraph = text.empty();
        try {
            runLine(line);
        } catch (const DriverError& error) {
            throw DriverError("line " + std::to_string(number) + " (" + trimmed(line) + "): " + error.what());
        }
    }
}

void Script::runLine(const std::string& line) const {
    const std::string step = trimmed(line);
    if (!step.empty() && !step.starts_with('#')) runStep(step);
}

void Script::runStep(const std::string& line) const {
    // Without a blank the whole line is the verb, and the argument below comes out empty.
    const std::string verb = line.substr(0, line.find_first_of(kBlanks));
    const auto step = steps_.find(verb);
    if (step == steps_.end()) throw DriverError("No such step");
    // Runs only for a known verb and before its step, so an exception from it keeps the step from
    // happening.
    if (check_) check_(verb);
    step->second(trimmed(line.substr(verb.size())));
}

}  // namespace host
