/*
 * Answers questions about a kind of reward from one constant table. Lookups by kind go through
 * `kindOf`, which hands back a blank row for a kind the table lacks, so callers get empty texts
 * and `None` rather than an error. A fragment's row names its whole kind, and both directions of
 * that conversion read the same column. Amount texts are written and read back by two functions
 * that must agree on the format.
 */
#include "store/rewards/RewardHelper.h"

#include <algorithm>
#include <charconv>

#include "minigames/fan_gifts/FanGiftsController.h"

using enum RewardType;

namespace {

constexpr const char* kBasicCard = "card_basic_front.webp";
constexpr const char* kSpecialCard = "card_special_front.webp";
constexpr const char* kMegaCard = "card_mega_front.webp";

// The defaults are also the answer for a kind without a row, which therefore still gets the basic
// card front. Rows are filled by position, so a new field belongs at the end or every row changes
// meaning.
struct Kind {
    RewardType type = None;
    const char* name = "";
    const char* analyticsName = "";
    const char* cardTitle = "";
    const char* walletLabel = "";
    const char* icon = "";
    const char* cardFront = kBasicCard;
    // For fragments only.
    RewardType whole = None;
    const char* walletIcon = "";
};

// Rows are searched by kind, so their order is free, but the first match wins: keep one row per
// kind and one fragment per whole.
constexpr Kind kKinds[] = {
    {Gems, "gems", "Gems", "", "", "reward_gem.webp", kBasicCard},
    {InviteOnline, "invite_online", "InviteOnline", "INVITE BACK ONLINE", "INVITE BACK ONLINE",
     "reward_free_call_online.webp", kBasicCard},
    {ReduceTime, "reduce_time", "ReduceTime", "REDUCE MATCH TIME", "REDUCE MATCH TIME", "reward_free_reduce_time.webp",
     kBasicCard},
    {SpecialChoice, "special_choice", "SpecialChoice", "FREE PREMIUM CHOICE", "FREE PREMIUM CHOICE",
     "reward_free_choice_new.webp", kSpecialCard},
    {DateOutfit, "date_outfit", "DateOutfit", "FREE DATE OUTFIT", "FREE DATE OUTFIT", "reward_free_outfit_new.webp",
     kSpecialCard},
    {Image, "image", "Image", "FREE IMAGE FILE", "FREE IMAGE", "reward_free_image_new.webp", kMegaCard},
    {Video, "video", "Video", "FREE VIDEO FILE", "FREE VIDEO", "reward_free_video_new.webp", kMegaCard},
    {Audio, "audio", "Audio", "FREE AUDIO FILE", "FREE AUDIO", "reward_free_audio_new.webp", kMegaCard},
    {DateGift, "date_gift", "DateGift", "FREE DATE GIFT", "FREE DATE GIFT", "reward_free_date_gift_2.webp", kBasicCard},
    {Fail, "fail", "Fail", "", "", "", kBasicCard},
    {JackpotCard, "jackpot_card", "JackpotCard", "JACKPOT", "", "reward_jackpot.webp", kBasicCard},
    {ImageFragment, "image_fragment", "ImageFragmented", "IMAGE TICKET", "", "reward_image_token.webp", kBasicCard,
     Image, "wallet_fragment_image.webp"},
    {VideoFragment, "video_fragment", "VideoFragmented", "VIDEO TICKET", "", "reward_video_token.webp", kBasicCard,
     Video, "wallet_fragment_video.webp"},
    {AudioFragment, "audio_fragment", "AudioFragmented", "AUDIO TICKET", "", "reward_audio_token.webp", kBasicCard,
     Audio, "wallet_fragment_audio.webp"},
    {SpecialChoiceFragment, "special_choice_fragment", "SpecialChoiceFragment", "PREMIUM CHOICE TICKET", "",
     "reward_choice_token.webp", kBasicCard, SpecialChoice, "wallet_fragment_choice.webp"},
    {DateOutfitFragment, "date_outfit_fragment", "DateOutfitFragment", "DATE OUTFIT TICKET", "",
     "reward_outfit_token.webp", kBasicCard, DateOutfit, "wallet_fragment_outfit.webp"},
};

Kind kindOf(RewardType type) {
    const auto* found = std::ranges::find(kKinds, type, &Kind::type);
    return found == std::end(kKinds) ? Kind{} : *found;
}

// An empty text stays empty, so a kind without a label does not gain one here.
std::string orLoveLetter(std::string text, RewardType type) {
    return !text.empty() && FanGiftsController::get().isLoveLetterReward(type) ? "FREE LOVE LETTER" : text;
}

}  // namespace

