#pragma once

#include <string_view>

class ConversationState;
class QELLayer;
struct DateStage;

/// The offer to make a date perfect, as the end-of-date menu and the love letter both make it.
struct DateCompletion {
    DateCompletion(const DateStage& missed, int npcId);

    /// Fills the screen's price nodes, and dresses its buy button.
    void showPrice(QELLayer& screen, std::string_view buyButton) const;
    /// Whether videos can pay instead. The first offer of a date settles how many it takes.
    bool offerVideos(ConversationState& conversation) const;
    static void watchVideo(ConversationState& conversation);

    /// The player holds a gift that pays.
    bool free;
    bool discounted;
    int fullPrice;
    int price;
};
