// The fuzzer's side of the targets. LUMIQ_FUZZ_TARGET=NAME picks one; with LUMIQ_FUZZ_SEEDS=FOLDER as well, the
// program writes that target's seeds there and exits, which is how scripts/fuzz starts a corpus.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Files.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

FuzzTarget* target = nullptr;

void writeSeeds(const std::string& folder) {
    engine::createDirectory(folder);
    int count = 0;
    for (const std::string& seed : target->seeds()) {
        engine::replaceFile(folder + "/seed-" + std::to_string(++count), seed);
    }
    std::fprintf(stderr, "%d seeds in %s\n", count, folder.c_str());
    // Nothing else drains it before the program ends.
    engine::AutoreleasePool::get().clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    silenceLog();
    const char* name = std::getenv("LUMIQ_FUZZ_TARGET");
    if (name) target = makeFuzzTarget(name).release();
    if (!target) {
        std::fprintf(stderr, "Set LUMIQ_FUZZ_TARGET to one of:");
        for (const auto& [known, factory] : fuzzTargets()) std::fprintf(stderr, " %s", known.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    if (const char* folder = std::getenv("LUMIQ_FUZZ_SEEDS")) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
