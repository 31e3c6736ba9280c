"""What the player's avatar is made of, and the ready-made avatars that a new player is offered."""
from assets.avatar.people import hair
from assets.avatar.people.anatomy import WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.faces import Face
from assets.avatar.people.person import BUST, FACE, Person, declare_body, declare_hair, declare_head, declare_outfit
from assets.Base.art import scenery
from assets.kit import *

CHESTNUT, BLACK_HAIR, HONEY, COPPER, ESPRESSO, ROSE, SILVER = (
    "#6B3A26", "#241A26", "#DDAE5E", "#C65A2E", "#3A2420", "#EE8FB4", "#C9C4DD")
DENIM, CHARCOAL, NAVY, TAN, SAGE, WINE = "#44679B", "#34303F", "#27365E", "#B9855A", "#7FAE8E", "#8E2346"
BASIC, STYLISH, PREMIUM = range(3)

# Id: (face, the hairstyle that it comes with).
FACES = {
    23101: (Face("#F2C6A4", "#4F8A6B", "#5A3324", "#DE5F78", earrings=GOLD), 27101),
    23102: (Face("#8A5638", "#3B2418", "#1E1418", "#B0385A", earrings=GOLD), 27102),
    23103: (Face("#F7D8B8", "#3B2418", "#2A1C24", "#E36A7C"), 27103),
    23104: (Face("#C68B5E", "#6B4420", "#241820", "#B8405A", earrings=GOLD), 27104),
    23105: (Face("#FBDDCB", "#4678B8", "#A4542C", "#E0707C", freckles=True), 27105),
    23106: (Face("#DFAA7E", "#7A5A24", "#3A2420", "#CE4A62", freckles=True), 27106),
    23107: (Face("#69402A", "#2E1B14", "#140C10", "#9C3350", earrings=CREAM), 27107),
    23108: (Face("#F8D3BA", "#5E8FA8", "#8A6234", "#D9587A", earrings=SILVER), 27108),
}

HAIRSTYLES = {
    27101: ("Chestnut waves", "Falls into place all by itself.", hair.waves(CHESTNUT)),
    27102: ("Full curls", "Enters the room a moment before you.", hair.curls(BLACK_HAIR)),
    27103: ("Sleek and long", "Smooth as a good opening line.", hair.long(BLACK_HAIR)),
    27104: ("High ponytail", "For someone with places to be.", hair.ponytail(ESPRESSO)),
    27105: ("Copper bob", "Sharp, bright and hard to miss.", hair.bob(COPPER)),
    27106: ("Easy bun", "Two minutes' work. Nobody needs to know.", hair.bun(CHESTNUT)),
    27107: ("Twin braids", "Finished with a touch of gold.", hair.braids(BLACK_HAIR)),
    27108: ("Honey waves", "A little summer, all year round.", hair.waves(HONEY)),
    27109: ("Rose pixie", "Short, sweet and a bit of trouble.", hair.pixie(ROSE)),
    27110: ("Moonlight", "Silver, and entirely on purpose.", hair.long(SILVER)),
    27111: ("Auburn curls", "Every one has a mind of its own.", hair.curls("#8C3F24")),
    27112: ("Violet bob", "It was that or a tattoo.", hair.bob("#6A44A8")),
}

# Id: (name, description, category, gems, garments). Stories offer the first three, and the rest are everyday wear.
OUTFITS = {
    14001: ("Easy evening", "A soft knit and your luckiest jeans.", BASIC, 0,
            [shoes(WHITE), trousers(DENIM, 4), top("#F4A6B4", "scoop", "long", tucked=True), pendant()]),
    14002: ("Cherry on top", "A dress that was made for twirling.", STYLISH, 15,
            [shoes(WINE), dress("#E23A55", "vee", "short", 980, 78, dots(CREAM), CREAM), bangle()]),
    14003: ("Starlight", "The sky will have to try harder tonight.", PREMIUM, 25,
            [shoes(GOLD), dress("#3B2C8C", hem=1250, flare=44, pattern=glitter(GOLD), belt=GOLD), pendant(), bangle()]),
    14004: ("Sunday market", "Flowers in one hand, coffee in the other.", BASIC, 0,
            [shoes(CREAM), dress(CORAL, "scoop", "short", pattern=dots(CREAM)), pendant()]),
    14005: ("Golden hour", "Bring your own sunshine.", BASIC, 0,
            [shoes(TAN), dress(GOLD, hem=1080, flare=70, belt=TAN), bangle(TEAL)]),
    14006: ("Harbour stripes", "No boat required.", BASIC, 0,
            [shoes(WHITE), trousers(NAVY, 9), top(WHITE, "scoop", "rolled", stripes(NAVY), tucked=True)]),
    14007: ("Backstage", "You know the band. Or you soon will.", BASIC, 0,
            [shoes(CHARCOAL, boots=True), trousers(CHARCOAL, 3), top(CORAL, "vee", tucked=True), jacket(CHARCOAL, 630)]),
    14008: ("Chapter one", "For rainy days and long novels.", BASIC, 0,
            [shoes(TAN, boots=True), top(SAGE, "high", "long", tucked=True), skirt(WINE, 960, pattern=checks(GOLD))]),
    14009: ("Corner office", "Means business, until about six.", BASIC, 0,
            [shoes(CREAM), trousers(VIOLET, 8), top(CREAM, "scoop", tucked=True), jacket(VIOLET), pendant()]),
    14010: ("Double denim", "Some rules are there to be broken.", BASIC, 0,
            [shoes(WHITE), trousers(DENIM, 4), top(WHITE, tucked=True), jacket("#6C93C8", 650, lapels=False)]),
    14011: ("Sea breeze", "Looks best with sand on the hem.", BASIC, 0,
            [shoes(TAN), top(CREAM, "straps", None, tucked=True), skirt(TEAL, 1180, 64), pendant(TEAL)]),
}
EVERYDAY = [outfit for outfit in OUTFITS if outfit > 14003]

