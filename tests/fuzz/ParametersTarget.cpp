// Sections of the parameters that the server publishes and every login fetches: the live popups', and the local and
// in-game notifications'. The game logs in with them, shows its first screen, and leaves and comes back, which
// schedules its notifications and cancels them.

#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "host/app/SamplePlayer.h"
#include "shell/app/GameApp.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WholeGame.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

/// Long enough for the first screen's popups to open, and for what they show to be seen.
constexpr double kSettleTime = 3;

ValueMap sampleParameters() {
    return orvautils::json::toValueMap(readFile(buildPath("content/pack/parameters.json")).value()).value();
}

/// The input is a JSON object whose keys replace those of the sample parameters. Input that is no such object is the
/// whole parameters file, which the game must turn down, and go on with its own.
class ParametersTarget : public FuzzTarget {
public:
    explicit ParametersTarget(std::vector<std::string> sections) : sections_(std::move(sections)) {}

    bool run(std::string_view input) override {
        const std::optional<ValueMap> changes = orvautils::json::toValueMap(input);
        std::string published(input);
        if (changes) {
            ValueMap parameters = sampleParameters();
            for (const auto& [key, value] : *changes) parameters[key] = value;
            published = orvautils::json::fromValueMap(parameters);
        }
        host::Phone& phone = game_.phone;
        phone.server().offerContent("parameters", std::move(published));
        if (phone.isRunning()) phone.terminate();
        phone.launch(host::returningPlayer());
        game_.player.untilGameStarts();
        game_.player.wait(kSettleTime);
        game_.player.background();
        game_.player.foreground();
        game_.player.wait(kSettleTime);
        return changes && phone.isRunning() && GameApp::get().gameStarted;
    }

    /// The sample's sections.
    std::vector<std::string> seeds() override {
        const ValueMap parameters = sampleParameters();
        ValueMap sections;
        for (const std::string& section : sections_) sections[section] = parameters.at(section);
        std::vector<std::string> seeds{orvautils::json::fromValueMap(sections)};
        moreSeeds(sections, seeds);
        return seeds;
    }

protected:
    /// Seeds beyond the sample's own.
    virtual void moreSeeds(const ValueMap&, std::vector<std::string>&) {}

private:
    WholeGame game_;
    std::vector<std::string> sections_;
};

class LivePopupsTarget : public ParametersTarget {
public:
    LivePopupsTarget() : ParametersTarget({"genericLivePopups"}) {}

private:
    /// The sample's popups, each due now, with no stage's requirements but its delay.
    void moreSeeds(const ValueMap& sections, std::vector<std::string>& seeds) override {
        ValueVector popups = sections.at("genericLivePopups").asValueVector();
        for (Value& popup : popups) {
            for (Value& stage : popup.asValueMap()["requirementsArray"].asValueVector()) {
                std::erase_if(stage.asValueMap(), [](const auto& entry) { return entry.first != "delayDays"; });
            }
        }
        seeds.push_back(orvautils::json::fromValueMap({{"genericLivePopups", popups}}));
    }
};

class NotificationsTarget : public ParametersTarget {
public:
    NotificationsTarget() : ParametersTarget({"notifications", "inGameNotifications"}) {}
};

}  // namespace

LUMIQ_FUZZ_TARGET("live-popups", LivePopupsTarget);
LUMIQ_FUZZ_TARGET("notifications", NotificationsTarget);
