#pragma once

#include <functional>
#include <string>

#include "Base/layout/QELLayer.h"

class StoryEngine;
struct DialogueOption;

/// The buttons of one choice, on the stage or in a thread. It shows what each option costs, has a premium one paid for,
/// and reports the pick. Which options there are, and how they come and go, is its owner's business.
///
/// A thread's layout has a short and a long variant of each option, whose nodes' names begin with a `prefix`.
class ChoiceMenu : public QELLayer {
public:
    using Tap = std::function<void(engine::MenuItem* button)>;

    static ChoiceMenu* create(std::string_view layoutFile);
    static int getDiscountedGemsCost(const DialogueOption& option);

    bool init(std::string_view layoutFile);
    MenuType getType() const override { return MenuType::ChoiceMenu; }

    // Building

    /// Shows the variant of the option that the text fits, and returns its prefix.
    std::string getTextingPrefix(std::string_view text, int index);
    /// The same for a reply: a golden one's text stops short of the heart on its top edge, which reaches down into it.
    std::string getTextingPrefix(const DialogueOption& option, int index);
    /// An option that has to be paid for also brings the gem balance into the header.
    void buildConversationButton(int index, const DialogueOption& option, StoryEngine& story, Tap onTap,
                                 std::string_view prefix = {});
    void buildButton(int index, const DialogueOption& option, bool texting, Tap onTap, std::string_view prefix = {});
    /// Makes the first option the player's own typed reply.
    void buildTextingPlayerButton(std::string_view text, Tap onTap);
    /// Makes the first option the invitation that brings an offline NPC back.
    void buildBuyOnlineButton();

    /// Only while the player holds the gift that pays for a premium option.
    void showFreeSpecialChoiceBadge(int index);
    void hideFreeSpecialChoiceBadges();

    void setMenuEnabled(bool enabled);
    void setAllOptionsEnabled(int index, bool enabled);
    /// The variant that shows, or null.
    engine::Node* getChoiceAtIndex(int index) const;
    engine::MenuItem* getPlayerTypingChoice() const;

    // Picking

    /// Calls `picked` once the option is paid for, which may be at once or much later, or else `notBought`.
    void optionSelected(const DialogueOption& option, StoryEngine& story, int index, std::function<void(int)> picked,
                        std::string_view prefix = {}, Callback notBought = {});
    /// What reports the choice and continues the story, for the owner to run when the choice has left the screen.
    static Callback getOnStorySequenceCallback(const DialogueOption& option, StoryEngine& story, std::string question);

private:
    /// Finds the nodes of one option.
    class OptionNodes;

    static void sendChoiceMadeEvent(const DialogueOption& option, StoryEngine& story, const std::string& question);
    static void npcOnlineSelected();

    void setButtonAppearance(const OptionNodes& nodes, std::string_view text, bool premium, Tap onTap);
    void setPriceAppearance(const OptionNodes& nodes, const DialogueOption& option, bool texting);
    void fitLabelBesidePill(const OptionNodes& nodes);
    std::string getTextingPrefix(std::string_view text, int index, float width);
    float getTextingLabelWidth(const DialogueOption& option, int index) const;
    void setBuyOnlineButtonAppearance(std::string_view text, int index, int price);
    void buyOption(const DialogueOption& option, StoryEngine& story, const OptionNodes& nodes, Callback onBought,
                   Callback notBought);

    std::string playerTypingChoiceName_;
    float specialChoiceBadgeScale_ = 1;
    float textingLabelWidth_ = 0;  ///< A thread's reply text as laid out; none on the stage.
};
