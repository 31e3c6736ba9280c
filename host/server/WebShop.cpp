/*
 * Joins three content tables into one list of packages when the shop is made, and afterwards
 * builds pages and sales from that list alone. A page request passes the address check, then the
 * player check, and ends in the store page or the basket page. Their buttons are Offers that carry
 * the username and an id or an amount, and buy() takes one back and checks it again before it
 * writes a record. The day's gift hangs on one time kept by the account: the store page reads it
 * to choose its text, and buy() sets it.
 */
#include "host/server/WebShop.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "Base/util/JsonHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/java/PhoneText.h"
#include "host/java/StorePrice.h"
#include "host/server/Account.h"

using namespace engine;

namespace host {
namespace {

// The paths that page() answers with the store page; the basket has a path of its own, which is
// matched before these.
constexpr std::string_view kStorePaths[] = {"", "hub"};
constexpr std::string_view kBasketPath = "basket";
constexpr std::string_view kUnknownPlayer =
    "We could not find your game. Open the web shop from the game, and we will know you.";

// An empty folder name gives an empty table without reading the disk, and so does a text that does
// not parse as a list. The constructor's loops then have nothing to walk, and the shop opens with
// no packages instead of failing.
ValueVector table(const std::string& contentFolder, std::string_view name) {
    if (contentFolder.empty()) return {};
    const auto text = readFile(fmt::format("{}/{}.json", contentFolder, name));
    return orvautils::json::toValueVector(text.value_or("")).value_or(ValueVector());
}

/// The value of a field of the address's query, as it stands.
std::string field(std::string_view address, std::string_view name) {
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos) return {};
    for (std::size_t start = query + 1; start < address.size();) {
        // The last pair has no '&' after it, so find() gives npos, and the minimum turns that into
        // the end of the address.
        const std::size_t end = std::min(address.find('&', start), address.size());
        const std::string_view pair = address.substr(start, end - start);
        // The '=' must come right after the name, so that asking for "user" does not match
        // "user-id=Ann". Where a name is given twice, the first one counts. An empty value and a
        // missing field both come back as an empty string.
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=') {
            return std::string(pair.substr(name.size() + 1));
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

// The shop sells the packages that the game's store segments name as the web shop's twins of their own, at the prices
// that the phone's store asks for them.
WebShop::WebShop(Account& account, const std::string& contentFolder) : account_(account) {
    // The ids that the segments offer. An id of 0 may get in here, but no package is made of it,
    // as the last loop refuses it.
    std::set<int> sold;
    for (const Value& segment : table(contentFolder, "inAppSegments")) {
        if (!segment.isMap()) continue;
        for (const Value& offer : valueVectorForKey(segment.asValueMap(), "basicShopOffers")) {
            if (offer.isMap()) sold.insert(intForKey(offer.asValueMap(), "lumiqHubGemsOfferId"));
        }
    }
    // Keyed by profileId for the lookup below; where two products share an id, the later one in
    // the table replaces the earlier.
    std::map<int, ValueMap> products;
    for (const Value& product : table(contentFolder, "inAppProducts")) {
        if (product.isMap()) products[intForKey(product.asValueMap(), "profileId")] = product.asValueMap();
    }
    for (const Value& offer : table(contentFolder, "basicGemsOffers")) {
        if (!offer.isMap()) continue;
        const ValueMap& fields = offer.asValueMap();
        const int id = intForKey(fields, "profileId");
        const auto product = products.find(intForKey(fields, "inAppProductProfileId"));
        // A package needs an id other than 0, as buy() reads 0 as "no package", a segment that
        // offers it, and a product that gives its price.
        if (id == 0 || !sold.contains(id) || product == products.end()) continue;
        packages_.push_back({.profileId = id,
                             .gems = intForKey(fields, "gain"),
                             .productId = stringForKey(product->second, "productId"),
                             .priceInDollars = doubleForKey(product->second, "priceInDollars")});
    }
    // The store page lists the packages in this order, fewest gems first. The sort is not stable,
    // so packages with equal gems may come in either order.
    std::ranges::sort(packages_, {}, &Package::gems);
}

// page() reads both values back with field(), so the names in this query must stay the same as
// those that it looks up.
std::string WebShop::basketAddress(std::string_view productId, std::string_view username) {
    return fmt::format("{}{}?product={}&user-id={}", kAddress, kBasketPath, productId, username);
}

WebShop::Page WebShop::page(std::string_view address, double now, std::string_view language) const {
    const Page noSuchPage{.text = phoneText(language, "There is no such page on the Lumiq web shop.")};
    if (!address.starts_with(kAddress)) return noSuchPage;
    // Without a '?' the count comes from npos and is still huge, and substr() stops at the end of
    // the address. The prefix check above must come first: it ensures that the address is long
    // enough to cut, and that a '?' can only lie after the prefix.
    const std::string_view path = address.substr(kAddress.size(), address.find('?') - kAddress.size());
    const std::string username = field(address, "user-id");
    // An empty name is refused by itself, or an address that names nobody would match an account
    // whose name is empty.
    if (username.empty() || username != account_.username()) return {.text = phoneText(language, kUnknownPlayer)};
    if (path == kBasketPath) return basketPage(field(address, "product"), username, language);
    if (std::ranges::find(kStorePaths, path) != std::end(kStorePaths)) return storePage(username, now, language);
    return noSuchPage;
}

WebShop::Page WebShop::storePage(const std::string& username, double now, std::string_view language) const {
    Page page;
    if (giftIsClaimed(now)) {
        page.text = phoneText(language, "You have claimed today's free gems. Another gift waits for you tomorrow.");
    } else {
        page.text = phoneText(language, "Your daily gift of {} gems is ready.", dailyGiftGems);
        page.offers.push_back({.label = phoneText(language, "Claim {} free gems", dailyGiftGems),
                               .username = username,
                               .freeGems = dailyGiftGems});
    }
    if (!packages_.empty()) page.text += "\n" + phoneText(language, "More gems for your money than in the app:");
    // The button carries the package's id but no price or amount, so buy() looks the package up
    // again in the same list.
    for (const Package& package : packages_) {
        page.offers.push_back(
            {.label = phoneText(language, "{} gems for {}", package.gems, storePrice(package.priceInDollars, language)),
             .username = username,
             .packageProfileId = package.profileId});
    }
    return page;
}

WebShop::Page WebShop::basketPage(std::string_view productId, const std::string& username,
                                  std::string_view language) const {
    // Where several packages share a product, the first is taken, which the constructor's sort
    // makes one with the fewest gems.
    const auto package = std::ranges::find(packages_, productId, &Package::productId);
    if (package == packages_.end()) return {.text = phoneText(language, "Your basket is empty.")};
    const std::string price = storePrice(package->priceInDollars, language);
    return {.text = phoneText(language, "In your basket: {} gems, for {}.", package->gems, price),
            .offers = {{.label = phoneText(language, "Pay {}", price),
                        .username = username,
                        .packageProfileId = package->profileId}}};
}

bool WebShop::giftIsClaimed(double now) const {
    const double claimed = account_.webShopGiftTime();
    // A time of 0 or less counts as never claimed, and is not compared as a day.
    return claimed > 0 && isSameServerDay(claimed, now);
}

WebShop::Sale WebShop::buy(const Offer& offer, double now, std::string_view language) {
    ValueVector packages;
    ValueVector freeGems;
    std::string receipt;
    // The player may have changed since the page was shown.
    if (offer.username != account_.username()) return {.receipt = phoneText(language, kUnknownPlayer)};
    if (offer.freeGems > 0) {
        if (giftIsClaimed(now)) return {.receipt = phoneText(language, "You have claimed today's free gems already.")};
        // Set in the same call that grants the gems, so that a second press of the same button on
        // that server day meets the check above.
        account_.setWebShopGiftTime(now);
        freeGems.push_back(offer.freeGems);
        receipt = phoneText(language, "Your {} free gems are on their way to your game.", offer.freeGems);
    }
    if (offer.packageProfileId != 0) {
        const auto package = std::ranges::find(packages_, offer.packageProfileId, &Package::profileId);
        if (package == packages_.end()) return {.receipt = phoneText(language, "That package is no longer for sale.")};
        packages.push_back(package->profileId);
        receipt = phoneText(language, "Thank you! {} gems are on their way to your game.", package->gems);
    }
    // The id joins the time, cut to whole seconds, with the account's sale number: a time of
    // 1700000000.9 and the number 7 give "web-1700000000-7". The number is taken only here, so a
    // refused offer uses none up.
    return {.receipt = std::move(receipt),
            .record = ValueMap{
                {"purchaseId", fmt::format("web-{}-{}", static_cast<long long>(now), account_.nextWebShopSale())},
                {"purchaseTimestamp", now},
                {"purchasedPackageProfileIds", std::move(packages)},
                {"freeDailyRewards", std::move(freeGems)}}};
}

}  // namespace host
