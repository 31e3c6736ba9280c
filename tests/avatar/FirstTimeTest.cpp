/*
 * Walks a new player from the policy and the intro through name, photo, sign, traits and genres to
 * the welcome gift, and checks the saved state, the requests sent and the gems. The fixture's
 * helpers start the flow partway or finish it, so that a test can begin near the screen it is
 * about. They must be called in the order of the screens, since they tap what the current one
 * shows. Several tests restart the game to see where it resumes and that the gift is granted once.
 */
#include "Base/server/RequestType.h"
#include "Base/util/FileHelpers.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "host/java/classes/MmpController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int kWelcomeGems = 50;

class FirstTime : public GameTest {
protected:
    using GameTest::GameTest;

    /// The policy and the intro are behind her.
    void startAtTheName() {
        // Both flags are set in the state that the game starts from, so it opens on the name
        // without showing the policy or the film.
        start(newPlayer().with([] {
            SessionState::get().policyAccepted = true;
            SessionState::get().introCutSceneSeen = true;
        }));
    }

    // Enters no name of its own: the bare line break ends the editing and keeps the name that the
    // field already holds.
    void startAtThePhotos() {
        startAtTheName();
        player.type("\n");
        player.tap("Continue");
    }

    // The field holds at most 32 characters, so 32 backspaces empty it whatever it held before.
    void enterName(const std::string& name) { player.type(std::string(32, '\b') + name + "\n"); }

    void pickAndContinue(std::string_view choice) {
        player.tap(choice);
        player.tap("Continue");
    }

    // Skips the sign and the traits but picks a genre. Both screens have a "Skip", so the sign
    // must be gone before the second tap, or that tap could land on the screen that is leaving.
    void finishFromTheSign() {
        player.until("What's your sign?");
        player.tap("Skip");
        player.untilGone("What's your sign?");
        player.tap("Skip");
        pickAndContinue("Romantic comedy");
        player.until("Welcome Gift!");
    }

    // Takes two taps: the first "Collect" opens the gift box, and the second closes it. The wait
    // between them keeps the second off the welcome screen's own button.
    void collectTheGift() {
        player.tap("Collect");
        player.untilGone("Welcome Gift!");
        player.tap("Collect");
        player.untilGone("AnimatedGift");
    }

    bool canContinue() { return player.node<MenuItem>("continueButton").isEnabled(); }

    // Waits for the screen to come to rest, then adds the frame's width to the name, as in
    // "ftue_name_828" and "ftue_name_750", so that the two phones' pictures do not overwrite each
    // other.
    void look(const std::string& name, double after = 0.6) {
        player.wait(after);
        screenshot(name + "_" + std::to_string(static_cast<int>(View::get().getFrameSize().width)));
    }

    /// The middle of the nose in the saved picture.
    static Color4B savedSkinTone() {
        const std::string path = FileUtils::get().getWritablePath().append(AvatarCreator::kCurrentLookFile);
        return Image::decode(orvautils::file::readAllBinaryToString(path)).value().at(130, 120);
    }
};

class FirstTimeOnAnyPhone : public FirstTime, public testing::WithParamInterface<Size> {
protected:
    // GetParam is static and its value is set before the test object is made, so the base class
    // can already be given the size here.
    FirstTimeOnAnyPhone() : FirstTime(GetParam()) {}
};

