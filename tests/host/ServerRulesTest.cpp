#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Base/saving/Encoder.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/ServerRules.h"
#include "platform/marketing/MarketingState.h"
#include "store/hub/LumiqHubState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Matchers.h"
#include "tests/support/MountNamespace.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace host;
using namespace orvautils;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

namespace {

/// The server time at which the tests' web-shop purchases reach the server.
constexpr double kNow = 2000;

auto Is(ResponseType type) {
    return Field(&Response::type, type);
}

/// The game's own state, as it writes it: her balance, the purchases that it credited and those that wait in it.
std::string aGame(int gems, const ValueVector& credited = {}, const ValueVector& waiting = {}) {
    LumiqHubState hub;
    hub.addPendingPurchases(credited, kNow);
    hub.clearPendingPurchases(kNow);
    hub.addPendingPurchases(waiting, kNow);
    Encoder encoder;
    encoder.encodeData(hub);
    return json::fromValueMap(
        {{"gameState", ValueMap{{"playerState", ValueMap{{"__class__", "PlayerState"}, {"playerGems", gems}}},
                                {"lumiqHubState", json::toValueMap(encoder.createString(false).value()).value()}}}});
}

class StandInRules : public testing::Test {
protected:
    /// Each request meets a server that has just been started on the same folder.
    Answer ask(RequestType type, ValueMap data = {}) {
        Account account(folder.path());
        Answer answer = ServerRules(account).answer({type, "id", std::move(data)});
        account.flush();
        return answer;
    }

    void uploadChat(int npcId, int conversationId) {
        ask(RequestType::StoryPaused, {{"NPCId", npcId},
                                       {"conversationId", conversationId},
                                       {"conversationHistory", "zip"},
                                       {"conversationHistoryHash", "hash"},
                                       {"conversationHistoryTimestamp", 100.5}});
    }

    ValueMap historiesFor(ValueMap hashes) {
        const Answer answer =
            ask(RequestType::GetConversationHistory, {{"conversationHistoryHashes", std::move(hashes)}});
        return valueMapForKey(answer.back().data, "conversationHistory");
    }

