#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace host {

class Driver;

/// Plays a text of one step a line: a verb, and what follows it. Empty lines and lines that start with # are skipped.
class Script {
public:
    /// Fails by throwing DriverError.
    using Step = std::function<void(const std::string& argument)>;

    /// Knows the steps that need only the driver: wait, jump, until, responsive, tap, tapover, tapat, drag, scroll,
    /// type, back, shot and print.
    Script(Driver& driver, std::ostream& output);

    void addStep(std::string verb, Step step);
    /// Reads an argument that is one number, or throws DriverError with the usage.
    static float number(const std::string& argument, const std::string& usage);
    void addStep(std::string verb, std::function<void()> step);
    /// Asked with the verb before each step; it throws DriverError for a step that cannot be taken now.
    void checkBeforeEachStep(std::function<void(const std::string& verb)> check) { check_ = std::move(check); }

    /// From then on `run` writes there the first sentence of a comment that opens a paragraph, as it reaches the
    /// paragraph's steps: for whoever waits for a long script, what it is about to do.
    void narrateTo(std::ostream& narration) { narration_ = &narration; }

    /// Stops at the first step that fails, with a DriverError that begins with its line number.
    void run(std::istream& lines) const;
    /// One line, which may be empty or a comment. Throws DriverError.
    void runLine(const std::string& line) const;

private:
    void runStep(const std::string& step) const;

    std::map<std::string, Step> steps_;
    std::function<void(const std::string& verb)> check_;
    std::ostream* narration_ = nullptr;
};

}  // namespace host
