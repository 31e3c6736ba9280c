/*
 * Builds the command line from a text table and ties each option to the field that its value
 * fills. The table is read into rows, each row is looked up by name among pointers into the
 * caller's ProgramOptions, and its option is declared with the check that its kind asks for; a
 * second pass links what the options need and exclude. Table and pointers must name the same
 * options, or std::logic_error is thrown before any argument is read. Values are written only when
 * the caller parses, so the ProgramOptions must stay in place until then.
 */
#include "host/app/ProgramOptions.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

/// The table of options, host/app/options.txt, as the build copies it in.
extern const char kProgramOptionTable[];

namespace host {
namespace {

// A raw string, so its line breaks are printed as they stand and `\n` and `\b` reach the reader as
// a backslash and a letter.
constexpr const char* kHelpFooter =
    R"(In the window the mouse is the finger, the wheel scrolls, Escape is the back key, and minimising
sends the app to the background.

A script has one step a line, and # begins a comment:
  wait SECONDS        let time pass          until TEXT         wait until it is in sight
  tap TEXT            tap it when it can be  tapover TEXT       tap where it is, whatever takes the touch
  tapat X Y           tap there              drag X1 Y1 X2 Y2   drag from one place to the other
  scroll TEXT         drag its list until it is in sight
  type TEXT           type on the keyboard   back               press the back key
  background          leave the app          foreground         come back to it
  stayaway SECONDS    leave for that long    jump SECONDS       the clock jumps ahead between two frames
  notification TEXT   away from the app, open the notification that says it
  quit                end the app            launch             start it again
  drop                the stand-in server drops its sockets
  responsive          wait until a button takes a touch again
  shot FILE           take a screenshot      print              what is on screen
  requests            what the server has received
TEXT is a visible text or a node's name, where * stands for anything; in `type`, \n is the return key
and \b the backspace key.
Coordinates are fractions of the screen from its top left.)";

/// An option as the table has it.
struct OptionRow {
    // With its dashes, exactly as targetsOf spells it, since the two are matched by this text.
    std::string name;
    /// What the help calls the value; empty for a flag.
    std::string value;
    // Decides which targets may hold the value and how it is checked; empty for a flag.
    std::string kind;
    std::vector<std::string> needs;
    std::vector<std::string> excludes;
    std::string description;
};

// A logic_error, since a bad table is a mistake in the program, while a bad argument from the user
// is a CLI::ValidationError.
[[noreturn]] void tableFault(int line, const std::string& fault) {
    throw std::logic_error("host/app/options.txt, line " + std::to_string(line) + ": " + fault);
}

// A line that starts with a space describes the option above it; any other line, unless blank or a
// `#` comment, starts an option: name, value, kind, then the lists after `needs:` and `excludes:`.
// So `--size WxH size:100-4000` would give the value `WxH` and the kind `size:100-4000`.
std::vector<OptionRow> readTable(std::string_view table) {
    std::vector<OptionRow> rows;
    std::istringstream lines{std::string(table)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that a fault names the line as
        // an editor shows it.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with(' ')) {
            // A description is one line: a second indented line under the same option is a fault
            // too.
            if (rows.empty() || !rows.back().description.empty()) tableFault(number, "a description of no option");
            rows.back().description = line.substr(line.find_first_not_of(' '));
            continue;
        }
        OptionRow& row = rows.emplace_back();
        std::istringstream words(line);
        words >> row.name;
        std::vector<std::string>* others = nullptr;
        for (std::string word; words >> word;) {
            if (word == "needs:" || word == "excludes:") {
                // From here on each word goes to this list, until the other marker switches it.
                others = word == "needs:" ? &row.needs : &row.excludes;
            } else if (others) {
                others->push_back(word);
            } else if (row.value.empty() || row.kind.empty()) {
                (row.value.empty() ? row.value : row.kind) = word;
            } else {
                tableFault(number, "\"" + word + "\" is neither an option's value, nor its kind, nor another option");
            }
        }
        // A value without a kind is plain text. A flag has neither, and its kind must stay empty
        // for holds to accept it.
        if (!row.value.empty() && row.kind.empty()) row.kind = "text";
    }
    return rows;
}

// Both bounds are inclusive, and serve for width and height alike.
struct SideLimits {
    int smallest = 0;
    int largest = 0;
};

engine::Size parseSize(const std::string& name, const std::string& text, SideLimits limits) {
    int width = 0, height = 0;
    char rest = 0;
    const auto fits = [&](int side) { return side >= limits.smallest && side <= limits.largest; };
    // The `%c` catches anything after the height: "1080x1920" fills two fields and passes,
    // "1080x1920p" fills three and "1080" one, and both are refused. Five characters a number keep
    // the value well inside an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !fits(width) || !fits(height)) {
        throw CLI::ValidationError(name, "expected WIDTHxHEIGHT, each from " + std::to_string(limits.smallest) +
                                             " to " + std::to_string(limits.largest));
    }
    return engine::Size(width, height);
}

/// Where an option's value goes, which is also what the value is.
using Target = std::variant<bool*, std::string*, std::optional<std::uint64_t>*, std::optional<double>*, engine::Size*>;

