// What the first AI chat costs the stand-in relay: it reads its characters' content at the first frame that comes on
// it, the session init of the chat that opens first.

#include <optional>

#include <benchmark/benchmark.h>

#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "bench/support/Process.h"
#include "bench/support/Runs.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"

using namespace engine;

namespace {

constexpr int kJuno = 88002;
constexpr host::AIRelay::SocketId kSocket = 1;

ValueMap frame(InworldMessageType type, ValueMap data) {
    return {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
}

/// A relay of the sample characters, made afresh for each run, and its first frame: a session init with Juno.
void RelayFirstFrame(benchmark::State& state) {
    const std::string personalities = readFile(bench::contentFolder() + "/pack/aiRelayPersonalities.json").value_or("");
    if (personalities.empty()) return state.SkipWithError("The sample characters' content is missing");
    const ValueMap sessionInit = frame(InworldMessageType::SessionInit, {{"username", "alex"}, {"characterId", kJuno}});
    std::optional<host::AIRelay> relay;
    for (auto _ : state) {
        state.PauseTiming();
        relay.emplace(personalities);
        state.ResumeTiming();
        relay->receive(kSocket, sessionInit, 0);
        state.PauseTiming();
        // She answers from her own lines, so the content was read.
        relay->receive(kSocket,
                       frame(InworldMessageType::Text,
                             {{"playerMessage", orvautils::encryption::base64Encode("hi, how are you?")}}),
                       0);
        const std::vector<host::AIRelay::Outgoing> sent = relay->takeDue(0);
        const bool answered = sent.size() > 1 && stringForKey(valueMapForKey(sent[1].frame, "data"), "text") !=
                                                     orvautils::encryption::base64Encode("...");
        relay.reset();
        state.ResumeTiming();
        if (!answered) return state.SkipWithError("Juno did not answer from her content");
    }
    state.counters["content_kb"] = static_cast<double>(personalities.size()) / 1000;
}

BENCHMARK(RelayFirstFrame)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 5>);

}  // namespace
