"""The custom-date event: its dates, their moods and closets, the special outfit and the package that opens it."""
from assets.avatar.people.anatomy import MAN, WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.person import declare_outfit
from assets.avatar.wardrobe import outfit_thumbnail
from assets.Base.art import scenery
from assets.custom_dates.art.town_map import PARK_PIN, ROOFTOP_PIN, position
from assets.kit import *

TAN, CHARCOAL, NAVY = "#B9855A", "#34303F", "#27365E"
# The event runs for a month from 15 December 2025. While it runs, the first start of each day opens the events' tab,
# so the sample keeps it away from the days on which the other features are played.
START, END = 1765756800, 1768435200
EVENT_PACK = 109
ROOFTOP_DATE, PICNIC_DATE = 85001, 85002
SPECIAL_OUTFIT = 14101
UNLOCK_PACKAGE = 91020

# The player's date outfits (women's) and the NPCs' (men's and women's).
PLAYER_OUTFITS = {
    14101: ("Midnight rose", "The event's own dress, stitched with a little starlight.", 2, 40,
            [shoes(GOLD), dress("#7E2644", "vee", None, 1230, 40, glitter(GOLD), GOLD), pendant(), bangle()]),
    14102: ("City lights", "Sleek, dark and ready for the view.", 1, 12,
            [shoes(CREAM), trousers("#1F2440", 6), top("#F6C343", "straps", None, tucked=True), jacket("#1F2440", 620)]),
    14103: ("Picnic gingham", "Made for sunshine and a blanket on the grass.", 0, 0,
            [shoes(TAN), dress("#F28AA0", "scoop", "short", 1000, 60, checks(CREAM), TAN)]),
}
NPC_OUTFITS = {
    14201: ("Evening blazer", "Pressed, polished and a touch nervous.", MAN, 0,
            [shoes("#34303F"), trousers("#1F2440"), shirt(WHITE, tucked=True), jacket("#4B2E6B")]),
    14202: ("Weekend linen", "Sleeves rolled, ready for sunshine.", MAN, 0,
            [shoes(TAN), trousers("#D9C8A8"), shirt("#8FC9D9", "short")]),
    14203: ("Starry dress", "Catches every light on the rooftop.", WOMAN, 0,
            [shoes(GOLD), dress("#27365E", "scoop", None, 1200, 40, glitter(CREAM))]),
    14204: ("Sunday florals", "Bright enough for two.", WOMAN, 0,
            [shoes(CREAM), dress("#FFB347", "vee", "short", 1020, 60, dots(WHITE))]),
}

for item, (name, description, category, gems, garments) in PLAYER_OUTFITS.items():
    records("characterOutfits", [{"profileId": item, "name": name, "description": description, "gender": "f",
                                  "category": category, "priceGems": gems,
                                  "clothIds": declare_outfit(item, WOMAN, garments)}])
    outfit_thumbnail(item, garments)
for item, (name, description, build, gems, garments) in NPC_OUTFITS.items():
    records("characterOutfits", [{"profileId": item, "name": name, "description": description,
                                  "gender": "m" if build is MAN else "f", "priceGems": gems,
                                  "clothIds": declare_outfit(item, build, garments)}])


def mood(icon_glyph, color, name, description, hotness):
    icon = picture(f"{EVENT_PACK}_mood_{name.lower()}.webp",
                   Drawing(160, 160, circle(80, 80, 78, color), glyph(icon_glyph, 80, 80, 92)))
    return {"icon": icon, "name": name, "description": description, "hotnessThreshold": hotness}


def location(date_id, place, crop):
    """The place of a date, cropped around what happens there, with the corners of the mood menu's cards."""
    return picture(f"{date_id}_location.webp",
                   Drawing(560, 220, clipped(rect(0, 0, 560, 220, WHITE, RADIUS), place.placed(0, 0, 560, 220, crop))))


def pin(date_id, glyph_name, color):
    return picture(f"{date_id}_pin.webp", Drawing(120, 120, circle(60, 60, 58, color), glyph(glyph_name, 60, 60, 66)))


