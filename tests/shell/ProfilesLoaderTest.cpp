/*
 * Checks how content files offered by the server are downloaded, put to use, reported back, and
 * replaced by the shipped ones when they cannot be read. A test changes what the server offers,
 * starts or restarts the game, and compares the content in use, the fetches of each asset and the
 * number of logins, counted as SessionInit requests. The hashes in FirstCommunication show which
 * version of a file the device says it has.
 */
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizationController.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;
using host::Answer;
using host::Request;
using host::Response;
using orvautils::encryption::md5;
using testing::SizeIs;

namespace {

class ContentUpdate : public GameTest {
protected:
    static constexpr int kNewSign = 987;

    static std::string shipped(const std::string& name) {
        return readFile(buildPath("content/pack/" + name + ".json")).value();
    }

    /// The shipped table of zodiac signs, with one more.
    static std::string newZodiacs() {
        ValueVector signs = orvautils::json::toValueVector(shipped(std::string(tables::kZodiacs.name))).value();
        // Copying a shipped sign keeps its other fields valid; only the id tells the new row
        // apart.
        signs.push_back(signs.front());
        signs.back().asValueMap()["profileId"] = kNewSign;
        return orvautils::json::fromValueVector(signs);
    }

    // Returns the name of the hosted asset, which the tests use to count its fetches or to replace
    // its bytes.
    std::string offerNewZodiacs() { return server.offerContent(std::string(tables::kZodiacs.name), newZodiacs()); }
    static bool knowsTheNewSign() { return GameProfile::get().getProfile(kNewSign, tables::kZodiacs.name); }

    /// Lists the file in the localized lists of Spanish, beside the shipped download lists, and hosts it.
    std::string offerTranslation(const std::string& fileName, const std::string& bytes) {
        // The shipped lists are sent back with just entry 102 of the Spanish items replaced, so
        // the rest of the download lists stays as it was.
        ValueMap lists = orvautils::json::toValueMap(shipped("downloads")).value();
        ValueMap& spanish = lists["shared"].asValueMap()["es"].asValueMap()["items"].asValueMap();
        spanish["102"] = ValueMap{{fileName, md5(bytes)}};
        server.offerContent("downloads", orvautils::json::fromValueMap(lists));
        // An asset is named by the MD5 of its bytes plus the file's extension, so the same bytes
        // under the same extension share one asset and one fetch count.
        const std::string asset = md5(bytes) + fileName.substr(fileName.rfind('.'));
        server.assets().put(asset, bytes);
        return asset;
    }

