#pragma once

/// The kinds of reward. The numbers are saved and sent to the server.
///
/// All but gems, the losing card and the jackpot are gifts, which the player keeps and later spends in place of gems.
/// Five fragments make one whole gift.
enum class RewardType {
    None = -1,
    Gems = 0,
    InviteOnline = 1,
    ReduceTime = 2,  ///< Its amount counts minutes.
    SpecialChoice = 3,
    DateOutfit = 4,
    Image = 5,
    Video = 6,
    Audio = 7,
    DateGift = 8,
    Fail = 9,
    JackpotCard = 10,
    ImageFragment = 11,
    VideoFragment = 12,
    AudioFragment = 13,
    SpecialChoiceFragment = 14,
    DateOutfitFragment = 15,
};