    TemporaryFolder folder;
};

TEST_F(StandInRules, TheUiSaveReturnsOnlyToAClientThatDidNotUploadIt) {
    using enum ResponseType;
    ask(RequestType::UiSaveGame, {{"uiSaveGame", "zip"}, {"uiSavegameHash", "hash"}});

    const Answer toNewDevice = ask(RequestType::FirstCommunication);
    ASSERT_THAT(toNewDevice,
                ElementsAre(Is(Username), Is(UiSaveGame), Is(Profiles), Is(SavedGame), Is(FirstCommunication)));
    EXPECT_THAT(toNewDevice[1].data, HasField("uiSaveGame", "zip"));
    EXPECT_THAT(ask(RequestType::FirstCommunication, {{"uiSavegameHash", "hash"}}),
                ElementsAre(Is(Username), Is(Profiles), Is(SavedGame), Is(FirstCommunication)));
}

TEST_F(StandInRules, ChatHistoriesReturnWhereTheClientLacksThem) {
    const auto has = [](const char* hash, double timestamp) {
        return ValueMap{{"1", ValueMap{{"10", ValueMap{{"hash", hash}, {"timestamp", timestamp}}}}}};
    };
    const ValueMap theChat{{"1", ValueMap{{"10", "zip"}}}};
    uploadChat(1, 10);

    EXPECT_EQ(historiesFor({}), theChat);
    EXPECT_EQ(historiesFor(has("older", 50)), theChat);
    EXPECT_THAT(historiesFor(has("hash", 50)), IsEmpty());
    EXPECT_THAT(historiesFor(has("newer", 200)), IsEmpty());

    ask(RequestType::NpcRematched, {{"NPCId", 1}, {"keepChatHistory", true}});
    EXPECT_EQ(historiesFor({}), theChat);
    ask(RequestType::NpcReset, {{"NPCId", 1}});
    EXPECT_THAT(historiesFor({}), IsEmpty());
}

TEST_F(StandInRules, WebPurchasesComeAtEachLoginUntilAStateOfTheGameHoldsThem) {
    using enum ResponseType;
    const ValueVector purchase{ValueMap{{"purchaseId", "web-1"}, {"freeDailyRewards", ValueVector{30}}}};
    {
        Account account(folder.path());
        ServerRules(account).addLumiqHubPurchases(purchase, kNow);
    }
    const Answer login = ask(RequestType::FirstCommunication);
    ASSERT_THAT(login,
                ElementsAre(Is(Username), Is(Profiles), Is(SavedGame), Is(LumiqHubPurchases), Is(FirstCommunication)));
    // With the time at which it came, since it came without one.
    ValueMap sent = purchase[0].asValueMap();
    sent["purchaseTimestamp"] = kNow;
    EXPECT_THAT(valueVectorForKey(login[3].data, "lumiqHubPurchases"), ElementsAre(Value(sent)));

    // The game's word alone: the state that it plays at the next login lacks the gift, and credits it there.
    ask(RequestType::LumiqHubConsumePendingPurchases);
    EXPECT_THAT(ask(RequestType::FirstCommunication), Contains(Is(LumiqHubPurchases)));
    {
        Account account(folder.path());
        ServerRules(account).setSavedGame(aGame(30, {sent}));
    }
    EXPECT_THAT(ask(RequestType::FirstCommunication),
                ElementsAre(Is(Username), Is(Profiles), Is(SavedGame), Is(FirstCommunication)));
}

TEST_F(StandInRules, ADeletedAccountTakesNoLateSnapshot) {
    Account account(folder.path());
    account.setSavedGame("before");
    ServerRules(account).answer({RequestType::DeleteUserAccount, "id"});
    account.setSavedGame("after");
    EXPECT_EQ(account.savedGame(), Account::kBareNewPlayersGame);
}

// One that the account kept without an id, however it came there, is named at the login, once: no state could show
// the credit of a payout without one, which the game credits each time that it comes.
TEST_F(StandInRules, SurveyPayoutsComeAtEachLoginEachUnderAnIdUntilAStateOfTheGameHoldsIt) {
    {
        Account account(folder.path());
        for (const Value& id : {Value("survey-kept"), Value(""), Value()}) {
            account.addSurveyPayout({{"payout_id", id}, {"payout_amount", 30}});
        }
        account.addSurveyPayout({{"payout_amount", 0}});
    }
    const auto idsSentAtLogIn = [&] {
        std::vector<std::string> ids;
        for (const Response& response : ask(RequestType::FirstCommunication)) {
            if (response.type == ResponseType::SurveyPayout) ids.push_back(stringForKey(response.data, "payout_id"));
        }
        return ids;
    };
    const std::vector<std::string> named = idsSentAtLogIn();
    ASSERT_THAT(named, testing::SizeIs(4));
    EXPECT_EQ(named[0], "survey-kept");
    EXPECT_EQ(std::set(named.begin(), named.end()).size(), 4) << fmt::format("{}", fmt::join(named, ", "));
    EXPECT_EQ(idsSentAtLogIn(), named);

    MarketingState marketing;
    for (const std::string& id : std::span(named).first(3)) marketing.noteSurveyPayout(id, kNow);
    Encoder encoder;
    encoder.encodeData(marketing);
    {
        Account account(folder.path());
        ServerRules(account).setSavedGame(json::fromValueMap(
            {{"gameState",
              ValueMap{{"playerState", ValueMap{{"__class__", "PlayerState"}, {"playerGems", 130}}},
                       {"marketingState", json::toValueMap(encoder.createString(false).value()).value()}}}}));
    }
    EXPECT_THAT(idsSentAtLogIn(), ElementsAre(named[3]));
}

/// The web shop's purchases between the shop, a game that credits them and the saved game that the server serves.
class WebPurchases : public testing::Test {
protected:
    static constexpr int kPackage = 91012;
    static constexpr int kPackageGems = 580;

