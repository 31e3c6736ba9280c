"""An NPC's round picture inside their love meter, as the chat list and the thread's header show it."""
from assets.kit import *
from assets.story.love_meter import BARS, bar_picture, love_status

RING = BARS["chat"][0]
PORTRAIT = 108

for mask in ("npc_profile_avatar_mask_default.webp", "chat_match_mask.webp", "header_center_avatar_mask.webp"):
    picture(mask, Drawing(256, 256, circle(128, 128, 127.5, WHITE)))


def love_ring(place, track, *children, **keys):
    """The ring fills clockwise from behind the level's icon, which sits at its foot."""
    rail = picture("love_ring_track.webp",
                   Drawing(RING, RING, circle(RING / 2, RING / 2, RING / 2 - 5, "none", stroke=WHITE, stroke_width=9)))
    bar = {"image": bar_picture(place), "radial": True, "percentage": 0, "rotation": 180}
    return node("avatarAndLoveInfo",
                node("loveMeterBackground", sprite("loveMeterInnerCircle", rail, color=track),
                     progress("loveMeterPotentialProgress", opacity=110, **bar), progress("loveMeterProgress", **bar)),
                node("avatarPlaceholder", size=PORTRAIT),
                love_status(at=(MID, 8), scale=0.68), children, size=RING, **keys)


def online_dot(name, ground, **keys):
    return disc(None, 32, disc(name, 22, color=WHITE), color=ground, **keys)
