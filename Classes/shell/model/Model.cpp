// Building a model, its face, and its coming and going.

#include "shell/model/Model.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace {

const FactoryRegister<Model> registration("Model");

constexpr std::string_view kCurvyMaleSkeleton = "64003_skeleton-chubbymale.json";
constexpr std::string_view kBlankAtlas = "modelBlank.atlas";
constexpr int kBlankBodyId = 23000;

constexpr Size kFemaleSize{455, 1350};
constexpr Size kMaleSize{542, 1400};
constexpr float kScale = 0.46f;
constexpr float kMaleScaleFactor = 1.1f;

constexpr std::string_view kFacePrefix = "head-";
constexpr std::string_view kNeutralFace = "head-neutral";
constexpr float kExpressionFadeDuration = 0.3f;

constexpr int kLeftSide = 1;
constexpr int kOutsideOpacity = 50;
constexpr float kExitDuration = 0.3f;

bool isMaleSkeleton(std::string_view fileName) {
    return fileName == PlayerLook::kMaleSkeleton || fileName == kCurvyMaleSkeleton;
}

}  // namespace

std::string Model::getGenderSkeletonName(CharacterGender gender) {
    return std::string(gender == CharacterGender::Male ? PlayerLook::kMaleSkeleton : PlayerLook::kFemaleSkeleton);
}

Model* Model::create() {
    return createObjectFunction<Model>();
}

Model* Model::create(CharacterGender gender) {
    return createObjectFunction<Model>(gender);
}

Model* Model::create(const PlayerLook& look) {
    return create(look, CharacterGender::Female);
}

Model* Model::create(const PlayerLook& look, CharacterGender gender) {
    return createObjectFunction<Model>(look, gender);
}

Model* Model::create(const CharacterProfile* character) {
    return createObjectFunction<Model>(character);
}

// Calls initPlayer directly, since createObjectFunction picks an init by its arguments and the one
// without any builds a plain female model.
Model* Model::createPlayer() {
    auto* model = makeAutoreleased<Model>();
    return model->initPlayer() ? model : nullptr;
}

Model::Model() = default;

Model::~Model() {
    cleanLook();
}

bool Model::init() {
    return init(CharacterGender::Female);
}

bool Model::init(CharacterGender gender) {
    if (!loadSkeleton(getGenderSkeletonName(gender))) return false;
    setFlippedX(false);
    return finishInit();
}

bool Model::init(const PlayerLook& look, CharacterGender gender) {
    if (!loadSkeleton(getGenderSkeletonName(gender))) return false;
    setLook(look);
    return finishInit();
}

bool Model::init(const CharacterProfile* character) {
    // A null character is refused before anything is read from it, so create returns no model for
    // it.
    if (!character || !loadSkeleton(character->getSkeleton())) return false;
    objectId = character->profileId;
    setLook(*StoryReadingController::get().getCharacterLook(*character));
    setFlippedX(false);
    return finishInit();
}

bool Model::initPlayer() {
    objectId = kPlayerObjectId;
    return init(*StoryReadingController::get().getPlayerLookForConversation(), CharacterGender::Female);
}

bool Model::initBlank() {
    if (!loadSkeleton(PlayerLook::kFemaleSkeleton)) return false;
    loadSkin(kBlankBodyId, "body");
    return finishInit();
}

bool Model::init(const ValueMap& entry, GameLayer* layer) {
    if (!LevelObject::init(entry, layer)) return false;

    const int id = intForKey(entry, "objectId");
    const CharacterProfile* character = GameProfile::get().getNPCOrCharacterWithId(id);
    // The player's id is tested first, then the content is asked. An id that belongs to neither
    // still gives a model, the blank body, so a layout entry with an unknown character does not
    // fail for that reason.
    const bool built = id == kPlayerObjectId ? initPlayer() : character ? init(character) : initBlank();
    if (!built) return false;
    // Set here for the blank model's sake, as initBlank leaves the id alone.
    objectId = id;

    loadFromDict(entry, 1);
    // Replaces the scale that loadSkeleton chose, so a male model built from an entry stands at
    // 0.46 and not at 0.506.
    setScale(kScale);
    setFlippedX(intForKey(entry, "flipX") > 0);
    skeletonNode_->setFlippedY(intForKey(entry, "flipY") > 0);
    // The init called above has already done this once; it is repeated because the scale and the
    // flips were set after it.
    return finishInit();
}

bool Model::loadSkeleton(std::string_view fileName) {
    // The name goes first, because the size and the gender are worked out from it further down.
    skeletonFileName_ = fileName;
    // Opacity is not left to cascade to the children; setOpacity hands it to the skeleton itself.
    setCascadeOpacityEnabled(false);
    cleanLook();
    look_ = PlayerLook::create();

    // The pointer is cleared as the old container goes, so if the new skeleton fails to load, no
    // pointer to a removed node is left behind.
    if (skeletonContainer_) std::exchange(skeletonContainer_, nullptr)->removeFromParent();
    skeletonNode_ = OrvaSkeletonAnimation::createWithCache(fileName, kBlankAtlas);
    if (!skeletonNode_) return false;
    // Both male skeletons and the curvy female one face the other way by nature. setFlippedX and
    // isFlipX even this out, so this must be set before either is used.
    defaultFlipped_ = isMaleSkeleton(fileName) || fileName == PlayerLook::kCurvyFemaleSkeleton;

    setContentSize(getModelSize());
    skeletonNode_->setPositionX(getModelSize().width / 2);
    resetHeadToNeutral();

    skeletonContainer_ = Node::create();
    skeletonContainer_->addChild(skeletonNode_);
    addChild(skeletonContainer_);
    // A female model comes to 455 * 0.46, about 209 wide, and 621 high. A male one is scaled by
    // 0.46 * 1.1 = 0.506, which gives about 274 by 708.
    setScale(isMaleSkeleton(fileName) ? kScale * kMaleScaleFactor : kScale);
    return true;
}