records("customDates", [
    {"profileId": ROOFTOP_DATE, "title": "Rooftop dinner", "description": "A table for two above the city lights.",
     "locationBackground": location(ROOFTOP_DATE, scenery.ROOFTOP, (200, 850, 700, 275)),
     "pinIcon": pin(ROOFTOP_DATE, "moon", VIOLET), "conversationId": 11001, "lovePointsThreshold": 100,
     **position(ROOFTOP_PIN), "PCOutfits": [14102, 14002, 14005], "PCHairstyles": [27108, 27110],
     "NPCOutfits": {"female": [14203], "male": {"0": [14201]}},
     "moods": [mood("sparkle", CORAL, "Romantic", "Candles, the skyline and nowhere else to be.", 2),
               mood("flame", PEACH, "Daring", "Dessert first, and secrets after.", 3)]},
    {"profileId": PICNIC_DATE, "title": "Picnic in the park", "description": "A basket, a blanket and a long afternoon.",
     "locationBackground": location(PICNIC_DATE, scenery.PARK, (40, 700, 920, 361)),
     "pinIcon": pin(PICNIC_DATE, "heart", GREEN), "conversationId": 11002, "lovePointsThreshold": 200,
     **position(PARK_PIN), "PCOutfits": [14103, 14004], "PCHairstyles": [27104, 27105],
     "NPCOutfits": {"female": [14204], "male": {"0": [14202], "1": [14202]}},
     "moods": [mood("smile", GREEN, "Playful", "Games, giggles and a race to the pond.", 1),
               mood("book", SKY, "Cosy", "Shade, a good book and your head on a shoulder.", 3)]},
])

records("basicGemsOffers", [{"profileId": UNLOCK_PACKAGE, "gain": 250, "inAppProductProfileId": 90020}])
records("inAppProducts", [{"profileId": 90020, "productId": "custom_date_unlock", "productName": "Date night pass",
                           "priceInDollars": 4.99, "localPriceWithCurrency": "$4.99"}])

parameters({"customDates": {
    "enabled": True, "startTimestamp": START, "endTimestamp": END, "statusLevelThreshold": 3,
    "lovePointsThreshold": 100, "dateIds": [ROOFTOP_DATE, PICNIC_DATE], "challengesReward": 50,
    "npcDescriptions": ["I know a place with the best view in town.", "Pick somewhere, and I'll bring the snacks."],
    "unlockEventProfileId": UNLOCK_PACKAGE, "specialOutfitId": SPECIAL_OUTFIT,
    "offerPopup": {"gemsRewardLabelColor": "43, 23, 64", "gemsRewardLabelShadowColor": "255, 255, 255",
                   "timerLabelColor": "255, 194, 71", "headerSubtitleLabelColor": "201, 184, 224"}}})

translations("es", {
    "texts": {"Daring": "Atrevido", "Playful": "Juguetón", "Cosy": "Acogedor",
              "I know a place with the best view in town.": "Conozco un sitio con las mejores vistas de la ciudad.",
              "Pick somewhere, and I'll bring the snacks.": "Elige un sitio y yo llevo algo de picar.",
              "I'd love to spend some time with you!": "¡Me encantaría pasar un rato contigo!",
              "Darav Ozev is no longer available.": "Darav Ozev ya no está disponible.",
              "You have no one to date yet!": "¡Todavía no tienes con quién salir!",
              "You need a relationship status \"Sweethearts\" with at least one person to be able to go on dates.":
                  "Necesitas la relación «Sweethearts» con al menos una persona para poder tener citas.",
              "Collect more to unlock ": "Consigue más para desbloquear ",
              "[NPCShortName]'s choice!": "¡Lo elige [NPCShortName]!", "Unavailable": "No disponible"},
    "customDates": {str(ROOFTOP_DATE): {"title": "Cena en la azotea", "description": "Una mesa para dos sobre las luces de la ciudad."},
                    str(PICNIC_DATE): {"title": "Picnic en el parque", "description": "Una cesta, una manta y una tarde larga."}},
    "characterOutfits": {"14101": {"name": "Rosa de medianoche", "description": "El vestido del evento, bordado con algo de luz de estrellas."},
                         "14102": {"name": "Luces de la ciudad", "description": "Elegante, oscuro y listo para las vistas."},
                         "14103": {"name": "Cuadros de picnic", "description": "Hecho para el sol y una manta en la hierba."},
                         "14201": {"name": "Americana de noche", "description": "Planchada, impecable y un poco nerviosa."},
                         "14202": {"name": "Lino de fin de semana", "description": "Mangas remangadas, listo para el sol."},
                         "14203": {"name": "Vestido estrellado", "description": "Atrapa todas las luces de la azotea."},
                         "14204": {"name": "Flores de domingo", "description": "Lo bastante alegre para dos."}}})
