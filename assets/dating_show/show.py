"""The dating show: one season with three contestants in four chapters (the last is the bonus date), its love meter,
its tasks, its offer and its parameters."""
from assets.avatar.people import hair
from assets.avatar.people.anatomy import MAN, WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.faces import Face
from assets.avatar.people.person import Person, declare_outfit
from assets.avatar.wardrobe import outfit_thumbnail
from assets.Base.art import scenery
from assets.kit import *
from assets.story.screenplay import *

SHOW = 87001
SHOW_ART = 62000  # The download item of the show's own pictures.
CHAPTERS = FIRST, SECOND, FINALE, BONUS = 87011, 87012, 87013, 87014
LEO, AVA, MILO = 87201, 87202, 87203
LOVE_METER = 702
CHOICES_TASK, ROSE_TASK = 87101, 87102
PACKAGE, PRODUCT = 91030, 90030
SPECIAL_OUTFIT, SPECIAL_HAIRSTYLE = 14301, 27027
# The season runs from 11 June 2025, the tests' day, to 15 January 2026, past the returning player's day of every event,
# as the dating experiences do. Only a player who has read a few chapters meets it, so that it stays out of the first
# days' road.
START, END = 1749600000, 1768435200

# The contestants, drawn as the NPCs are.
CONTESTANTS = {
    LEO: ("Leo", Person(MAN, Face("#E8B48E", "#3F6E8C", "#4A2C1E", beard="stubble"), hair.quiff("#3B2418"),
                        [shoes("#34303F"), trousers("#27365E"), shirt(WHITE, tucked=True), jacket("#7E2644")])),
    AVA: ("Ava", Person(WOMAN, Face("#C9906A", "#4B2E1E", "#2A1C24", "#C9486E", earrings=GOLD), hair.long("#2A1C24"),
                        [shoes(GOLD), dress(TEAL, "vee", None, 1200, 40, glitter(CREAM))])),
    MILO: ("Milo", Person(MAN, Face("#F3CBAA", "#2F5E4A", "#2A2033"), hair.tousled("#2A2033"),
                        [shoes(WHITE), trousers(CREAM), shirt(CORAL, "short", dots(CREAM))])),
}
for character_id, (name, person) in CONTESTANTS.items():
    records("characterFullLook", [{"profileId": character_id, "gender": "m" if person.build.male else "f",
                                   "look": person.declare_look(character_id)}])
    records("characters", [{"profileId": character_id, "name": name, "shortName": name, "fullLookId": character_id}])

# Three levels for every contestant.
LEVELS = [("Spark", 10, SKY, "sparkle"), ("Crush", 20, PEACH, "heart"), ("Soulmate", 30, CORAL, "crown")]


def level_icon(status, color, glyph_name, side):
    face = Drawing(64, 64, circle(32, 32, 31.5, WHITE), circle(32, 32, 28, linear(lighter(color, 0.25), color)),
                   glyph(glyph_name, 32, 33, 33))
    return picture(f"{SHOW_ART}_love_{status.lower()}_{side}.webp", face.resized(side))


LEVEL_ICONS = [level_icon(status, color, glyph_name, 64) for status, _, color, glyph_name in LEVELS]
records("loveMeters", [{"profileId": LOVE_METER, "intimacyLevels": [
    {"levelUpName": status, "maxPoints": points, "iconName": level_icon(status, color, glyph_name, 64),
     "bigIconName": level_icon(status, color, glyph_name, 260)} for status, points, color, glyph_name in LEVELS]}])

leo, ava, milo = Character(LEO), Character(AVA), Character(MILO)
chosen = Character(99999)  # Whoever the player picked in the finale.


def about(character_id, prompt, *options):
    """A choice whose love points go to one contestant, whose meter shows while it is asked."""
    return choice(prompt, *options) | {"loveInterestId": character_id}


def outcome(kind, value):
    return note("#" + kind, str(value))


