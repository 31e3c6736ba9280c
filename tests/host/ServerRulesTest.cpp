#include <optional>

#include "Base/values/ValueAccessors.h"
#include "host/server/ServerRules.h"
#include "tests/support/Matchers.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace host;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

auto Is(ResponseType type) {
    return Field(&Response::type, type);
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

TEST_F(StandInRules, WebPurchasesComeAtEachLoginUntilTheClientHasCreditedThem) {
    using enum ResponseType;
    const ValueVector purchase{ValueMap{{"purchaseId", "web-1"}, {"freeDailyRewards", ValueVector{30}}}};
    {
        Account account(folder.path());
        ServerRules(account).addLumiqHubPurchases(purchase);
    }
    const Answer login = ask(RequestType::FirstCommunication);
    ASSERT_THAT(login,
                ElementsAre(Is(Username), Is(Profiles), Is(SavedGame), Is(LumiqHubPurchases), Is(FirstCommunication)));
    EXPECT_THAT(valueVectorForKey(login[3].data, "lumiqHubPurchases"), ElementsAre(Value(purchase[0])));
    EXPECT_THAT(ask(RequestType::FirstCommunication), testing::Contains(Is(LumiqHubPurchases)));

    ask(RequestType::LumiqHubConsumePendingPurchases);
    EXPECT_THAT(ask(RequestType::FirstCommunication),
                ElementsAre(Is(Username), Is(Profiles), Is(SavedGame), Is(FirstCommunication)));
}

TEST_F(StandInRules, ADeletedAccountTakesNoLateSnapshot) {
    Account account(folder.path());
    account.setSavedGame("before");
    ServerRules(account).answer({RequestType::DeleteUserAccount, "id"});
    account.setSavedGame("after");
    EXPECT_THAT(account.savedGame(), HasSubstr("SessionState"));
}

}  // namespace