    // Gives the end iterator when the answer has no such response, so a caller that dereferences
    // the result needs the response to be there.
    static auto responseOf(Answer& answer, ResponseType type) {
        return std::ranges::find(answer, type, &Response::type);
    }
};

TEST_F(ContentUpdate, ChangedFilesAreFetchedOnceUsedAndReportedAtTheNextLogin) {
    // substr(1) drops the shipped file's opening brace, so that the new member can go in front of
    // the shipped ones.
    const std::string parameters = R"({"fromTheServer":7,)" + shipped("parameters").substr(1);
    // The extra space changes the hash but not the meaning, which makes the file count as changed
    // while the lists stay the same.
    const std::string downloads = shipped("downloads") + ' ';
    const std::string assets[] = {offerNewZodiacs(), server.offerContent("parameters", parameters),
                                  server.offerContent("downloads", downloads)};
    start();
    EXPECT_TRUE(knowsTheNewSign());
    EXPECT_EQ(intForKey(Parameters::get().getParameters(), "fromTheServer"), 7);

    restart();
    EXPECT_TRUE(knowsTheNewSign());
    // The second start must use the stored files: one more fetch of an asset would make its count
    // 2.
    for (const std::string& asset : assets) EXPECT_EQ(server.assets().fetchCount(asset), 1);
    EXPECT_THAT(valueMapForKey(server.requests(RequestType::FirstCommunication).at(1), "hashes"),
                testing::AllOf(HasField(std::string(tables::kZodiacs.name), md5(newZodiacs())),
                               HasField("parameters", md5(parameters)), HasField("downloads", md5(downloads))));
}

TEST_F(ContentUpdate, AFailedDownloadStartsTheLoadingAgain) {
    // The file is listed but has no bytes to serve, so the first download fails. When the session
    // ends, the script offers the file again with its bytes, and the second login can fetch it.
    server.assets().put(offerNewZodiacs(), std::nullopt);
    server.script(RequestType::SessionEnd, [this](const Request&, Answer&) { offerNewZodiacs(); });
    start();

    EXPECT_THAT(server.requests(RequestType::SessionInit), SizeIs(2));
    EXPECT_TRUE(knowsTheNewSign());
}

TEST_F(ContentUpdate, DownloadsThatDoNotReadGiveWayToTheShippedFilesWithoutALoadingLoop) {
    const std::string zodiacs(tables::kZodiacs.name);
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"parameters", {"", "[1, 2]", "{}", R"({"cut": )", R"("text")"}},
        {zodiacs, {"", "[]", R"({"profileId": 987})", R"([{"cut": )"}},
        {"downloads", {"", "{}", "[1]", R"({"cut": )"}},
    };
    const ValueMap shippedParameters = orvautils::json::toValueMap(shipped("parameters")).value();
    const std::size_t shippedSigns = orvautils::json::toValueVector(shipped(zodiacs)).value().size();
    java.language = "es";
    start(returningPlayer());
    for (const auto& [name, published] : cases) {
        for (const std::string& broken : published) {
            SCOPED_TRACE(name + ": " + broken);
            // Counted afresh for each case, because the server keeps its requests through all the
            // restarts.
            const std::size_t logins = server.requests(RequestType::SessionInit).size();
            const std::string asset = server.offerContent(name, broken);
            const int fetches = server.assets().fetchCount(asset);  // The same text may have come as another file.
            restart();
            player.tap("Match");

            EXPECT_EQ(server.assets().fetchCount(asset), fetches + 1);
            // One login is enough: the broken file is fetched once and the shipped one used within
            // the same loading. A second login here would be the start of a loop.
            EXPECT_THAT(server.requests(RequestType::SessionInit), SizeIs(logins + 1));
            EXPECT_EQ(Parameters::get().getSection("matchParameters"),
                      valueMapForKey(shippedParameters, "matchParameters"));
            EXPECT_THAT(GameProfile::get().getProfiles(zodiacs), SizeIs(shippedSigns));
            // The next login learns that the device has the shipped file, not the broken one.
            player.quit();
            start();
            EXPECT_THAT(valueMapForKey(server.requests(RequestType::FirstCommunication).back(), "hashes"),
                        HasField(name, md5(shipped(name))));
        }
    }

    // A translation comes with the download lists, which name its hash. It is read as the game starts, once fetched.
    for (const std::string broken : {"", "[1]", R"(<?xml version="1.0"?><plist><dict><key>Shop</key>)"}) {
        SCOPED_TRACE("102_other.plist: " + broken);
        const std::string asset = offerTranslation("102_other.plist", broken);
        const int fetches = server.assets().fetchCount(asset);
        const std::size_t logins = server.requests(RequestType::SessionInit).size();
        // The broken translation does not count as fetched, so each of the two restarts downloads
        // it once more, with one login apiece, while the text still comes out in Spanish.
        restart();
        restart();

        EXPECT_EQ(LocalizationController::get().translate("Shop"), "Tienda");
        EXPECT_EQ(server.assets().fetchCount(asset), fetches + 2);
        EXPECT_THAT(server.requests(RequestType::SessionInit), SizeIs(logins + 2));
    }
}

TEST_F(ContentUpdate, TheListMayComeAfterTheSavedGame) {
    offerNewZodiacs();
    server.script(RequestType::FirstCommunication, [](const Request&, Answer& answer) {
        // Puts the saved game where the list of profiles was, so the client meets the two in the
        // opposite order.
        std::iter_swap(responseOf(answer, ResponseType::Profiles), responseOf(answer, ResponseType::SavedGame));
    });
    start();

    EXPECT_TRUE(knowsTheNewSign());
    EXPECT_THAT(server.requests(RequestType::SessionInit), SizeIs(1));
}

TEST_F(ContentUpdate, ANameThatLeadsOutOfTheProfilesFolderIsSkipped) {
    // This is where "../victim" would land from a folder inside app, so an unchanged text shows
    // that nothing was written there.
    const std::string victim = data.write("app/victim.json", "precious");
    const std::string asset = server.offerContent("../victim", "[]");
    server.offerContent("sub/folder", "[]");
    start();

    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_EQ(server.assets().fetchCount(asset), 0);
}

}  // namespace
