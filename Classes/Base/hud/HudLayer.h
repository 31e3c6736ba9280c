#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/layout/MenuType.h"
#include "Base/touch/TouchableLayer.h"

class ExecutionController;
class HudFooter;
class HudHeader;
class InGameNotificationMenu;
class MainLayer;
class QELLayer;

/// Whether a screen opens now, or waits until its slot is free.
enum class Show { AtOnce, Queued };
/// Whether a screen that is open or waiting already is taken again.
enum class Duplicate { Refuse, Allow };

/// Asks the footer to badge the stories tab. Carries a bool: whether to badge it even while it is the open tab.
inline constexpr std::string_view kNotificationShowStoriesTabNotificator = "showStoriesTabNotificator";

/// The one place through which the game shows a menu or a popup.
///
/// It chooses each screen's slot and hands the screen to the `ExecutionController`, knows which one is on top, and
/// answers the back key. It also owns the header and the footer. A null screen is ignored, so the result of a `create`
/// can be passed straight in.
class HudLayer : public TouchableLayer, public ObserverEventHandler {
public:
    /// From the game scene's creation until it leaves the stage.
    static bool exists();
    static HudLayer& get();
    static HudLayer* create(MainLayer& mainLayer, engine::Vec2 position);

    HudLayer();
    ~HudLayer() override;
    bool init(MainLayer& mainLayer, engine::Vec2 position);

    // Showing

    /// Above the tabs, or above the popup that is on top.
    void showMenu(QELLayer* screen, Show when, Duplicate duplicate = Duplicate::Refuse);
    /// Centred, in the slot that all open popups share.
    void showPopup(QELLayer* screen, Show when, Duplicate duplicate = Duplicate::Refuse);
    /// A popup that is drawn over the header too.
    void showCollectPopup(QELLayer* screen, Show when);
    // These two leave the screen the slot that it has.
    void showTab(QELLayer* screen);
    void addMenu(QELLayer* screen, Show when, Duplicate duplicate = Duplicate::Refuse);

    void showNotification(InGameNotificationMenu* banner);
    void showHint(engine::Node* hint);
    /// What `showHint` has shown, and the hints still fading away.
    const engine::Node& getHintNode() const;
    int getHintNodeGlobalZOrder() const;

    // Closing

    void closeTopActiveObject();
    /// Every screen closes with its own animation.
    void exitAllMenus();
    /// Every screen goes at once.
    void clearAllPopups();

    // What is open

    int getTopSlot() const;
    /// Null when no screen is open.
    QELLayer* getTopActiveObject() const;
    /// `MenuType::None` when no screen is open.
    MenuType getTopMenuType() const;
    QELLayer* getActiveQueueObject(int slot) const;
    bool isMenuOpenInBackground(MenuType type) const;
    /// How many screens lie above the last tab bar.
    int getActiveMenusForActiveTab() const;

    // The story

    engine::Node& getStoryNode() const;
    /// Whether a story is being read, or has just ended, with no screen over it.
    bool isStoryOnTop() const;
    void clearStoryNodeAndAddChild(engine::Node* child);
    void clearStoryNodeAndPopups();
    void setupForMainDisplay();
    void setupForReadingDisplay();

    // For the screen base and the tab bars

    void addActiveTab(int slot) { activeTabSlots_.push_back(slot); }
    void removeLastActiveTab();
    int getActiveTabSlot() const { return activeTabSlots_.empty() ? 0 : activeTabSlots_.back(); }
    /// Gives the popup slot up when no popup but the leaving one holds it, and none waits for it.
    void checkPopupSlot();
    ExecutionController& getExecutionController() const { return *executionController_; }
    HudHeader& getHeader() const { return *header_; }
    HudFooter& getFooter() const { return *footer_; }

    void onKeyReleased(engine::KeyCode key) override;

private:
    int chooseMenuSlot() const;
    int choosePopupSlot();
    void releaseIdlePopupSlot();
    bool isPopupSlotAwaited() const;
    void submit(QELLayer& screen, Show when, Duplicate duplicate);
    void avatarCreateMenuOpenNotify(QELLayer* menu);
    void avatarCreateMenuClosedNotify();

    MainLayer* mainLayer_ = nullptr;
    HudHeader* header_ = nullptr;
    HudFooter* footer_ = nullptr;
    std::unique_ptr<ExecutionController> executionController_;
    std::vector<int> activeTabSlots_;
    std::optional<int> popupSlot_;
    engine::AutoManagedPtr<QELLayer> avatarCreateMenu_;  ///< While it is open, the back key is its alone.
};
