#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Base/layout/WeakScreen.h"

class BaseDatingClosetMenu;
class BaseDatingController;
class NPCProfile;
enum class ChangeLookType;

/// The road through the closets of a timed date: the player's outfit, the player's hairstyle, a card between the two,
/// then the NPC's outfit. One closet serves every step and stays open from one to the next.
///
/// A dating feature keeps one chain, tells it how to make its own closet and how to set the music, and calls the steps
/// in order, each with the looks it offers, what to record when a look is applied and what follows. Leaving the closet
/// before the last step leaves the setup; the last step's end does not.
class DateClosetChain {
public:
    using Callback = std::function<void()>;

    struct Feature {
        std::function<BaseDatingClosetMenu*()> createCloset;
        /// The feature's dating mode, which completes the offered looks.
        BaseDatingController* mode = nullptr;
        std::function<void(std::string_view intensity)> setMusic;
        /// Runs when the closet has gone. `leavingSetup` is true unless the last step had ended.
        std::function<void(bool leavingSetup)> onClosetExit;
        /// The card between the player and the NPC leaves on it.
        std::string_view featureEndedEvent;
    };

    struct Step {
        std::vector<int> offered;
        /// Gets the id of each look that the player applies.
        std::function<void(int lookId)> onLookApplied;
        /// Runs when the player is done with this step.
        Callback next;
    };

    explicit DateClosetChain(Feature feature) : feature_(std::move(feature)) {}

    /// Starts from the player's look.
    void pickPlayerOutfit(Step step);
    /// Starts from the player's look in the outfit chosen a step before.
    void pickPlayerHairstyle(int chosenOutfitId, Step step);
    /// Shows the card; a tap on it runs `next`.
    void showPCToNPCTransition(Callback next);
    /// Starts from the NPC's own look.
    void pickNPCOutfit(const NPCProfile& npc, Step step);

    /// Makes the open closet leave; the closet-completed transition calls it as it starts to close.
    void closeCloset();
    BaseDatingClosetMenu* getCloset() const;

private:
    BaseDatingClosetMenu& showCloset();
    void open(BaseDatingClosetMenu& closet, ChangeLookType type, Step step);

    Feature feature_;
    WeakScreen closet_;
};