# Sold in the look book alone, so that the first-time flow never offers them: (name, description, drawing, gems).
LOOK_BOOK_HAIRSTYLES = {
    27113: ("Copper braids", "Twice the plaits, twice the fun.", hair.braids(COPPER), 20),
}

BACKGROUNDS = {
    30001: ("Park", "A bright afternoon under the trees.", scenery.PARK),
    30002: ("Beach", "Ten minutes before the sun goes down.", scenery.BEACH),
    30003: ("Café", "Your usual table, by the window.", scenery.CAFE),
    30004: ("Rooftop", "The whole town at your feet.", scenery.ROOFTOP),
    30005: ("Garden", "Green, warm and a little overgrown.", scenery.GARDEN),
    30006: ("Bookshop", "You only came in to look.", scenery.BOOKSHOP),
    30007: ("Observatory", "Clear skies, and all night to watch.", scenery.OBSERVATORY),
    30008: ("Lounge", "Low lights and a slow piano.", scenery.LOUNGE),
}


def fairground():
    wheel = [circle(500, 620, 300, "none", stroke=GOLD, stroke_width=10),
             [stroke(f"M500 620L{500 + 300 * x:.0f} {620 + 300 * y:.0f}", GOLD, 5)
              for x, y in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71))],
             [circle(500 + 300 * x, 620 + 300 * y, 34, color)
              for (x, y), color in zip(((1, 0), (0, 1), (-1, 0), (0, -1), (0.71, 0.71), (-0.71, -0.71)),
                                       (CORAL, TEAL, VIOLET, PEACH, SKY, GREEN))],
             stroke("M500 620L380 1150M500 620L620 1150", "#5A3A6E", 14)]
    # The ground shows whole while the look book's panel is lowered, so the fair goes on down to it.
    balloons = [[stroke(f"M{x} {y + 50}Q{x + 10} {y + 170} 780 1330", CREAM, 2.5, opacity=0.7),
                 ellipse(x, y, 40, 50, color), ellipse(x - 12, y - 18, 9, 14, WHITE, opacity=0.45)]
                for x, y, color in ((720, 1040, CORAL), (790, 990, TEAL), (840, 1080, GOLD))]
    ground = [scenery.floorboards("#5E3A72"), ellipse(500, 1160, 420, 40, CORAL, opacity=0.18),
              [[scenery.glow(x, 1190 + i % 2 * 150, 36), circle(x, 1190 + i % 2 * 150, 8, scenery.LAMP)]
               for i, x in enumerate(range(60, 1000, 110))],
              rect(170, 1240, 180, 150, "#8E2346", 10), path("M150 1250 260 1180 370 1250Z", CORAL),
              [rect(x, 1260, 20, 130, CREAM, opacity=0.5) for x in (200, 250, 300)]]
    return scenery.place((NIGHT, "#3B2466", "#7A3A7E"), ("#4A2A5E", NIGHT), scenery.stars(520),
                         scenery.glow(500, 640, 420, CORAL, 0.3), wheel, scenery.string_lights(250, 70),
                         scenery.string_lights(1000, 60), ground, balloons)


LOOK_BOOK_BACKGROUNDS = {
    30009: ("Fairground", "Lights, music and one more ride.", fairground(), 30),
}

PHOTO_KEYS = ("skinId", "hairstyleId", "outfitId", "backgroundId")
PHOTOS = [(23101, 27101, 14004, 30001), (23102, 27102, 14005, 30002), (23103, 27103, 14009, 30005),
          (23104, 27104, 14010, 30003), (23105, 27105, 14008, 30007), (23107, 27107, 14011, 30001),
          (23108, 27108, 14006, 30004), (23106, 27106, 14007, 30002), (23103, 27109, 14010, 30008),
          (23104, 27111, 14005, 30005), (23102, 27110, 14009, 30006), (23105, 27112, 14006, 30003),
          (23107, 27102, 14004, 30004), (23108, 27104, 14011, 30002)]

PHOTO_SIDE, PHOTO_RADIUS = 280, 36
PHOTO_SHAPE = rect(0, 0, PHOTO_SIDE, PHOTO_SIDE, WHITE, PHOTO_RADIUS)


