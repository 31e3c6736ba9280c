/*
 * Writes objects to JSON and reads them back to hold the save format in place. A type names its
 * members once in listFields, and the same list serves the encoder and the decoder. An object of a
 * registered class also carries that class's name, by which a pointer to a base finds the right
 * class again. The tests cover the exact text, entries that point to nothing, absent and null
 * keys, unknown classes, values of the wrong kind, paths into a document and unusable files.
 */
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "Base/saving/FieldList.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre, testing::HasSubstr, testing::Pair;

namespace {

// The gap in the numbers shows that a map key is written as the enumerator's value, "4", and not
// as its place.
enum class Mood { Calm, Flirty = 4 };

struct Gift : Saved<Ref> {
    void listFields(FieldList& field) override { field("price", price); }
    int price = 0;
};

struct Bouquet : Gift {
    void listFields(FieldList& field) override {
        // The base lists its fields first, which puts "price" before "color" in the text; without
        // this call the price would be neither written nor read.
        Gift::listFields(field);
        field("color", color);
    }
    Color3B color;
};

struct Note {
    void listFields(FieldList& field) { field("text", text); }
    std::string text;
};

struct Diary : Saved<> {
    void listFields(FieldList& field) override {
        field("name", name);
        field("started", started);
        field("open", open);
        field("spot", spot);
        field("crush", crush);
        field("range", range);
        field("days", days);
        field("visits", visits);
        field("notes", notes);
        field("favourite", favourite);
        field("gifts", gifts);
        field("earlier", earlier);
        // An empty member leaves its key out altogether, where a plain field would write null.
        field.unlessEmpty("secret", secret);
    }

