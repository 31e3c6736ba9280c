"""The AI characters: Sam's AI self, who remembers his story, and two who are only ever met here."""
from assets.avatar.people import hair
from assets.avatar.people.anatomy import MAN, WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.faces import Face
from assets.avatar.people.person import FACE, Person
from assets.Base.art import scenery
from assets.kit import *
from assets.npcs.cast import CAST

PICTURE_SIZE = (686, 920)
AVATAR_SIDE = 512


def pictures(character_id, person, haunt):
    picture(f"{character_id}_profile_match_0.webp", person.portrait(*PICTURE_SIZE, haunt, expression="happy"))
    picture(f"{character_id}_profile_avatar_0.webp", person.portrait(AVATAR_SIDE, AVATAR_SIDE, haunt, FACE, "happy"))


def character(character_id, name, surname, person, haunt, quote, about, first_message, traits, **fields):
    """Without an equivalent NPC, the character wears a look of its own. Its traits are among those that every player
    starts with, which keep a character open to all."""
    if "fullLookId" not in fields:
        records("characterFullLook", [{"profileId": character_id, "gender": "m" if person.build.male else "f",
                                       "look": person.declare_look(character_id)}])
        fields["fullLookId"] = character_id
    records("aiCharacters", [{"profileId": character_id, "name": f"{name} {surname}", "shortName": name,
                              "gender": "m" if person.build.male else "f",
                              "inworldCharacterId": f"lumiq-{name.lower()}",
                              "firstMessage": first_message, "quote": quote, "aboutMe": about, "aboutMeFull": about,
                              "traits": traits,
                              "loveMeterId": 701, **fields}])
    pictures(character_id, person, haunt)


SAM = CAST["Sam"]
character(88001, "Sam", "Whitaker", SAM.person, SAM.haunt,
          "I remember every order, and every word you said over the counter.",
          "Still at Second Rise, still up at four. Now I have time to talk.",
          "The usual, or are we being brave today?", [601, 602, 603], fullLookId=1001, equivalentNpcId=1001)

character(88002, "Juno", "Avery",
          Person(WOMAN, Face("#E8B48E", "#2F6B58", "#3A2420", "#D2566C", earrings=GOLD), hair.curls("#5A2E24"),
                 (shoes(WHITE), trousers("#27365E", 8), top("#19B8B0", "round", "long", tucked=True))),
          scenery.OBSERVATORY,
          "Ask me about the stars, or about the worst film I love.",
          "I map the night sky for a living and cook far too much pasta for one.",
          "Hi! I was just looking at Saturn. What are you up to tonight?", [601, 603])

character(88003, "Kai", "Moreno",
          Person(MAN, Face("#B97A52", "#3B2418", "#1E1418", beard="stubble"), hair.crop("#241820"),
                 (shoes("#34303F"), trousers(CREAM), shirt("#FF5A79", "short"))),
          scenery.BEACH,
          "Surf at dawn, guitar at dusk, and a lot of talking in between.",
          "I teach surfing in the summer and fix guitars in the winter.",
          "Hey there! The waves were perfect this morning. How was your day?", [603, 602])
