// What the loading worker and the login cost as the content grows: the tables, and a saved game with many matches.
// Each input is the sample content, copied with new ids until it is as large as asked.

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include <benchmark/benchmark.h>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizationController.h"
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/saving/FieldList.h"
#include "Base/saving/Saved.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/JsonHelpers.h"
#include "bench/support/DatingProgress.h"
#include "bench/support/Process.h"
#include "bench/support/Runs.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_show/model/DatingShowState.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "host/java/JavaSide.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/state/GameState.h"
#include "shell/state/GameStateOwner.h"
#include "shell/state/SaveGameController.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr double kNow = 1749643200;

using Tables = std::map<std::string, ValueVector>;

/// The pack's tables: its files that list records with ids.
Tables sampleTables() {
    Tables tables;
    for (const auto& entry : fs::directory_iterator(bench::contentFolder() + "/pack")) {
        if (entry.path().extension() != ".json") continue;
        auto records = orvautils::json::toValueVector(readFile(entry.path().string()).value_or(""));
        const auto hasId = [](const Value& record) {
            return record.isMap() && record.asValueMap().contains("profileId");
        };
        if (records && !records->empty() && std::ranges::all_of(*records, hasId)) {
            tables[entry.path().stem().string()] = std::move(*records);
        }
    }
    return tables;
}

/// The table's records, copied until there are `count`. A copy's id is the original's plus a multiple of a stride
/// above every id, so that no two share one.
ValueVector grown(const ValueVector& records, std::size_t count) {
    int stride = 1;
    for (const Value& record : records) stride = std::max(stride, record.asValueMap().at("profileId").asInt() + 1);
    ValueVector copies;
    copies.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        ValueMap copy = records[i % records.size()].asValueMap();
        copy["profileId"] = copy.at("profileId").asInt() + static_cast<int>(i / records.size()) * stride;
        copies.emplace_back(std::move(copy));
    }
    return copies;
}

/// The runtime below the game, with the content services and a game state, on the sample pack. Tables written to
/// `tables`, or those of the folder given, take the place of the pack's.
struct ContentFloor {
    explicit ContentFloor(const std::string& tablesFolder = "") {
        FileUtils::get().mount(bench::contentFolder() + "/pack", data.path());
        FileUtils::get().addSearchPath(tablesFolder.empty() ? tables.path() : tablesFolder, true);
        Settings::get().open(data / "settings.plist");
        java.loadLibrary();
        parameters.loadAll();
    }
    ~ContentFloor() {
        java.unloadLibrary();
        director.end();
        director.mainLoop();
        Settings::get().close();
    }

    void ship(const std::string& table, const ValueVector& records) const {
        tables.write(table + ".json", orvautils::json::fromValueVector(records));
    }

    TemporaryFolder data;
    TemporaryFolder tables;
    View view;
    Director director;
    BaseApp app;
    ThreadController threads;
    host::JavaSide java{data.path()};
    GameProfile content;
    Parameters parameters;
    LocalizationController localization;
    GameStateOwner owner;
};

/// The pack's tables, grown to about that many records in all, each keeping its share: the folder that holds them, kept
/// for every run of the benchmark, which writes them only once, and how many records they hold.
std::pair<const TemporaryFolder&, std::size_t> grownTables(const Tables& sample, std::size_t wanted) {
    static std::map<std::size_t, std::pair<TemporaryFolder, std::size_t>> grownFolders;
    const auto [place, added] = grownFolders.try_emplace(wanted);
    auto& [folder, count] = place->second;
    if (added) {
        std::size_t sampleCount = 0;
        for (const auto& [name, records] : sample) sampleCount += records.size();
        for (const auto& [name, records] : sample) {
            const auto share = static_cast<std::size_t>(
                std::max(1.0, static_cast<double>(wanted) * records.size() / sampleCount + 0.5));
            folder.write(name + ".json", orvautils::json::fromValueVector(grown(records, share)));
            count += share;
        }
    }
    return {folder, count};
}

/// Every table of the pack, each keeping its share of the records.
void LoadTables(benchmark::State& state) {
    const Tables sample = sampleTables();
    const auto [tables, count] = grownTables(sample, static_cast<std::size_t>(state.range(0)));
    ContentFloor floor(tables.path());

    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, records] : sample) floor.content.unload(name);
        state.ResumeTiming();
        for (const auto& [name, records] : sample) {
            if (!floor.content.load(name)) return state.SkipWithError(("The table " + name + " does not load").c_str());
        }
    }
    state.counters["records"] = static_cast<double>(count);
}

// The first size is quick, and its least time needs more repeats to be found than the tenfold's.
BENCHMARK(LoadTables)->Arg(50'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 10>);
BENCHMARK(LoadTables)->Arg(500'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 4>);

/// The top of a saved game, as the login reads it.
struct SavedGame : Saved<> {
    std::string encodeType() const override { return "SaveGame"; }
    void listFields(FieldList& field) override { field(GameState::get().encodeType(), GameState::get()); }
};

/// Reads the saved game as the login does, into new game states each time.
void timeDecoding(benchmark::State& state, ContentFloor& floor) {
    const std::string saved = SaveGameController::encodeSavedGame();
    for (auto _ : state) {
        Decoder decoder;
        decoder.loadFromString(saved);
        floor.owner.createGameStates();
        SavedGame().initWithDecoder(decoder);
    }
    state.counters["bytes"] = static_cast<double>(saved.size());
}

/// A player matched with that many NPCs, each a copy of one of the sample's.
void DecodeSave(benchmark::State& state) {
    const Tables sample = sampleTables();
    ContentFloor floor;
    const auto matches = static_cast<std::size_t>(state.range(0));
    for (const auto& [name, records] : sample) floor.ship(name, name == "npcs" ? grown(records, matches) : records);
    if (!floor.content.loadAll()) return state.SkipWithError("The tables do not load");

    floor.owner.createGameStates();
    for (const NPCProfile* npc : floor.content.getProfiles(tables::kNPCs)) {
        ActiveNPCsState::get().createNPCState(*npc, kNow);
    }
    timeDecoding(state, floor);
    state.counters["matches"] = static_cast<double>(ActiveNPCsState::get().getActivatedNPCStates().size());
}

// The first size is quick, and its least time needs more repeats to be found than the tenfold's.
BENCHMARK(DecodeSave)->Arg(300)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 15>);
BENCHMARK(DecodeSave)->Arg(3'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 5>);

/// A player who has played that many dating shows and dating experiences to their end.
void DecodeDatingProgress(benchmark::State& state) {
    ContentFloor floor;
    if (!floor.content.loadAll()) return state.SkipWithError("The tables do not load");
    floor.owner.createGameStates();
    bench::addEndedDatingProgress(static_cast<int>(state.range(0)), kNow);
    timeDecoding(state, floor);
    state.counters["shows"] = static_cast<double>(DatingShowState::get().storyStates.size());
    state.counters["experiences"] =
        static_cast<double>(ActiveDatingExperienceStates::get().datingExperienceStates.size());
}

// The first size is quick, and its least time needs more repeats to be found than the tenfold's.
BENCHMARK(DecodeDatingProgress)->Arg(20)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 15>);
BENCHMARK(DecodeDatingProgress)->Arg(200)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 5>);

}  // namespace