bool Model::finishInit() {
    skeletonNode_->initialSkeletonUpdate();
    return true;
}

// The face

bool Model::runAnimation(std::string_view expression, bool /*loop*/) {
    const int slot = skeletonNode_->getSkeleton().getData().findSlot(std::string(kFacePrefix).append(expression));
    // An expression that the skeleton lacks, or that is already showing, leaves the face as it is
    // and still returns true.
    if (slot < 0 || slot == expressionSlot_) return true;

    // Only the upper face fades, so that the head never turns transparent.
    const int oldSlot = std::exchange(expressionSlot_, slot);
    // Ends a fade that is still running and shows the old face in full, so that the new fade
    // starts from one whole face.
    showOnlyFace(oldSlot);
    // The slot with the higher index is drawn on top. From slot 10 to 12, face 12 fades in over
    // 10, which is hidden at the end. From 12 to 10, face 10 is shown in full underneath at once,
    // and 12 fades away above it.
    if (slot > oldSlot) {
        skeletonNode_->animateSlotFadeTo(kExpressionFadeDuration, slot, kOpaque,
                                         [this, oldSlot] { skeletonNode_->setSlotAlfa(oldSlot, 0); });
    } else {
        skeletonNode_->setSlotAlfa(slot, kOpaque);
        skeletonNode_->animateSlotFadeTo(kExpressionFadeDuration, oldSlot, 0);
    }
    return true;
}

void Model::resetHeadToNeutral() {
    // On a skeleton without a neutral face the slot is negative and matches no index, so all faces
    // are hidden.
    expressionSlot_ = skeletonNode_->getSkeleton().getData().findSlot(kNeutralFace);
    showOnlyFace(expressionSlot_);
}

void Model::showOnlyFace(int faceSlot) {
    skeletonNode_->stopAllActions();
    const auto& slots = skeletonNode_->getSkeleton().slots;
    for (int index = 0; index < std::ssize(slots); ++index) {
        const bool isFace = slots[index].data->name.find(kFacePrefix) != std::string::npos;
        if (isFace) skeletonNode_->setSlotAlfa(index, index == faceSlot ? kOpaque : 0);
    }
}

void Model::stopAnimation() {
    // Clearing the tracks leaves the bones where the animation had them, so they are put back by
    // hand. The world transform is computed last, from the bones as reset. Slot colours are not
    // touched, so the expression stays.
    skeletonNode_->getState().clear();
    Skeleton& skeleton = skeletonNode_->getSkeleton();
    skeleton.setBonesToSetupPose();
    skeleton.resetDrawOrder();
    skeleton.updateWorldTransform();
}

// Shape

CharacterGender Model::getGender() const {
    return isMaleSkeleton(skeletonFileName_) ? CharacterGender::Male : CharacterGender::Female;
}

Size Model::getModelSize() const {
    return isMaleSkeleton(skeletonFileName_) ? kMaleSize : kFemaleSize;
}

Vec2 Model::getCenterForSlot(std::string_view slotName) const {
    return skeletonNode_ ? skeletonNode_->getCenterForSlot(slotName) : Vec2{};
}

void Model::setFlippedX(bool flipped) {
    // A skeleton that faces the other way by nature is mirrored when false is asked for and left
    // alone when true is. isFlipX applies the same comparison in reverse, so it returns what was
    // set here.
    if (skeletonNode_) skeletonNode_->setFlippedX(flipped != defaultFlipped_);
}

bool Model::isFlipX() const {
    return skeletonNode_ && skeletonNode_->isFlipX() != defaultFlipped_;
}

void Model::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Opacity may be set before a skeleton is loaded; then only the node itself takes it.
    if (!skeletonContainer_) return;
    skeletonNode_->setOpacity(getDisplayedOpacity());
    skeletonContainer_->setVisible(true);
}

// Coming and going

Vec2 Model::getOutsidePosition() const {
    const float width = getContentSize().width * getScale();
    // Measured from where the model stands now, one scaled width to the side. At x 300 and 209
    // wide, the left side gives 91, and any other value of screenPosition gives 509.
    return getPosition() + Vec2(screenPosition == kLeftSide ? -width : width, 0);
}

void Model::animateEnter(std::function<void()> callback, float duration, float wait) {
    stopAllActions();
    resetHeadToNeutral();
    setVisible(true);

    // Read before exit() moves the model away; otherwise the animation would end outside.
    const Vec2 target = getPosition();
    setOpacity(kOutsideOpacity);
    exit();
    runAction(sequence(delay(wait), together(fadeTo(duration, kOpaque), moveTo(duration, target)),
                       call(std::move(callback))));
}

void Model::animateExit() {
    stopAllActions();
    resetHeadToNeutral();
    // Both positions are worked out here, before the first step runs, so place() returns the model
    // to where it stood. It is hidden before its opacity and position are restored, so the jump
    // back is not seen.
    runAction(sequence(together(fadeTo(kExitDuration, kOutsideOpacity), moveTo(kExitDuration, getOutsidePosition())),
                       hide(), call([this] { setOpacity(kOpaque); }), place(getPosition())));
}

// Moves at once and from the current position, so a second call goes another width further out.
void Model::exit() {
    setPosition(getOutsidePosition());
}