std::string RewardHelper::getRewardName(RewardType type) {
    return kindOf(type).name;
}

std::string RewardHelper::getAnalyticRewardName(RewardType type) {
    return kindOf(type).analyticsName;
}

std::string RewardHelper::getFanGiftIconName(RewardType type) {
    return kindOf(type).icon;
}

std::string RewardHelper::getFrontCardName(RewardType type) {
    return kindOf(type).cardFront;
}

std::string RewardHelper::getFragmentWalletIconName(RewardType type) {
    return kindOf(type).walletIcon;
}

std::string RewardHelper::getRewardCardNameStringByType(RewardType type) {
    return orLoveLetter(kindOf(type).cardTitle, type);
}

std::string RewardHelper::getRewardWalletNameStringByType(RewardType type) {
    return orLoveLetter(kindOf(type).walletLabel, type);
}

// Gems have no card title, so their amount stands in for it; minutes show "30m" rather than
// "REDUCE MATCH TIME".
std::string RewardHelper::getRewardAmountStringByType(const RewardData& reward) {
    const bool showsAmount = reward.type == Gems || reward.type == ReduceTime;
    return showsAmount ? getUncolectedRewardAmountStringByType(reward) : getRewardCardNameStringByType(reward.type);
}

std::string RewardHelper::getUncolectedRewardAmountStringByType(const RewardData& reward) {
    const std::string amount = std::to_string(reward.amount);
    if (reward.type == Gems) return amount;
    return reward.type == ReduceTime ? amount + "m" : "x" + amount;
}

// Undoes `getUncolectedRewardAmountStringByType`: "30m" loses its last character and gives 30,
// "x3" loses its first and gives 3, and "120" for gems is read whole.
int RewardHelper::getRewardAmountFromStringByType(RewardType type, std::string_view text) {
    // Cutting a character off an empty view is undefined, so this comes first.
    if (text.empty()) return 0;
    if (type == ReduceTime) {
        text.remove_suffix(1);
    } else if (type != Gems) {
        text.remove_prefix(1);
    }
    int amount = 0;
    // On failure, a number too large for an int included, `from_chars` leaves `amount` at 0.
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return amount;
}

// A fragment counts as its whole: `VideoFragment` becomes `Video` and passes,
// `SpecialChoiceFragment` becomes `SpecialChoice` and does not.
bool RewardHelper::isMediaReward(RewardType type) {
    const RewardType whole = isTypeAFragment(type) ? getFullTypeFromFragments(type) : type;
    return whole == Image || whole == Video || whole == Audio;
}

bool RewardHelper::isTypeAFragment(RewardType type) {
    return getFullTypeFromFragments(type) != None;
}

RewardType RewardHelper::getFullTypeFromFragments(RewardType fragment) {
    return kindOf(fragment).whole;
}

RewardType RewardHelper::getFragmentsFromFullType(RewardType whole) {
    const auto* found = std::ranges::find(kKinds, whole, &Kind::whole);
    // `None` is ruled out by hand: the rows of whole kinds carry it in this column, so a search
    // for it would find gems.
    return whole == None || found == std::end(kKinds) ? None : found->type;
}

int RewardHelper::getRewardAmountFromVector(const std::vector<RewardData>& rewards, RewardType type) {
    int total = 0;
    for (const RewardData& reward : rewards) {
        if (reward.type == type) total += reward.amount;
    }
    return total;
}

void RewardHelper::removeRewardFromVector(std::vector<RewardData>& rewards, RewardType type) {
    std::erase_if(rewards, [type](const RewardData& reward) { return reward.type == type; });
}

// Only the first entry counts: for gems of 5 and 7 this gives 5, where `getRewardAmountFromVector`
// gives 12.
RewardData RewardHelper::getRewardDataByType(const std::vector<RewardData>& rewards, RewardType type) {
    const auto found = std::ranges::find(rewards, type, &RewardData::type);
    return found == rewards.end() ? RewardData(type, 0) : *found;
}
