#pragma once

#include <array>
#include <string_view>

#include "Base/layout/QELLayer.h"
#include "avatar/closet/ModelStage.h"

class CharacterProfile;
class Model;
class PlayerLook;
enum class CharacterGender;

/// Posted at every touch in a closet: the header dims its back button when it has not heard this for a while.
inline constexpr std::string_view kNotificationTapInClosetMenu = "tapInClosetMenu";

/// What every closet shares: a model that tries looks on, stepped through with arrows or a swipe.
///
/// There are two models, which slide past each other and swap roles at every step. Items, prices and what a
/// confirmation does are the subclass's.
class BaseClosetMenu : public QELLayer {
public:
    BaseClosetMenu();
    ~BaseClosetMenu() override;

    // The look that the closet starts from. Either call builds the models anew.
    void setInitialPlayerLook(PlayerLook& look);
    void setInitialCharacterLook(const CharacterProfile& character);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::BaseClosetMenu; }
    void exitMenu() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

protected:
    /// How long the description panel and what goes with it take to slide.
    static constexpr float kPanelMoveDuration = 0.28f;
    // The selected look's card comes and goes by way of a point above its place.
    static constexpr float kHopHeight = 1.15f;
    static constexpr float kHopDuration = 0.24f;

    static constexpr float getModelMoveDuration() { return 0.5f; }

    bool initBaseCloset(engine::Size size);

    virtual std::string_view menuPlist() const = 0;
    /// Whether a model outside a story shrinks on a short screen, so that its head stays clear of what is above it.
    virtual bool fitsModelsToScreenHeight() const { return false; }
    virtual void setAppearance();
    /// -1 is the previous choice, and 1 the next.
    virtual void selectLook(int step) = 0;
    /// An override calls this first.
    virtual void confirm() = 0;
    virtual void buy();

    // Stepping

    bool tryToSwipe(const engine::Touch& touch);
    /// Moves the selection, wrapping around, and the dot with it.
    void stepSelection(int step, int count);
    void showDots(int count, std::string_view image, std::string_view selectedImage);

    void disableTouch();
    void enableTouch();

    // The models

    Model& currentModel() const { return *models_[currentModelSlot_]; }
    Model& otherModel() const { return *models_[1 - currentModelSlot_]; }
    void swapModels() { currentModelSlot_ = 1 - currentModelSlot_; }
    void resetModelsLook();
    void animateModelNodes(int step);
    void animateOnScreenModelNode(int step);
    void animateOffScreenModelNode(int step);
    void addParticles(engine::Node& parent, std::string_view fileName, int zOrder);

    /// How near the models stand, and at what height.
    using Zoom = ModelStage::Zoom;

    /// `marker` is the index of a "modelNodePosition_%d".
    Zoom getZoom(float factor, int marker) const;
    bool isZoomedTo(Zoom zoom) const;
    void setZoom(Zoom zoom);
    /// These block the screen, which `done` must release.
    void animateZoom(Zoom zoom, float wait, float duration, Callback done);
    void animateZoomAfterSelection(Zoom zoom, Callback done);

    // The description panel

    /// The closet takes no touches until the panel has arrived.
    void slidePanel(engine::Node& panel, engine::Vec2 target);
    static void slideWithPanel(engine::Node& node, engine::Vec2 target, float duration = kPanelMoveDuration);

    // The selection animation

    static void animateFlash(engine::Node& node);
    void animateSelectedNode(engine::Node& node) const;
    void animateContentNode(engine::Node& node) const;
    void animateBgNode(engine::Node& node, bool keepScale) const;
    void animateChosenNode(engine::Node& node) const;
    static void animateDotFade(engine::Node& dot, int index, float duration);

    int currentModelSlot_ = 0;
    int selectionIndex_ = 0;
    /// A choice has been shown as selected.
    bool selectionShown_ = false;
    bool zoomAnimates_ = false;
    /// Stretches the waits of the selection animation.
    float animationDelayFactor_ = 1;

    engine::AutoManagedPtr<PlayerLook> initialLook_;
    /// Null when the closet dresses the player.
    const CharacterProfile* initialCharacter_ = nullptr;

private:
    void setInitialCharacter(const CharacterProfile* character);
    void createModels(CharacterGender gender, bool flipped);
    void createModel(int slot, CharacterGender gender, bool flipped, engine::Vec2 position);

    void selectLookLeft();
    void selectLookRight();

    std::array<Model*, 2> models_{};
    engine::Node* selectedDot_ = nullptr;

    engine::Vec2 onScreenPosition_;
    engine::Vec2 leftOffScreenPosition_;
    engine::Vec2 rightOffScreenPosition_;
    ModelStage stage_;
};
