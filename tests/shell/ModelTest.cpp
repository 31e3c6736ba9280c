/*
 * Checks which pictures a character model draws and how it behaves while its look, expression or
 * place on screen changes. A test puts a model in the HUD, changes it, and reads the skeleton's
 * slots back as region names, so the expectations tell both what is visible and in which order it
 * is drawn. The player driver moves time on: wait can stop in the middle of a movement, settle
 * lets it run out.
 */
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "avatar/looks/CharacterGender.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/model/Model.h"
#include "tests/support/HudTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CharacterModel : public HudTest {
protected:
    static Model& show(CharacterGender gender) {
        Model* model = Model::create(*PlayerLook::getDefaultLook(Model::getGenderSkeletonName(gender)), gender);
        hud().addChild(model);
        return *model;
    }

    /// The pictures in sight, from the back to the front.
    static std::vector<std::string> pictures(const Model& model) {
        // The skeleton is found by position, as the first child of the model's first child. If
        // another node takes that place, the reference cast below throws std::bad_cast.
        const Node* skeleton = model.getChildren()[0]->getChildren()[0];
        std::vector<std::string> names;
        for (const Slot& slot : dynamic_cast<const OrvaSkeletonAnimation&>(*skeleton).getSkeleton().slots) {
            if (slot.attachment && slot.attachment->region && slot.color.a > 0) {
                names.push_back(slot.attachment->region->name);
            }
        }
        return names;
    }
};

TEST_F(CharacterModel, ChangesClothesAndHairWithoutLeavingTheOldOnesOn) {
    Model& model = show(CharacterGender::Female);
    EXPECT_THAT(pictures(model), ElementsAre("27027_hair-back", "23000_body.webp", "13056_clothes-dress",
                                             "25001_head-neutral", "27027_hair-front"));

    // The top must take the dress off, and hair 28002 has a front picture but no back one, so
    // 27027_hair-back has to go too.
    model.setLook(
        *PlayerLook::create({{"skinIds", ValueMap{{"hair", 28002}}}, {"clothIds", ValueMap{{"top", 10916}}}}));
    model.setLook(*model.getLook());
    EXPECT_THAT(pictures(model),
                ElementsAre("23000_body.webp", "10916_clothes-top", "25001_head-neutral", "28002_hair-front"));
}

TEST_F(CharacterModel, EndsWithOneFaceHoweverQuicklyExpressionsFollow) {
    Model& model = show(CharacterGender::Female);
    // The last name has no face of its own, so the sad one stays.
    for (const char* expression : {"angry", "happy", "sad", "unknown"}) {
        model.runAnimation(expression);
        player.wait(0.1);
    }
    settle();
    EXPECT_THAT(pictures(model), testing::Contains(testing::HasSubstr("head-")).Times(1));
    EXPECT_THAT(pictures(model), testing::Contains("25001_head-sad"));
}

TEST_F(CharacterModel, AManIsLargerAndMirroredByNature) {
    EXPECT_FALSE(Model::create(CharacterGender::Male)->isFlipX());
    const Model& man = show(CharacterGender::Male);
    EXPECT_TRUE(man.isFlipX());
    EXPECT_FLOAT_EQ(man.getScale(), 0.506f);
    EXPECT_EQ(man.getContentSize(), Size(542, 1400));
}

TEST_F(CharacterModel, AfterLeavingItIsReadyToEnterAgain) {
    Model& model = show(CharacterGender::Female);
    model.setPosition(100, 20);
    model.screenPosition = 1;
    model.animateExit();
    player.wait(0.2);
    EXPECT_LT(model.getPositionX(), 100);

    settle();
    // Hidden, but with opacity and position put back, so the model can be shown again.
    EXPECT_FALSE(model.isVisible());
    EXPECT_EQ(model.getOpacity(), 255);
    EXPECT_EQ(model.getPosition(), Vec2(100, 20));
}

}  // namespace