// The pointers lead into `options` itself. A new option needs an entry here and a row in the
// table.
std::map<std::string, Target, std::less<>> targetsOf(ProgramOptions& options) {
    PhoneSetup& phone = options.phone;
    return {{"--data", &phone.dataFolder},
            {"--save", &options.save},
            {"--campaign", &options.campaign},
            {"--developer", &options.developerBuild},
            {"--size", &phone.screenSize},
            {"--seed", &options.seed},
            {"--script", &options.script},
            {"--headless", &options.headless},
            {"--xdotool", &options.realEvents},
            {"--narrate", &options.narrate},
            {"--clock", &options.clock},
            {"--server", &phone.serverUrl},
            {"--assets", &phone.assetUrl},
            {"--saved-game", &phone.savedGameFile},
            {"--ca", &phone.caFile},
            {"--exit-when-started", &options.exitWhenStarted},
            {"--frame-times", &options.frameTimes},
            {"--verbose", &options.verbose}};
}

// Joins several lambdas into one visitor. For a target that both a typed lambda and the generic
// `auto*` one accept, overload resolution prefers the typed one.
template <class... Forms>
struct Overloaded : Forms... {
    using Forms::operator()...;
};
// Clang 16, which builds the fuzz targets, deduces no aggregate's arguments by itself.
template <class... Forms>
Overloaded(Forms...) -> Overloaded<Forms...>;

// Call it only for a row whose kind starts with "size:", which declare has checked through holds
// before it gets here.
SideLimits sideLimitsOf(const OptionRow& row) {
    SideLimits limits;
    std::sscanf(row.kind.c_str(), "size:%d-%d", &limits.smallest, &limits.largest);
    return limits;
}

/// Whether the table's kind of value is what the option's target holds.
bool holds(const Target& target, const std::string& kind) {
    const auto is = [&](std::initializer_list<std::string_view> kinds) { return std::ranges::count(kinds, kind) > 0; };
    return std::visit(Overloaded{[&](bool*) { return kind.empty(); },
                                 [&](std::string*) {
                                     // All three are stored as strings; they differ only in the
                                     // check that declare attaches.
                                     return is({"text", "sample-save", "file"});
                                 },
                                 [&](std::optional<std::uint64_t>*) { return is({"whole-number"}); },
                                 [&](std::optional<double>*) { return is({"seconds"}); },
                                 [&](engine::Size*) { return kind.starts_with("size:"); }},
                      target);
}

CLI::Option* add(CLI::App& cli, const OptionRow& row, Target target) {
    const auto addSize = [&](engine::Size* size) {
        // Runs during parsing, when the row is gone, so it holds copies of the name and limits,
        // and the pointer by value.
        const auto parse = [size, name = row.name, limits = sideLimitsOf(row)](const std::string& text) {
            *size = parseSize(name, text, limits);
        };
        return cli.add_option_function<std::string>(row.name, parse, row.description);
    };
    // Flags and sizes have their own ways in; strings and optional numbers go to CLI11's own
    // conversion, and an optional stays empty if its option is not given.
    return std::visit(Overloaded{[&](bool* flag) { return cli.add_flag(row.name, *flag, row.description); }, addSize,
                                 [&](auto* value) { return cli.add_option(row.name, *value, row.description); }},
                      target);
}

/// Declares the option, with the check that its kind of value asks for. The help shows the table's name of the value
/// alone, or with the names that it may be.
void declare(CLI::App& cli, const OptionRow& row, Target target) {
    if (!holds(target, row.kind)) {
        throw std::logic_error("host/app/options.txt: " + row.name + " takes no value of the kind " + row.kind);
    }
    CLI::Option* option = add(cli, row, target);
    if (row.value.empty()) return;
    option->type_name(row.value);
    // IsMember accepts the keys of the map. Building the samples only collects their changes; none
    // is carried out here.
    if (row.kind == "sample-save") option->check(CLI::IsMember(sampleSaves()));
    // The blank description keeps the check's own wording out of the help.
    if (row.kind == "file") option->check(CLI::ExistingFile.description(""));
    if (row.kind == "seconds") option->check(CLI::NonNegativeNumber.description(""));
}

}  // namespace

void declareProgramOptions(CLI::App& cli, ProgramOptions& options) {
    std::map<std::string, Target, std::less<>> targets = targetsOf(options);
    const std::vector<OptionRow> rows = readTable(kProgramOptionTable);
    for (const OptionRow& row : rows) {
        const auto target = targets.find(row.name);
        if (target == targets.end()) throw std::logic_error("host/app/options.txt: the program has no " + row.name);
        declare(cli, row, target->second);
        // What is left at the end is what the table lacks. A name that the table lists twice also
        // fails, as its second row finds no target.
        targets.erase(target);
    }
    if (!targets.empty()) throw std::logic_error("host/app/options.txt lacks " + targets.begin()->first);
    // What an option needs and excludes, once all are declared.
    for (const OptionRow& row : rows) {
        CLI::Option* option = cli.get_option(row.name);
        for (const std::string& other : row.needs) option->needs(cli.get_option(other));
        // CLI11 makes an exclusion mutual, so one row is enough to state it, whereas a need holds
        // only in the direction given.
        for (const std::string& other : row.excludes) option->excludes(cli.get_option(other));
    }
    cli.footer(kHelpFooter);
}

}  // namespace host
