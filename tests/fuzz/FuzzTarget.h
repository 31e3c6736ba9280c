#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One kind of input that reaches the game from outside: a server's frames, a saved game, a file on the device. The
/// same target runs under the fuzzer, which LUMIQ_FUZZ_TARGET=NAME points at it, and in the regular tests, which
/// replay its seeds and the inputs that once broke it ("tests/fuzz/crashes/NAME/").
///
/// Whatever the input, the game must reject what it cannot use, and neither crash, hang nor leak.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Hands one input to the game, through the entry point that the outside uses. True when the game took it as sound.
    virtual bool run(std::string_view input) = 0;
    /// Sound inputs, made from the sample content by the game's own code, from which the fuzzer starts.
    virtual std::vector<std::string> seeds() = 0;
};

using FuzzTargetFactory = std::unique_ptr<FuzzTarget> (*)();

/// The targets that were linked in, by name.
const std::vector<std::pair<std::string, FuzzTargetFactory>>& fuzzTargets();
bool registerFuzzTarget(std::string name, FuzzTargetFactory factory);
std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name);

/// Drops the log, which bad input fills with warnings and errors that are no fault of the game.
void silenceLog();
/// The files in a folder and below it, in the order of their names. Nothing when there is no folder.
std::vector<std::string> filesIn(const std::string& folder);

#define LUMIQ_FUZZ_TARGET(name, Target)                     \
    [[maybe_unused]] static const bool registered##Target = \
        registerFuzzTarget(name, []() -> std::unique_ptr<FuzzTarget> { return std::make_unique<Target>(); })
