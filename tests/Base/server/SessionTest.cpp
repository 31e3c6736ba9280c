// The game-server client at work in the whole game, against the stand-in server.

#include <algorithm>
#include <ranges>

#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "Base/server/QRSTime.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/server/requests/QRSSession.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "host/server/Account.h"
#include "shell/app/GameApp.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using host::Answer;
using host::Request;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using State = QRSConnectionState;

namespace {

/// An event that the game never sends by itself.
constexpr RequestType kEvent = RequestType::DebugGemsAmountChanged;
constexpr double kHour = 3600;

// Plays whole sessions and reads the result from the server's log. The log grows until clearLog,
// so a test clears it before the part whose requests it counts.
class Session : public GameTest {
protected:
    /// Starts, and lets the events of the start leave.
    void startQuietly() {
        start(returningPlayer());
        // Two batch intervals let events that the start has queued go out before the log is
        // cleared.
        player.wait(2 * QRSCacheManager::kBatchInterval);
        server.clearLog();
    }

    static State state() { return QRSManager::get().getConnectionManager().getState(); }

    static void sendEvents(int count) {
        // Each event carries its index as the number of gems, which lets a test check the order of
        // arrival.
        for (int i = 0; i < count; ++i) QRSPlayer::get().debugGemsAmountChanged(i);
    }

    /// What the server has received of a type, repeats included.
    std::vector<Request> received(RequestType type) const {
        std::vector<Request> requests;
        std::ranges::copy_if(server.log(), std::back_inserter(requests),
                             [=](const Request& r) { return r.type == type; });
        return requests;
    }

    std::vector<RequestType> typesReceived() const {
        std::vector<RequestType> types;
        for (const Request& request : server.log()) types.push_back(request.type);
        return types;
    }

    std::vector<std::string> idsOf(RequestType type) const {
        std::vector<std::string> ids;
        for (const Request& request : received(type)) ids.push_back(request.id);
        return ids;
    }

    void untilReceived(RequestType type, std::size_t count = 1) {
        // Counts from the last clearLog and not from this call, so a test that waits twice has to
        // ask for the sum.
        player.until([&] { return server.requests(type).size() >= count; }, "the server to receive a request");
    }

