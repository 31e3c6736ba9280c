#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/layout/QELLayer.h"

class LocalizedText;

/// The kind of a banner, which picks its layout. The first three may show inside a story chapter.
enum class InGameNotificationMenuType {
    General = 0,
    NPC = 1,
    CustomDate = 2,
    FanGifts = 3,
    DatingExperiences = 4,
    DatingShow = 5
};

/// A banner that slides in over the game, stays a few seconds and fades out. A tap runs the action its creator gave.
///
/// It comes in once its scene is on show: a banner raised while the game fades in over the loading screen waits,
/// unseen and untouchable, for the fade to end. Chapter banners hang below the header, the others sit above the footer.
/// A banner lies on no button of the screen under it, nor of the header and the footer, and where there is room on no
/// text of the screen outside its lists (a title, a hint): while it is on screen it moves to a clear place whenever one
/// comes where it lies, and back when it goes. The banner's own area lets touches
/// through; only its buttons take them.
class InGameNotificationMenu : public QELLayer {
public:
    using Action = std::function<void()>;

    static InGameNotificationMenu* create(std::string_view analyticsName, const LocalizedText& title,
                                          const LocalizedText& text, std::string_view mediaIcon, engine::Node* icon,
                                          int npcId, bool autoClose, bool vibrate, InGameNotificationMenuType type,
                                          Action onOpen);
    bool init(std::string_view analyticsName, const LocalizedText& title, const LocalizedText& text,
              std::string_view mediaIcon, engine::Node* icon, int npcId, bool autoClose, bool vibrate,
              InGameNotificationMenuType type, Action onOpen);

    /// The layout file of a kind; empty for a value that is none.
    static std::string_view getQLELayerNameForType(InGameNotificationMenuType type);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    Handler getHandleForSelector(std::string_view name) override;
    void exitMenu() override;
    float animatePopupDisappear() override;
    virtual void sendNotificationShown();
    virtual void sendNotificationClicked();

    bool canBeShownInChapter() const;
    bool isStoryNotification() const;
    int getNpcId() const { return npcId; }
    InGameNotificationMenuType getNotificationType() const { return type; }
    const std::string& getAnalyticsName() const { return analyticsName; }
    /// Whether the place where it rests, or is headed, leaves the texts below it clear as well as the buttons: false
    /// where the screen has no room for that.
    bool isClearOfTexts() const { return restsClearOfTexts; }

    /// The move-in, and the stay before an automatic close.
    static constexpr float kAppearDuration = 0.25F;
    static constexpr float kStayDuration = 4.0F;

protected:
    int npcId = 0;
    bool autoClose = true;
    bool vibrate = false;
    bool isAppearing = false;
    bool isExiting = false;
    std::string analyticsName;
    InGameNotificationMenuType type = InGameNotificationMenuType::General;
    Action onOpen;

private:
    void setAppearance(const LocalizedText& title, const LocalizedText& text, std::string_view mediaIcon,
                       engine::Node* icon);
    void openNotification();
    /// The entrance, once its scene is on show.
    void comeIn();
    struct Place {
        /// In its parent's space.
        engine::Vec2 position;
        bool clearOfTexts = false;
    };
    /// Where the panel may lie now.
    Place clearPlace() const;
    void keepClearOfButtons();

    bool hasComeIn = false;
    bool restsClearOfTexts = false;
    /// Where the layout puts the panel.
    engine::Vec2 laidPosition;
    /// Where the panel is moving to.
    engine::Vec2 heading;
};

/// The dating show's banner, which reports its chapter to analytics.
class DatingShowInGameNotificationMenu : public InGameNotificationMenu {
public:
    static DatingShowInGameNotificationMenu* create(std::string_view analyticsName, const LocalizedText& title,
                                                    const LocalizedText& text, std::optional<int> chapter,
                                                    Action onOpen);
    bool init(std::string_view analyticsName, const LocalizedText& title, const LocalizedText& text,
              std::optional<int> chapter, Action onOpen);

    void sendNotificationShown() override;
    void sendNotificationClicked() override;

private:
    std::optional<int> chapter_;
};
