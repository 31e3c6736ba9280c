"""How a story's place is declared (see docs/places.md), and the plain ground under every place."""
from assets.kit import *

HEIGHT = 750  # Characters are drawn to fit a place of this height.
DETAIL = 2  # Pixels of a picture to one unit of the place.
FEET = -90  # Characters stand below the bottom edge, so that they show from the knees up.

picture("white_background.webp", Drawing(12, 12, rect(0, 0, 12, 12, WHITE)))


def scenery(file_name, drawing, depth=0, **keys):
    """A picture from the place's bottom left. A depth below 0 lags behind the camera; one above 0 passes in front."""
    return {"className": "LevelSprite", "fileName": picture(file_name, drawing), "scaleX": 1 / DETAIL,
            "scaleY": 1 / DETAIL, "vertexZ": depth, **keys}


def animated_prop(skeleton, atlas_file, animation, x, y, **keys):
    """A skeleton that loops, with the middle of its bottom edge at x, y."""
    return {"className": "LevelSpine", "spineFileName": skeleton, "atlasFileName": atlas_file, "animation": animation,
            "x": x, "y": y, "anchorX": 0.5, "scaleX": 1 / DETAIL, "scaleY": 1 / DETAIL, **keys}


def conversation_spot(character_id, x):
    return {"className": "ConversationItem", "objectId": character_id, "x": x, "y": FEET, "anchorX": 0.5}


def declare_place(place_id, name, width, *level_objects):
    """The record and the file of a place. Later objects cover earlier ones, and the player's model comes last."""
    player = {"className": "Model", "name": "player", "objectId": 1, "y": FEET}
    file_name = property_list(f"{place_id}_place.plist",
                              {"width": width, "height": HEIGHT, "levelObjects": [*level_objects, player]})
    records("places", [{"profileId": place_id, "className": "GameLayer", "name": name, "fileName": file_name}])
