/*
 * Checks how content tables are read, searched, hashed and linked. A test ships or loads small
 * JSON tables through the shared fixture and then asks the content object for records, by id, by
 * position or by a linked product. Tests that need the other tables as well add the sample pack
 * behind the shipped folder, so that a file of the test hides the sample one. Where loading runs
 * on the worker, the threads are waited for and the queued jobs run before anything is counted.
 */
#include "Base/content/PlaceProfile.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/util/Encryption.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/core/AutoreleasePool.h"
#include "npcs/records/NPCProfile.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "tests/Base/ContentTest.h"
#include "tests/support/Paths.h"

using namespace tables;
using testing::ElementsAre, testing::Field;

namespace {

class ContentTables : public ContentTest {
protected:
    /// What the test ships comes first, and the sample content stands in for the rest.
    void addSampleContent() {
        engine::FileUtils::get().setSearchPaths({folders.pack.path(), buildPath("content/pack")});
    }

    // The pool is shared by the whole process, so it is emptied here to keep objects of one test
    // from living on into the next.
    void TearDown() override { engine::AutoreleasePool::get().clear(); }
};

// Field accepts a pointer as well as an object, so one matcher serves both lists and single
// lookups. A null pointer simply does not match.
auto named(const char* name) {
    return Field(&PlaceProfile::name, name);
}

TEST_F(ContentTables, RecordsKeepTheOrderOfTheFileAndALaterIdWins) {
    EXPECT_EQ(content.getProfile(7, kPlaces), nullptr);
    load(kPlaces, R"([{"profileId": 7, "name": "Lost"}, {"profileId": "12", "name": "Pier"}, 5,
                      {"name": "Nowhere"}, {"profileId": 7, "name": "Roof"}])");

    // The bare 5 is skipped. The second record 7 replaces the first and stands at its own later
    // place, which puts Roof last.
    EXPECT_THAT(content.getProfiles(kPlaces), ElementsAre(named("Pier"), named("Nowhere"), named("Roof")));
    EXPECT_THAT(content.getProfile(7, kPlaces), named("Roof"));
    // An id written as text, "12", is found as the number 12.
    EXPECT_THAT(content.getProfile(12, kPlaces), named("Pier"));
    // A record without an id is filed under 0.
    EXPECT_THAT(content.getProfile(0, kPlaces), named("Nowhere"));
}

TEST_F(ContentTables, NothingLoadsFromABadFileOrInTheBackground) {
    EXPECT_FALSE(content.load(kPlaces));
    // An empty list, an object in place of a list, and a list that is cut short all count as
    // failures.
    for (const char* text : {"[]", "{}", R"([{"profileId": 1})"}) {
        ship("places.json", text);
        EXPECT_FALSE(content.load(kPlaces)) << text;
    }
    ship("places.json", R"([{"profileId": 1}])");
    // The file is valid by now, so only the pause can make this load fail.
    director.pause();
    EXPECT_FALSE(content.load(kPlaces));
    EXPECT_THAT(content.getProfiles(kPlaces), ElementsAre());
}

TEST_F(ContentTables, LoadingAllIsAnnouncedOnceAndReadsOnlyWhatIsMissing) {
    int announcements = 0;
    ObserverEventHandler observer;
    observer.addObserver("gameProfilesLoaded", [&] { ++announcements; });
    const auto loadOnTheWorker = [&] {
        runOnThread(kLoadingWorker, [&] { content.loadAll(); });
        threads.wait();
        runJobsAfter();
    };
    addSampleContent();
    // An empty table makes the whole load incomplete, so nothing is announced although the sample
    // pack fills the other tables.
    ship("places.json", "[]");
    loadOnTheWorker();
    EXPECT_EQ(announcements, 0);

    ship("places.json", R"([{"name": "Pier"}])");
    loadOnTheWorker();
    // The second run finds nothing missing and must not announce again.
    loadOnTheWorker();
    EXPECT_EQ(announcements, 1);

    const std::vector<Profile*> npcs = content.getProfiles("npcs");
    ship("places.json", R"([{"name": "Roof"}])");
    content.unload(kPlaces);
    loadOnTheWorker();
    EXPECT_EQ(announcements, 2);
    EXPECT_THAT(content.getProfiles(kPlaces), ElementsAre(named("Roof")));
    // The same pointers as before show that only the unloaded table was read again.
    EXPECT_EQ(content.getProfiles("npcs"), npcs);
}

