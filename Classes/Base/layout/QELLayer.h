#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/header/HeaderState.h"
#include "Base/layout/MenuType.h"
#include "Base/layout/QELResponder.h"
#include "Base/layout/ScreenStyle.h"
#include "Base/touch/TouchableLayer.h"
#include "engine/Forward.h"

class LocalizedText;
class QELWidget;
struct QELLoadingSettings;

/// What the device's back key does while a screen is on top.
enum class BackKeyAction { Close = 0, AskToQuit = 1, Ignore = 2 };

// Each carries the QELLayer.
inline constexpr std::string_view kNotificationQELLayerOnEnter = "qelLayerOnEnter";
inline constexpr std::string_view kNotificationQELLayerOnExit = "qelLayerOnExit";
/// Posted after a layer has left and the menu queue has picked what comes next.
inline constexpr std::string_view kNotificationExecutionControllerRefreshed = "executionControllerRefreshed";

/// The base of every menu, popup, list cell and HUD element; docs/adding-a-screen.md shows how to write one.
///
/// It loads a layout, finds the layout's nodes by name and binds its buttons to member functions. On entering and
/// leaving the scene it tells the menu queue and the header, and posts "qelLayerOnEnter" and "qelLayerOnExit". Its
/// observers and timers end when it starts to close.
class QELLayer : public TouchableLayer, public QELResponder, public ObserverEventHandler {
public:
    using Callback = std::function<void()>;

    /// The device scale, known from the first screen's `init` on.
    static inline float ipadRetinaScaleFactor = 1;
    /// Design points in points of this device.
    static float scaled(float length) { return length * ipadRetinaScaleFactor; }
    static engine::Vec2 scaled(engine::Vec2 offset) { return offset * ipadRetinaScaleFactor; }
    static engine::Size scaled(engine::Size size) { return size * ipadRetinaScaleFactor; }
    /// Stores the device scale and returns it; 0 when it was stored already.
    static float initializeFactors();
    static const QELLoadingSettings& getDefaultQelSetting();

    /// A layout without a class of its own, such as a plain cell. Its nodes are not attached.
    static QELLayer* create(std::string_view layoutFile, bool blackBackground = false, engine::Size size = {});

    QELLayer();
    ~QELLayer() override;

    // Loading. A zero size stands for the window's.

    /// Builds the layout and leaves attaching its nodes to the caller. A missing file gives an empty layout.
    bool init(std::string_view layoutFile, bool blackBackground = false, engine::Size size = {},
              bool withFooter = false);
    /// `init` without any layout: the widget stays null.
    bool initialize(bool blackBackground, engine::Size size, bool withFooter);
    /// `init`, then adds the layout's "rootNode". False when there is none.
    bool initScreen(std::string_view layoutFile, const ScreenStyle& style = {});
    /// `initScreen` for a screen that counts as a popup, and comes and goes like one.
    bool initPopup(std::string_view layoutFile, const PopupStyle& style = {});
    virtual void loadQELManager(std::string_view layoutFile, engine::Size size);
    /// Adds all the root nodes of the layout to the screen.
    void attachLayout();
    QELWidget* getQelManager() const { return widget_.get(); }

    // The layout's nodes. The forms with an index fill it into the name: `node("tab_%d", 2)`.

    /// A node that the layout must hold. Its absence is fatal, and the message names the layout and the node.
    template <class T = engine::Node>
    T& node(std::string_view name) const {
        T* found = findNode<T>(name);
        if (!found) reportMissingNode(name, typeid(T));
        return *found;
    }
    template <class T = engine::Node>
    T& node(std::string_view format, int index) const {
        return node<T>(indexedName(format, index));
    }
    /// A node that the layout may hold: null when it is absent or not a T.
    template <class T = engine::Node>
    T* findNode(std::string_view name) const {
        return dynamic_cast<T*>(lookUp(name));
    }
    template <class T = engine::Node>
    T* findNode(std::string_view format, int index) const {
        return findNode<T>(indexedName(format, index));
    }
    engine::Node& rootNode() const { return node("rootNode"); }
    /// Takes out a template that the layout must hold, and leaves a fresh copy under its name.
    engine::Node& detachAndClone(std::string_view name);
    /// Nothing happens when the name is not a label's. A plain string is shown untranslated.
    void setLabel(std::string_view name, std::string_view text);
    void setLabel(std::string_view name, const LocalizedText& text);

    // What a screen says about itself