def photo(skin, hairstyle, outfit, background):
    """Framed as the game frames the photos that it renders."""
    seen = 569
    person = Person(WOMAN, FACES[skin][0], HAIRSTYLES[hairstyle][2], OUTFITS[outfit][4])
    view = BACKGROUNDS[background][2].resized(PHOTO_SIDE, crop=(230, 72, seen, seen))
    portrait = person.portrait(PHOTO_SIDE, PHOTO_SIDE, view, framing=(-48, seen), shift=-7)
    return Drawing(PHOTO_SIDE, PHOTO_SIDE, clipped(PHOTO_SHAPE, portrait.placed()))


for item, (face, _) in FACES.items():
    declare_body(item, WOMAN, face.skin)
    declare_head(item, WOMAN, face)
    records("characterSkins", [{"profileId": item, "look": {"skinIds": {"body": item, "head": item}}}])

for item, (name, description, drawn, gems) in (
        [(item, entry + (0,)) for item, entry in HAIRSTYLES.items()] + list(LOOK_BOOK_HAIRSTYLES.items())):
    declare_hair(item, drawn)
    records("characterHairstyles", [{"profileId": item, "name": name, "description": description, "gender": "f",
                                     "priceGems": gems, "look": {"skinIds": {"hair": item}}}])

for item, (name, description, category, gems, garments) in OUTFITS.items():
    records("characterOutfits", [{"profileId": item, "name": name, "description": description, "gender": "f",
                                  "category": category, "priceGems": gems,
                                  "clothIds": declare_outfit(item, WOMAN, garments)}])

for item, (name, description, drawn, gems) in (
        [(item, entry + (0,)) for item, entry in BACKGROUNDS.items()] + list(LOOK_BOOK_BACKGROUNDS.items())):
    records("characterBackgrounds", [{"profileId": item, "name": name, "description": description, "priceGems": gems,
                                      "imageName": picture(f"{item}_background.webp", drawn)}])

# The look book's thumbnails: a face or a hairstyle close up, an outfit worn whole, a corner of a background.
THUMB = (160, 200)
THUMB_SHAPE = rect(0, 0, *THUMB, WHITE, 24)
THUMB_GROUND = Drawing(*THUMB, rect(0, 0, *THUMB, linear(BLUSH, lighter(PEACH, 0.45))))
MODEL_FACE, MODEL_HAIR = FACES[23101][0], HAIRSTYLES[27101][2]
EVERYDAY_CLOTHES = OUTFITS[14001][4]
OUTFIT_FRAMING = (-40, 1000)


def thumbnail(item, drawing):
    picture(f"{item}_thumb.webp", Drawing(*THUMB, clipped(THUMB_SHAPE, drawing.placed())))


def outfit_thumbnail(item, garments):
    """An outfit worn whole by the model. The dates' outfits have one too, since the look book keeps those worn."""
    thumbnail(item, Person(WOMAN, MODEL_FACE, MODEL_HAIR, garments).portrait(*THUMB, THUMB_GROUND, OUTFIT_FRAMING))


for item, (face, own_hair) in FACES.items():
    thumbnail(item, Person(WOMAN, face, HAIRSTYLES[own_hair][2], EVERYDAY_CLOTHES).portrait(*THUMB, THUMB_GROUND, FACE))
for item, drawn in [(item, entry[2]) for item, entry in (HAIRSTYLES | LOOK_BOOK_HAIRSTYLES).items()]:
    thumbnail(item, Person(WOMAN, MODEL_FACE, drawn, EVERYDAY_CLOTHES).portrait(*THUMB, THUMB_GROUND, BUST))
for item, entry in OUTFITS.items():
    outfit_thumbnail(item, entry[4])
for item, entry in (BACKGROUNDS | LOOK_BOOK_BACKGROUNDS).items():
    thumbnail(item, entry[2].resized(*THUMB, crop=(200, 250, 600, 750)))

for number, items in enumerate(PHOTOS, 1):
    picture(f"ftueAvatar{number}.webp", photo(*items))

parameters({"playerParameters": {
    "looks": [dict(zip(PHOTO_KEYS, items)) for items in PHOTOS],
    "looksForLookBook": {"hairstyles": list(LOOK_BOOK_HAIRSTYLES), "backgrounds": list(LOOK_BOOK_BACKGROUNDS)},
    "ftueLooks": {
        "skins": [{"skinId": item, "hairIds": sorted(HAIRSTYLES, key=lambda other: other != own)}
                  for item, (_, own) in FACES.items()],
        "clothes": EVERYDAY,
        "backgrounds": list(BACKGROUNDS),
    },
}})

# The shapes that rendered pictures are cut to.
picture("ftue_avatar_mask.webp", Drawing(PHOTO_SIDE, PHOTO_SIDE, PHOTO_SHAPE))
picture("arcade_booster_back.webp", Drawing(256, 256, circle(128, 128, 127.5, linear(BLUSH, lighter(PEACH, 0.4)))))
picture("profile_card_mask.webp", Drawing(686, 920, rect(0, 0, 686, 920, WHITE, POPUP_RADIUS)))
