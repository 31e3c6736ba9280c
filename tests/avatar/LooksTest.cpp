/*
 * Checks the data behind looks without any screen. A PlayerLook holds two maps from slot name to
 * item id, skins and clothes, where an id of 0 means an empty slot, and the tests pin how looks
 * are filled, merged, compared and saved. The profiles for outfits, hairstyles, backgrounds and
 * characters are built straight from records, with parameters and tables supplied by the test
 * where a price, pronoun or full look depends on them.
 */
#include "Base/localization/LocalizedText.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterFullLookProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "tests/support/GameStateTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Looks = GameStateTest;
using Slots = PlayerLook::SlotMap;

// Sets the maps directly, past the merging rules of the setters, so a test starts from exactly
// these slots, zeros included.
PlayerLook lookOf(Slots skins, Slots clothes) {
    PlayerLook look;
    look.skins = std::move(skins);
    look.clothes = std::move(clothes);
    return look;
}

TEST_F(Looks, ContentFillsOnlyEmptySlotsAndSavingDropsEmptyClothes) {
    // Ids are read leniently: the text "7" becomes 7, and a list, as for the skirt, yields no
    // item.
    PlayerLook look(
        ValueMap{{"skinIds", ValueMap{{"hair", 0}}},
                 {"clothIds", ValueMap{{"top", 5}, {"coat", "7"}, {"dress", 0}, {"skirt", ValueVector{1}}}}});
    // The top is taken, so 5 stays and 9 is ignored. The shoes are empty and become 3, until the
    // next call clears them again with 0.
    look.setClothesIdsFromValueMap({{"top", 9}, {"shoes", 3}});
    look.setClothesId(0, "shoes");

    EXPECT_EQ(look.getHairstyleId(), 0);
    EXPECT_THAT(look.getAllItems(), ElementsAre(5, 7));
    // Empty clothes are left out of the saved form, but the hair's 0 is kept.
    EXPECT_EQ(encoded(look), R"({"__class__":"PlayerLook","skinIds":{"hair":0},"clothIds":{"coat":7,"top":5}})");
}

TEST_F(Looks, ChangingClothesKeepsWhatIsPartOfThePerson) {
    PlayerLook look = lookOf({}, {{"top", 1}, {"glasses", 300}, {"tattoo", 2}});

    // The top goes and the dress comes in, while glasses and tattoo count as part of the person:
    // 300 wins over the incoming 200.
    look.setClothesKeepSlotsFrom(lookOf({}, {{"dress", 100}, {"glasses", 200}}));
    // Copying a look onto itself must change nothing. Clearing the clothes before reading the
    // source would lose the dress.
    look.setClothesKeepSlotsFrom(look);
    EXPECT_EQ(look.clothes, (Slots{{"dress", 100}, {"glasses", 300}, {"tattoo", 2}}));

    // This takes the dress off too and leaves just the kept slots.
    look.removeAllClothesKeepSlotForNPC();
    EXPECT_EQ(look.clothes, (Slots{{"glasses", 300}, {"tattoo", 2}}));
}

TEST_F(Looks, OnlyTheNonEmptyFormsIgnoreABareLook) {
    const PlayerLook dressed = lookOf({{"hair", 4}}, {{"top", 1}});
    const PlayerLook bare;
    PlayerLook look = dressed;

    // A bare look has nothing to give, so these two forms leave the hair and the top as they are.
    look.setNonEmptyHairFrom(bare);
    look.setNonEmptyClothesFrom(bare);
    EXPECT_TRUE(look.isEqual(dressed));

    // The plain forms copy emptiness as well, and the look ends up bare.
    look.setHairFrom(bare);
    look.setClothesFrom(bare);
    EXPECT_TRUE(look.isEqual(bare));
}

TEST_F(Looks, AnEmptySlotCountsInSizeButNotByName) {
    // The comparison looks at the number of entries first: two here against one, so they differ
    // although the dress is empty. With shoes at 0 the numbers match, and a slot missing on one
    // side equals a 0 on the other. Shoes at 2 don't.
    const PlayerLook look = lookOf({}, {{"top", 1}, {"dress", 0}});
    EXPECT_FALSE(look.isClothesEqual(Slots{{"top", 1}}));
    EXPECT_TRUE(look.isClothesEqual(Slots{{"top", 1}, {"shoes", 0}}));
    EXPECT_FALSE(look.isClothesEqual(Slots{{"top", 1}, {"shoes", 2}}));
}

