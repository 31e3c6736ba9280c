"""The NPCs' records, with the look and the pictures of each."""
from assets.avatar.people.person import FACE
from assets.Base.art import scenery
from assets.kit import *
from assets.npcs.cast import CAST
from assets.npcs.collectibles import SAMS_COLLECTIBLES

PICTURE_SIZE = (686, 920)
AVATAR_SIDE = 512
FIRST_REMOTE_ID = 1013  # From here on the pictures are not shipped, but downloaded.

(ARIES, TAURUS, GEMINI, CANCER, LEO, VIRGO, LIBRA, SCORPIO, SAGITTARIUS, CAPRICORN, AQUARIUS, PISCES) = range(501, 513)


def npc(name, surname, zodiac, traits, tags, quote, about, more="", hotness=2, **fields):
    """A trait beyond the three that every player starts with (601 to 603) makes the NPC premium."""
    member = CAST[name]
    person = member.person
    records("characterFullLook", [{"profileId": member.id, "gender": "m" if person.build.male else "f",
                                   "look": person.declare_look(member.id)}])
    records("npcs", [{"profileId": member.id, "name": f"{name} {surname}", "shortName": name, "fullLookId": member.id,
                      "loveMeterId": 701, "zodiacId": zodiac, "traits": traits, "hotness": hotness, "quote": quote,
                      "tags": [{kind: text} for kind, text in zip(("craft", "heart", "play"), tags)],
                      "aboutMe": about, "aboutMeFull": f"{about} {more}".strip(), **fields}])

    card = picture(f"{member.id}_profile_match_0.webp", person.portrait(*PICTURE_SIZE, member.haunt, expression="happy"))
    picture(f"{member.id}_profile_avatar_0.webp", person.portrait(AVATAR_SIDE, AVATAR_SIDE, member.haunt, FACE, "happy"))
    if member.id >= FIRST_REMOTE_ID:
        remote(card)


npc("Sam", "Whitaker", TAURUS, [601, 602, 603], ("Baker", "Old soul", "Early bird"),
    "Up at four, covered in flour, and still saving you the warm one.",
    "I run the ovens at Second Rise. I am patient with dough, hopeless with houseplants and very good at breakfast.",
    "One day there will be a bakery with my name over the door. Until then I am looking for an honest taster.",
    hotness=3, conversations=[10011, 10012, 10013], collectibles=SAMS_COLLECTIBLES,
    bonusScenes=[{"bonusSceneId": 10019, "intimacyLevelIndex": 1, "bonusSceneName": "A morning off",
                  "bonusSceneBackground": picture("10019_bonus_scene.webp", scenery.PARK.resized(686, 280, (0, 560, 1000, 408)))}])
npc("Nora", "Callahan", VIRGO, [602, 603], ("Bookseller", "Slow burn", "Crosswords"),
    "I judge books by their covers, and people by their margins.",
    "I keep a small bookshop and a large cat. Tell me the last book that made you miss your stop.",
    "I read the ending first. It makes the middle so much sweeter.", conversations=[10021])
for name in ("Theo", "Thea"):
    npc(name, "Lindqvist", AQUARIUS, [601, 603], ("Astronomer", "Dreamer", "Night owl"),
        "I can't promise you the moon, but I can get you a very good look at it.",
        "I work nights at the observatory on the hill. I own nine thermos flasks and have named every one.",
        "Bring a warm coat and a question that you have always wanted to ask.", conversations=[10031])
npc("Idris", "Okafor", SCORPIO, [601, 602], ("Pianist", "Romantic", "Old vinyl"),
    "I never play it the same way twice. Any requests?",
    "Jazz piano, five nights a week. I listen better than I talk, and I talk rather well.",
    "There is a tune that I have been trying to finish for three years.", hotness=3, conversations=[10051])
npc("Mei", "Tanaka", CANCER, [601, 602, 603], ("Botanist", "Big heart", "Picnics"),
    "Good things grow slowly. I brought snacks for the wait.",
    "I look after four thousand plants and talk to most of them. The ferns say that I should get out more.",
    "Ask me about the flower that opens for one night a year.", hotness=3, conversations=[10061])

npc("Rafael", "Duarte", LEO, [601, 604, 605], ("Dancer", "Passionate", "Rooftops"),
    "Two left feet? Perfect. I have a spare right.",
    "I teach tango on a rooftop. Anybody can learn the steps; I am more interested in the pauses.",
    "My grandmother taught me in her kitchen, and she still corrects my posture.", hotness=3, conversations=[10071])
npc("Vivian", "Laurent", CAPRICORN, [603, 606], ("Architect", "Ambitious", "Skylines"),
    "I build things that last. Show me your foundations.",
    "Three of the towers on this skyline are mine. I would trade the view for one really good conversation.",
    "I still sketch on napkins, so choose the restaurant with care.", hotness=3, conversations=[10081])

npc("Owen", "Brady", SAGITTARIUS, [602], ("Ranger", "Loyal", "Campfires"),
    "My dog picked this photo. She has the last word.",
    "Park ranger. I know every tree by name, and about half of my colleagues.")
npc("Priya", "Nair", PISCES, [601, 603], ("Diver", "Free spirit", "Sunsets"),
    "Happiest ten metres under. Will surface for mango.",
    "I map coral reefs. There is sand in everything that I own, and I have made my peace with it.")
npc("Jonas", "Keller", LIBRA, [603], ("Historian", "Gentleman", "Chess"),
    "I am very good with dates. Mostly those before 1800.",
    "I teach history and lose at chess with great dignity.", hotness=1)
npc("Lena", "Novak", ARIES, [601, 602], ("Drummer", "No filter", "Road trips"),
    "Loud on stage, suspiciously good at knitting.",
    "I play in two bands and drive the van for both. You may pick the music on the way back.")
npc("Marcus", "Bell", GEMINI, [602, 603], ("Lifeguard", "Optimist", "Surfing"),
    "Yes, the shirt is always this loud.",
    "I watch the sea for a living, and then I go and watch it some more.")
npc("Yuki", "Mori", VIRGO, [601], ("Illustrator", "Shy at first", "Ramen"),
    "If I stare, I am only drawing your nose.",
    "I draw picture books about a worried otter. Any likeness to me is a coincidence.", hotness=1)
npc("Diego", "Reyes", TAURUS, [601, 602], ("Chef", "Family first", "Markets"),
    "I will cook. You tell me about your day.",
    "I have a food truck, four sisters and strong opinions about limes.")
npc("Amara", "Diallo", LEO, [602, 603], ("Journalist", "Curious", "Espresso"),
    "I ask a lot of questions. This one is off the record.",
    "I write about people who do one thing wonderfully. What is yours?")
