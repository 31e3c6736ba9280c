#pragma once

#include <string_view>
#include <vector>

#include "Base/layout/Handler.h"
#include "Base/touch/ScrollableLayer.h"

class ConversationItem;
class LevelObject;
class Model;

/// A place where a story plays, such as a bar or a park, built from the level objects of its place file (see
/// docs/places.md). It is scaled to cover the window. The player cannot drag it: the story moves it like a camera,
/// from one conversation spot to the next and in on whoever speaks.
class GameLayer : public ScrollableLayer {
public:
    /// What the lookups take for the player.
    static constexpr int kPlayerId = 0;
    /// How far the camera leans toward a speaker, and how far it always stays from the ends of the place.
    static constexpr float kCameraLean = 35;

    /// Null when the place is unknown or its file gives it no size.
    static GameLayer* create(int placeId);
    virtual bool init(int placeId);
    int getPlaceId() const { return placeId_; }

    /// What a level item's selector calls. A plain place has no handlers.
    virtual Handler getHandleForSelector(std::string_view /*name*/) { return {}; }

    // Lookups. Each gives the first match, or null.

    Model* getPlayerModel() const { return playerModel_; }
    /// The character's model, whether it stands by itself or at a conversation item.
    Model* getModelById(int id) const;
    Model* getConversationModelById(int id) const;
    /// Where the character stands in the place; (0, 0) when it is not here.
    engine::Vec2 getPositionOfModel(int id) const;
    std::vector<ConversationItem*> getConversationItems() const;
    ConversationItem* getConversationItemById(int id) const;
    LevelObject* getLevelObjectByName(std::string_view name) const;
    LevelObject* getLevelObjectById(int id) const;
    LevelObject* getLevelObjectByTag(int tag) const;
    /// The node that a story's animations are added to, made on first use.
    engine::Node* getAnimationPlaceholder();

    /// A sprite of what the window shows of the place.
    engine::Sprite* getScreenshot();

    // The camera

    /// Pans to a conversation item, leaving room on its `side` (1 or -1), while the screen takes no touches.
    /// `placePlayer` starts a place that has not moved yet from its far end, with the player standing there.
    void moveToConversationItem(int side, int itemId, bool placePlayer, Completion completion, bool immediate,
                                float delay);
    /// Replaces the layer's actions with a move, after which the screen takes touches again.
    void runMoveXActions(engine::Vec2 target, float duration, Completion completion, float delay, bool ease);
    float calculateMoveXDuration(engine::Vec2 target) const;
    bool isCameraMoving() const { return cameraMoving_; }

    /// Zooms to `factor` times the base scale: on the point, or on the model when the point is (0, 0).
    void zoomIn(float factor, float duration, const Model* model, engine::Vec2 point, Completion completion);
    /// The same at once, for a conversation that resumes zoomed in.
    void initZoomed(float factor, engine::Vec2 point, const Model* model);
    /// `model` is whoever speaks now, if anyone: the camera returns leaning toward them.
    void zoomOut(float duration, Completion completion, const Model* model);
    engine::Vec2 getZoomInPosition(engine::Vec2 point, float scale) const;
    engine::Vec2 getZoomInPositionOnModel(const Model& model, float scale) const;

    float getRightmostPositionX() const override;
    float getTopPositionY() const override;
    void onTouchMoved(const engine::Touch&) override {}
    void onExit() override;

    // The story sets the first two before it zooms in.
    float baseScale = 0;
    engine::Vec2 preZoomPosition;
    bool zoomed = false;

protected:
    virtual bool setAppearance();
    virtual void loadLevelObject(const engine::ValueMap& entry);

private:
    using ScrollableLayer::loadFromDict;
    bool loadFromDict(std::string_view fileName);
    engine::Node* createLevelObject(const engine::ValueMap& entry);
    ConversationItem* findItemOfCharacter(int id) const;

    engine::Vec2 findPointToShow(int side, int itemId) const;
    void placePlayerAtStart(int side);
    void finishCameraMove();
    engine::Vec2 getZoomTarget(const Model* model, engine::Vec2 point, float scale) const;
    float keepZoomWithinPlace(float x, float scale) const;
    /// Keeps the place over the whole height of the window: a small zoom would otherwise leave a gap above it.
    float keepZoomOverWindow(float y, float scale) const;
    void runZoom(float scale, engine::Vec2 target, float duration, Completion completion);

    int placeId_ = 0;
    engine::AutoManagedPtr<Model> playerModel_;
    engine::Vec2 zoomOutPosition_;
    float farCameraOffset_ = 0;
    float nearCameraOffset_ = 0;
    int zoomedModelLocation_ = -1;
    bool cameraMoving_ = false;
};