TEST_F(ContentTables, EveryTableHasAHashAndTheServersReplacesIt) {
    ship("places.json", "abc");
    content.calculateProfileHashes();
    EXPECT_EQ(content.profileHashes.size(), 36);
    // The hash covers the raw bytes of the file, so "abc" need not be valid JSON.
    EXPECT_EQ(content.profileHashes["places"], orvautils::encryption::md5("abc"));

    const std::string before = content.combinedHash;
    content.setProfileHash(kPlaces, "newer");
    content.calculateCombinedHash();
    EXPECT_NE(content.combinedHash, before);
}

TEST_F(ContentTables, AnNPCComesBeforeOtherCharactersOfItsId) {
    load(kNPCs, R"([{"profileId": 1}])");
    load(kCharacters, R"([{"profileId": 1}, {"profileId": 2}])");
    load(kAICharacters, R"([{"profileId": 1}, {"profileId": 3}])");

    // Id 1 is in all three tables, and the NPC wins in both lookups. Ids 2 and 3 then show that
    // each lookup falls back to just one of the other tables.
    EXPECT_EQ(content.getNPCOrCharacterWithId(1), content.getProfile(1, "npcs"));
    EXPECT_EQ(content.getRegularOrAINPCWithId(1), content.getProfile(1, "npcs"));
    EXPECT_TRUE(content.getNPCOrCharacterWithId(2) && content.getRegularOrAINPCWithId(3));
    EXPECT_FALSE(content.getNPCOrCharacterWithId(3) || content.getRegularOrAINPCWithId(2));
}

TEST_F(ContentTables, ALookThatIsMissingIsReportedAndTheDefaultStandsIn) {
    addSampleContent();
    ASSERT_TRUE(parameters.loadAll() && content.loadAll());
    const int outfit = content.getProfiles("characterOutfits").at(0)->profileId;
    const int background = content.getProfiles("characterBackgrounds").at(0)->profileId;

    EXPECT_EQ(content.getLookForId(ChangeLookType::Outfit, outfit),
              content.getLookProfileForIdForAvatar(ChangeAvatarType::Outfit, outfit)->getLook());
    EXPECT_NE(content.getLookProfileForId(ChangeLookType::Background, background), nullptr);
    EXPECT_NE(content.getLookForId(ChangeLookType::Background, background), nullptr);
    // Two lookups of the background leave exactly one report, and those of the outfit leave none.
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.setCustomCrashlyticsLog"),
                ElementsAre(testing::EndsWith("missing look profile " + std::to_string(background))));
}

TEST_F(ContentTables, AnOfferIsFoundByTheProductThatItIsLinkedTo) {
    load(kInAppProducts, R"([{"profileId": 5, "productId": "gems.small"}])");
    load(kBasicGemsOffers, R"([{"profileId": 1, "inAppProductProfileId": 404},
                               {"profileId": 2, "inAppProductProfileId": 5},
                               {"profileId": 3, "inAppProductProfileId": 5}])");
    load(kPremiumOffers, R"([{"profileId": 4, "inAppProductProfileId": 5}])");
    // Offers name a product by its profile id, so the link can only be made once both sides are
    // loaded. Offer 1 points at a product that does not exist, and of offers 2 and 3, which share
    // product 5, the first is returned.
    content.connectOffersWithInAppProducts();

    EXPECT_EQ(content.getBasicGemsOfferProfileWithProductId("gems.small"), content.getProfile(2, kBasicGemsOffers));
    EXPECT_NE(content.getPremiumOfferProfileWithProductId("gems.small"), nullptr);
    EXPECT_EQ(content.getInAppProductWithProductId("gems.large"), nullptr);
}

}  // namespace
