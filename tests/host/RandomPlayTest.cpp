// Random play: a seeded finger taps, drags, presses back, leaves the app, jumps the clock (also to the next midnight
// and across the timed events' starts and ends) and drops the server's sockets, and after every step the game must
// still hold together. Each move is a line of the game's script, written to a file in the working folder as it is
// played, so that a failure, a crash or a leak can be replayed with the program. The seeds begin, in turns, as a new
// player, a returning one, and each of the scripted openings and timed events (see `beginnings`), so that the first
// four hold one of each kind.
//
// In CI four seeds play 750 steps each. For a long run, set how many seeds and how many steps each plays; `every` is
// as many seeds as it takes to play every beginning once, and at least twenty:
//
//     LUMIQ_RANDOM_SEEDS=every LUMIQ_RANDOM_STEPS=10000 JOBS=3 scripts/test RandomPlay

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <sstream>
#include <string_view>
#include <typeindex>

#include <fmt/format.h>
#include <sys/wait.h>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/server/RequestType.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Keyboard.h"
#include "engine/text/Label.h"
#include "host/java/classes/NotificationHandler.h"
#include "matching/cards/MatchBaseCard.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsGameState.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "shell/app/GameApp.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "store/hub/LumiqHubPurchaseData.h"
#include "store/hub/LumiqHubState.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/rewards/PendingReward.h"
#include "tests/host/Openings.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/Environment.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using namespace orvautils;

namespace {

const int kSteps = fromEnvironment("LUMIQ_RANDOM_STEPS", 750);
/// To compare a run with its replay, line by line: the screen after each step, as the script's `print` shows it.
const bool kDescribeEachStep = fromEnvironment("LUMIQ_RANDOM_PRINT", 0) != 0;
/// Every so many steps, something on screen must take a touch within the driver's patience.
constexpr int kStepsBetweenChecks = 40;
/// How many taps in the middle of the screen a check allows for touches to be taken again.
constexpr int kTapsToGetThrough = 3;
/// How often a tap goes to one of the buttons tapped least, not to any.
constexpr float kCuriosity = 0.5f;
/// How often a tap goes to a text rather than to a button: a name in a list, a card, a line of a chat, which take
/// touches of their own.
constexpr float kTextTaps = 0.2f;

std::string place(Vec2 point) {
    const Size screen = Director::get().getWinSize();
    const auto fraction = [](float value) { return std::clamp(value, 0.005f, 0.995f); };
    return fmt::format("{:.4f} {:.4f}", fraction(point.x / screen.width), fraction(1 - point.y / screen.height));
}

/// From `low` to `high`, as likely to be minutes as days.
double spread(Random& random, double low, double high) {
    return std::round(low * std::pow(high / low, random.fraction()));
}

/// Every number in the content's parameters that reads as a moment of the coming years: the starts and ends of the
/// timed events, offers and shows.
void addMoments(const Value& value, double from, std::vector<double>& moments) {
    constexpr double kYears = 15 * 365 * 86400.0;
    if (value.isMap()) {
        for (const auto& [key, child] : value.asValueMap()) addMoments(child, from, moments);
    } else if (value.isVector()) {
        for (const Value& child : value.asValueVector()) addMoments(child, from, moments);
    } else if (value.isScalar() && !value.isString()) {
        const double number = value.asDouble();
        if (number > from && number < from + kYears) moments.push_back(number);
    }
}

/// What a finger can drag: lists, and the cards of the deck.
void addDraggable(Node& node, std::vector<Vec2>& grips) {
    if (!node.isVisible()) return;
    const bool draggable = dynamic_cast<ScrollList*>(&node) || dynamic_cast<ScrollableLayer*>(&node) ||
                           dynamic_cast<MatchBaseCard*>(&node);
    if (draggable) {
        if (const auto point = host::Screen::pointInSight(node)) grips.push_back(*point);
    }
    for (Node* child : node.getChildren()) addDraggable(*child, grips);
}

/// A line that the player turns into "notification TEXT" with the text of one that the app has left on the phone, or
/// into nothing when there is none.
constexpr const char* kOpenANotification = "# a notification";

/// Picks the next move from what is on screen. A move is one or more lines of a script.
class Finger {
public:
    explicit Finger(std::uint64_t seed) : random_(seed) {}