// There are names for two screens. A third size would be called "Short" as well, and GoogleTest
// does not accept the same name twice.
INSTANTIATE_TEST_SUITE_P(Screens, FirstTimeOnAnyPhone, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(FirstTimeOnAnyPhone, ANewcomerTapsHerWayFromThePolicyToTheGift) {
    start();
    const int gems = player.gems();
    look("ftue_policy");
    player.tap("OK");
    look("ftue_intro");
    // This tap comes too soon to skip the film, which must still be showing seven seconds later.
    // QuittingResumesAtTheNameAndLaterAtTheGift waits 8.5 seconds first, and there the tap ends
    // it.
    player.tapAt({0.5f, 0.5f});
    look("ftue_title", 7);
    EXPECT_TRUE(player.sees("IntroCutSceneMenu")) << "It is too early to skip";

    enterName("Mia");
    look("ftue_name");
    player.tap("Continue");
    // The photo screen opens with nothing selected, so Continue stays disabled until a photo is
    // tapped.
    EXPECT_FALSE(canContinue());
    player.tap("ftueAvatar2.webp");
    look("ftue_photo");
    EXPECT_FALSE(player.sees("gemsNode") || player.sees("playerProfileButton"));
    player.tap("Continue");

    // A second sign is tapped after the first, yet the profile request below carries a single
    // zodiacId.
    player.tap("Aries");
    player.tap("Leo");
    look("ftue_sign");
    player.tap("Continue");
    player.tap("Funny");
    look("ftue_traits");
    player.tap("Continue");
    player.tap("Under the stars");
    player.tap("Slow-burn romance");
    look("ftue_genres");
    player.tap("Continue");

    look("ftue_heart", 4);
    player.until("Welcome Gift!");
    look("ftue_welcome");
    collectTheGift();
    player.wait(15);
    look("ftue_deck");

    EXPECT_EQ(player.gems(), gems + kWelcomeGems);
    // Both bounds are exclusive, so a red of 0x71 to 0x97 passes. This shows that the saved
    // picture has the chosen avatar's skin.
    EXPECT_THAT(savedSkinTone(), testing::Field(&Color4B::r, testing::AllOf(testing::Gt(0x70), testing::Lt(0x98))));
    EXPECT_THAT(server.requests(RequestType::PlayerProfileCreated),
                ElementsAre(AllOf(HasField("playerName", "Mia"), HasField("zodiacId", "505"),
                                  HasField("skinProfileId", "23102"), HasField("lookCreationType", "Predefined"))));
    // The pattern fixes the order of these four requests and lets others stand between them.
    EXPECT_THAT(server.describeRequests(), testing::ContainsRegex("1234(.|\n)*1252(.|\n)*1235(.|\n)*1250"));

    // After a restart neither the flow nor the gift may come back, and the gems must not grow a
    // second time.
    restart();
    player.wait(1);
    EXPECT_FALSE(player.sees("FTUEMenu") || player.sees("Welcome Gift!") || player.sees("PrivacyPolicyMenu"));
    EXPECT_EQ(player.gems(), gems + kWelcomeGems);
}

TEST_P(FirstTimeOnAnyPhone, TheIntroEndsOnTheGamesWordsInHerLanguage) {
    // Set before the start, so that the first screen is already in Spanish. The button is then
    // tapped by its node's name, as its label is no longer the English one.
    java.language = "es";
    start();
    player.tap("okButton");
    player.tapAt({0.5f, 0.5f});
    look("ftue_title_es", 7);
    // The film's last picture, which carries the game's line, is found in the language's own folder first.
    EXPECT_THAT(FileUtils::get().fullPathForFilename("LUMIQ_Cut_Scene_WITH_SOUND_still_4.webp"),
                testing::HasSubstr("localization/es/"));
    // The first picture has no copy of its own for the language, so the lookup must fall back to
    // the shared one.
    EXPECT_THAT(FileUtils::get().fullPathForFilename("LUMIQ_Cut_Scene_WITH_SOUND_still_1.webp"),
                testing::Not(testing::HasSubstr("localization/")));
}

TEST_P(FirstTimeOnAnyPhone, TheGridsOfPhotosAndTraitsScrollToTheirLastRow) {
    // Y grows upwards: the cell must lie wholly above the Continue button and must not pass the
    // top of the screen.
    const auto seenWhole = [this](std::string_view name) {
        const engine::Rect cell = player.node(name).getWorldBoundingBox();
        const engine::Rect above = player.node("continueButton").getWorldBoundingBox();
        return cell.minY() >= above.maxY() && cell.maxY() <= View::get().getFrameSize().height;
    };
    startAtThePhotos();
    for (int drags = 0; drags < 3; ++drags) player.drag({0.5f, 0.75f}, {0.5f, 0.3f});
    look("ftue_photo_end");
    EXPECT_TRUE(seenWhole("ftueAvatar11.webp"));
    player.tap("ftueAvatar11.webp");
    player.tap("Continue");

    // Skips the sign, to reach the grid of traits.
    player.tap("Skip");
    player.until("What's your type?");
    for (int drags = 0; drags < 3; ++drags) player.drag({0.5f, 0.75f}, {0.5f, 0.3f});
    look("ftue_traits_end");
    EXPECT_TRUE(seenWhole("Generous"));
    player.tap("Generous");
    EXPECT_TRUE(canContinue());
}

TEST_P(FirstTimeOnAnyPhone, AnAvatarFromTheClosetBecomesTheFirstSelectedPhoto) {
    startAtThePhotos();
    player.tap("Make your own");
    // The hairstyle is changed before the face on purpose, to show that a change of face drops it.
    player.tap("hairTab");
    player.tap("rightArrow");
    player.tap("skinTab");
    player.tap("leftArrow");  // Wraps around to the last face, which forgets the hairstyle.
    look("closet_face");
    // Each CONFIRM leads on to the next tab, from face to hair to outfit to background, where the
    // button reads CREATE AVATAR.
    player.tap("CONFIRM");
    EXPECT_TRUE(player.sees("A little summer, all year round."));
    look("closet_hair", 2);
    player.tap("CONFIRM");
    player.wait(2);
    player.drag({0.8f, 0.5f}, {0.3f, 0.5f});
    look("closet_outfit");
    player.tap("CONFIRM");
    player.tap("rightArrow");
    player.tap("collapseArrowButton");
    look("closet_background");
    player.tap("CREATE AVATAR");
    player.untilGone("AvatarCreateMenu");
    look("closet_done");

    // The tags give the photos' places: the new avatar takes the first, and the one that was first
    // moves to the second.
    EXPECT_EQ(player.node("createdLook14.webp").getTag(), 1);
    EXPECT_EQ(player.node("ftueAvatar1.webp").getTag(), 2);
    player.tap("Continue");
    const PlayerState& state = PlayerState::get();
    EXPECT_FALSE(state.ftueLookPredefined);
    EXPECT_THAT(
        (std::array{state.skinProfileId, state.hairstyleProfileId, state.outfitProfileId, state.backgroundProfileId}),
        ElementsAre(23108, 27108, 14005, 30002));
    // The background is saved in the profile but is not among the look's items, so three ids are
    // left here, in ascending order.
    EXPECT_THAT(state.currentPlayerLook->getAllItems(), ElementsAre(14005, 23108, 27108));
}

TEST_F(FirstTime, AnAvatarThatIsOfferedAlreadyIsSelectedAndNotAddedAgain) {
    startAtThePhotos();
    player.tap("Make your own");
    // Leaving the closet without creating an avatar must select nothing.
    player.back();
    EXPECT_FALSE(player.sees("AvatarCreateMenu"));
    EXPECT_FALSE(canContinue());

    // Nothing is changed this time, so the avatar equals one of the offered photos and counts as
    // predefined.
    player.tap("Make your own");
    player.tap("backgroundTab");
    player.tap("CREATE AVATAR");
    player.tap("Continue");
    EXPECT_TRUE(PlayerState::get().ftueLookPredefined);
    EXPECT_EQ(PlayerState::get().skinProfileId, 23101);
}

TEST_F(FirstTime, QuittingResumesAtTheNameAndLaterAtTheGift) {
    start();
    const int gems = player.gems();
    player.tap("OK");
    player.wait(8.5);
    player.tapAt({0.5f, 0.5f});
    EXPECT_FALSE(player.sees("IntroCutSceneMenu"));
    enterName("Mia");
    player.tap("Continue");
    pickAndContinue("ftueAvatar1.webp");
    player.until("What's your sign?");

    // Quitting before the end loses the name and photo steps, but the policy and the film are not
    // shown again.
    restart();
    EXPECT_TRUE(player.sees("FTUEChooseNameMenu"));
    enterName("Mia");
    player.tap("Continue");
    pickAndContinue("ftueAvatar2.webp");
    finishFromTheSign();
    // A skipped sign is kept as 0.
    EXPECT_EQ(PlayerState::get().zodiacId, 0);

    // With the pictures deleted, the tone read below can come only from one that was rendered
    // after the restart.
    AvatarCreator::deletePlayerImages();
    restart();
    EXPECT_FALSE(player.sees("FTUEMenu"));
    EXPECT_LT(savedSkinTone().r, 0x98) << "The missing picture is rendered again";
    collectTheGift();
    restart();
    EXPECT_FALSE(player.sees("Welcome Gift!"));
    EXPECT_EQ(player.gems(), gems + kWelcomeGems);
}

TEST_F(FirstTime, QuittingWithTheGiftBoxOpenGrantsTheGiftOnce) {
    startAtThePhotos();
    const int gems = player.gems();
    pickAndContinue("ftueAvatar1.webp");
    finishFromTheSign();
    // The gift counts as collected from this first tap. Quitting with the box still open must
    // neither lose the gems nor offer them again.
    player.tap("Collect");
    player.until("AnimatedGift");

    restart();
    player.wait(1);
    EXPECT_FALSE(player.sees("Welcome Gift!") || player.sees("AnimatedGift"));
    EXPECT_EQ(player.gems(), gems + kWelcomeGems);
    EXPECT_THAT(server.requests(RequestType::WelcomeBundleCollected), testing::SizeIs(1));
}

TEST_F(FirstTime, ANameIsTakenAsTypedUnlessItIsEmpty) {
    startAtTheName();
    enterName("");
    EXPECT_FALSE(canContinue());
    player.tap("randomizeButton");
    EXPECT_TRUE(canContinue());

    // Too long a name is cut at 32 characters, an emoji is dropped and Arabic letters are kept.
    // Spaces alone count as empty, but a space after a name stays.
    const std::pair<std::string, std::string> kTypedAndKept[] = {
        {std::string(40, 'W'), std::string(32, 'W')}, {"Mia💖", "Mia"}, {"ليلى", "ليلى"}, {"  ", ""}, {"Mia ", "Mia "}};
    for (const auto& [typed, kept] : kTypedAndKept) {
        player.tap("nameField");
        enterName(typed);
        // The size is in bytes and differs for each entry: "Mia" with its four-byte emoji gives 7,
        // and the four Arabic letters give 8.
        look("ftue_name_" + std::to_string(typed.size()));
        EXPECT_EQ(player.node<EditBox>("nameField").getString(), kept);
        EXPECT_EQ(canContinue(), !kept.empty());
    }

    // The first tap beside the box only ends the editing.
    player.tap("nameField");
    player.tapAt({0.5f, 0.7f});
    player.tap("Continue");
    // The last entry of the table is the name that is saved, with its space.
    EXPECT_EQ(PlayerState::get().playerName, "Mia ");
}

TEST_F(FirstTime, TraitsToggleAndAFourthGenreReplacesTheOldest) {
    startAtThePhotos();
    pickAndContinue("ftueAvatar1.webp");
    pickAndContinue("Leo");
    // A second tap takes the trait back, which leaves none chosen and Continue disabled.
    player.tap("Kind");
    player.tap("Kind");
    EXPECT_FALSE(canContinue());
    player.tap("Dreamy");
    pickAndContinue("Curious");

    player.tap("Late-night drama");
    player.tap("Late-night drama");
    EXPECT_TRUE(player.sees("0/3"));
    EXPECT_FALSE(canContinue());
    // Three genres fill the limit, so the fourth, picked next, pushes out "Late-night drama", the
    // oldest.
    for (const char* genre : {"Late-night drama", "Slow-burn romance", "Under the stars"}) player.tap(genre);
    pickAndContinue("Romantic comedy");

    // The ids stand in the order of the taps: two traits, then the three genres that remain.
    EXPECT_THAT(java.get<host::java::MmpController>().events("PcCustomized"),
                AllOf(Contains(HasField("Id", ValueVector{606, 601})), Contains(HasField("Id", ValueVector{1, 4, 2}))));
}

}  // namespace