    static ValueMap aPurchase(const std::string& id, double time, ValueVector packages, ValueVector freeGems) {
        return {{"purchaseId", id},
                {"purchaseTimestamp", time},
                {"purchasedPackageProfileIds", std::move(packages)},
                {"freeDailyRewards", std::move(freeGems)}};
    }
    /// The purchases that a login brings.
    ValueVector sentAtLogIn() {
        for (const Response& response : rules->answer({.type = RequestType::FirstCommunication,
                                        .id = fmt::format("login-{}", ++requests),
                                        .receivedAt = kNow})) {
            if (response.type == ResponseType::LumiqHubPurchases)
                return valueVectorForKey(response.data, "lumiqHubPurchases");
        }
        return {};
    }
    /// Their ids.
    std::vector<std::string> logIn() {
        std::vector<std::string> ids;
        for (const Value& record : sentAtLogIn()) ids.push_back(stringForKey(record.asValueMap(), "purchaseId"));
        return ids;
    }
    void gameCredited() {
        rules->answer({RequestType::LumiqHubConsumePendingPurchases, fmt::format("credited-{}", ++requests)});
    }
    int gemsServed() const {
        const ValueMap game = json::toValueMap(rules->savedGame()).value_or(ValueMap{});
        return intForKey(valueMapForKey(valueMapForKey(game, "gameState"), "playerState"), "playerGems");
    }
    /// A server started again on the same folder.
    void restartTheServer() {
        rules.reset();
        account.emplace(folder.path());
        rules.emplace(*account);
    }

