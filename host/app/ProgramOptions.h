#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/app/Phone.h"

namespace CLI {
class App;
}

namespace host {

/// What the lumiq program's command line asks for.
struct ProgramOptions {
    PhoneSetup phone;
    std::optional<std::uint64_t> seed;
    std::optional<double> clock;
    std::string script;
    std::string save;
    std::string campaign;
    std::string frameTimes;
    bool developerBuild = false;
    bool headless = false;
    bool realEvents = false;
    bool exitWhenStarted = false;
    bool verbose = false;
    bool narrate = false;
};

/// Declares the program's options, and its help, from their table (host/app/options.txt), which scripts/run reads too.
/// Each option's value goes into `options` as it is parsed. Throws std::logic_error where the table and the options
/// disagree.
void declareProgramOptions(CLI::App& cli, ProgramOptions& options);

}  // namespace host
