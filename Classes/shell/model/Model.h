#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Base/scene/LevelObject.h"
#include "engine/scene/Node.h"

class CharacterProfile;
class OrvaSkeletonAnimation;
class PlayerLook;
enum class CharacterGender;

/// A character on screen: a skeleton dressed in a look, with a face that shows expressions. Its `objectId` is the
/// character's: 1 for the player, else an NPC's or a story character's id.
class Model : public engine::Node, public LevelObject {
public:
    static constexpr int kPlayerObjectId = 1;

    static std::string getGenderSkeletonName(CharacterGender gender);

    // Without a gender a model is female, and without a look it wears nothing.
    static Model* create();
    static Model* create(CharacterGender gender);
    static Model* create(const PlayerLook& look);
    static Model* create(const PlayerLook& look, CharacterGender gender);
    // These two are dressed as the story being read has them.
    static Model* create(const CharacterProfile* character);
    static Model* createPlayer();

    Model();
    ~Model() override;

    bool init();
    bool init(CharacterGender gender);
    bool init(const PlayerLook& look, CharacterGender gender);
    bool init(const CharacterProfile* character);
    bool init(const engine::ValueMap& entry, GameLayer* layer) override;
    bool initPlayer();
    bool initBlank();

    // Dressing. An item whose files are missing shows nothing.

    /// What the model wears now. It changes with the model.
    PlayerLook* getLook() const { return look_; }
    void setLook(const PlayerLook& look);

    void setSkinFromLook(const PlayerLook& look);
    bool loadSkin(int id, std::string_view slot);
    bool reloadSkin();
    void addHairstyle(const PlayerLook& look);
    /// The hair stays in sight until other hair takes its place.
    void removeHairstyle();

    void setClothesFromLook(const PlayerLook& look);
    bool loadClothes(int id, std::string_view slot);
    /// Takes the garment off the skeleton, but not out of the look.
    bool removeClothes(std::string_view slot);
    void removeAllClothes();
    void removeAllClothesKeepSlotForNPC();

    // The face

    /// Fades to the expression, if the skeleton has it.
    bool runAnimation(std::string_view expression, bool loop = false);
    void resetHeadToNeutral();
    void stopAnimation();

    // Shape

    CharacterGender getGender() const;
    engine::Size getModelSize() const;
    engine::Vec2 getCenterForSlot(std::string_view slotName) const;

    /// Mirroring is relative to the way that the skeleton faces by nature.
    void setFlippedX(bool flipped);
    bool isFlipX() const;

    void setOpacity(int opacity) override;

    // Coming and going, by the side of the screen that `screenPosition` names

    engine::Vec2 getOutsidePosition() const;
    void animateEnter(std::function<void()> callback, float duration, float delay);
    /// Leaves the model hidden where it stood, ready to enter again.
    void animateExit();
    void exit();

    /// Where the conversation has put the model; 1 is the left side.
    int screenPosition = -1;

private:
    bool loadSkeleton(std::string_view fileName);
    bool finishInit();
    /// Ends any fade, which would otherwise leave a face half shown.
    void showOnlyFace(int faceSlot);

    bool loadAttachments(std::string_view slot);
    void releaseAtlas(std::string_view slot);
    void cleanLook();
    /// Takes off whatever `undress` takes out of the look.
    void takeOff(void (PlayerLook::*undress)());

    bool defaultFlipped_ = false;
    int expressionSlot_ = -1;
    std::string skeletonFileName_;
    engine::AutoManagedPtr<OrvaSkeletonAnimation> skeletonNode_;
    engine::AutoManagedPtr<PlayerLook> look_;
    engine::Node* skeletonContainer_ = nullptr;
    /// By the look's slot: the one use that the model has taken of each item's atlas.
    std::map<std::string, std::string, std::less<>> atlasFiles_;
};
