/*
 * Reports the money side of the game: currency shortages, offers, failed purchases, ads and
 * creator codes. The shortage events share one helper and the offer events another, each returning
 * an unsent event to which the caller adds its own details. Values that may be absent arrive as 0,
 * an empty string, a null pointer or an empty optional, depending on the method, so check which
 * form a method uses before calling it. Each event is sent before its method returns.
 */
#include "Base/util/NumberHelpers.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "store/products/InAppProductProfile.h"

using namespace engine;

namespace {

using Text = std::string_view;

constexpr int kPriceDecimals = 3;

// Common start of the shortage events, which keeps their name, type and price parameters alike.
// The event comes back unsent, so every caller has to end its chain with send().
AnalyticsEvent lackOfGems(Text type, int fixedPrice, int currencyPrice, Text category) {
    return AnalyticsEvent("InsufficientCurrency")
        .add("Type", type)
        .addInsufficientCurrencyParameters(fixedPrice, currencyPrice, category);
}

// Used for both showing and buying an offer, so the two events can be matched by the same keys. A
// missing price is replaced by AnalyticsController::kNone and goes through the same rounding as a
// real one before addValidDoubleToDict gets it.
AnalyticsEvent offerEvent(Text name, Text type, Text placement, Text offerName, std::optional<double> price) {
    return AnalyticsEvent(name)
        .add("Type", type)
        .addNonEmptyStringToDict("Placement", placement)
        .addNonEmptyStringToDict("OfferName", offerName)
        .addValidDoubleToDict("Price",
                              roundToDecimalPlaces(price.value_or(AnalyticsController::kNone), kPriceDecimals));
}

}  // namespace

// The id is used twice, once to find the NPC's profile and once for the state that holds the
// conversation progress. A number or time of 0 counts as "not applicable" and is left out, so a
// real zero can't be reported through this method.
void AnalyticsController::insufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category, int npcId,
                                               Text id, Text placement, int number, int time) {
    lackOfGems(type, fixedPrice, currencyPrice, category)
        .addNPCParameters(AnalyticsEvent::findNPC(npcId))
        .addConversationParameters(NPCState::get(npcId))
        .addIf(number != 0, "Number", number)
        .addIf(time != 0, "Time", time)
        .addNonEmptyStringToDict("Id", id)
        .addNonEmptyStringToDict("Placement", placement)
        .send();
}

// Id, conversation and number are added without a check here, so a number of 0 is sent, unlike in
// insufficientCurrency.
void AnalyticsController::customDateInsufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category,
                                                         Text id, int conversation, int number) {
    lackOfGems(type, fixedPrice, currencyPrice, category)
        .add("Id", id)
        .add("Conversation", conversation)
        .add("Number", number)
        .send();
}

// Several looks can be short of currency in one go, so they travel together as one JSON map from
// look type to profile id. With hairstyle 12 and background 3 the map has two entries, "12" and
// "3"; the null outfit adds none.
void AnalyticsController::lookBookInsufficientCurrency(int fixedPrice, int currencyPrice,
                                                       const CharacterHairstyleProfile* hairstyle,
                                                       const CharacterOutfitProfile* outfit,
                                                       const CharacterBackgroundProfile* background) {
    ValueMap items;
    // Takes the base Profile pointer so that one lambda serves all three profile types. A null
    // item leaves no key behind.
    const auto addItem = [&](ChangeLookType type, const Profile* item) {
        if (item) items[PlayerLook::getNameForLookType(type)] = std::to_string(item->profileId);
    };
    addItem(ChangeLookType::Hairstyle, hairstyle);
    addItem(ChangeLookType::Outfit, outfit);
    addItem(ChangeLookType::Background, background);
    // The event is sent even if all three items were null; the map is then empty.
    lackOfGems("PC", fixedPrice, currencyPrice, "PcLook").addJson("Id", items).send();
}

// The time is an optional here, so 0 stays distinct from "no time", which insufficientCurrency
// can't express.
void AnalyticsController::datingExperienceInsufficientCurrency(Text type, Text category, int fixedPrice,
                                                               int currencyPrice, Text name, Text id, int conversation,
                                                               int number, std::optional<int> time) {
    lackOfGems(type, fixedPrice, currencyPrice, category)
        .add("Name", name)
        .addNonEmptyStringToDict("Id", id)
        .addDecimal("Conversation", conversation)
        .add("Number", number)
        .addOptional("Time", time)
        .send();
}