    TemporaryFolder folder;
    std::optional<Account> account{std::in_place, folder.path()};
    std::optional<ServerRules> rules{std::in_place, *account};
    int requests = 0;
};

TEST_F(WebPurchases, TheServerAddsNoGemsOfItsOwnAndSendsAgainWhatNoStateHolds) {
    const ValueMap gift = aPurchase("gift", 1000, {}, {30});
    const ValueMap package = aPurchase("package", 1010, {kPackage}, {});
    rules->setSavedGame(aGame(100));
    rules->addLumiqHubPurchases({gift}, kNow);
    EXPECT_THAT(logIn(), ElementsAre("gift"));
    // Bought while the game credits the gift.
    rules->addLumiqHubPurchases({package}, kNow);
    gameCredited();
    EXPECT_EQ(gemsServed(), 100);
    EXPECT_THAT(logIn(), ElementsAre("package", "gift"));
    restartTheServer();
    EXPECT_THAT(logIn(), ElementsAre("package", "gift"));

    rules->setSavedGame(aGame(130, {gift}));
    EXPECT_THAT(logIn(), ElementsAre("package"));
    gameCredited();
    rules->setSavedGame(aGame(130 + kPackageGems + 50, {gift, package}));
    EXPECT_THAT(logIn(), IsEmpty());
    EXPECT_EQ(gemsServed(), 130 + kPackageGems + 50);
}

TEST_F(WebPurchases, ACreditedPurchaseIsSentUntilTheGameHandsOverAStateThatHoldsIt) {
    struct Case {
        const char* name;
        ValueMap purchase;
        std::string holdingIt;
    };
    const Case cases[] = {
        {"a free gift", aPurchase("gift", 1000, {}, {30}), aGame(110, {aPurchase("gift", 1000, {}, {30})})},
        {"a package", aPurchase("package", 1000, {kPackage}, {}),
         aGame(110, {aPurchase("package", 1000, {kPackage}, {})})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string id = stringForKey(test.purchase, "purchaseId");
        rules->setSavedGame(aGame(100));
        rules->addLumiqHubPurchases({test.purchase}, kNow);
        logIn();
        gameCredited();
        restartTheServer();
        EXPECT_THAT(logIn(), ElementsAre(id));
        // A state that the game wrote before it credited the purchase.
        rules->setSavedGame(aGame(90));
        EXPECT_THAT(logIn(), ElementsAre(id));
        EXPECT_EQ(gemsServed(), 90);

        // She spent some of them.
        rules->setSavedGame(test.holdingIt);
        EXPECT_THAT(logIn(), IsEmpty());
        rules->setSavedGame(aGame(70));
        EXPECT_THAT(logIn(), IsEmpty());
        EXPECT_EQ(gemsServed(), 70);
    }
}

TEST_F(WebPurchases, ACreditWaitsForAPlayerWhereTheGameHasNoneYet) {
    const ValueMap gift = aPurchase("gift", 1000, {}, {30});
    rules->addLumiqHubPurchases({gift}, kNow);
    logIn();
    gameCredited();
    EXPECT_EQ(rules->savedGame(), Account::kBareNewPlayersGame);
    EXPECT_THAT(logIn(), ElementsAre("gift"));
    rules->setSavedGame(aGame(50));
    EXPECT_THAT(logIn(), ElementsAre("gift"));
    rules->setSavedGame(aGame(80, {gift}));
    EXPECT_THAT(logIn(), IsEmpty());
}

TEST_F(WebPurchases, AStateThatHoldsAPurchaseEndsItsWaitEvenWhereTheServerLostTheGamesWord) {
    const ValueVector both{aPurchase("gift", 1000, {}, {30}), aPurchase("package", 1001, {kPackage}, {})};
    rules->setSavedGame(aGame(100));
    rules->addLumiqHubPurchases(both, kNow);
    logIn();
    // The game has credited both, and the server could not store that it said so.
    const std::string beforeItsWord = engine::readFile(folder / "account.json").value();
    gameCredited();
    rules->setSavedGame(aGame(130 + kPackageGems, both));
    ASSERT_TRUE(engine::replaceFile(folder / "account.json", beforeItsWord));
    restartTheServer();

    EXPECT_THAT(logIn(), IsEmpty());
    EXPECT_EQ(gemsServed(), 130 + kPackageGems);
    // Nor does a state from before the credit bring them back.
    rules->setSavedGame(aGame(100));
    EXPECT_THAT(logIn(), IsEmpty());
}

TEST_F(WebPurchases, ARecordIsCreditedOnceWhateverItsFieldsAndHoweverItCameIntoTheAccount) {
    constexpr int kMostGems = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int gems;
        ValueMap purchase;
        /// What the game credits of it.
        int credited;
        /// It was in the account before this server started, as another server may have kept it.
        bool stored = false;
        /// What the game says as it reads the record.
        const char* readingError = nullptr;
    };
    LogCapture log;
    ValueMap yesterday = aPurchase("yesterday", 0, {std::to_string(kPackage)}, {});
    yesterday["purchaseTimestamp"] = "yesterday";
    const Case cases[] = {
        {"a package and a gift", 100, aPurchase("both", 1000, {kPackage}, {30}), kPackageGems + 30},
        {"no time", 100, ValueMap{{"purchaseId", "timeless"}, {"freeDailyRewards", ValueVector{30}}}, 30},
        // The game credits nothing of these, and says so.
        {"gifts that are none", 100, aPurchase("none", 1000, {}, {-50, 0, 0.5}), 0},
        {"gifts past the gem counter", 0, aPurchase("past", 1000, {}, {kMostGems, 1, 3e9}), kMostGems, false,
         "past holds 3000000000 in \"freeDailyRewards\""},
        {"a gift beside a balance below zero", -50, aPurchase("below", 1000, {}, {10}), 0},
        {"stored without a time", 100,
         ValueMap{{"purchaseId", "stored timeless"},
                  {"purchasedPackageProfileIds", ValueVector{kPackage}},
                  {"freeDailyRewards", ValueVector{10}}},
         kPackageGems + 10, true},
        {"stored with a time of 0", 100, aPurchase("stored at 0", 0, {}, {20}), 20, true},
        {"stored with fields of another kind", 100, yesterday, kPackageGems, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        restartTheServer();
        rules->setSavedGame(aGame(test.gems));
        if (test.stored) {
            account->addLumiqHubPurchases({test.purchase});
            restartTheServer();
        } else {
            rules->addLumiqHubPurchases({test.purchase}, kNow);
        }
        const ValueVector sent = sentAtLogIn();
        ASSERT_THAT(sent, testing::SizeIs(1));
        gameCredited();
        EXPECT_EQ(gemsServed(), test.gems);
        EXPECT_GT(doubleForKey(sent[0].asValueMap(), "purchaseTimestamp"), 0);

        // The game's state, as it notes the credit of what it was sent.
        const int gems = test.gems + test.credited;
        rules->setSavedGame(aGame(gems, sent));
        if (test.readingError) {
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(test.readingError)));
        } else {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
        }
        // Then it plays each start on what it was served, and hands that back.
        for (int start = 1; start <= 5; ++start) {
            SCOPED_TRACE(fmt::format("start {}", start));
            EXPECT_THAT(logIn(), IsEmpty());
            EXPECT_EQ(gemsServed(), gems);
            rules->setSavedGame(rules->savedGame());
        }
    }
}

