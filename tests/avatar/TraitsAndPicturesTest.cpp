/*
 * Covers two things that end up as pictures: the grid and popup of traits, and the player's avatar
 * images. The grid test lays the same menu out twice, with the state changed in between, to see
 * that cells are updated in place. The avatar test renders sprites to images and reads single
 * pixels.
 */
#include "Base/content/GameProfile.h"
#include "avatar/pictures/AvatarCreator.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Menu.h"
#include "shell/state/PlayerState.h"
#include "tests/support/HudTest.h"

using namespace engine;

namespace {

using Traits = HudTest;
using AvatarPictures = HudTest;

constexpr int kCurious = 601, kCreative = 604, kBold = 605;

TEST_F(Traits, TheGridGreysWhatThePlayerLacksMarksWhatIsNewAndReusesItsCells) {
    // Collecting a trait also makes it unseen, which is why its badge is expected below.
    PlayerState::get().addToCollectedTraits(kCreative);
    const auto table = GameProfile::get().getProfiles(tables::kTraits);
    Node& view = *Node::create();
    view.setContentSize({700, 900});
    Menu& menu = *Menu::create();
    // Takes the same view and menu at each call, so a second call meets the cells of the first.
    const auto layOut = [&] {
        TraitController::addTraitsList({table.begin(), table.end()}, view, menu, {}, {.markUnseen = true});
    };
    // Tags lead from the menu to the cell, by trait id, then to its icon, and from there to the
    // badge.
    const auto icon = [&](int id) { return menu.getChildByTag(id)->getChildByTag<Sprite>(TraitController::kIconTag); };
    const auto isMarked = [&](int id) {
        return icon(id)->getChildByTag(TraitController::kUnseenBadgeTag)->isVisible();
    };

    layOut();
    EXPECT_THAT(icon(kCreative)->getFileName(), testing::EndsWith("604_image.webp"));
    EXPECT_THAT(icon(kBold)->getFileName(), testing::EndsWith("605_image_disabled.webp"));
    EXPECT_TRUE(isMarked(kCreative));
    EXPECT_FALSE(isMarked(kCurious));
    // An equal x puts the two cells in one column of the grid.
    EXPECT_EQ(menu.getChildByTag(kCreative)->getPositionX(), menu.getChildByTag(kCurious)->getPositionX());

    PlayerState::get().unseenTraits.clear();
    layOut();
    EXPECT_FALSE(isMarked(kCreative));
    // Still one child for each trait after two layouts; cells added anew would have doubled the
    // number.
    EXPECT_EQ(menu.getChildrenCount(), std::ssize(table));
}

TEST_F(Traits, ThePopupDescribesATraitUntilATapBesideIt) {
    TraitController::openTraitInfoPopup(kCurious, "NPCProfile");
    settle();
    // A tap on the popup's own text must not close it.
    player.tap("Always has one more question.");
    screenshot("trait_popup");
    EXPECT_TRUE(player.sees("TraitInfoPopup"));

    player.tapAt({0.5f, 0.9f});
    EXPECT_FALSE(player.sees("TraitInfoPopup"));
}

TEST_F(AvatarPictures, EachIsUprightAndCutToItsShape) {
    const auto profilePicture = [] {
        Sprite* card = Sprite::create();
        card->setContentSize({686, 920});
        AvatarCreator::setPlayerProfilePicture(*card);
        card->setPosition(card->getContentSize().center());
        return card;
    };
    // Each picture comes with a point on the face, as fractions of its size. The profile picture
    // is made twice because the second call takes the path that loads the saved file.
    const std::pair<Sprite*, Vec2> kPicturesAndFaces[] = {
        {AvatarCreator::createCirclePlayerAvatar(200), {0.45f, 0.55f}},
        {AvatarCreator::getPlayerAvatar(AvatarCreator::kPhotoMask), {0.47f, 0.43f}},
        {profilePicture(), {0.5f, 0.285f}},
        {profilePicture(), {0.5f, 0.285f}},  // From its file.
    };
    for (const auto& [sprite, face] : kPicturesAndFaces) {
        const Image image = sprite->renderToTextureAutoFit(colors::kTransparent)->getImage();
        // Face points off the middle detect a picture that is upside down: a face at 0.285 of the
        // height would then be at 0.715.
        const Color4B skin = image.at(image.size().width * face.x, image.size().height * face.y);
        EXPECT_NEAR(skin.r, 0xF2, 8);
        EXPECT_NEAR(skin.g, 0xC6, 12);
        // The corner lies outside the shape, so it must be fully transparent.
        EXPECT_EQ(image.at(1, 1).a, 0);
    }
}

}  // namespace