    std::vector<std::string> nextMove() {
        if (Keyboard::get().isOpen() && random_.fraction() < 0.4f) return {"type " + random_.pick(kTypings)};
        const float roll = random_.fraction();
        if (roll < 0.55f) return {tapSomething()};
        if (roll < 0.62f) return {"tapat " + place(anywhere())};
        if (roll < 0.72f) return {drag()};
        if (roll < 0.77f) return {"back"};
        if (roll < 0.85f) return {"wait " + waitingTime()};
        if (roll < 0.875f) return {"background", "wait " + waitingTime(), "foreground"};
        if (roll < 0.88f) {
            return {"background", fmt::format("wait {}", spread(random_, 60, 86400)), kOpenANotification, "foreground"};
        }
        if (roll < 0.905f) return {fmt::format("stayaway {}", spread(random_, 60, 4 * 86400))};
        if (roll < 0.92f) return {fmt::format("jump {}", spread(random_, 10, 86400))};
        if (roll < 0.95f) return {"drop"};
        if (roll < 0.96f) return {"quit", "launch"};
        if (roll < 0.975f) return {jumpToATurn()};
        return {tapSomething()};
    }

private:
    static inline const std::vector<std::string> kTypings = {"Alex", "Robin\\n", "hi :)", "\\n", "Zoë the Brave\\n"};

    /// A button or a text box in sight, by name where its name finds it, and otherwise by its place. Mostly one of the
    /// topmost screen, since most of those below it are covered.
    std::string tapSomething() {
        const host::Screen screen;
        auto candidates = random_.fraction() < kTextTaps ? texts(screen) : screen.tappable();
        if (candidates.empty()) candidates = screen.tappable();
        if (candidates.empty()) return "tapat " + place(anywhere());
        Node* front = Director::get().getOverlay();
        if (!front && HudLayer::exists()) front = HudLayer::get().getTopActiveObject();
        const auto isBehind = [front](const host::Screen::Sighting& sighting) {
            const Node* above = sighting.node;
            while (above && above != front) above = above->getParent();
            return above == nullptr;
        };
        if (front && random_.fraction() < 0.8f && !std::ranges::all_of(candidates, isBehind)) {
            std::erase_if(candidates, isBehind);
        }
        const auto& [node, point] =
            random_.fraction() < kCuriosity ? leastTapped(candidates) : random_.pick(candidates);
        ++taps_[whatIs(*node)];
        const std::string& name = node->getName();
        if (!name.empty() && name.find('*') == std::string::npos && screen.find(name).front().node == node) {
            return "tapover " + name;
        }
        return "tapat " + place(point);
    }

    /// The texts in sight that are not part of a button, which the buttons' own taps reach already.
    static std::vector<host::Screen::Sighting> texts(const host::Screen& screen) {
        std::vector<host::Screen::Sighting> found;
        for (const auto& sighting : screen.all()) {
            const auto* label = dynamic_cast<const Label*>(sighting.node);
            if (!label || label->getString().empty()) continue;
            const Node* part = label;
            while (part && !dynamic_cast<const MenuItem*>(part)) part = part->getParent();
            if (!part) found.push_back(sighting);
        }
        return found;
    }

    /// What a button is to a player, whichever screen shows it: its name, or its text, or its kind.
    static std::string whatIs(const Node& node) {
        if (!node.getName().empty()) return node.getName();
        if (const std::string text = host::Screen::textOf(node); !text.empty()) return text;
        return typeName(typeid(node));
    }

    /// One of those that the run has tapped least, so that it goes through doors it has not yet opened.
    const host::Screen::Sighting& leastTapped(const std::vector<host::Screen::Sighting>& candidates) {
        const auto taps = [this](const host::Screen::Sighting& sighting) {
            const auto found = taps_.find(whatIs(*sighting.node));
            return found == taps_.end() ? 0 : found->second;
        };
        const int fewest = std::ranges::min(candidates | std::views::transform(taps));
        std::vector<const host::Screen::Sighting*> least;
        for (const auto& candidate : candidates) {
            if (taps(candidate) == fewest) least.push_back(&candidate);
        }
        return *random_.pick(least);
    }