TEST_F(WebPurchases, ARecordWithoutAnIdIsGivenOneAndSentUntilAStateHoldsIt) {
    ValueMap withANullId = aPurchase("", 1000, {}, {20});
    withANullId["purchaseId"] = Value();
    rules->setSavedGame(aGame(100));
    rules->addLumiqHubPurchases({aPurchase("", 1000, {}, {20}), withANullId}, kNow);
    account->addLumiqHubPurchases({ValueMap{{"freeDailyRewards", ValueVector{30}}}});
    const ValueVector sent = sentAtLogIn();
    const std::vector<std::string> ids = logIn();
    ASSERT_THAT(ids, testing::SizeIs(3));
    EXPECT_THAT(std::set(ids.begin(), ids.end()), testing::SizeIs(3));
    EXPECT_THAT(ids, testing::Each(testing::StartsWith("web-2000-")));
    gameCredited();
    restartTheServer();
    EXPECT_EQ(logIn(), ids);
    rules->setSavedGame(aGame(170, sent));
    EXPECT_THAT(logIn(), IsEmpty());
}

TEST_F(WebPurchases, APackageThatTheContentLacksIsSentUntilAStateKeepsItWaiting) {
    constexpr int kToCome = 99999;
    const ValueMap both = aPurchase("both", 1000, {kPackage, kToCome}, {});
    const ValueMap toCome = aPurchase("to come", 1001, {kToCome}, {});
    rules->setSavedGame(aGame(100));
    rules->addLumiqHubPurchases({both, toCome}, kNow);
    logIn();
    // The game has credited what it could, and said so; the state that it handed over is older.
    gameCredited();
    EXPECT_THAT(logIn(), ElementsAre("both", "to come"));
    rules->setSavedGame(aGame(100));
    EXPECT_THAT(logIn(), ElementsAre("both", "to come"));

    // The package of the one waits, and the other waits whole.
    rules->setSavedGame(aGame(100 + kPackageGems, {both}, {aPurchase("both", 1000, {kToCome}, {}), toCome}));
    EXPECT_THAT(logIn(), IsEmpty());
    // A content that knows the package came, and the game credited the 200 gems of each.
    rules->setSavedGame(aGame(500 + kPackageGems, {both, toCome}));
    EXPECT_EQ(gemsServed(), 500 + kPackageGems);
    EXPECT_THAT(logIn(), IsEmpty());
}

TEST_F(WebPurchases, AStateThatCannotBeWrittenLeavesTheCreditsAsTheyWere) {
    LogCapture log;
    const ValueMap package = aPurchase("package", 1000, {kPackage}, {});
    rules->setSavedGame(aGame(100));
    rules->addLumiqHubPurchases({package}, kNow);
    logIn();
    gameCredited();
    {
        MountNamespace mounts;
        if (!mounts.unavailable().empty()) GTEST_SKIP() << mounts.unavailable();
        // A mount point, which no new file replaces; the account beside it is written as usual.
        const std::string savedGame = folder / "savegame.json";
        ASSERT_TRUE(std::filesystem::exists(savedGame));
        mounts.bind(savedGame, savedGame);
        rules->setSavedGame(aGame(100 + kPackageGems, {package}));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("savegame.json: what it has been told")));
        restartTheServer();
        EXPECT_THAT(logIn(), ElementsAre("package"));
    }
    rules->setSavedGame(aGame(100 + kPackageGems, {package}));
    rules->setSavedGame(aGame(50));
    EXPECT_THAT(logIn(), IsEmpty());
    EXPECT_EQ(gemsServed(), 50);
}

/// The account that a server keeps in a folder, as a server started on it finds it.
class StandInAccount : public testing::Test {
protected:
    /// Her saved game, in an account that also holds a purchase for her.
    void keepHerGame() {
        Account account(folder.path());
        account.logIn("device-1");
        account.setSavedGame(R"({"gameState":{"playerState":{"playerGems":70}}})");
        account.addLumiqHubPurchases({ValueMap{{"purchaseId", "gift"}}});
    }
    std::string herGame() {
        Account account(folder.path());
        account.logIn("device-1");
        return account.savedGame();
    }

    LogCapture log;
    TemporaryFolder folder;
};

TEST_F(StandInAccount, ADamagedAccountIsKeptAsideAndTheSavedGamesAreFoundAgain) {
    keepHerGame();
    ASSERT_TRUE(engine::replaceFile(folder / "account.json", R"({"players": {"player-)"));
    EXPECT_THAT(herGame(), HasSubstr("70"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("account.json does not read. It is kept as")));
    EXPECT_EQ(engine::readFile(folder / "account.json.damaged"), R"({"players": {"player-)");

    // A second damage does not write over the first.
    ASSERT_TRUE(engine::replaceFile(folder / "account.json", R"({"players": [])"));
    herGame();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("It is kept as")));
    EXPECT_EQ(engine::readFile(folder / "account.json.damaged-2"), R"({"players": [])");
}