    std::string name = "unnamed";
    double started = 0;
    bool open = false;
    Vec2 spot{1, 2};
    std::optional<int> crush;
    std::pair<int, float> range;
    std::set<int> days;
    std::map<Mood, int> visits;
    std::map<std::string, std::deque<Note>> notes;
    AutoManagedPtr<Gift> favourite;
    std::vector<AutoManagedPtr<Gift>> gifts;
    std::unique_ptr<Diary> earlier;
    std::optional<std::string> secret;
};

const FactoryRegister<Gift> giftRegistration("TestGift");
const FactoryRegister<Bouquet> bouquetRegistration("TestBouquet");
const FactoryRegister<Diary> diaryRegistration("TestDiary");
// Claims a name that is already taken. "TestGift" still has to make a Gift and a Diary still be
// written as "TestDiary", so the first registration holds. Within one source file these objects
// are constructed in the order of their declaration, which makes this one the latecomer.
const FactoryRegister<Diary> lateRegistration("TestGift");

std::string encoded(const auto& value) {
    Encoder encoder;
    encoder.encodeData(value);
    return encoder.createString(false).value();
}

// The value passed in is what the object holds before reading, which lets a test see what the text
// leaves untouched.
template <class T>
T decoded(std::string_view json, T value = {}) {
    Decoder decoder;
    decoder.loadFromString(json);
    decoder.decodeData(value);
    return value;
}

TEST(SaveFormat, OneFieldListWritesAndReadsEveryKindOfMember) {
    const auto bouquet = makeManaged<Bouquet>();
    bouquet->price = 20;
    bouquet->color = {255, 90, 121};
    Diary diary;
    diary.name = "Zoë";
    diary.started = 1700000000.25;
    diary.open = true;
    diary.crush = 1001;
    diary.range = {-3, 0.5f};
    diary.days = {9, 2};
    diary.visits = {{Mood::Flirty, 5}};
    diary.notes = {{"Sam", {{"hi"}}}};
    diary.gifts = {nullptr, bouquet};

    const std::string json = encoded(diary);
    // The set comes out sorted, the empty place in the gifts is dropped, and the empty secret has
    // no key. The bouquet keeps its own class although the list holds gifts.
    EXPECT_EQ(json, R"({"__class__":"TestDiary","name":"Zoë","started":1700000000.25,"open":true,"spot":[1,2],)"
                    R"("crush":1001,"range":[-3,0.5],"days":[2,9],"visits":{"4":5},"notes":{"Sam":[{"text":"hi"}]},)"
                    R"("favourite":null,"gifts":[{"__class__":"TestBouquet","price":20,"color":[255,90,121]}],)"
                    R"("earlier":null})");
    EXPECT_EQ(encoded(decoded<std::unique_ptr<Diary>>(json)), json);

    diary.crush.reset();
    diary.secret = "Sam";
    EXPECT_THAT(encoded(diary), testing::AllOf(HasSubstr(R"("crush":null,)"), HasSubstr(R"(,"secret":"Sam"})")));
}

/// A reader that keeps nulls finds none in a list or a map: an entry that points to nothing is left out, and the
/// list reads back with one element fewer. A pair keeps its places.
TEST(SaveFormat, AListOrAMapLeavesOutAnEntryThatPointsToNothing) {
    const auto gift = [](int price) {
        auto made = makeManaged<Gift>();
        made->price = price;
        return made;
    };
    const std::vector<AutoManagedPtr<Gift>> list{gift(1), nullptr, gift(2), nullptr};
    EXPECT_EQ(encoded(list), R"([{"__class__":"TestGift","price":1},{"__class__":"TestGift","price":2}])");
    EXPECT_THAT(decoded<std::vector<AutoManagedPtr<Gift>>>(encoded(list)), testing::SizeIs(2));

    std::map<int, std::unique_ptr<Gift>> map;
    map[81001] = std::make_unique<Gift>();
    map[81002] = nullptr;
    std::map<int, std::map<std::string, Gift*>> nested{{1, {{"none", nullptr}}}};
    EXPECT_EQ(encoded(map), R"({"81001":{"__class__":"TestGift","price":0}})");
    EXPECT_EQ(encoded(nested), R"({"1":{}})");
    EXPECT_EQ(encoded(std::set<Gift*>{nullptr}), "[]");

    const std::vector<std::pair<int, AutoManagedPtr<Gift>>> pairs{{5, nullptr}, {6, gift(3)}};
    EXPECT_EQ(encoded(pairs), R"([[5,null],[6,{"__class__":"TestGift","price":3}]])");
}

TEST(SaveFormat, AnAbsentKeyKeepsTheMemberAndNullEmptiesIt) {
    const auto filled = [] {
        Diary diary;
        diary.crush = 7;
        diary.days = {1};
        diary.favourite = makeManaged<Gift>();
        diary.secret = "Sam";
        return diary;
    };
    // Keys match by case, so "NAME" is ignored. A list that is too short fills the first places
    // only: x becomes 5 and y stays 2.
    const Diary kept = decoded(R"({"NAME": "x", "unknown": [1], "spot": [5]})", filled());
    EXPECT_EQ(kept.name, "unnamed");
    EXPECT_EQ(kept.spot, Vec2(5, 2));
    EXPECT_TRUE(kept.crush && kept.favourite && kept.secret);

    const Diary emptied = decoded(R"({"crush": null, "favourite": null, "secret": null, "days": [3]})", filled());
    EXPECT_FALSE(emptied.crush || emptied.favourite || emptied.secret);
    EXPECT_THAT(emptied.days, ElementsAre(3));
}

TEST(SaveFormat, AnObjectOfAnUnknownOrUnrelatedClassIsNullAndReadingGoesOn) {
    // The name comes after the unknown object, so it also shows that the object was skipped whole.
    const auto diary = decoded<Diary>(R"({"favourite": {"__class__": "Gone", "price": 3}, "name": "Zoë"})");
    EXPECT_EQ(diary.favourite, nullptr);
    EXPECT_EQ(diary.name, "Zoë");
    EXPECT_EQ(decoded<AutoManagedPtr<Gift>>(R"({"__class__": "TestDiary"})"), nullptr);
}

/// What a later version writes, an older one reads: an entry that reads as none is left out, and the others stay.
TEST(SaveFormat, AnEntryThatReadsAsNoneIsLeftOutOfItsMapOrList) {
    // An entry reads as none if it is null, of an unknown class, without a class, or of a class
    // that is no Gift.
    const char* const entries[] = {"null", R"({"__class__": "Gone"})", R"({"price": 1})",
                                   R"({"__class__": "TestDiary"})"};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        const std::string list =
            std::string("[") + entry + R"(, {"__class__": "TestGift", "price": 9}, )" + entry + "]";
        const auto gifts = decoded<std::vector<AutoManagedPtr<Gift>>>(list);
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0]->price, 9);
        // The list alone holds the gift: a reference left behind by the reading would keep it from
        // being freed.
        EXPECT_EQ(gifts[0]->getReferenceCount(), 1);

        const std::string map =
            std::string(R"({"1": )") + entry + R"(, "2": {"__class__": "TestBouquet", "price": 4}})";
        const auto byId = decoded<std::map<int, std::unique_ptr<Gift>>>(map);
        ASSERT_THAT(byId, ElementsAre(Pair(2, testing::NotNull())));
        EXPECT_EQ(byId.at(2)->price, 4);
    }
    // An object held by value does not look at its class. A null one is left out of a map, and starts afresh in its
    // place in a list, whose places count.
    EXPECT_THAT(
        (decoded<std::map<std::string, std::deque<Note>>>(R"({"Sam": [null, {"text": "hi"}], "Ava": null})")),
        ElementsAre(Pair("Ava", testing::IsEmpty()),
                    Pair("Sam", ElementsAre(testing::Field(&Note::text, ""), testing::Field(&Note::text, "hi")))));
    EXPECT_THAT((decoded<std::map<int, Diary>>(R"({"1": null, "2": {"__class__": "Gone", "name": "Zoë"}})")),
                ElementsAre(Pair(2, testing::Field(&Diary::name, "Zoë"))));
    // A number or a text is read as before.
    EXPECT_THAT((decoded<std::map<int, int>>(R"({"1": null, "2": 5})")), ElementsAre(Pair(1, 0), Pair(2, 5)));
}