TEST_F(Looks, EachSlotNamesItsFile) {
    PlayerLook& look = *PlayerLook::getDefaultLook(PlayerLook::kMaleSkeleton);
    // Lays two items over the default look; the other files below come from the default's own
    // slots.
    look.addLook(lookOf({}, {{"shoes", 13003}, {"glasses", 19901}}));

    // The name depends on slot and id: some items have a picture of their own, others an atlas,
    // even among the clothes. An empty slot gives an empty name.
    const std::pair<const char*, const char*> files[] = {{"body", "24000_body.webp"},
                                                         {"head", "head26000.atlas"},
                                                         {"top", "clothes10916.atlas"},
                                                         {"bracelet", "clothes19900.atlas"},
                                                         {"shoes", "13003_shoes.webp"},
                                                         {"glasses", "19901_accessories-glasses.webp"},
                                                         {"dress", ""},
                                                         {"tattoo", ""}};
    for (const auto& [slot, file] : files) EXPECT_EQ(look.getFileName(slot), file);
}

TEST_F(Looks, AnOutfitCostsItsCategoryBeforeItsOwnPrice) {
    useParameters(R"({"dressPricePerCategory": {"gala": 25}})");
    const auto priceOf = [](const ValueMap& record) { return CharacterOutfitProfile(record).getPriceGems(); };

    // A listed category sets the price, 25, and the record's own 3 is ignored.
    EXPECT_EQ(priceOf({{"priceGems", 3}, {"costCategory", "gala"}}), 25);
    // A category missing from the parameters falls to 10, not to the record's 3. The own price
    // counts only without a category.
    EXPECT_EQ(priceOf({{"priceGems", 3}, {"costCategory", "unlisted"}}), 10);
    EXPECT_EQ(priceOf({{"priceGems", 3}}), 3);
    // Text in place of a number reads as 0 gems but marks the outfit for the default cost. A real
    // 0 means free and doesn't set that mark.
    EXPECT_EQ(priceOf({{"priceGems", "outfitCost"}}), 0);
    EXPECT_TRUE(CharacterOutfitProfile(ValueMap{{"priceGems", "outfitCost"}}).shouldUseDefaultCost());
    EXPECT_FALSE(CharacterOutfitProfile(ValueMap{{"priceGems", 0}}).shouldUseDefaultCost());
}

TEST_F(Looks, ItemsDownloadTheirLookAndThemselves) {
    std::set<int> ids;
    // The ids are added to the caller's set, so several items can gather into one. An outfit adds
    // itself, 1, and its clothes, 2.
    CharacterOutfitProfile(ValueMap{{"profileId", 1}, {"clothIds", ValueMap{{"top", 2}}}}).addDLCIds(ids);
    CharacterBackgroundProfile(ValueMap{{"profileId", 3}}).addDLCIds(ids);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));
}

// The capital M is male for a hairstyle but falls back to female for a full look, so the table in
// the next test writes a small m.
TEST_F(Looks, AFullLookIsStricterAboutGenderThanAHairstyle) {
    const ValueMap record{{"gender", "M"}};
    EXPECT_EQ(CharacterHairstyleProfile(record).gender, CharacterGender::Male);
    EXPECT_EQ(CharacterFullLookProfile(record).gender, CharacterGender::Female);
}

TEST_F(Looks, ACharacterFillsItsOwnNamesAndPronouns) {
    useParameters(R"({"pronouns": {"his": {"M": "his", "F": "her"}}})");
    useTable(tables::kCharacterFullLook, R"([{"profileId": 7, "gender": "m"}])");
    // Full look 7 is in the table above and gives Sam his gender; 8 is not, which leaves Mia to
    // the fallbacks.
    const CharacterProfile sam(
        ValueMap{{"profileId", 1}, {"name", "Sam Lee"}, {"shortName", "Sam"}, {"fullLookId", 7}});
    const CharacterProfile mia(ValueMap{{"profileId", 2}, {"shortName", "Mia"}, {"fullLookId", 8}});

    LocalizedText text("[NPCFullName] gives [NPCShortName2] [his] coat, says [NPCShortName] to [playerName]");
    // Fills the full name and the unnumbered short name; the numbered placeholder is left for
    // another character.
    EXPECT_TRUE(sam.replaceShortAndFullName(text));
    // The text has no third short name, so nothing is replaced and the result says so.
    EXPECT_FALSE(mia.replaceShortName(text, true, 3));
    mia.replaceShortName(text, true, 2);
    sam.replacePronouns(text);
    // The player's placeholder belongs to no character and must survive all the replacements.
    EXPECT_EQ(text.text, "Sam Lee gives Mia his coat, says Sam to [playerName]");

    // Mia's full look is missing.
    EXPECT_EQ(mia.getPronounValueFromGender("his"), "her");
    // Without a full look, both the pronoun and the look fall back to the female default.
    EXPECT_TRUE(mia.getLook()->isEqual(*PlayerLook::getDefaultLook(PlayerLook::kFemaleSkeleton)));
}

}  // namespace