TEST_F(StandInAccount, AnAccountThatHoldsNoPlayersOrWhosePurchasesAreOfAnotherKindIsKeptAside) {
    // A server that has just begun keeps an account with no player yet, and reads it again.
    Account(folder.path()).flush();
    herGame();
    EXPECT_THAT(log.takeErrors(), IsEmpty());

    keepHerGame();
    const std::string hers = "player-" + encryption::md5("device-1").substr(0, 6);
    const std::string damages[] = {
        R"({"gameState":{"playerState":{"playerGems":70}}})",
        "{}",
        R"({"players":{")" + hers + R"(":{"lumiqHubPurchases":{"web-1":{}}}}})",
        R"({"players":{")" + hers + R"(":{"lumiqHubPurchases":[30]}}})",
        R"({"players":{")" + hers + R"(":{"lumiqHubPurchasesCredited":"web-1"}}})",
        R"({"players":{")" + hers + R"(":{"lumiqHubPurchasesSent":{}}}})",
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        for (const char* aside : {"account.json.damaged", "account.json.damaged-2"}) {
            std::filesystem::remove(folder / aside);
        }
        ASSERT_TRUE(engine::replaceFile(folder / "account.json", damage));
        EXPECT_THAT(herGame(), HasSubstr("70"));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("account.json is not one: it holds no players, or "
                                                            "something of another kind. It is kept as")));
        EXPECT_EQ(engine::readFile(folder / "account.json.damaged"), damage);
    }
}

TEST_F(StandInAccount, AStoredGameThatTheGameCannotReadWholeOrBackIsKeptAsideBeforeTheGamesStateTakesItsPlace) {
    const std::string player = R"("playerState":{"__class__":"PlayerState","playerGems":70})";
    const auto game = [](const std::string& states) {
        return R"({"__class__":"SaveGame","gameState":{)" + states + "}}";
    };
    const std::string whole = game(player + R"(,"matchState":{"__class__":"MatchState"})");
    constexpr const char* kNotWhole = "is not a whole game with its player. It is kept as";
    constexpr const char* kNotReadBack = "holds what this game does not read back, as a later version writes it: ";
    const std::pair<std::string, std::string> copies[] = {
        {whole, ""},
        // Its own members, and those of its objects, of the kinds that the game reads.
        {game(R"("playerState":{"__class__":"PlayerState","playerGems":70,"achievements":{"3":{"__class__":)"
              R"("Achievement","achievementId":3}},"dailyRewardState":null,"currentPlayerLook":null})"),
         ""},
        {R"({"__class__":"SaveGame","gameState":{"playerS)", kNotWhole},
        {"{}", kNotWhole},
        {"[]", kNotWhole},
        {R"({"__class__":"SaveGame"})", kNotWhole},
        {game(R"("matchState":{"__class__":"MatchState"})"), kNotWhole},
        {game(R"("playerState":null)"), kNotWhole},
        {game(R"("playerState":{"playerGems":70})"), kNotWhole},
        {game(R"("playerState":{"__class__":"PlayerStateV2","playerGems":70})"), kNotWhole},
        {game(R"("playerState":{"__class__":"SessionState","playerGems":70})"), kNotWhole},
        {game(player + R"(,"matchState":{"__class__":"MatchStateV2"})"), kNotWhole},
        {game(player + R"(,"matchState":null)"), kNotWhole},
        {game(player + R"(,"matchState":[])"), kNotWhole},
        // What a later version adds, which this one reads past.
        {game(player + R"(,"petState":{"__class__":"PetState"})"),
         std::string(kNotReadBack) + "gameState.petState, a state that this game does not know. It is kept as"},
        {R"({"__class__":"SaveGame","gameState":{)" + player + R"(},"cloudState":{}})",
         std::string(kNotReadBack) + "cloudState, a part of the save that this game does not know. It is kept as"},
        {game(R"("playerState":{"__class__":"PlayerState","playerAura":"gold"})"),
         std::string(kNotReadBack) + "gameState.playerState.playerAura, which PlayerState does not have."},
        {game(R"("playerState":{"__class__":"PlayerState","achievements":{"3":{"__class__":"SeasonAchievement"}}})"),
         std::string(kNotReadBack) +
             "gameState.playerState.achievements.3, of the class SeasonAchievement, which this game does not know."},
        {game(R"("playerState":{"__class__":"PlayerState","achievements":{"3":{"__class__":"Achievement",)"
              R"("sparkle":1}}})"),
         std::string(kNotReadBack) + "gameState.playerState.achievements.3.sparkle, which Achievement does not have."},
    };
    Account account(folder.path());
    account.logIn("device-1");
    const std::string path = folder / ("savegame-" + account.username() + ".json");
    int asides = 0;
    for (const auto& [copy, problem] : copies) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(engine::replaceFile(path, copy));
        account.setSavedGame(whole);
        EXPECT_EQ(account.savedGame(), whole);
        if (problem.empty()) {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
            continue;
        }
        const std::string aside = path + ".damaged" + (asides++ == 0 ? "" : "-" + std::to_string(asides));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(problem)));
        EXPECT_EQ(engine::readFile(aside), copy);
    }
    // A state that the game hands over again writes over its own.
    account.setSavedGame(game(player));
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

