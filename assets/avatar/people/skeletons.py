"""The character skeletons: empty slots in the right places, which a look's items fill."""
from assets.avatar.people import clothes, hair
from assets.avatar.people.anatomy import HEIGHT, MAN, WOMAN
from assets.avatar.people.faces import EXPRESSIONS, Face
from assets.avatar.people.person import (BODY_BOX, HAIR_BOX, HEAD_BOX, declare_body, declare_hair, declare_head,
                                         declare_outfit)
from assets.kit import *

WORN = ("tattoo", "bodyhair", "clothes-underwear", "shoes", "clothes-bottom", "clothes-skirt", "clothes-top",
        "clothes-dress", "clothes-fullbody", "accessories-necklace", "clothes-coat", "accessories-bracelet")

# Back to front.
SLOTS = {"hair-back": HAIR_BOX, **dict.fromkeys(("body", *WORN), BODY_BOX),
         **{f"head-{name}": HEAD_BOX for name in EXPRESSIONS}, "accessories-glasses": HEAD_BOX, "hair-head": HAIR_BOX,
         "hair-front": HAIR_BOX}


def skeleton(file_name, width, mirrored):
    def template(x, y, box_width, box_height):
        return {"position": [x + box_width / 2, HEIGHT - y - box_height / 2], "size": [box_width, box_height]}

    json_file(file_name, {
        "bounds": [-width / 2, 0, width, HEIGHT],
        "bones": [{"name": "root"}, {"name": "figure", "parent": "root", "scale": [-1 if mirrored else 1, 1]}],
        "slots": [{"name": slot, "bone": "figure", "attachment": slot} for slot in SLOTS],
        "skins": {"default": {slot: {slot: template(*box)} for slot, box in SLOTS.items()}},
        "animations": [],
    })


skeleton("64000_girlskeleton.json", 455, mirrored=False)
skeleton("64001_skeleton-chubbyfemale.json", 455, mirrored=True)
skeleton("64002_guyskeleton.json", 542, mirrored=True)
atlas("modelBlank", {"blank": Drawing(2, 2)})

# The items that a skeleton wears when it is given no look.
declare_body(23000, WOMAN, "#F6CDB0")
declare_head(25001, WOMAN, Face("#F6CDB0", eyes="#4F8A6B", brows="#5A3324", lips="#E0607A"))
declare_hair(27027, hair.waves("#6B3A26"))
declare_outfit(13056, WOMAN, [clothes.shoes(CREAM), clothes.dress(CORAL, pattern=clothes.dots(CREAM))], "dress")

declare_body(24000, MAN, "#E3AC86")
declare_head(26000, MAN, Face("#E3AC86"))
declare_hair(28002, hair.quiff("#3A2420"))
declare_outfit(10916, MAN, [clothes.top(CREAM)], "top")
declare_outfit(11901, MAN, [clothes.shoes(WHITE), clothes.trousers("#3D5A8A")], "bottom")
declare_outfit(19900, MAN, [clothes.bangle("#6B4A35")], "bracelet")