    std::string drag() {
        std::vector<Vec2> grips;
        if (Scene* scene = Director::get().getRunningScene()) addDraggable(*scene, grips);
        if (Node* overlay = Director::get().getOverlay()) addDraggable(*overlay, grips);
        const Vec2 from = grips.empty() || random_.fraction() < 0.2f ? anywhere() : random_.pick(grips);
        const Size screen = Director::get().getWinSize();
        const float reach = random_.between(0.1f, 0.5f);
        const Vec2 way = random_.fraction() < 0.5f ? Vec2(screen.width * reach, 0) : Vec2(0, screen.height * reach);
        return "drag " + place(from) + ' ' + place(random_.fraction() < 0.5f ? from + way : from - way);
    }

    /// To a little before or after the next moment at which the game's days or events turn: a midnight in UTC or on
    /// the phone, or the start or end of a timed event, however far ahead it is.
    std::string jumpToATurn() {
        if (!GameScene::exists()) return "wait 1";
        const double now = QRSTime::currentTimeServer();
        std::vector<double> moments{std::floor(now / 86400 + 1) * 86400};
        const std::time_t seconds = static_cast<std::time_t>(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        moments.push_back(now + 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
        for (const auto& [file, parameters] : Parameters::get().parameterMaps)
            addMoments(Value(parameters), now, moments);
        // And the ends of the player's own cooldowns and countdowns, which her saved game and the device's UI save
        // keep: the next free game, the next chapter, the next offer.
        for (const std::string& saved :
             {SaveGameController::encodeSavedGame(),
              readFile(FileUtils::get().getWritablePath().append("gameUI.sav")).value_or("")}) {
            addMoments(Value(json::toValueMap(saved).value_or(ValueMap{})), now, moments);
        }
        // One of the nearest, so that a run meets many before the clock is past them all.
        std::ranges::sort(moments);
        moments.resize(std::min<std::size_t>(moments.size(), 3));
        const double moment = random_.pick(moments) + random_.between(-90.f, 90.f);
        return fmt::format("jump {:.0f}", std::max(1.0, moment - now));
    }

    Vec2 anywhere() {
        const Size screen = Director::get().getWinSize();
        return {random_.between(0.f, screen.width), random_.between(0.f, screen.height)};
    }

    std::string waitingTime() {
        const float roll = random_.fraction();
        const double seconds = roll < 0.6f   ? random_.between(0.2f, 3.f)
                               : roll < 0.9f ? random_.between(3.f, 30.f)
                                             : random_.between(30.f, 600.f);
        return fmt::format("{:.1f}", seconds);
    }

    Random random_;
    std::map<std::string, int> taps_;
};

/// A regular on the day when every timed event runs, who goes into the event from her first start of the day.
Opening intoThe(const TimedEvent& event) {
    return {.name = event.name, .save = "regular", .clock = kEveryEventsDay, .way = event.way + event.inside};
}

/// What the seeds play, in turns, over and over: a new player; Alex, who has finished the first-time flow, on an
/// ordinary day; and then the openings and the timed events, one of each in turn. So the first four seeds hold a new
/// player, a returning one, an opening and a regular in an event, and the long run's seeds play each of them.
std::vector<Opening> beginnings() {
    std::vector<Opening> all{{.name = "a new player"}, {.name = "a returning player", .save = "returning"}};
    for (std::size_t turn = 0; turn < std::max(kOpenings.size(), std::size(kTimedEvents)); ++turn) {
        if (turn < kOpenings.size()) all.push_back(kOpenings[turn]);
        if (turn < std::size(kTimedEvents)) all.push_back(intoThe(kTimedEvents[turn]));
    }
    return all;
}

/// Whom a seed plays, and when.
struct Beginning {
    explicit Beginning(int seed) : Beginning(seed, beginnings().at((seed - 1) % beginnings().size())) {}
    Beginning(int seed, Opening opening) : seed(seed), opening(std::move(opening)) {}

    SamplePlayer player() const { return opening.save.empty() ? newPlayer() : host::sampleSaves().at(opening.save); }
    /// The program's options that start as it does.
    std::string options() const {
        return fmt::format("--clock {:.0f}{}{}", opening.clock, opening.save.empty() ? "" : " --save " + opening.save,
                           opening.options.empty() ? "" : " " + opening.options);
    }

    int seed;
    Opening opening;
};

/// The long run's seeds: one for each beginning, and at least twenty.
int seedsForEveryBeginning() {
    return std::max<int>(20, beginnings().size());
}

/// `LUMIQ_RANDOM_SEEDS`, four when it is unset, and `every` for the long run's.
const int kSeeds = [] {
    const char* asked = std::getenv("LUMIQ_RANDOM_SEEDS");
    return asked && std::string_view(asked) == "every" ? seedsForEveryBeginning()
                                                       : fromEnvironment("LUMIQ_RANDOM_SEEDS", 4);
}();

class RandomPlaying : public GameTest {
protected:
    /// In the folder that the test runs in.
    static std::string scriptOf(int seed) {
        return (std::filesystem::current_path() / fmt::format("random-play-{}.script", seed)).string();
    }
    /// The classes of the screens and popups that a seed has opened, one a line, beside its script.
    static std::string screensOf(int seed) {
        return (std::filesystem::current_path() / fmt::format("random-play-{}.screens", seed)).string();
    }

    /// Plays and checks. Returns false after a failure, which has been reported with the way to replay it.
    bool play(int seed, int steps) { return play(Beginning(seed), steps); }
    bool play(const Beginning& beginning, int steps) {
        const int seed = beginning.seed;
        const std::string scriptPath = scriptOf(seed);
        script_.open(scriptPath, std::ios::trunc);
        replay_ = fmt::format("{} --headless --seed {} {} --data \"$(mktemp -d)\" --script {}", buildPath("lumiq"),
                              seed, beginning.options(), scriptPath);
        script_ << "# Replays with\n# " << replay_ << '\n';
        std::cout << "Replays with\n  " << replay_ << std::endl;

        Random::fixSeed(seed);
        player.clock().setWallTime(beginning.opening.clock);
        if (beginning.opening.setUpPhone) beginning.opening.setUpPhone(phone);
        // The program plays its first line from the launch on, while the game loads, and so does this run: a wait
        // for the game to start would put its frames, and every later frame, at other moments of the clock.
        phone.launch(beginning.player());
        if (!run("responsive")) return false;
        std::istringstream way(beginning.opening.way);
        for (std::string line; std::getline(way, line);) {
            if (!run(line)) return false;
        }
        Finger finger(seed * 7919 + 17);
        for (int step = 1; step <= steps; ++step) {
            for (const std::string& line : finger.nextMove()) {
                if (line == kOpenANotification ? !openANotification(seed) : !run(line)) return false;
            }
            if (step % kStepsBetweenChecks == 0 && !staysResponsive()) return false;
        }
        writeScreens(seed);
        return staysResponsive();
    }

    bool openANotification(int seed) {
        const std::vector<std::string> bodies = java.get<host::java::NotificationHandler>().bodies();
        if (bodies.empty()) return true;
        Random pick(seed * 31 + lines_);
        return run("notification " + pick.pick(bodies));
    }

    /// Something takes a touch, perhaps only once a screen that waits for a tap anywhere ("Tap to start") has had
    /// it: touches may be held up, but never for good.
    bool staysResponsive() {
        // Once her account is deleted, the game waits on its loading screen until it is started again, as its notice
        // tells her.
        if (phone.isRunning() && GameApp::exists() && GameApp::get().accountDeleted) {
            if (!run("quit") || !run("launch")) return false;
        }
        for (int tap = 1; tap <= kTapsToGetThrough; ++tap) {
            script_ << "responsive" << std::endl;
            ++lines_;
            try {
                steps_.runLine("responsive");
                return true;
            } catch (const host::DriverError&) {
            }
            if (!run("tapat 0.5000 0.5000") || !run("wait 2")) return false;
        }
        return run("responsive");
    }

    bool run(const std::string& line) {
        script_ << line << std::endl;
        ++lines_;
        if (line == "quit") gemsAtQuit_ = GameScene::exists() ? std::optional(gemsOwed()) : std::nullopt;
        try {
            steps_.runLine(line);
        } catch (const host::DriverError& error) {
            return failed(error.what());
        }
        if (kDescribeEachStep && phone.isRunning()) std::cout << line << '\n' << player.describe() << std::flush;
        if (const auto errors = log.takeErrors(); !errors.empty()) {
            return failed("The game logged errors:\n" + fmt::format("{}", fmt::join(errors, "\n")));
        }
        if (phone.isRunning() && GameScene::exists() && PlayerState::get().getPlayerGems() < 0) {
            return failed(fmt::format("The gem balance is {}", PlayerState::get().getPlayerGems()));
        }
        // A deletion of her account that the server had, even one whose answer was lost, starts her afresh.
        if (line == "launch" && std::exchange(deletionAsked_, false)) gemsAtQuit_.reset();
        if (line == "launch" && gemsAtQuit_ && GameScene::exists() && gemsOwed() != *gemsAtQuit_) {
            return failed(
                fmt::format("The game quit owing {} gems, its balance and the gifts still to open, and came "
                            "back owing {}",
                            *gemsAtQuit_, gemsOwed()));
        }
        if (const std::string twice = purchaseCreditedTwice(); !twice.empty()) return failed(twice);
        if (phone.isRunning()) noteScreens();
        return true;
    }

    /// The balance, and the gems that a launch pays: those of the gifts that have been granted but not yet opened,
    /// those won in a fan gifts' game that is not over, which leaving the app records as unclaimed, and those of the
    /// web shop's purchases that the game has yet to credit.
    int gemsOwed() const {
        int gems = PlayerState::get().getPlayerGems() + webPurchasesInFlight();
        for (const auto& [id, pending] : PlayerState::get().pendingRewards) {
            if (pending.reward.type == RewardType::Gems) gems += pending.reward.amount;
        }
        const FanGiftsGameState* game = FanGiftsController::get().getActiveGame();
        for (const RewardData& reward : game ? game->rewards : FanGiftsState::get().unclaimedRewards) {
            if (reward.type == RewardType::Gems) gems += reward.amount;
        }
        return gems;
    }

    /// Those that the server holds for her and that her state has not credited, and those that the game holds and has
    /// not credited yet.
    int webPurchasesInFlight() const {
        const LumiqHubState& hub = LumiqHubState::get();
        LumiqHubState::Purchases uncredited = hub.pendingPurchases;
        for (const Value& record : server.lumiqHubPurchases()) {
            LumiqHubPurchaseData purchase(record.asValueMap());
            if (LumiqHubState::canHold(record.asValueMap()) && !hub.processedPurchases.contains(purchase.purchaseId))
                uncredited.try_emplace(purchase.purchaseId, std::move(purchase));
        }
        int gems = 0;
        for (const auto& [id, purchase] : uncredited) {
            for (const int free : purchase.freeDailyRewards) gems += free;
            for (const int package : purchase.purchasedPackageProfileIds) {
                if (const BasicGemsOfferProfile* profile = BasicGemsOfferProfile::find(package)) gems += profile->gain;
            }
        }
        return gems;
    }

    /// A purchase of the phone's store is credited once: the server hears of each transaction in one event, however
    /// often that event is sent again.
    std::string purchaseCreditedTwice() {
        const std::vector<host::Request>& log = server.log();
        for (; requestsChecked_ < log.size(); ++requestsChecked_) {
            const host::Request& request = log[requestsChecked_];
            if (request.type == RequestType::DeleteUserAccount) deletionAsked_ = true;
            if (request.type != RequestType::InAppProductPurchased) continue;
            const std::string transaction = stringForKey(request.data, "transactionId");
            if (transaction.empty()) continue;
            const auto [credit, isNew] = creditedIn_.emplace(transaction, request.id);
            if (!isNew && credit->second != request.id) {
                return fmt::format("The purchase {} was credited in {} and again in {}", transaction, credit->second,
                                   request.id);
            }
        }
        return {};
    }

    /// Every frame, since many screens come and go inside one step: a loading screen, a transition between closets.
    void noteScreens() {
        Scheduler& scheduler = Director::get().getScheduler();
        if (scheduler.isScheduled(this, kNoteScreens)) return;
        scheduler.schedule(
            this, kNoteScreens,
            [this] {
                if (Scene* scene = Director::get().getRunningScene()) noteLayersIn(*scene);
                if (Node* overlay = Director::get().getOverlay()) noteLayersIn(*overlay);
            },
            0);
    }

    /// As the screen's reading finds them: a layer of no opacity may still hold what is seen, and a node that a layer
    /// built for another parent shows as that layer.
    void noteLayersIn(const Node& node) {
        if (!node.isVisible() || node.getScaleX() == 0 || node.getScaleY() == 0) return;
        if (dynamic_cast<const Layer*>(&node)) screens_.try_emplace(typeid(node), &typeid(node));
        if (const auto* builder = node.getProperty<const std::type_info*>(Node::kBuiltBy))
            screens_.try_emplace(**builder, *builder);
        for (const Node* child : node.getChildren()) noteLayersIn(*child);
    }

    void writeScreens(int seed) const {
        std::ofstream file(screensOf(seed), std::ios::trunc);
        std::set<std::string> names;
        for (const auto& [index, type] : screens_) names.insert(typeName(*type));
        for (const std::string& name : names) file << name << '\n';
        std::cout << screens_.size() << " screens opened, listed in " << screensOf(seed) << std::endl;
    }

    bool failed(const std::string& problem) {
        ADD_FAILURE() << "At line " << lines_ << " of the script: " << problem << "\nReplay it with\n  " << replay_;
        return false;
    }

    std::ostringstream printed;
    host::Script steps_ = player.script(printed);

private:
    std::ofstream script_;
    std::string replay_;
    static constexpr std::string_view kNoteScreens = "randomPlayNotesScreens";
    std::map<std::type_index, const std::type_info*> screens_;
    std::optional<int> gemsAtQuit_;
    bool deletionAsked_ = false;
    std::size_t requestsChecked_ = 0;
    std::map<std::string, std::string> creditedIn_;  ///< The event that credited each transaction.
    int lines_ = 2;                                  // Below the two lines that say how to replay.
};

class RandomPlay : public RandomPlaying, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, NeverBreaksTheGame) {
    play(GetParam(), kSteps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, kSeeds + 1),
                         [](const testing::TestParamInfo<int>& seed) { return std::to_string(seed.param); });

TEST_F(RandomPlaying, ItsScriptPlaysTheSameInTheProgram) {
    // A regular who collects the shop's reward of the day, and plays on from the gem shop.
    const Beginning beginning(
        104, intoThe(*std::ranges::find(kTimedEvents, std::string_view("daily reward"), &TimedEvent::name)));
    ASSERT_TRUE(play(beginning, 120));
    const std::string seenHere = player.describe();
    player.quit();

    const TemporaryFolder folder;
    const std::string command = fmt::format(
        "cd '{}' && (cat '{}'; echo print) | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "XDG_RUNTIME_DIR=\"$PWD\" {} --headless --seed {} {} --data data --script - >output 2>errors",
        folder.path(), scriptOf(beginning.seed), programCommandLine(buildPath("lumiq")), beginning.seed,
        beginning.options());
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(folder / "errors").value_or("");
    EXPECT_EQ(readFile(folder / "output").value_or(""), seenHere);
}

TEST(RandomPlayShare, TheLongRunPlaysEveryOpeningAndEveryTimedEventAndTheProgramKnowsTheirPlayers) {
    std::multiset<std::string> played;
    for (int seed = 1; seed <= seedsForEveryBeginning(); ++seed) played.insert(Beginning(seed).opening.name);
    EXPECT_TRUE(played.contains("a new player"));
    EXPECT_TRUE(played.contains("a returning player"));
    for (const Opening& opening : kOpenings) {
        EXPECT_TRUE(played.contains(opening.name)) << opening.name;
        EXPECT_TRUE(opening.save.empty() || host::sampleSaves().contains(opening.save)) << opening.save;
        EXPECT_EQ(std::ranges::count(kOpenings, std::string_view(opening.name), &Opening::name), 1) << opening.name;
    }
    for (const TimedEvent& event : kTimedEvents) EXPECT_TRUE(played.contains(event.name)) << event.name;
    // CI's four.
    EXPECT_EQ(Beginning(1).opening.name, std::string_view("a new player"));
    EXPECT_EQ(Beginning(2).opening.save, "returning");
    EXPECT_EQ(Beginning(3).opening.name, std::string_view(kOpenings.front().name));
    EXPECT_EQ(Beginning(4).opening.name, std::string_view(kTimedEvents[0].name));
}

}  // namespace