/// The stored game stays where it is until the game's state takes its place whole, with its copy kept aside first: on a
/// disk that holds the copy twice but not the state, she is served the copy, and on one that cannot hold the copy
/// again, nothing is written over it. A copy that is kept aside already is not kept again.
TEST_F(StandInAccount, AStoredGameKeptAsideStaysInItsPlaceUntilTheGamesStateTakesIt) {
    MountNamespace mounts;
    if (!mounts.unavailable().empty()) GTEST_SKIP() << mounts.unavailable();
    const auto game = [](const std::string& name) {
        return R"({"__class__":"SaveGame","gameState":{"playerState":{"__class__":"PlayerState","playerName":")" +
               name + R"("},"petState":{"__class__":"PetState"}}})";
    };
    constexpr std::size_t kPage = 4096;
    const struct {
        const char* name;
        std::size_t disk, copy, state;
        const char* error;
        bool keptAside;
    } cases[] = {
        {"room for the copy aside, not for the state", 8 * kPage, kPage, 16 * kPage, "what it has been told", true},
        {"no room for the copy aside", 4 * kPage, 3 * kPage, 100, "It cannot be moved aside: No space left on device.",
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string server = folder / test.name;
        ASSERT_TRUE(createDirectory(server));
        mounts.mountMemory(server, test.disk);
        Account account(server);
        account.logIn("device-1");
        // What a server started again on the folder serves her.
        const auto served = [&] {
            Account again(server);
            again.logIn("device-1");
            return again.savedGame();
        };
        const std::string path = server + "/savegame-" + account.username() + ".json";
        const std::string copy = game(std::string(test.copy - game("").size(), 'a'));
        ASSERT_TRUE(replaceFile(path, copy));

        EXPECT_FALSE(account.setSavedGame(game(std::string(test.state, 'b'))));
        EXPECT_THAT(log.takeErrors(), Contains(HasSubstr(test.error)));
        EXPECT_EQ(account.savedGame(), copy);
        EXPECT_EQ(served(), copy);
        EXPECT_EQ(readFile(path + ".damaged"), test.keptAside ? std::optional(copy) : std::nullopt);
        if (!test.keptAside) continue;

        // A state that fits takes its place.
        const std::string state = game("Alex");
        EXPECT_TRUE(account.setSavedGame(state));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("It is kept as " + path + ".damaged. Nothing")));
        EXPECT_EQ(served(), state);
        EXPECT_FALSE(isFile(path + ".damaged-2"));
    }
}

/// A look that an NPC's state leaves out while it has none, and an actor's place on the stage, of a class that the game
/// writes with its type and reads in place: once a state of the game has held them, a copy that holds them is the
/// game's own.
TEST_F(StandInAccount, WhatTheGamesStatesHaveHeldItReadsBack) {
    const auto game = [](bool withThem) {
        const std::string look = withThem ? R"(,"playerLook":{"__class__":"PlayerLook"})" : "";
        const std::string actors =
            withThem ? R"("301":{"__class__":"ConversationState","engine":{"__class__":"StoryEngine","menu":{)"
                       R"("__class__":"ConversationMenu","actorsAttributes":{"2":{"__class__":"ActorAttributes"}}}}})"
                     : "";
        return R"({"__class__":"SaveGame","gameState":{"playerState":{"__class__":"PlayerState","playerGems":70},)"
               R"("activeNPCsState":{"__class__":"ActiveNPCsState","activatedNPCStates":{"1001":{"__class__":)"
               R"("NPCState","npcId":1001)" +
               look + R"(}}},"activeConversationsState":{"__class__":"ActiveConversationsState","conversations":{)" +
               actors + "}}}}";
    };
    Account account(folder.path());
    account.logIn("device-1");
    account.setSavedGame(game(true));
    account.setSavedGame(game(false));
    EXPECT_THAT(log.takeErrors(), IsEmpty());
    EXPECT_EQ(account.savedGame(), game(false));
}