TEST(SaveFormat, AValueOfTheWrongKindReadsAsFarAsItCan) {
    // Fractions are cut towards zero, a text is not parsed as a number, and 1e99 stops at the
    // largest int.
    EXPECT_THAT(decoded<std::vector<int>>(R"([3.9, -3.9, true, "7", null, {}, 1e99])"),
                ElementsAre(3, -3, 1, 0, 0, 0, INT_MAX));
    EXPECT_THAT(decoded<std::deque<bool>>(R"([2, 0.5, "true", true])"), ElementsAre(true, false, false, true));
    EXPECT_THAT(decoded<std::vector<std::string>>(R"([1, ["a"]])"), ElementsAre("", ""));
    // A whole number too large for the narrow type wraps instead: 258 - 256 = 2.
    EXPECT_EQ(decoded<std::uint8_t>("258"), 2);
    EXPECT_EQ(decoded<std::int64_t>("1700000000000"), 1'700'000'000'000);
    // A key that is no number becomes 0, and of two equal keys the later wins.
    EXPECT_THAT((decoded<std::map<int, int>>(R"({"3": 1, "x": 2, "3": 5})")), ElementsAre(Pair(0, 2), Pair(3, 5)));
    EXPECT_THAT((decoded<std::map<std::string, int>>("[1]")), ElementsAre(Pair("", 1)));
}

TEST(SaveFormat, APathEntersItsLastMemberInOneStep) {
    Decoder decoder;
    decoder.loadFromString(R"({"a": {"b": 2}, "c": 3})");
    // A path that fails leaves the decoder where it was, or the next one could not start from the
    // top.
    EXPECT_FALSE(decoder.getEncoded({"a", "c"}));
    ASSERT_TRUE(decoder.getEncoded({"a", "b"}));

    int b = 0, c = 0;
    decoder.decodeData(b);
    // The read has left "b" for the top of the document and not for the inside of "a", since the
    // path counted as one step, so "c" is found.
    decoder.get(c, "c");
    EXPECT_EQ(std::pair(b, c), std::pair(2, 3));
}

TEST(SaveFormat, FilesThatHoldNoSaveLeaveTheDecoderEmpty) {
    const TemporaryFolder folder;
    // An encoder with nothing in it writes no file, which is why the load below finds none.
    EXPECT_FALSE(Encoder().saveToFile(folder / "game.sav", false));
    EXPECT_FALSE(Decoder().loadFromFile(folder / "game.sav"));

    for (const std::string& text : {std::string(), std::string(R"({"name": "cut)"), std::string(100'000, '[')}) {
        Decoder decoder;
        // The load reports that the file was read, and isEmpty whether it held anything usable. A
        // text cut short and 100,000 nested lists both have to end empty, the latter without using
        // up the stack.
        EXPECT_TRUE(decoder.loadFromFile(folder.write("game.sav", text)));
        EXPECT_TRUE(decoder.isEmpty());
    }
}

}  // namespace
