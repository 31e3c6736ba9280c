#pragma once

#include <optional>

#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainFooterTab.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

class GameLayer;
class MainLayer;
class StoryInstructionProfileScene;
struct BaseTabParameters;

enum class StoryState { MainMenu, Loading, Reading, ConversationEnd };

/// The one scene from the end of loading until the next reload. It holds the main layer, with the HUD and all menus,
/// and under it the place where a story plays. It knows whether the player is in a story, and is the one way back
/// from there to the main menu.
class GameScene : public engine::Scene, public engine::Service<GameScene> {
public:
    /// Shown for a place that the content does not have.
    static constexpr int kFallbackPlaceId = 210;
    /// The picture of the old place, which covers the new one while it fades.
    static constexpr int kPlaceOverlayTag = 599;
    static constexpr int kPlaceOverlayZOrder = 7;

    bool init();

    MainLayer& getMainLayer() const { return *mainLayer_; }

    // The place

    /// False when the place cannot be built; the present one then stays. `scene` gives the times of the fade.
    bool loadPlace(int placeId, bool animated, const StoryInstructionProfileScene* scene = nullptr);
    void setLayer(GameLayer& layer, bool animated, const StoryInstructionProfileScene* scene = nullptr);
    void clearGameLayer();
    /// Null while no place is shown.
    GameLayer* getGameLayer() const { return gameLayer_; }
    bool isStoryCameraMoving() const;

    // The story

    StoryState getStoryState() const { return storyState_; }
    bool isInTextingMenu() const;
    void onLoadingStoryEntered();
    void onReadingStoryEntered();
    void onConversationEnd();

    /// Leaves the story, if there is one. Without a tab, it opens the one that a feature insists on, or the last.
    void enterMainMenu(bool showPopups, std::optional<MainFooterTab> tab, bool sendAnalytics, MenuOpenCause cause,
                       const BaseTabParameters* parameters = nullptr);
    /// Shows the main menu, for a caller that has ended the story itself.
    void returnToMainMenu(MainFooterTab tab, const BaseTabParameters* parameters, bool sendAnalytics,
                          MenuOpenCause cause);
    /// `toOtherTab` tells the story that a tab other than Stories opens next.
    void exitConversation(bool toOtherTab);
    void exitStory(bool toOtherTab);
    void exitLoading();
    /// The header's exit button, and the back key, during a story.
    void exitConversationClicked();

    void onAppEnterBackground();
    void onAppEnterForeground();
    void onAppDestroy();

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void cleanup() override;

    /// Set when a conversation has just been completed, until the main menu shows.
    bool conversationCompleted = false;

private:
    void setCrashlyticsParameters();
    void pauseStoryForBackground(bool stop);

    GameLayer* gameLayer_ = nullptr;
    MainLayer* mainLayer_ = nullptr;
    StoryState storyState_ = StoryState::MainMenu;
    bool pausedByBackground_ = false;
};
