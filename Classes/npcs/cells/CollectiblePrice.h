#pragma once

#include <string_view>

class CollectibleProfile;
class QELWidget;
enum class RewardType;

/// What a photo, clip or voice message costs the player at this moment, and how a layout shows it. The gallery's
/// cells, the photo viewer and the chat's media bubbles share it.
struct CollectiblePrice {
    enum class Payment { Free, Ticket, Gems };

    /// Where the layouts differ in their names.
    struct NodeNames {
        std::string_view ticketLabel = "unlockLabel";
        std::string_view ticketBackground = "freeMediaBackground";
        /// Follows every name, in a layout that has several prices.
        std::string_view suffix = {};
    };

    /// `ticket` is the kind of gift that pays for it in place of gems.
    CollectiblePrice(const CollectibleProfile& collectible, RewardType ticket, int npcId);

    /// Shows "freeLabel", the two ticket nodes or "payNode". For gems it also fills in "priceLabel",
    /// "frenzyDiscountTag" and "frenzyDiscountTagPrice". The look of the button is left to the caller.
    void show(QELWidget& layout, const NodeNames& names) const;

    Payment payment;
    int regular;
    int discounted;
    /// Gems are to be paid, and a Frenzy discount is running for this NPC.
    bool showsDiscount;
};
