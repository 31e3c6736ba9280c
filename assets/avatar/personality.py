"""What a profile says about a person: traits, a zodiac sign, and the kinds of story that they like."""
from assets.kit import *

ROSE, INDIGO, AMBER, MOSS = "#E85DB0", "#5B63E6", "#F2913D", "#3FAE7A"

# Every player starts with the first three.
TRAITS = {
    601: ("Curious", "Always has one more question.", "search", SKY),
    602: ("Kind", "Remembers how you take your tea.", "heart", CORAL),
    603: ("Funny", "Can rescue any silence.", "smile", AMBER),
    604: ("Creative", "Makes something out of anything.", "pencil", VIOLET),
    605: ("Bold", "Says it first, and means it.", "bolt", darker(GOLD, 0.08)),
    606: ("Dreamy", "Lives with one eye on the sky.", "moon", INDIGO),
    607: ("Bookish", "Never leaves home without a book.", "book", MOSS),
    608: ("Musical", "Has a song for every occasion.", "music", ROSE),
    609: ("Passionate", "Does nothing by halves.", "flame", "#F0563C"),
    610: ("Adventurous", "Keeps a bag packed, just in case.", "globe", TEAL),
    611: ("Ambitious", "Has a plan, and a plan for after that.", "crown", "#A45BD6"),
    612: ("Generous", "Always offers the bigger half.", "gift", PEACH),
}
FALLBACK_TRAIT = 240000
TRAIT_SIDE, BIG_TRAIT_SIDE = 128, 256

FIRE, EARTH, AIR, WATER = "#F2694A", MOSS, VIOLET, "#3F97E8"

# Lines on a grid of 48. The elements come round in turn.
ZODIACS = {
    "Aries": "M24 42C24 24 21 8 13 8 5 8 3 18 9 21M24 42C24 24 27 8 35 8 43 8 45 18 39 21",
    "Taurus": "M13 31a11 11 0 1 0 22 0 11 11 0 1 0-22 0M7 7C16 7 13 20 24 20S32 7 41 7",
    "Gemini": "M9 7Q24 14 39 7M9 41Q24 34 39 41M18 11V37M30 11V37",
    "Cancer": "M7 19a6 6 0 1 0 12 0 6 6 0 1 0-12 0M9 14Q25 5 41 15M29 29a6 6 0 1 0 12 0 6 6 0 1 0-12 0M39 34Q23 43 7 33",
    "Leo": "M7 29a6 6 0 1 0 12 0 6 6 0 1 0-12 0M19 27C12 6 36 0 35 17 34 25 29 31 30 37S38 43 41 39",
    "Virgo": "M5 10Q9 10 9 16V35M9 16C11 7 19 8 19 16V35M19 16C21 7 29 8 29 16V31Q29 40 39 42M29 23C42 13 47 33 26 42",
    "Libra": "M6 38H42M6 29H17C8 9 40 9 31 29H42",
    "Scorpio": "M4 10Q8 10 8 16V36M8 16C10 7 18 8 18 16V36M18 16C20 7 28 8 28 16V30Q28 37 35 37H43M39 32 44 37 39 42",
    "Sagittarius": "M9 39 39 9M23 9H39V25M12 23 25 36",
    "Capricorn": "M5 11Q11 9 14 31 17 9 23 9C30 9 24 38 35 38 45 38 43 24 35 25 28 26 28 42 19 41",
    "Aquarius": "M5 21 13 14 18 21 26 14 31 21 39 14 43 20M5 35 13 28 18 35 26 28 31 35 39 28 43 34",
    "Pisces": "M10 7Q24 24 10 41M38 7Q24 24 38 41M10 24H38",
}

# The first swipe deck is made of the NPCs of the chosen genres, each list's in its order.
GENRES = [("Slow-burn romance", "heart", CORAL, [1001, 1009, 1002, 1010, 1006]),
          ("Romantic comedy", "smile", AMBER, [1001, 1014, 1003, 1015, 1002]),
          ("Late-night drama", "music", VIOLET, [1001, 1012, 1005, 1011, 1003]),
          ("Under the stars", "moon", INDIGO, [1001, 1013, 1003, 1016, 1005]),
          ("Small-town charm", "pin", MOSS, [1001, 1010, 1006, 1009, 1002])]


def medal(side, color, symbol):
    """A round badge around a shape that is drawn about the origin, on a grid of 48."""
    middle = side / 2
    return Drawing(side, side,
                   circle(middle, middle, middle - 0.5, linear(lighter(color, 0.28), darker(color, 0.1), to=(0.5, 1))),
                   circle(middle, middle, middle * 0.86, "none", stroke=WHITE, stroke_width=side / 56, opacity=0.35),
                   group(symbol, at=(middle, middle), scale=side / 92))


def declare_trait_icons(trait, glyph_name, color):
    for state, tint in (("", color), ("_disabled", darker(DISABLED, 0.15))):
        for size, side in (("", TRAIT_SIDE), ("_big", BIG_TRAIT_SIDE)):
            picture(f"{trait}_image{state}{size}.webp", medal(side, tint, glyph(glyph_name, 0, 0, 48)))


declare_trait_icons(FALLBACK_TRAIT, "star", VIOLET)
for index, (trait, (name, description, glyph_name, color)) in enumerate(TRAITS.items()):
    declare_trait_icons(trait, glyph_name, color)
    records("traits", [{"profileId": trait, "traitName": name, "traitDescription": description,
                        "startingTrait": index < 3}])

for index, (name, lines) in enumerate(ZODIACS.items()):
    sign, symbol = 501 + index, group(stroke(lines, WHITE, 3.8), at=(-24, -24))
    element = (FIRE, EARTH, AIR, WATER)[index % 4]
    records("zodiacs", [{"profileId": sign, "zodiacName": name,
                         "smallIcon": picture(f"zodiac_{sign}_small.webp", medal(48, element, symbol)),
                         "bigIcon": picture(f"zodiac_{sign}_big.webp", medal(108, element, symbol))}])

parameters({
    "FTUETraits": list(TRAITS),
    "genres": [{"id": number, "name": name, "npcIds": npcs,
                "image": picture(f"genre_{number}.webp", medal(96, color, glyph(glyph_name, 0, 0, 48)))}
               for number, (name, glyph_name, color, npcs) in enumerate(GENRES, 1)],
})