    Handler getHandleForSelector(std::string_view name) override;
    engine::Ref* getTarget() override { return this; }
    virtual MenuType getType() const { return MenuType::None; }
    virtual ReturnButtonType getReturnButtonType() const { return ReturnButtonType::Keep; }
    virtual bool getShowWithFooter() const { return showWithFooter; }
    int getQueueSlot() const { return queueSlot; }
    /// Called when the screen enters, and again whenever it is back on top. An override calls `setHeader`.
    virtual void setHeaderState() {}
    /// Called when the screen above this one has closed.
    virtual void onActivateToTop() {}
    virtual QELLayer* createContextualDebugMenu() { return nullptr; }

    // Closing

    /// Where the back key and the header's back and exit buttons end.
    virtual void exitMenu();
    /// Plays the exit animation with all touches blocked, removes the screen, then calls back.
    virtual void exitMenuWithCallback(Callback callback);
    virtual void backButtonPressedHandler() { exitMenu(); }
    /// Starts the exit animation and returns its duration; 0 removes the screen at once.
    virtual float animatePopupDisappear();
    void removeFromParentWithCallback(const Callback& callback);

    // Dimming what lies behind. A duration of 0 dims at once.

    /// The usual dim, which `addOverlayWithDuration` and the black-background flag give.
    static constexpr int kDimStartOpacity = 20;
    static constexpr int kDimOpacity = 179;
    static constexpr int kDimZOrder = -5;

    void addOverlayWithDuration(float duration);
    void addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration);
    void addBackground(int fromOpacity, int toOpacity, int zOrder, float duration);
    /// The layout's sprite of that name, or else a new black overlay, fades in when the screen enters.
    engine::Node* addTransparentBackground(float duration, std::string_view name);
    engine::Sprite* getOverlay() const { return overlay_; }
    /// Whether the screen has put a dim of its own over what lies behind it.
    bool dimsWhatIsBehind() const { return overlay_ || blackBackground_ || transparentBackground_; }
    void hideBlackOverlay();
    virtual void removeBlackOverlay(engine::Sprite* sprite);

    // Touches

    /// False swallows every touch that would reach this screen or anything below it.
    void setTouchEnabledOnLayer(bool enabled);
    /// False blocks all touches and the back key, until anybody passes true or this screen leaves the scene.
    void setTouchEnabledOnScreen(bool enabled);
    static bool getTouchEnabledOnScreen();
    /// Claims the touches inside the screen's bounds.
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Closes the screen when the touch ends beside the layout's "touchAreaNode", if it has one.
    void onTouchEnded(const engine::Touch& touch) override;

    void onEnter() override;
    void onExit() override;

    // How the HUD treats the screen

    bool showWithFooter = false;  ///< Placed in the area above the footer.
    bool acceptTouches = true;    ///< False lets touches through; the screen's buttons still take theirs.
    BackKeyAction backKeyAction = BackKeyAction::Close;
    bool startedFromQueue = false;
    bool shownAsPopup = false;  ///< Centred in the full-screen area, where others hang below the header.
    /// A popup that hides every button of the header is drawn over it, so that what the header is still fading out
    /// goes under the popup's ground with the rest of the screen.
    bool coversHeader = false;
    int queueSlot = 0;
    bool isPopup = false;  ///< Covers what is below: a menu opened over it goes one slot higher.
    float positionOffsetY = 0;
    bool allowDuplicate = false;
    bool notificationBannersAllowed = false;
    bool shopOpensAtOnce = false;  ///< The gem shop opens over this screen without waiting in the queue.

protected:
    struct Binding {
        std::string_view selector;
        Handler handler;
    };
    /// The body of a `getHandleForSelector`. `otherwise` answers the names that the table lacks.
    static Handler select(std::string_view name, std::initializer_list<Binding> table, Handler otherwise = {});

    // The body of a `setHeaderState`.
    static void setHeader(HeaderMenuState centre, HeaderRightState right);
    static void setHeader(HeaderMenuState centre);
    static void setHeader(HeaderRightState right);

private:
    friend class WeakScreen;

    static std::string indexedName(std::string_view format, int index);
    engine::Node* lookUp(std::string_view name) const;
    [[noreturn]] void reportMissingNode(std::string_view name, const std::type_info& type) const;
    void stopListening();
    void playEntrance();

    std::unique_ptr<QELWidget> widget_;
    std::string layoutFile_;
    PopupStyle popupStyle_{.backdrop = Backdrop::None, .entrance = Entrance::None, .exit = Exit::AtOnce};
    bool blackBackgroundFlag_ = false;
    engine::AutoManagedPtr<engine::Sprite> blackBackground_;
    engine::AutoManagedPtr<engine::Sprite> overlay_;
    engine::AutoManagedPtr<engine::Node> transparentBackground_;
    float transparentBackgroundDuration_ = 0;
    std::shared_ptr<QELLayer*> weakLink_;
};
