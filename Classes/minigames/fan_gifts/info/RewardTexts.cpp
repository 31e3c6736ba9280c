/*
 * Maps reward kinds to the English texts that the wallet and the reward popup hand to the
 * translator. The display name and the long description first ask the controller whether the kind
 * is now a love letter, and only then go through their switch, so their answer can change with the
 * controller's state. The texts serve as translation keys: changing a word here also changes the
 * key under which its translation is looked up.
 */
#include "minigames/fan_gifts/info/RewardTexts.h"

#include "minigames/fan_gifts/FanGiftsController.h"

using enum RewardType;

namespace {

constexpr const char* kLoveLetterTitle = "Free Love Letter";
constexpr const char* kLoveLetterDescription = "Send a Love Letter to any NPC at the end of the date for free!";

// Asked anew on each call and not stored, so the texts follow the controller's present answer.
bool isLoveLetter(RewardType type) {
    return FanGiftsController::get().isLoveLetterReward(type);
}

}  // namespace

std::string getRewardShortDescription(RewardType type) {
    switch (type) {
        case InviteOnline: return "Invite your favorite match back online for free!";
        case ReduceTime: return "Reduce waiting time for new profiles!";
        case SpecialChoice: return "Pick a premium choice for free!";
        case DateOutfit: return "Wear one date outfit for free!";
        case Image: return "Unlock a match photo for free!";
        case Video: return "Unlock a match video for free!";
        case Audio: return "Unlock a match audio for free!";
        case DateGift: return "Get a free date gift!";
        // Kinds without a wallet text, such as gems and the fragments, give an empty string. The
        // wallet tests for that and shows an empty label instead of translating it.
        default: return "";
    }
}

std::string getRewardDisplayName(RewardType type) {
    // This has to come before the switch, where a date gift would get its ordinary name.
    if (isLoveLetter(type)) return kLoveLetterTitle;
    switch (type) {
        case Gems: return "Free Diamonds";
        case InviteOnline: return "Invite Back Online";
        case ReduceTime: return "Reduce Match Time";
        case SpecialChoice: return "Free Premium Choice";
        case DateOutfit: return "Free Date Outfit";
        // The three media kinds share one title, since the media popup shows them together and
        // takes its texts from the first. The same holds for their fragments and for the long
        // descriptions.
        case Image:
        case Video:
        case Audio: return "Free Video, Audio & Photo";
        case DateGift: return "Free Date Gift";
        case ImageFragment:
        case VideoFragment:
        case AudioFragment: return "Media File Tickets";
        case SpecialChoiceFragment: return "Premium Choice Ticket";
        case DateOutfitFragment: return "Date Outfit Ticket";
        default: return "";
    }
}

std::string getRewardLongDescription(RewardType type) {
    if (isLoveLetter(type)) return kLoveLetterDescription;
    switch (type) {
        case Gems: return "Get free diamonds!";
        case InviteOnline: return "Invite your favorite match back online for free!";
        case ReduceTime: return "Reduce waiting time for new profiles!";
        case SpecialChoice: return "Pick a premium choice for free!";
        case DateOutfit: return "Wear one date outfit for free!";
        case Image:
        case Video:
        case Audio: return "Unlock media files for free!";
        case DateGift: return "Get a free date gift!";
        case ImageFragment:
        case VideoFragment:
        // The number 5 is written into these texts and is not read from any setting, so it has to
        // be kept in step with the number of fragments a free item takes.
        case AudioFragment: return "Collect 5 Tickets of a specific type to get a FREE file!";
        case SpecialChoiceFragment: return "Collect 5 Tickets to get a FREE premium choice!";
        case DateOutfitFragment: return "Collect 5 Tickets to get a FREE date outfit!";
        default: return "";
    }
}
