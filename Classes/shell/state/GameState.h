#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The root of the saved game. It owns every feature's saved state and controller, and tells them of the moments of
/// the game's life, always in the same order.
///
/// The server keeps the true copy and sends it at each login, so every load makes a new GameState. Its members are
/// reached through their own `get`, as in `PlayerState::get()`, and only while `GameState::exists()`. While one is
/// being constructed it is not yet the current one, so a member's constructor must not reach for another member.
class GameState : public Saved<engine::Ref>, public ObserverEventHandler {
public:
    static GameState& get();
    /// False from the start of a load until the saved game has been decoded.
    static bool exists();

    GameState();
    ~GameState() override;

    /// Runs before the saved game is decoded, so a state that the save replaces loses what it imported.
    void importParameters();
    /// Adds the ids of the downloads that must be present before the game starts.
    void addDLCIds(std::set<int>& ids) const;

    void onGameStarted(double serverTime);
    /// Follows `onGameStarted`, and also every short stay in the background.
    void refreshControllers(bool atGameStart);
    void performFirstSessionCleanup();
    /// Waits until the welcome bundle has been collected.
    void refreshUI(bool showPopups);
    void onEnterMainMenu(bool showPopups);
    /// Offers the player at most one popup, and says whether one is showing. Some popups run `onClosed` afterwards.
    bool showCommonPopups(const std::function<void()>& onClosed, bool atGameStart);

    void assignEngagementCampaign(std::string_view campaignName);
    /// Cleans up on the first start after the app has been updated.
    void checkVersionUpdate(std::string_view appVersion);
    const std::string& getUdid();

    std::string encodeType() const override { return "gameState"; }
    void initWithDecoder(Decoder& decoder) override;
    /// The type name of the state that a saved form keeps under that key; empty for a key that holds no state.
    static std::string stateClassSavedUnder(std::string_view key);
    void listFields(FieldList& field) override;

    /// The state or controller of that class. It serves the members' own `get`, and is defined only beside them.
    template <class T>
    T& member() const;

private:
    struct Members;

    std::string udid_;
    std::unique_ptr<Members> members_;
};
