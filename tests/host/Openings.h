#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app/Phone.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/SceneTest.h"

/// A scripted way into a part of the game that a finger seldom finds by chance: a player of some history, on some day,
/// and the taps from her first screen to where random play's finger takes over. The program replays one with
///
///     lumiq --headless --save SAVE --clock CLOCK OPTIONS --script FILE
///
/// Where one player meets several screens, one entry's way goes through them one after another. A player has a second
/// entry only where it needs other options of the program, as the regular's developer's build does beside her season
/// of the show.
struct Opening {
    const char* name;
    /// A name in `host::sampleSaves()`, or "" for a new player.
    std::string save;
    /// When she starts, in seconds since 1970.
    double clock = kTestStartTime;
    /// More of the program's options, which the replay line passes on, and what they do to the test's phone before it
    /// starts. Leave both empty where the sample save holds all that she needs.
    std::string options;
    std::function<void(host::Phone&)> setUpPhone;
    /// From her first screen to where the finger takes over, a step of the game's script a line.
    std::string way;
};

inline const std::vector<Opening> kOpenings = {
    // Thirty chapters read: the follow prompt, the sign-in prompt and the community invitation wait their turns over
    // the main menu.
    {.name = "social prompts",
     .save = "reader",
     .way = "until Love Lumiq?\ntap Maybe later\nuntil SignInMenu\ntap exitButton\nuntil Meet other players\n"},
    // A regular meets the dating show's card two days before the season starts, and asks to be told. Two days on she
    // plays the show to its end, paying for the second chapter, and gives Leo her final rose. Then she plays the sea
    // weekend's first chapter, reads what the experiences are, looks at the postcard that she won and, from the
    // gallery, picks a dress in the look book that she has not bought.
    {.name = "a season of the show",
     .save = "regular",
     .clock = 1749470400,  // 9 June 2025, at noon UTC.
     .way = "until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\nback\n"
            "until The Real Deal is coming!\ntap swipeRightBtn\nuntil We will notify you when the Show starts!\n"
            "tap OK\n"
            // The show starts.
            "jump 140000\nuntil *has a crush on you!\ntap keepSwipingButton\nwait 1\ntap Games\ntap Play\n"
            "tap Play\nuntil Welcome to The Real Deal\ntap Tap to continue\ntap Tap to continue\n"
            "tap Tap to continue\ntap Tap to continue\ntap Tap to continue\nuntil The Real Deal pass\n"
            "tap exitButton\nuntil CHAPTER 1\ntap Play\ntap *Welcome to The Real Deal!\ntap *I'm Leo.\n"
            "tap *offers you his arm.\ntap Take it with a smile.\ntap *I like you already.\ntap *I'm Ava.\n"
            "tap *a glass of lemonade.\nuntil Toast to the show.\n"
            "tap Toast to the show.\ntap *And to us.\ntap *a single red rose.\ntap *fun while it lasted!\n"
            "tap *waves goodbye from the stage.\nuntil Chapter complete!\ntap exitButton\nuntil Daily tasks\n"
            "tap exitButton\nuntil They remember you\ntap Skip\nwait 1\ntap Games\ntap Play\n"
            "until Next chapter in\nwait 1\ntap Play\nuntil Or open the next chapter\ntap nextChapterBuyButton\n"
            "tap *with cameras in the dunes.\ntap *All right, look!\ntap *with your name on it.\nuntil Add a tower.\n"
            "tap Add a tower.\ntap *Perfect.\ntap *buys dinner!\ntap *races you to the water.\nuntil Let her win.\n"
            "tap Let her win.\ntap *Did you let me?\ntap *on the second day.\n"
            "until Chapter complete!\nwait 1\ntap Play\ntap *one person to give it to.\n"
            "tap *the best week of my year.\ntap *a little pressure.\nuntil Leo.\ntap Leo.\n"
            "tap *without cameras.\ntap *the last night of the show.\nuntil DatingShowEndMenu\ntap exitButton\n"
            "until Ready for tonight's show?*\n"
            // The sea weekend.
            "tap exitButton\nwait 2\ntap Chats\nuntil New: Experiences!\ntap OK\nuntil Experiences are here\n"
            "tap Skip\nwait 1\ntap infoButton\nuntil DatingExperiencesInfoMenu\nwait 1\nback\nwait 1\ntap PLAY\n"
            "until Who comes along?\ntap Choose\nuntil Wear this\nwait 1\ntap Wear this\nwait 1\ntap Wear this\n"
            "tap Tap to continue\ntap Wear this\ntap *just the sea.\nuntil *along the sand.\n"
            "tap *along the sand.\ntap Give it to Sam.\ntap *Even the sand.\ntap *my favourite place.\n"
            "until Chapter complete!\ntap Wait\nwait 1\ntap postcardGalleryButton\nuntil 1 of 3 postcards\n"
            "tap Tap to view\nuntil DatingExperienceOpenPhotoMenu\nwait 1\n"
            // Starlight, the last outfit of the look book, for 25 gems.
            "back\nwait 1\ntap lookbookButton\nuntil LookBookMenu\nwait 2\ntap tab_2\nwait 1\n"
            "drag 0.5 0.95 0.5 0.75\nwait 1\ndrag 0.5 0.95 0.5 0.75\nwait 1\ntapat 0.14 0.91\nwait 1\n"
            "tap backButton\nuntil LookBookBuyPopup\nwait 1\n"},
    // In a group that is given the paid Frenzy, the web shop's daily gift and the profile's side menu, out of gems, on
    // the Frenzy's first day: yesterday's gift from the web shop, the Frenzy pass's popup, the side menu, the quick
    // purchase with the Frenzy's and the web shop's banners, the web shop's popup of the day in the gem shop, and the
    // Frenzy's own page, whose info button opens its tutorial.
    {.name = "the trial group",
     .save = "trial-group",
     .clock = 1769256000,  // 24 January 2026, at noon UTC.
     .way = "until LumiqHubFreeGemsConfirmationPopup\ntap Collect\nuntil Daily tasks\ntap exitButton\n"
            "until BuyFrenzyEventPopup\ntap exitButton\ntap playerProfileButton\nuntil PlayerProfileMenuSide\n"
            "tap backButton\nuntil swipeLeftBtn\ntap swipeLeftBtn\nuntil buyProfileButton\ntap buyProfileButton\n"
            "until QuickPurchaseMenu\ntap exitButton\ntap Shop\nuntil LumiqHubPopup\ntap exitButton\ntap Match\n"
            "tap DiscountTab\nuntil infoButton\ntap infoButton\nuntil FrenzyInfoTutorialMenu\n"},
    // Installed in 2026, twenty chapters read: the playable ad is offered over the main menu.
    {.name = "the playable ad",
     .save = "recent-reader",
     .clock = 1768046400,  // 10 January 2026, at noon UTC.
     .way = "until MarketingCreativePopup\n"},
    // Alex on a new phone signs in to the Google account that holds the game of her first phone, and is asked which
    // game to play.
    {.name = "a second phone",
     .save = "second-phone",
     .way = "tap playerProfileButton\ntap Settings\nuntil SettingsMenu\ntap signInButton\ntap googleButton\n"
            "tap sam.rivera@example.com\nuntil Restore my old game\n"},
    // Two days after an install through the sample ad campaign, which her phone reports at every start, four chapters
    // have earned 16 of the 20 points of its first level, and Sam's first chapter earns the rest. The header's icon
    // shows where the gems counter does not: over the chats, and not over a deck that she has swiped through.
    {.name = "a campaign",
     .save = "campaign",
     .clock = kEveryEventsDay,
     .way = "until Daily tasks\ntap exitButton\nuntil Your own campaign\nwait 1\ntap Tap to continue\nwait 2\n" +
            kToTheChats +
            "tap progressButton\nuntil EngagementCampaignsExpandedProgressPopup\nwait 1\ntap exitButton\n"
            "tap ChatsTab\ntap Sam Whitaker\ntap That's a very literate elbow.\nuntil Tap to open your gift\nwait 1\n"
            "tap Tap to open your gift\nuntil Tap anywhere to collect\ntap Tap anywhere to collect\nwait 2\n"
            "tap Sweet, always.\ntap Do you diagnose everyone by pastry?\n"
            "until Save it for me. And say good morning out loud.\nwait 1\n"
            "tap Save it for me. And say good morning out loud.\ntap Spell it right and I'll be there.\n"
            "until EngagementCampaignsLevelUpMenu\n"},
    // A developer's build, with the debug button over the game: the fan gifts' menu in a game, the story's and its
    // note in Sam's chat, and the menu of the whole game.
    {.name = "a developer's build",
     .save = "regular",
     .clock = kEveryEventsDay,
     .options = "--developer",
     .setUpPhone = [](host::Phone& phone) { phone.developerBuild = true; },
     .way = "until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\ntap PLAY FOR FREE\nuntil cardButton_0\n"
            "tap contextualDebugButton\nuntil FanGiftDebugMenu\nwait 1\ntap increaseButton\ntap closeButton\n"
            "wait 1\ntap LEAVE\ntap Yes\nwait 2\n" +
            kToTheChats +
            "tap ChatsTab\ntap Sam Whitaker\nwait 2\ntap contextualDebugButton\nuntil ConversationDebugMenu\n"
            "wait 1\ntap Modify a note\nuntil DebugModifyNotePopup\nwait 1\ntap closeButton\nwait 1\n"
            "tap genericDebugButton\nuntil GenericDebugMenu\nwait 1\n"},
    // A long chat with Juno on the answers that it offers: her fifth pick brings the reminder that she may say it her
    // own way, and her sixth is her last free message, after which the chat offers more.
    {.name = "long AI chat",
     .save = "chatting",
     .clock = kEveryEventsDay,
     .way = kFirstStart + "back\n" + kToTheChats +
            "tap ChatsTab\ntap Juno Avery\ntap What can you see in the sky tonight?\nuntil Say it your way\nwait 1\n"
            "tap AICharactersConversationSteerReminder\nwait 1\ntap Never, I'd love to\nuntil Out of messages\n"},
    // Out of the gems that she once bought, on the day of every offer: the date night pass, whose event her love points
    // have not opened, the offers' banners in the shop, and the winter sale's packages when Idris's golden reply costs
    // more than she has.
    {.name = "out of gems",
     .save = "spent",
     .clock = kEveryEventsDay,
     .way = kFirstStart +
            "back\ntap Games\nwait 1\ntap Start a date\nuntil Date night pass\nwait 1\n"
            "tap closeButton\nwait 1\ntap Shop\nuntil CustomDatePackageCell\nwait 1\n" +
            kToIdrissGoldenReply + "tap Play it for me. Just me.\nuntil SeasonalOfferPopcornQuickPurchaseMenu\n"},
};
