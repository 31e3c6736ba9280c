"""People as whole pictures, and as the items that the game dresses its skeletons with."""
from dataclasses import dataclass, replace

from assets.avatar.people import anatomy, faces
from assets.avatar.people.anatomy import Build
from assets.avatar.people.faces import EXPRESSIONS, Face
from assets.kit import *

# The part of the drawing space (x, y, width, height) that each kind of slot shows.
BODY_BOX = (-290, 230, 580, 1124)
HEAD_BOX = (-120, 40, 240, 280)
HAIR_BOX = (-200, -40, 400, 620)

# Framings for `Person.portrait`: the top edge and the width that is seen.
FACE, BUST, HALF, WHOLE = (-10, 360), (-40, 520), (-70, 680), (-60, 760)


@dataclass(frozen=True)
class Person:
    build: Build
    face: Face
    hair: tuple  # What a hairstyle gives: (behind, in front).
    outfit: list
    glasses: list = None

    def wearing(self, *garments):
        return replace(self, outfit=garments)

    def figure(self, expression="neutral"):
        """The whole person, as shapes in the drawing space."""
        behind, in_front = self.hair
        return [behind, anatomy.body(self.build, self.face.skin), dressed(self.build, self.outfit),
                faces.head(self.face, self.build.male, expression), self.glasses, in_front]

    def portrait(self, width, height, background=None, framing=BUST, expression="neutral", shift=0, lean=0):
        """A picture of the person before a drawing, which is scaled to cover it."""
        top, seen = framing
        scale = width / seen
        figure = group(group(self.figure(expression), at=(0, -600)), rotate=lean, at=(0, 600))
        return Drawing(width, height, background and background.placed(0, 0, width, height),
                       group(figure, at=(width / 2 + shift, -top * scale), scale=scale))

    def declare_look(self, item_id):
        """Draws all of the person as one item, and returns the "look" that a record gives for it."""
        declare_body(item_id, self.build, self.face.skin)
        declare_head(item_id, self.build, self.face)
        declare_hair(item_id, self.hair)
        clothes = declare_outfit(item_id, self.build, self.outfit)
        if self.glasses:
            picture(f"{item_id}_accessories-glasses.webp", cut(HEAD_BOX, self.glasses))
            clothes["glasses"] = item_id
        return {"skinIds": dict.fromkeys(("body", "hair", "head"), item_id), "clothIds": clothes}


def dressed(build, outfit):
    return [garment(build) for garment in outfit]


def cut(box, shapes):
    x, y, width, height = box
    return Drawing(width, height, group(shapes, at=(-x, -y)))


def declare_body(item_id, build, skin):
    picture(f"{item_id}_body.webp", cut(BODY_BOX, anatomy.body(build, skin)))


def declare_head(item_id, build, face):
    heads = {f"{item_id}_head-{name}": cut(HEAD_BOX, faces.head(face, build.male, name)) for name in EXPRESSIONS}
    _declare_atlas(item_id, "head", heads, width=3 * (HEAD_BOX[2] + 4))


def declare_hair(item_id, hair):
    _declare_atlas(item_id, "hair", {f"{item_id}_hair-{side}": cut(HAIR_BOX, shapes)
                                     for side, shapes in zip(("back", "front"), hair) if shapes})


def declare_outfit(item_id, build, outfit, slot="fullbody"):
    """Returns the "clothIds" that put it on."""
    prefix = "accessories" if slot in ("bracelet", "necklace") else "clothes"
    _declare_atlas(item_id, "clothes", {f"{item_id}_{prefix}-{slot}": cut(BODY_BOX, dressed(build, outfit))})
    return {slot: item_id}


def _declare_atlas(item_id, kind, regions, **keys):
    download_item(item_id, atlas(f"{kind}{item_id}", regions, **keys), f"{kind}{item_id}.webp")