chapter(FIRST, STAGE,
        scene(STAGE, me, leo),
        narration("Lights, music, applause. Welcome to The Real Deal!"),
        leo.says("So you're the one everybody is talking about. I'm Leo.", "happy"),
        narration("Leo offers you his arm.", stay=True),
        about(LEO, "His arm, in front of every camera. How do I play this?",
              option("Take it with a smile.", leo.says("I like you already.", "flirty"), love=16),
              option("Shake his hand instead.", leo.says("Formal. I can work with that.", "surprised"), love=4)),
        scene(STAGE, me, ava),
        ava.says("Don't let him charm you too fast. I'm Ava.", "happy"),
        narration("Ava hands you a glass of lemonade.", stay=True),
        about(AVA, "A drink from a rival, on live television. What do I say?",
              option("Toast to the show.", ava.says("To the show! And to us.", "happy"), love=10),
              option("Ask what's in it.", ava.says("Secrets. And lemons.", "laughing"), love=6)),
        narration("The host holds up a single red rose.", stay=True),
        outcome("performedTaskId", "datingShowFirstRose"),
        milo.enters(),
        milo.says("No rose for me tonight. It was fun while it lasted!", "sad"),
        narration("Milo did not get a rose tonight. He waves goodbye from the stage.", stay=True),
        outcome("eliminatedNPCId", MILO))

chapter(SECOND, BEACH,
        scene(BEACH, me, leo),
        narration("Day two: a picnic on the beach, with cameras in the dunes."),
        leo.says("Close your eyes. No peeking. ...All right, look!", "happy"),
        narration("Leo has built a sandcastle with your name on it.", stay=True),
        about(LEO, "My name, in sand, on national television. How do I top that?",
              option("Add a tower.", leo.says("A team effort. Perfect.", "happy"), love=8),
              option("Crown him king of the castle.", leo.says("I'll rule kindly.", "flirty"), love=12, gems=10)),
        scene(BEACH, me, ava),
        ava.says("Last one in the sea buys dinner!", "laughing"),
        narration("Ava kicks off her sandals and races you to the water.", stay=True),
        about(AVA, "She's fast, and she knows it. What do I do?",
              option("Let her win.", ava.says("I knew I'd win! ...Did you let me?", "laughing"), love=8),
              option("Splash her.", ava.says("Oh, it's on!", "surprised"), love=12)),
        narration("The sun goes down on the second day.", stay=True))

chapter(FINALE, LOUNGE,
        scene(LOUNGE, me, leo),
        narration("The finale. One last rose, and one person to give it to."),
        leo.says("Whatever you choose, this was the best week of my year.", "shy"),
        scene(LOUNGE, me, ava),
        ava.says("No pressure. Well, a little pressure.", "laughing"),
        choice("Who gets my final rose?",
               option("Leo.", outcome("finalChoiceNPCId", LEO), outcome("bonusSceneUnlocked", 1),
                      leo.says("Me? Then let's go somewhere without cameras.", "happy")),
               option("Ava.", outcome("finalChoiceNPCId", AVA), outcome("bonusSceneUnlocked", 1),
                      ava.says("Best decision of the season!", "happy")),
               option("Keep the rose for yourself.", outcome("finalChoiceNPCId", LEO),
                      leo.says("Fair. The rose is lovely.", "sad"))),
        narration("The studio lights go down on the last night of the show.", stay=True))

chapter(BONUS, PARK,
        scene(PARK, me, chosen),
        chosen.says("I'm glad it's you, [playerName].", "shy"),
        narration("No cameras, no host. Just the two of you in the park.", stay=True),
        chosen.says("So what do people do on a date without a film crew?", "laughing"),
        narration("The season is over. Your story has only begun.", stay=True))


def chapter_art(number, place, sky):
    """The chapter's place, lowered so that a replay card, which shows the picture's foot, shows its view; the sky
    goes on above it. A veil keeps the loading screen's words readable."""
    scale = 1334 / 1500
    width = 1000 * scale
    return picture(f"{SHOW_ART}_dating_show_chapter_{number}.webp", Drawing(
        750, 1334, rect(0, 0, 750, 1334, sky), place.placed((750 - width) / 2, 400, width, 1500 * scale),
        rect(0, 0, 750, 1334, linear((NIGHT, 0.3), (PLUM, 0.5), (NIGHT, 0.05))),
        sparkles((120, 300, 40), (620, 240, 30), (560, 900, 26), color=GOLD)))


ART = [chapter_art(1, scenery.STAGE, NIGHT), chapter_art(2, scenery.BEACH, "#7E6BD0"),
       chapter_art(3, scenery.LOUNGE, "#3A1440"), chapter_art(4, scenery.PARK, "#8CCBF5")]