/// The game leaves out the state of an NPC that its content does not have, as a later content's new character, matched
/// or unmatched.
TEST_F(StandInAccount, AStoredGameWithTheStateOfAnNPCThatTheContentLacksIsKeptAside) {
    const auto game = [](const std::vector<int>& matched, const std::vector<int>& unmatched) {
        const auto states = [](const std::vector<int>& npcs) {
            std::vector<std::string> entries;
            for (const int npc : npcs) {
                entries.push_back(
                    fmt::format(R"("{}":{{"__class__":"NPCState","npcId":{},"lovePoints":40}})", npc, npc));
            }
            return fmt::format("{{{}}}", fmt::join(entries, ","));
        };
        return R"({"__class__":"SaveGame","gameState":{"playerState":{"__class__":"PlayerState"},)"
               R"("activeNPCsState":{"__class__":"ActiveNPCsState","activatedNPCStates":)" +
               states(matched) + R"(,"unmatchedNPCStates":)" + states(unmatched) + "}}}";
    };
    constexpr const char* kLeftOut = ", an NPC that this content does not have";
    const struct {
        std::string copy;
        std::string handedOver;
        std::string problem;
    } cases[] = {
        {game({1001, 1999}, {1002}), game({1001}, {1002}),
         std::string("gameState.activeNPCsState.activatedNPCStates.1999") + kLeftOut + ". It is kept as"},
        {game({1001}, {1002, 1999}), game({1001}, {1002}),
         std::string("gameState.activeNPCsState.unmatchedNPCStates.1999") + kLeftOut + ". It is kept as"},
        // Her state in the game's own, whose content has her, and another NPC's that the game dropped.
        {game({1001, 1999}, {1002}), game({1001}, {1999}), ""},
        {game({1001}, {1002}), game({1001}, {}), ""},
    };
    Account account(folder.path(), Account::kBareNewPlayersGame, std::set<int>{1001, 1002});
    account.logIn("device-1");
    const std::string path = folder / ("savegame-" + account.username() + ".json");
    for (const auto& [copy, handedOver, problem] : cases) {
        SCOPED_TRACE(copy + " " + handedOver);
        ASSERT_TRUE(engine::replaceFile(path, copy));
        for (const std::string& aside : {path + ".damaged", path + ".damaged-2"}) std::filesystem::remove(aside);
        account.setSavedGame(handedOver);
        EXPECT_EQ(account.savedGame(), handedOver);
        if (problem.empty()) {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
            EXPECT_FALSE(engine::isFile(path + ".damaged"));
        } else {
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(problem)));
            EXPECT_EQ(engine::readFile(path + ".damaged"), copy);
        }
    }
    // A server without a content keeps every NPC's state as the game hands it over.
    Account withoutContent(folder.path());
    withoutContent.logIn("device-1");
    ASSERT_TRUE(engine::replaceFile(path, cases[0].copy));
    withoutContent.setSavedGame(cases[0].handedOver);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST_F(StandInAccount, AMissingAccountSaysSoWhereSavedGamesShowThatThereWasOne) {
    herGame();
    EXPECT_THAT(log.takeWarnings(), IsEmpty());

    keepHerGame();
    ASSERT_TRUE(std::filesystem::remove(folder / "account.json"));
    EXPECT_THAT(herGame(), HasSubstr("70"));
    EXPECT_THAT(log.takeWarnings(), Contains(HasSubstr("account.json is missing")));
}

TEST_F(StandInAccount, AnAccountThatCannotBeWrittenSaysSo) {
    // Its folder would be inside a file.
    Account account(folder.write("file", "") + "/server");
    account.logIn("device-1");
    account.flush();
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("cannot write")));
}

}  // namespace
