"""The NPCs' records, with the look and the profile picture of each."""
from assets.kit import *
from assets.npcs.cast import CAST

PICTURE_SIZE = (686, 920)


def npc(name, surname, **fields):
    member = CAST[name]
    records("characterFullLook", [{"profileId": member.id, "gender": "m" if member.person.build.male else "f",
                                   "look": member.person.declare_look(member.id)}])
    records("npcs", [{"profileId": member.id, "name": f"{name} {surname}", "shortName": name, "fullLookId": member.id,
                      "loveMeterId": 701, **fields}])
    picture(f"{member.id}_profile_match_0.webp", member.person.portrait(*PICTURE_SIZE, member.haunt, expression="happy"))


npc("Sam", "Whitaker", conversations=[10011])
npc("Theo", "Lindqvist")
npc("Thea", "Lindqvist")
