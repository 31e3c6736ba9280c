#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/TimerCallback.h"

namespace engine {

/// A rectangle in the scene's tree: it has a place in its parent, owns its children, and runs actions and timers.
///
/// The origin is at the bottom left, angles are clockwise degrees, and opacity runs from 0 to 255. A tree can be built
/// on any thread; once it is part of a scene it belongs to the main thread. Actions and timers wait until the node is
/// on screen, and a removed node lives to the end of the frame, so any callback may remove the node it runs on.
class Node : public Ref {
public:
    using Children = std::vector<AutoManagedPtr<Node>>;

    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    static Node* create();

    Node();
    ~Node() override;
    bool init() { return true; }

    // Identity

    void setName(std::string_view name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    /// The property, a `const std::type_info*`, of a node that a layer built and then gave to another parent: the
    /// layer's kind, which the node shows on screen in its place.
    static constexpr std::string_view kBuiltBy = "builtBy";

    /// Attaches a value of any type to the node. A string literal is stored as a std::string.
    void setProperty(std::string_view name, std::any value);
    void removeProperty(std::string_view name);
    /// Null when the node has no such property, or when it is not a T.
    template <class T>
    const T* getProperty(std::string_view name) const {
        return std::any_cast<T>(findProperty(name));
    }
    template <class T>
    T getProperty(std::string_view name, T fallback) const {
        const T* value = getProperty<T>(name);
        return value ? *value : fallback;
    }

    // Place

    /// Where the anchor point lies in the parent.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    /// Turns the node about its vertical axis, in perspective, as a card is flipped.
    void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }

    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skew_.x; }
    float getSkewY() const { return skew_.y; }

    /// The point about which the node scales and turns, as a fraction of its content size.
    void setAnchorPoint(Vec2 anchorPoint);
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const { return contentSize_.at(anchorPoint_); }
    /// When set, as it is for layers, the position is that of the bottom left corner whatever the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchorPoint_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    /// The depth by which a scrolling parent shifts the node for parallax. Drawing ignores it.
    void setVertexZ(float z) { vertexZ_ = z; }
    float getVertexZ() const { return vertexZ_; }

    /// Takes geometry and colour from a level dictionary, whose positions and sizes are multiplied by `scale`.
    virtual void loadFromDict(const ValueMap& dict, float scale);

    // Spaces

    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToOtherNodeSpace(const Node& other, Vec2 point) const;

    /// The upright rectangle around the content, in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Where the anchor point is on screen.
    Vec2 getWorldPosition() const;
    Vec2 getWorldScale() const;

    virtual bool isPointInRect(Vec2 worldPoint) const;
    virtual bool isBeingTouched(const Touch& touch) const;
    /// False where the node clips its children away.
    virtual bool showsChildrenAt(Vec2 /*worldPoint*/) const { return true; }

    // Look

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return color_; }

    /// A cascading node multiplies its children's opacity or colour by its own.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    int getDisplayedOpacity() const { return displayedOpacity_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedOpacity(int parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    /// Null stands for the node's usual shader.
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return programState_; }

    // Tree

    /// A null child is ignored: whatever failed to create it has said why.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);

    /// Cleaning up stops the actions and timers of the removed nodes; without it they go on under the next parent.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    /// Changes of z order show here after the next frame or `sortAllChildren`. Loop over a copy to add or remove.
    const Children& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    /// Orders siblings; of two equals the later is on top, and a child below zero is behind its parent.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    /// Lifts this node, but not its children, over every node of a lower order, for drawing and for touches.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    void sortAllChildren();

    /// Names, among the children, those that may show in `area`, a rectangle of the node's own space. It adds them to
    /// `found`, in any order, or returns false when it cannot tell.
    using ChildPicker = std::function<bool(const Rect& area, std::vector<Node*>& found)>;
    /// For a node with a long list of children, of which a screenful shows: a frame, and a touch, go only through the
    /// children that `pick` names for what can be seen. Null has them go through every child again.
    void setChildPicker(ChildPicker pick);
    bool hasChildPicker() const;
    /// The children that the picker names for `area`, in drawing order. False when there is no picker or it cannot
    /// tell, and every child counts.
    bool pickChildren(const Rect& area, std::vector<Node*>& picked) const;

    // Life on screen. An override calls its base.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Stops the actions and timers of the node and of all below it.
    virtual void cleanup();
    /// True from `onEnter` to `onExit`.
    bool isRunning() const { return running_; }

    void setOnEnterCallback(std::function<void()> callback);
    void setOnEnterTransitionDidFinishCallback(std::function<void()> callback);
    void setOnExitCallback(std::function<void()> callback);

    // Actions (see engine/actions/Actions.h) and timers

    /// Starts the action and returns it. Null is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops the first action with the tag, if there is one.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    /// Calls back every `interval` seconds, or every frame for 0. A key in use keeps its callback and starts over.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Holds this node's actions, timers and input, but not its children's. Entering the scene resumes a node.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Drawing

    /// Draws the children behind the node, the node, and the children in front of it.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Draws the node's own content; `transform` leads from its space to the world.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*transform*/) {}
    virtual void beforeDraw() {}
    virtual void afterDraw() {}

    /// Draws the node alone, at once, into a new texture that shows the given area of its parent's space.
    RenderTexture* renderToTexture(Vec2 origin, Size size, Color4F clearColor);
    /// The same for the bounding box widened by the margins.
    RenderTexture* renderToTextureAutoFit(Color4F clearColor, float left = 0, float right = 0, float top = 0,
                                          float bottom = 0);

protected:
    /// The step of `visit` for one child.
    virtual void visitChild(Node& child, Renderer& renderer, const Mat4& transform);
    /// Called when the displayed colour or opacity may have changed.
    virtual void onDisplayedColorChanged() {}

private:
    friend class ActionManager;
    struct Extras;

    Extras& extras();
    const std::any* findProperty(std::string_view name) const;
    int inheritedOpacity() const;
    Color3B inheritedColor() const;
    void refreshDisplayedColor();
    void enlistActions();

    Node* parent_ = nullptr;
    Children children_;
    std::vector<AutoManagedPtr<Action>> actions_;
    AutoManagedPtr<ProgramState> programState_;
    std::unique_ptr<Extras> extras_;  ///< What few nodes have: properties and callbacks.
    std::string name_;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 scale_{1.f, 1.f};
    Vec2 skew_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotation_ = 0;
    float rotationY_ = 0;
    float vertexZ_ = 0;
    mutable Mat4 transform_;

    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    unsigned arrival_ = 0;  ///< Breaks ties of z order among siblings.
    unsigned childArrivals_ = 0;

    int opacity_ = kOpaque;
    int displayedOpacity_ = kOpaque;
    Color3B color_;
    Color3B displayedColor_;

    mutable bool transformIsStale_ = true;
    bool childrenAreSorted_ = true;
    bool ignoresAnchorPoint_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = true;
    bool hasUsedScheduler_ = false;
    bool enlisted_ = false;  ///< Whether the action manager has the node on its list.
};

}  // namespace engine
