#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace host {

class Account;

/// The web shop, whose pages the game opens in the phone's browser. There a player claims a free gift of gems once a
/// server day and buys the content's web-shop packages. What she gets never reaches the game from the shop: it becomes
/// a purchase record, which the game server sends the game until the game says that it has credited it.
///
/// The shop has no sign-in of its own. A page is for the player whom its address names ("user-id"), and only the
/// server's current player has one. The account keeps when she last claimed her gift.
class WebShop {
public:
    static constexpr std::string_view kAddress = "https://shop.lumiq.game/";

    /// Sells the packages of the content pack in `contentFolder` whose store product is a web-shop one.
    WebShop(Account& account, const std::string& contentFolder);

    /// Where the basket that holds one product waits for the player.
    static std::string basketAddress(std::string_view productId, std::string_view username);

    /// What a button of a page gets the player: a package, or the day's free gems.
    struct Offer {
        std::string label;
        std::string username;
        int packageProfileId = 0;
        int freeGems = 0;
    };
    struct Page {
        std::string text;
        std::vector<Offer> offers;
    };
    /// The page at an address of the shop, in the language that the browser asks for, where the shop speaks it.
    Page page(std::string_view address, double now, std::string_view language = "en") const;

    struct Sale {
        /// What the page says afterwards.
        std::string receipt;
        /// {"purchaseId", "purchaseTimestamp", "purchasedPackageProfileIds", "freeDailyRewards"}; none when the offer
        /// was no longer there, as the day's gift once claimed.
        std::optional<engine::ValueMap> record;
    };
    Sale buy(const Offer& offer, double now, std::string_view language = "en");

    int dailyGiftGems = 30;

private:
    struct Package {
        int profileId = 0;
        int gems = 0;
        std::string productId;
        double priceInDollars = 0;
    };

    Page storePage(const std::string& username, double now, std::string_view language) const;
    Page basketPage(std::string_view productId, const std::string& username, std::string_view language) const;
    bool giftIsClaimed(double now) const;

    Account& account_;
    std::vector<Package> packages_;
};

}  // namespace host
