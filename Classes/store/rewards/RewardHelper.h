#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/rewards/RewardData.h"

/// The names, texts and art of each kind of reward. Where a kind has none, the answer is empty or `RewardType::None`.
class RewardHelper {
public:
    /// The kind's key in content and parameters.
    static std::string getRewardName(RewardType type);
    static std::string getAnalyticRewardName(RewardType type);
    static std::string getFanGiftIconName(RewardType type);
    static std::string getFrontCardName(RewardType type);
    static std::string getFragmentWalletIconName(RewardType type);
    static std::string getRewardCardNameStringByType(RewardType type);
    static std::string getRewardWalletNameStringByType(RewardType type);

    /// "120" for gems, "30m" for minutes, and the card title for the rest.
    static std::string getRewardAmountStringByType(const RewardData& reward);
    /// "120" for gems, "30m" for minutes, and "x3" for the rest.
    static std::string getUncolectedRewardAmountStringByType(const RewardData& reward);
    /// Reads such a text back; 0 when it holds no number.
    static int getRewardAmountFromStringByType(RewardType type, std::string_view text);

    static bool isMediaReward(RewardType type);
    static bool isTypeAFragment(RewardType type);
    static RewardType getFullTypeFromFragments(RewardType fragment);
    static RewardType getFragmentsFromFullType(RewardType whole);

    /// The sum of all entries of the kind.
    static int getRewardAmountFromVector(const std::vector<RewardData>& rewards, RewardType type);
    static void removeRewardFromVector(std::vector<RewardData>& rewards, RewardType type);
    /// The first entry of the kind, or one with the amount 0.
    static RewardData getRewardDataByType(const std::vector<RewardData>& rewards, RewardType type);
};