    /// Inserts a response before the end of the login.
    void sendDuringLogin(ResponseType type, ValueMap data) {
        // The script receives the answer that the server is about to give and may change it. The
        // last response is the one that ends the login, so the new one goes in front of it. The
        // lambda runs after this function has returned and therefore copies its arguments.
        server.script(RequestType::FirstCommunication, [=](const Request&, Answer& answer) {
            answer.insert(answer.end() - 1, {type, data});
        });
    }
};

TEST_F(Session, ALoginTellsWhoIsCallingAndWhatTheyHave) {
    using enum RequestType;
    // The first part becomes the name of the test and the last one the group, as the settings show
    // below.
    sendDuringLogin(ResponseType::AbTest, {{"abtest", "prices:lost:cheap"}});
    start();

    std::vector<RequestType> types = typesReceived();
    // Only the opening of the login has a fixed order here; whatever follows the sixth request is
    // cut off.
    types.resize(6);
    EXPECT_THAT(types, ElementsAre(SessionInit, ConnectToQueues, FirstCommunication, ChangeLanguage,
                                   ChangeDeviceCountry, GetConversationHistory));

    const Request init = received(SessionInit)[0];
    EXPECT_THAT(init.id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}"));
    // The first request cannot name a connection, because the server assigns one in its answer.
    // FirstCommunication then carries it.
    EXPECT_THAT(init.header, AllOf(HasField("game", "TS"), HasField("udid", QRSDataManager::getUdid()),
                                   HasField("store", "GooglePlayStore"), Not(HasField("connection"))));
    const Request first = received(FirstCommunication)[0];
    EXPECT_THAT(first.header, HasField("connection", "session-1"));
    EXPECT_THAT(first.data, AllOf(HasField("gameInstallation", true), HasField("language", "en")));
    EXPECT_THAT(valueMapForKey(first.data, "hashes"),
                AllOf(HasField("npcs"), HasField("parameters"), HasField("downloads")));
    EXPECT_THAT(server.requests(GetConversationHistory), ElementsAre(HasField("sendFullSaveGame", true)));

    EXPECT_EQ(QRSDataManager::getUsername(), server.username());
    EXPECT_EQ(Settings::get().getString("abTestName"), "prices");
    EXPECT_EQ(Settings::get().getString("abTestGroup"), "cheap");
}

TEST_F(Session, TwentyFiveEventsLeaveAsTenTenAndLaterFive) {
    startQuietly();
    sendEvents(25);
    untilReceived(kEvent, 25);

    const std::vector<Request> events = received(kEvent);
    ASSERT_THAT(events, SizeIs(25));
    for (int i = 0; i < 25; ++i) {
        EXPECT_THAT(events[i].data, HasField("gems", i));
        // i / 10 * 10 is the first event of the batch: 17 gives 10 and 24 gives 20. Events of a
        // batch arrive in the same frame.
        EXPECT_EQ(events[i].frame, events[i / 10 * 10].frame);
    }
    EXPECT_NE(events[10].frame, events[0].frame);
    // The second ten follow in a later frame but within a second, while the last five wait for
    // another interval, between 10 and 11 seconds.
    EXPECT_LT(events[10].receivedAt - events[0].receivedAt, 1);
    EXPECT_NEAR(events[20].receivedAt - events[10].receivedAt, 10.5, 0.5);
}

TEST_F(Session, EventsThatWereNotAnsweredOpenTheNextRun) {
    startQuietly();
    // The first ten stay unanswered and so hold back the other 15, which leaves events in both
    // states when the game is killed.
    server.ignore(kEvent);
    sendEvents(25);
    untilReceived(kEvent, 10);
    const std::vector<std::string> firstBatch = idsOf(kEvent);
    phone.terminate();

    server.answerNormally(kEvent);
    server.clearLog();
    start();

    const std::vector<Request> events = received(kEvent);
    ASSERT_THAT(events, SizeIs(25));
    // The ten that the server had already seen are marked as repeats; the 15 that were still
    // waiting are not.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(events[i].isRepeat, i < 10);
    EXPECT_TRUE(std::ranges::equal(firstBatch, idsOf(kEvent) | std::views::take(10)));
    // Everything left over has to reach the server in a frame before the login's
    // FirstCommunication.
    EXPECT_LT(events.back().frame, received(RequestType::FirstCommunication)[0].frame);
}

TEST_F(Session, LeavingSendsAllThatWaitsAndThenTheSessionsEnd) {
    startQuietly();
    sendEvents(15);
    player.background();

    const std::vector<Request> events = received(kEvent);
    ASSERT_THAT(events, SizeIs(15));
    // All 15 leave in one frame: on leaving, the limit of ten per batch does not apply.
    EXPECT_EQ(events.front().frame, events.back().frame);
    EXPECT_EQ(typesReceived().back(), RequestType::SessionEnd);
    EXPECT_THAT(server.requests(RequestType::UiSaveGame), ElementsAre(HasField("uiSaveGame")));

    player.foreground();
    player.wait(1);
    // Asks for the upload a second time with nothing changed since, then waits long enough for a
    // batch to leave.
    QRSSession::get().sendUISaveGame();
    player.wait(15);
    EXPECT_THAT(server.requests(RequestType::UiSaveGame), SizeIs(1)) << "an unchanged save is not uploaded again";
}

TEST_F(Session, ADroppedSocketIsReplacedAndNoEventIsLost) {
    startQuietly();
    for (int drop = 1; drop <= 2; ++drop) {
        // Twelve are more than one batch, so each drop of the sockets meets events that wait as
        // well as events on their way.
        sendEvents(12);
        server.dropSockets();
        untilReceived(kEvent, 12 * drop);
    }
    EXPECT_EQ(state(), State::Established);
    // One for each drop.
    EXPECT_THAT(received(RequestType::ConnectToQueues), SizeIs(2));
    EXPECT_THAT(received(RequestType::SessionInit), IsEmpty()) << "the session goes on";
}

TEST_F(Session, SilenceBringsAPingThenOneRetryAndThenTheLoadingScene) {
    startQuietly();
    // The push makes the next line the moment at which the game last heard from the server;
    // silence is counted from there.
    server.push(ResponseType::None);
    const double lastHeard = Clock::now();
    server.silent = true;

    untilReceived(RequestType::Ping);
    EXPECT_NEAR(Clock::now() - lastHeard, 8, 0.5);
    // Set up before the reconnection is attempted. The server goes offline as it handles that
    // request, so the one retry fails.
    server.script(RequestType::ConnectToQueues, [this](const Request&, Answer&) { server.setOnline(false); });
    untilReceived(RequestType::ConnectToQueues);
    // 8 seconds until the ping and 8 more without an answer to it. The game itself is still
    // running at this point.
    EXPECT_NEAR(Clock::now() - lastHeard, 16, 1);
    EXPECT_TRUE(GameApp::get().gameStarted);

    // The text belongs to the loading scene, so its appearance shows that the game has been left.
    player.until("Play online");
    EXPECT_FALSE(GameApp::get().gameStarted);
}

TEST_F(Session, AServerClockHoursAwayHoldsNothingBack) {
    for (const double offset : {5 * kHour, -5 * kHour}) {
        server.clockOffset = offset;
        // With the time and the reply far apart, a tick must not take the jump for silence.
        Answer late;
        // Holds back the last response, the reply to the request, and lets those before it
        // through. The clock thus jumps by five hours while the reply is still awaited.
        server.script(RequestType::SessionInit, [&](const Request&, Answer& answer) {
            late = {answer.back()};
            answer.pop_back();
        });
        phone.launch(returningPlayer());
        // Shorter than the 8 seconds after which silence counts, so a second SessionInit could
        // come only from mistaking the jump for elapsed time.
        player.wait(6);
        EXPECT_NEAR(QRSTime::currentTimeServer() - Clock::now(), offset, 0.1);
        ASSERT_THAT(received(RequestType::SessionInit), SizeIs(1));
        // Also replaces the script, which refers to a variable of this round of the loop.
        server.answerNormally(RequestType::SessionInit);
        server.send(late.at(0));
        player.untilGameStarts();

        player.wait(1);
        // The same offset arrives once more in the running game, and the event sent after it still
        // has to leave within the usual interval.
        server.push(ResponseType::ServerTime, {{"serverTime", Clock::now() + offset}});
        sendEvents(1);
        player.wait(QRSCacheManager::kBatchInterval + 2);
        EXPECT_THAT(server.requests(kEvent), SizeIs(1));
        phone.terminate();
        server.clearLog();
    }
}

TEST_F(Session, ARequestHearsItsReplyOrATimeoutUnderItsId) {
    constexpr RequestType kRequest = RequestType::DeleteUserAccount;
    phone.launch(returningPlayer());
    // An empty id means that the request was not taken. Later the same call returns the id it was
    // given.
    EXPECT_EQ(QRSManager::get().sendRequest(kRequest, {}, "early"), "") << "there is no session yet";
    player.untilGameStarts();

    ObserverEventHandler listener;
    std::vector<std::pair<std::string, ResponseStatus>> heard;
    for (const std::string event : {"refused", "unanswered"}) {
        // The request's id doubles as the name of the event to listen for. The callback runs after
        // the loop variable is gone, so it copies the name.
        listener.addObserver(event,
                             [&, event](const QRSResponse& reply) { heard.emplace_back(event, reply.getStatus()); });
    }
    int failures = 0;
    listener.addObserver(kNotificationUserDeletionFailed, [&] { ++failures; });

    server.answerWith(kRequest, ResponseType::AccountDeleted, {{"status", 1}});
    EXPECT_EQ(QRSManager::get().sendRequest(kRequest, {}, "refused"), "refused");
    player.wait(1);
    server.ignore(kRequest);
    QRSManager::get().sendRequest(kRequest, {}, "unanswered");
    // Covers the repeat after about 15 seconds and the timeout that follows it.
    player.wait(20);

    // The refused request was answered and went out once; the unanswered one was repeated once
    // before it was given up.
    EXPECT_THAT(idsOf(kRequest), ElementsAre("refused", "unanswered", "unanswered"));
    EXPECT_THAT(
        heard, ElementsAre(std::pair("refused", ResponseStatus{1}), std::pair("unanswered", ResponseStatus::TimedOut)));
    // Only the refusal reaches those who listen for a failed deletion in general.
    EXPECT_EQ(failures, 1) << "a timeout is not a generic reply";
}

TEST_F(Session, OnlyAServerMessageIsDeliveredUnaskedAndOnlyOnceTheGameHasStarted) {
    std::vector<ResponseType> heard;
    // Sent in the middle of the login, before the game has started. Only the purchases are heard
    // afterwards: the balance of 100 must not drop to the 0 of the second message, and the third,
    // which is not sent as a server message, is not passed on.
    server.script(RequestType::GetConversationHistory, [this](const Request&, Answer&) {
        server.sendServerMessage(ResponseType::LumiqHubPurchases);
        server.sendServerMessage(ResponseType::Resources, {{"setGems", 0}});
        server.send({ResponseType::OfferWallReward, {{"amount", "5"}}});
    });
    phone.launch(returningPlayer().withGems(100));
    ObserverEventHandler listener;
    listener.addObserver(kNotificationQRSResponseReceived, [&](const QRSResponse& reply) {
        // The message arrived before the start, so it must have been held until now.
        EXPECT_TRUE(GameApp::get().gameStarted);
        if (reply.getResponseType() != ResponseType::None) heard.push_back(reply.getResponseType());
    });
    player.untilGameStarts();
    player.wait(1);

    EXPECT_THAT(heard, ElementsAre(ResponseType::LumiqHubPurchases));
    EXPECT_EQ(player.gems(), 100);
}

TEST_F(Session, TheServerCanChangeTheGemBalance) {
    start(returningPlayer().withGems(100));
    // The cases build on each other, so their order matters: 100 + 7 = 107, then 107 - 5 = 102. A
    // status of 1 leaves the balance alone, and setGems wins over gems.
    const std::pair<ValueMap, int> cases[] = {
        {{{"gems", 7}}, 107},
        {{{"gems", -5}}, 102},
        {{{"gems", 50}, {"status", 1}}, 102},
        {{{"gems", 50}, {"setGems", 120}}, 120},
    };
    for (const auto& [resources, balance] : cases) {
        server.answerWith(kEvent, ResponseType::Resources, resources);
        // Leaves without waiting for a batch, so 2 seconds are enough for the answer.
        QRSManager::get().sendRequestWithoutDelay(kEvent);
        player.wait(2);
        EXPECT_EQ(player.gems(), balance);
    }
}

TEST_F(Session, TheTenthRejectionReloadsTheGame) {
    startQuietly();
    // An answer of the rejecting type with status 1 does not count as a rejection, or these ten
    // would reload the game by themselves.
    server.answerWith(kEvent, ResponseType::Rejected, {{"status", 1}});
    sendEvents(10);
    // Lets the ten be answered with the old status before the script changes.
    player.wait(1);
    server.answerWith(kEvent, ResponseType::Rejected, {{"status", ResponseStatus::Rejected}});
    sendEvents(9);
    // Longer than a batch interval, so all nine have been answered, and still no new session
    // begins.
    player.wait(12);
    EXPECT_THAT(received(RequestType::SessionInit), IsEmpty());

    // The tenth that counts. The new SessionInit shows that the game has reloaded.
    sendEvents(1);
    untilReceived(RequestType::SessionInit);
    player.untilGameStarts();
}

TEST_F(Session, AChangedIdentityIsStoredOnlyOnceTheServerHasTakenIt) {
    start(returningPlayer());
    const std::string udid = QRSDataManager::getUdid();
    // The stored identity now differs from what the phone reports, so the game has changes to
    // announce when it comes back.
    QRSDataManager::setUdid("old-phone");
    QRSDataManager::setLanguageCode("xx");
    // The server refuses the language, so "xx" has to remain stored below although "en" was
    // offered.
    server.answerWith(RequestType::ChangeLanguage, ResponseType::LanguageChanged,
                      {{"status", 1}, {"languageCode", "en"}});
    server.clearLog();
    player.stayAway(1);
    player.wait(1);
    QRSManager::get().getConnectionManager().updateCountryCodeStoreIfChanged("PT");
    player.wait(1);

    EXPECT_THAT(server.requests(RequestType::ChangeUdid), ElementsAre(HasField("newUdid", udid)));
    // Once the change is accepted, the new udid stands in the header of the next connection.
    EXPECT_THAT(received(RequestType::ConnectToQueues).back().header, HasField("udid", udid)) << "on a new socket";
    EXPECT_THAT(server.requests(RequestType::ChangeLanguage), testing::Contains(HasField("newLanguageCode", "en")));
    EXPECT_EQ(QRSDataManager::getLanguageCode(), "xx");
    EXPECT_EQ(QRSDataManager::getCountryCodeStore(), "PT");
    // The store's country has changed to PT, but that is not announced as a change of the device's
    // country.
    EXPECT_THAT(server.requests(RequestType::ChangeDeviceCountry), IsEmpty());
}

TEST_F(Session, ALoginThatStallsStartsAgain) {
    server.script(RequestType::SessionInit, [this](const Request&, Answer& answer) {
        // A reply under another id does not answer the request, so the login hears nothing of use.
        // The script then removes itself, and the second attempt gets a normal answer.
        answer.back().requestId = "somebody else's";
        server.answerNormally(RequestType::SessionInit);
    });
    start();

    const std::vector<Request> inits = received(RequestType::SessionInit);
    ASSERT_THAT(inits, SizeIs(2));
    EXPECT_NE(inits[0].id, inits[1].id);
    EXPECT_NEAR(inits[1].receivedAt - inits[0].receivedAt, 8, 1);
    // During the stalled login no ping is sent; the waiting ends in a fresh SessionInit with a new
    // id.
    for (const Request& ping : received(RequestType::Ping)) EXPECT_GT(ping.receivedAt, inits[1].receivedAt);
}

TEST_F(Session, DamagedRequestFilesDoNotStopTheStart) {
    start(returningPlayer());
    sendEvents(3);
    phone.terminate();
    const std::string queue = phone.appFolder() + "qrs/queue.qrs";
    // Forty characters end inside the JSON, and the other file is not JSON at all. Both are
    // replaced after the game was terminated, so that it cannot write over them.
    replaceFile(queue, readFile(queue).value().substr(0, 40));
    replaceFile(phone.appFolder() + "qrs/cache.qrs", "\x89PNG\r\n\x1a garbage");

    start();
    EXPECT_EQ(state(), State::Established);
}

TEST_F(Session, WhatAKilledWriteLeftBesideTheRequestsAndTheAccountGoesAtTheNextStart) {
    start(returningPlayer());
    phone.terminate();
    const std::string qrs = phone.appFolder() + "qrs/";
    // A draft is the file's name, a dot and six letters or digits. The others come close: three
    // letters, a further ending, or a hyphen among the six.
    const std::vector<std::string> drafts{qrs + "cache.qrs.x7Ab9Q", qrs + "queue.qrs.000000"};
    const std::vector<std::string> others{qrs + "cache.qrs.old", qrs + "cache.qrs.x7Ab9Q.old",
                                          qrs + "cache.qrs.x7-b9Q"};
    for (const std::string& path : drafts) replaceFile(path, "{");
    for (const std::string& path : others) replaceFile(path, "{");

    start();
    for (const std::string& path : drafts) EXPECT_FALSE(isFile(path)) << path;
    for (const std::string& path : others) EXPECT_TRUE(isFile(path)) << path;

    // Hides the fixture's server for the rest of the test. The account file follows the same rule:
    // opening it removes the draft and keeps the file.
    const TemporaryFolder server;
    const std::string account = server.write("account.json", R"({"current": "Ada", "players": {"Ada": {}}})");
    const std::string draft = server.write("account.json.Zz09aB", "{");
    EXPECT_EQ(host::Account(server.path()).username(), "Ada");
    EXPECT_FALSE(isFile(draft));
    EXPECT_TRUE(isFile(account));
}

TEST_F(Session, AProfileTravelsWithItsIdsAndPricesAsText) {
    startQuietly();
    // Only the name, zodiac sign and hair price are set. Prices left alone travel as "0", while
    // empty traits and clothes are left out of the request.
    QRSPlayer::get().changePlayerProfile({.name = "Ada", .appearance = {.zodiacId = 3}, .hairPrice = 15});
    QRSPlayer::get().changePlayerProfile({.changedTraits = {{2, 40}}});
    untilReceived(RequestType::ChangePlayerProfile, 2);

    // The trait's number becomes a text because it is a key, but its value stays a number.
    EXPECT_THAT(server.requests(RequestType::ChangePlayerProfile),
                ElementsAre(AllOf(HasField("zodiacId", "3"), HasField("hairPrice", "15"), HasField("outfitPrice", "0"),
                                  Not(HasField("changedTraits")), Not(HasField("clothesDict"))),
                            HasField("changedTraits", ValueMap{{"2", 40}})));
}

}  // namespace
