"""The dating experiences: one weekend by the sea in two chapters, its postcards and the feature's parameters."""
from assets.avatar.people.anatomy import MAN
from assets.avatar.people.clothes import *
from assets.avatar.people.person import declare_outfit
from assets.dating_experiences.art.postcards import POSTCARDS
from assets.kit import *
from assets.story.screenplay import *

SEA_WEEKEND = 86001
FIRST_CHAPTER, SECOND_CHAPTER = 86011, 86012
SHELL_CARD, SUNSET_CARD, LANTERN_CARD = POSTCARDS
# What a man whom the player brings along is offered to wear on the beach, before his own look.
SEASIDE_STRIPES = 14205
records("characterOutfits", [{
    "profileId": SEASIDE_STRIPES, "name": "Seaside stripes", "description": "Short sleeves and rolled trousers, for the tide.",
    "gender": "m", "clothIds": declare_outfit(SEASIDE_STRIPES, MAN, [
        shoes(WHITE), trousers("#E3D3B0", 6, 0.8), shirt(CREAM, "short", stripes("#7FC4BA"))])}])

# The NPC whom the player picks plays this part.
date = Character(99999)


def milestone(name):
    return note("expMilestoneReached", name)


chapter(FIRST_CHAPTER, BEACH,
        scene(BEACH, me, date),
        date.says("Two whole days, [playerName]. No phones, no plans, just the sea.", "happy"),
        narration("The tide has left a line of shells along the sand.", stay=True),
        choice("One of them is perfect. What do I do with it?",
               option("Give it to [NPCShortName].", date.says("I'm keeping this forever. Even the sand.", "shy"),
                      milestone("seaShell"), love=0),
               option("Hold it to your ear.", date.says("What does it say? ...It says you're adorable.", "flirty"),
                      milestone("seaShell"))),
        date.says("Tomorrow I'll show you the pier at sunset. It's my favourite place.", "happy"))

chapter(SECOND_CHAPTER, BEACH,
        scene(BEACH, me, date),
        date.says("Here it is. The pier at sunset, as promised.", "happy"),
        narration("The pier creaks. The sun is halfway into the water.", stay=True),
        date.says("Told you. Worth the wait?", "flirty"),
        milestone("sunsetWatched"),
        narration("A paper lantern drifts past on the tide, its candle still burning.", stay=True),
        choice("A lantern, a sunset and [NPCShortName]. This calls for a wish.",
               option("Make a wish together.", date.says("I'm not telling you mine. It's coming true anyway.", "shy"),
                      milestone("wishMade")),
               option("Let [NPCShortName] wish.", date.says("Done. You'll find out next weekend.", "laughing"),
                      milestone("wishMade"))),
        date.says("Same time next year?", "happy"),
        wait_minutes=12 * 60)

records("datingExperiences", [{
    "profileId": SEA_WEEKEND,
    "title": "A weekend by the sea",
    "description": "Two days, one beach and no plans at all.",
    "startTimestamp": 1749600000,
    "allPostcardsCollectedGemsReward": 30,
    "cardBackgroundFileName": f"{SEA_WEEKEND}_exp_card_background.webp",
    "cardOverlayFileName": f"{SEA_WEEKEND}_exp_card_overlay.webp",
    "PCOutfits": [14011, 14005, 14002],
    "PCHairstyles": [27108, 27101],
    "NPCOutfits": {"female": [14006, 14011], "male": {body: [SEASIDE_STRIPES, 0] for body in ("0", "1", "2")}},
    "conversations": [
        {"conversationId": FIRST_CHAPTER, "unlockGemPrice": 0, "postcardRewards": [
            {"filename": f"{SHELL_CARD}_postcard.webp", "postcardId": SHELL_CARD, "milestoneTriggers": ["seaShell"]}]},
        {"conversationId": SECOND_CHAPTER, "unlockGemPrice": 15, "postcardRewards": [
            {"filename": f"{SUNSET_CARD}_postcard.webp", "postcardId": SUNSET_CARD,
             "milestoneTriggers": ["sunsetWatched"]},
            {"filename": f"{LANTERN_CARD}_postcard.webp", "postcardId": LANTERN_CARD,
             "milestoneTriggers": ["sunsetWatched", "wishMade"]}]},
    ],
}])

# The window opens with the tests' day and closes with the custom dates' event, in January, so that it holds the
# returning player's day of every event too. Only a player who has read a few chapters meets it, so that it stays out
# of the first days' road.
parameters({"datingExperiences": {
    "startTimestamp": 1749600000,
    "endTimestamp": 1768435200,
    "displayCooldown": 1,
    "npcStatusLevelThreshold": 1,
    "requirements": {"chaptersRead": {"value": 5, "comparison": ">="}},
    "unlockPriceSegments": [{"thresholdHours": 24, "gemCost": 30}, {"thresholdHours": 8, "gemCost": 20},
                            {"thresholdHours": 2, "gemCost": 10}, {"thresholdHours": 0, "gemCost": 5}],
}})

translations("es", {"datingExperiences": {str(SEA_WEEKEND): {
    "title": "Un fin de semana junto al mar", "description": "Dos días, una playa y ningún plan."}},
    "characterOutfits": {str(SEASIDE_STRIPES): {"name": "Rayas de playa",
                                                "description": "Manga corta y pantalón remangado, para la marea."}}})