# A chapter's "conversationEndDescription" introduces it: the end of the chapter before it shows the text.
records("datingShows", [{
    "profileId": SHOW, "loveMeterId": LOVE_METER, "npcIds": [LEO, AVA, MILO], "taskIds": [CHOICES_TASK, ROSE_TASK],
    "conversations": [
        {"conversationId": FIRST, "loadingBackgroundFileName": ART[0],
         "loadingDescription": "Three contestants. One rose. Who will catch your eye?",
         "conversationEndDescription": "The studio lights are up. Three contestants are waiting for you."},
        {"conversationId": SECOND, "cooldownDelayMinutes": 60, "unlockGemPrice": 30, "loadingBackgroundFileName": ART[1],
         "loadingDescription": "Sun, sand and a sandcastle contest.",
         "conversationEndDescription": "The beach is calling. Who will you spend the day with?"},
        {"conversationId": FINALE, "unlockGemPrice": 30, "loadingBackgroundFileName": ART[2],
         "loadingDescription": "The finale. Give your last rose.",
         "conversationEndDescription": "The finale is near. Only one rose is left."},
        {"conversationId": BONUS, "loadingBackgroundFileName": ART[3],
         "loadingDescription": "Your bonus date, far from the cameras.",
         "conversationEndDescription": "A date without cameras awaits."}]}])

records("datingShowTasks", [
    {"profileId": CHOICES_TASK, "description": "Make 5 choices", "trackingEvent": "choiceSelected", "amount": 5,
     "rewardGems": 5},
    {"profileId": ROSE_TASK, "description": "Get the first rose", "trackingEvent": "datingShowFirstRose", "amount": 1,
     "rewardGems": 5}])

RED_CARPET = [shoes(GOLD), dress(CORAL, "vee", None, 1240, 40, glitter(GOLD), GOLD), pendant()]
records("characterOutfits", [{"profileId": SPECIAL_OUTFIT, "name": "Red carpet", "description": "The finale's own gown.",
                              "gender": "f", "priceGems": 0,
                              "clothIds": declare_outfit(SPECIAL_OUTFIT, WOMAN, RED_CARPET)}])
outfit_thumbnail(SPECIAL_OUTFIT, RED_CARPET)
records("basicGemsOffers", [{"profileId": PACKAGE, "gain": 300, "inAppProductProfileId": PRODUCT}])
records("inAppProducts", [{"profileId": PRODUCT, "productId": "dating_show_pass", "productName": "The Real Deal pass",
                           "priceInDollars": 6.99, "localPriceWithCurrency": "$6.99"}])

parameters({"datingShow": {
    "announcementTimestamp": START - 2 * 86400, "comingSoonTimestamp": START - 86400,
    "startTimestamp": START, "endTimestamp": END, "datingShowId": SHOW,
    "requirements": {"chaptersRead": {"value": 5, "comparison": ">="}},
    "chapterEndReplayDescription": "Want a different ending? Replay the chapter!",
    "offerProfileId": PACKAGE, "specialOutfitId": SPECIAL_OUTFIT, "specialHairstyleId": SPECIAL_HAIRSTYLE,
    "offerPopup": {"gemsRewardLabelColor": "43, 23, 64", "gemsRewardLabelShadowColor": "255, 255, 255",
                   "timerLabelColor": "255, 194, 71", "headerTitleLabelColor": "255, 255, 255",
                   "addOnTextLabelColor": "43, 23, 64"}}})

translations("es", {
    "datingShows": {str(SHOW): {"loadingDescription": "Tres concursantes. Una rosa. ¿Quién te robará el corazón?",
                                "conversationEndDescription": "El próximo capítulo te espera."}},
    "loveMeters": {str(LOVE_METER): {"intimacyLevels": ["Chispa", "Flechazo", "Alma gemela"]}},
    "datingShowTasks": {str(CHOICES_TASK): {"description": "Haz 5 elecciones"},
                        str(ROSE_TASK): {"description": "Consigue la primera rosa"}},
    "texts": {"CHAPTER [chapterNumber]": "CAPÍTULO [chapterNumber]",
              "Want a different ending? Replay the chapter!": "¿Quieres otro final? ¡Repite el capítulo!",
              "Do you want to replay this chapter?": "¿Quieres repetir este capítulo?",
              "You'll lose all progress from this chapter, but premium choices you've made will be free!":
                  "Perderás el progreso de este capítulo, ¡pero las elecciones premium que hiciste serán gratis!",
              "Do you really want to replay?": "¿De verdad quieres volver a empezar?",
              "You'll lose all your progress with the contestants, but premium choices you've made will be free!":
                  "Perderás tu progreso con los concursantes, ¡pero las elecciones premium que hiciste serán gratis!",
              "Yes": "Sí", "No": "No"}})
