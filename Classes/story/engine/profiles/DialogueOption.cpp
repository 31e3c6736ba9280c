/*
 * Reads one answer of a choice from its story entry, works out its price and has its texts
 * translated.
 */
#include "story/engine/profiles/DialogueOption.h"

#include "Base/content/Parameters.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/LeadingInteger.h"

using namespace engine;

DialogueOption::DialogueOption(const ValueMap& entry)
    : next(intForKey(entry, "next")),
      uid(intForKey(entry, "uid")),
      costCategory(stringForKey(entry, "costCategory")),
      costGems(stringForKey(entry, "costGems")),
      text(stringForKey(entry, "text")),
      fillText(stringForKey(entry, "fillText")),
      gainLovePoints(intForKey(entry, "gainLovePoints")),
      forcePremium(boolForKey(entry, "forcePremium")),
      missedAspirationId(intForKey(entry, "missedAspirationId")),
      emojiId(intForKey(entry, "emojiId")) {
    if (costGems.empty()) costGems = "0";
    const std::string cost = getCostGems();
    // Settled once, from the price at construction. A category missing from the price table costs
    // "10", so its option is premium even if its own costGems is "0".
    premium = forcePremium || (!cost.empty() && cost != "0");
}

std::string DialogueOption::getCostGems() const {
    if (costCategory.empty()) return costGems;
    return stringForKey(Parameters::get().getSection("choicePricePerCategory"), costCategory, "10");
}

int DialogueOption::getCostGemsInt() const {
    // A price that does not start with a number counts as 0.
    return leadingInteger(getCostGems()).value_or(0);
}

void DialogueOption::expandText() {
    // Only the button text also yields writtenText; fillText is expanded in place.
    StoryReadingController::get().translateAndExpandNotes(text, &writtenText);
    StoryReadingController::get().translateAndExpandNotes(fillText);
}
