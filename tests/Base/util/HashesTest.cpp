#include <gmock/gmock.h>

#include "Base/content/ContentHashes.h"
#include "Base/util/CityHash.h"
#include "Base/util/Encryption.h"
#include "Base/util/SqRandom.h"
#include "tests/support/TemporaryFolder.h"

using namespace orvautils::encryption;

namespace {

TEST(Hashes, Base64IsStandardAndStopsAtAForeignCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_EQ(base64Decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64Decode("Z\xFF"), "");
}

TEST(Hashes, DigestsMatchThePublishedOnesAndAnEmptyFileHasNone) {
    const TemporaryFolder folder;
    EXPECT_EQ(md5OfFile(folder.write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha1OfFile(folder.write("ab", "ab"), "c"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Base64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(sha1OfFile(folder.write("empty", ""), "key") + md5OfFile(folder / "missing"), "");
}

TEST(Hashes, ScramblingIsUndoneByItsKey) {
    const std::string scrambled = encrypt("meet me at nine~", "a key!");
    EXPECT_NE(scrambled, base64Encode("meet me at nine~"));
    EXPECT_EQ(decrypt(scrambled, "a key!"), "meet me at nine~");
    EXPECT_EQ(decrypt(encrypt("hi", ""), ""), "hi");
}

// The numbers were printed by std::hash<std::string> of libc++ 14 on x86-64.
TEST(Hashes, TheCombinedHashIsBuiltOnTheStringHashOfLibcxx) {
    std::string text;
    for (int index = 0; index < 200; ++index) text += static_cast<char>(index * 37 + 200);
    const std::pair<int, std::uint64_t> prefixes[] = {
        {0, 11160318154034397263u},  {3, 539339867872874618u},    {7, 4965746526634522600u},
        {16, 18004878088377884256u}, {17, 6760388421195852277u},  {32, 4209848782056116648u},
        {33, 4181929632562199446u},  {64, 9341063602941289258u},  {65, 5763308577958178077u},
        {128, 7577378942557842733u}, {200, 7897588956225154285u},
    };
    for (const auto& [size, hash] : prefixes) EXPECT_EQ(cityHash64(text.substr(0, size)), hash) << size;

    EXPECT_EQ(combineHashes({}), "0");
    EXPECT_EQ(combineHashes({{"places", md5("")}, {"npcs", md5("abc")}}), "8735230577816743065");
}

TEST(Hashes, ASeedAlwaysGivesTheSameNoise) {
    SqRandom::seed(0);
    EXPECT_EQ(SqRandom::getInt(0), 436901570);

    SqRandom::seed("lumiq");  // Its sequence is 1613384212, 969414501, 461587495, 2536647379.
    EXPECT_EQ(SqRandom::getIntInRange(5, 10), 7);
    EXPECT_TRUE(SqRandom::getBool());
    EXPECT_FLOAT_EQ(SqRandom::getProbability(1000), 0.495f);
    EXPECT_FLOAT_EQ(SqRandom::getProbabilityInRange(1, 3), 1 + 2 * 0.6647379f);
}

}  // namespace
