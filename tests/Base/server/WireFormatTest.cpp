#include <gmock/gmock.h>

#include "Base/server/QRSResponse.h"
#include "Base/server/QRSTypesHelper.h"
#include "Base/server/ServerSettings.h"
#include "Base/server/connection/WebSocketManager.h"
#include "tests/support/Printers.h"

using namespace engine;
using testing::IsEmpty;

namespace {

TEST(WireFormat, AFrameIsTakenWholeOrNotAtAll) {
    const ValueMap reply{{"data", ValueMap{{"gems", 5}, {"status", 1}}}, {"header", ValueMap{{"messageType", 4}}}};
    const std::string bytes = WebSocketManager::encodeMsgPack(reply);
    EXPECT_EQ(WebSocketManager::decodeMsgPack(bytes), reply);

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THAT(WebSocketManager::decodeMsgPack(bytes.substr(0, length)), IsEmpty()) << length;
    }
    EXPECT_THAT(WebSocketManager::decodeMsgPack("\x92\x01\x02"), IsEmpty()) << "an array";
}

TEST(WireFormat, AStatusIsReadLeniently) {
    const auto statusOf = [](const ValueMap& data) {
        QRSResponse response;
        response.init({{"data", data}});
        return response.getStatus();
    };
    EXPECT_EQ(statusOf({}), ResponseStatus::Success);
    EXPECT_EQ(statusOf({{"status", "115"}}), ResponseStatus::UpdateRequired);
    EXPECT_EQ(statusOf({{"status", ValueMap{}}}), ResponseStatus::Unreadable);
}

TEST(WireFormat, TheServerKnows168Events) {
    int count = 0;
    for (int type = 0; type < 2000; ++type) count += QRSTypesHelper::isEvent(RequestType{type});
    EXPECT_EQ(count, 168);
    for (const int gap : {600, 1203, 1253, 1342}) EXPECT_FALSE(QRSTypesHelper::isEvent(RequestType{gap})) << gap;
}

TEST(WireFormat, SettingsReplaceOnlyTheAddressesThatTheyName) {
    EXPECT_EQ(ServerSettings::getRelayUrl(), "wss://play.lumiq.invalid:443/session");

    const ServerSettings settings("", "http://assets.test/lumiq");
    EXPECT_EQ(ServerSettings::getServerUrl(), "wss://play.lumiq.invalid:443/v4");
    EXPECT_EQ(ServerSettings::getAssetUrl(), "http://assets.test/lumiq/");
}

}  // namespace