void AnalyticsController::aiCharactersInsufficientCurrency(const NPCProfile& npc, Text type, int fixedPrice,
                                                           int currencyPrice, Text category) {
    lackOfGems(type, fixedPrice, currencyPrice, category).addNPCParameters(&npc).send();
}

// The NPC is identified by name alone, with no profile lookup. The chapter index counts from 0 and
// is sent from 1: index 4 becomes ConversationNumber 5.
void AnalyticsController::datingShowInsufficientCurrency(Text type, int fixedPrice, int currencyPrice, Text category,
                                                         Text npcName, int conversation, int chapterIndex, Text id) {
    lackOfGems(type, fixedPrice, currencyPrice, category)
        .addNonEmptyStringToDict("Npc", npcName)
        .addDecimal("Conversation", conversation)
        .add("ConversationNumber", chapterIndex + 1)
        .addNonEmptyStringToDict("Id", id)
        .send();
}

// The unnamed double is ignored; the price sent comes from the product. Category, placement and
// payment provider are added whether or not a product is known.
void AnalyticsController::purchaseFailed(Text category, Text offerName, Text id, const InAppProductProfile* product,
                                         Text placement, Text paymentProvider, double /*value*/, int amount, Text type,
                                         std::optional<int> npcId) {
    AnalyticsEvent event("PurchaseFailed");
    event.add("Category", category)
        .addNonEmptyStringToDict("OfferName", offerName)
        .addNonEmptyStringToDict("Id", id)
        .add("Placement", placement)
        .add("PaymentProvider", paymentProvider);
    // Amount, type and NPC depend on the product as well as the prices do: with a null product
    // none of them is sent, even if the caller passed them.
    if (product) {
        event.add("Price", roundToDecimalPlaces(product->getNetRevenueInDollars(), kPriceDecimals))
            .add("LocalPrice", product->getNetRevenueInLocalCurrency())
            .add("LocalCurrency", product->localCurrencyCode)
            .add("GrossLocalPrice", product->localPrice)
            .add("Amount", amount)
            .add("Type", type);
        // The optional is tested before it is read, and the lookup may still find nothing. In both
        // cases the pointer is null and the NPC details are left out.
        if (const NPCProfile* npc = npcId ? AnalyticsEvent::findNPC(*npcId) : nullptr) {
            event.addNPCIdAndName(npc).add("Gender", npc->getGenderString());
        }
    }
    event.send();
}

// Differs from offerPurchased only in the event name and the extra text, so change shared
// parameters in offerEvent.
void AnalyticsController::offerShown(Text type, Text placement, Text offerName, std::optional<double> price,
                                     Text text) {
    offerEvent("OfferShown", type, placement, offerName, price).addNonEmptyStringToDict("Text", text).send();
}

void AnalyticsController::offerPurchased(Text type, Text placement, Text offerName, std::optional<double> price) {
    offerEvent("OfferPurchased", type, placement, offerName, price).send();
}

void AnalyticsController::adWatching(Text name, Text type, Text category, int amount, std::optional<int> number) {
    AnalyticsEvent("AdWatching")
        .add("Name", name)
        .add("Type", type)
        .add("Category", category)
        .add("Amount", amount)
        .addOptional("Number", number)
        .send();
}

void AnalyticsController::offerWallClicked() {
    AnalyticsEvent("OfferWallClicked").send();
}

void AnalyticsController::surveyClicked() {
    AnalyticsEvent("SurveyClicked").send();
}

void AnalyticsController::discountProfilesShown(const ValueVector& profiles) {
    AnalyticsEvent("DiscountProfilesShown").add("Text", profiles).send();
}

// The code is sent for rejected entries too, and "Type" tells the two apart. The creator's name
// may be empty, for instance when no creator belongs to the code.
void AnalyticsController::creatorCodeEntered(Text code, Text creatorName, bool valid) {
    AnalyticsEvent("CodeEntered")
        .add("CreatorCode", code)
        .addNonEmptyStringToDict("CreatorName", creatorName)
        .add("Type", valid ? "Valid" : "Invalid")
        .send();
}
