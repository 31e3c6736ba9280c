"""Faces, and the expressions that a story can ask of them."""
from dataclasses import dataclass

from assets.avatar.people.anatomy import both_sides, shade, symmetric
from assets.kit import *

LASH = "#2A1620"
EYE_X, EYE_Y, MOUTH_Y = 38, 186, 246


@dataclass(frozen=True)
class Face:
    skin: str
    eyes: str = "#5B3A29"
    brows: str = "#3A2420"
    lips: str = None
    freckles: bool = False
    beard: str = None  # "stubble", "full" or "moustache".
    earrings: str = None


@dataclass(frozen=True)
class Expression:
    lids: tuple = (1, 1)  # How far each eye is open; 0 is closed in a smile.
    brow_lift: tuple = (0, 0)
    brow_tilt: int = 0  # Above 0 the inner ends rise.
    gaze: tuple = (2, 0)
    smile: int = 9
    smirk: int = 0
    mouth_open: int = 0
    mouth_width: int = 23
    blush: float = 0.2


EXPRESSIONS = {
    "neutral": Expression(),
    "smile": Expression(lids=(0.9, 0.9), brow_lift=(3, 3), smile=14, mouth_width=27, blush=0.36),
    "happy": Expression(lids=(0.88, 0.88), brow_lift=(3, 3), smile=10, mouth_open=24, mouth_width=27, blush=0.3),
    "laughing": Expression(lids=(0, 0), brow_lift=(5, 5), smile=10, mouth_open=32, mouth_width=28, blush=0.36),
    "flirty": Expression(lids=(0.85, 0), brow_lift=(6, -2), smile=11, smirk=7, blush=0.36),
    "shy": Expression(lids=(0.8, 0.8), brow_tilt=6, gaze=(-5, 2), smile=6, mouth_width=17, blush=0.6),
    "surprised": Expression(lids=(1.22, 1.22), brow_lift=(10, 10), gaze=(0, 0), smile=-9, mouth_open=22, mouth_width=13),
    "thinking": Expression(lids=(0.92, 0.92), brow_lift=(-2, 8), gaze=(5, -3), smile=0, smirk=4, mouth_width=17),
    "sad": Expression(lids=(0.78, 0.78), brow_tilt=10, gaze=(0, 3), smile=-6, mouth_width=19, blush=0.1),
    "angry": Expression(lids=(0.74, 0.74), brow_lift=(-4, -4), brow_tilt=-11, smile=-4, mouth_width=19),
}


def head(face, male, expression="neutral"):
    mood = EXPRESSIONS[expression]
    jaw = [(88, 215), (76, 258), (36, 290), (0, 296)] if male else [(85, 212), (64, 256), (26, 285), (0, 291)]
    outline = path(symmetric([(0, 58), (58, 72), (88, 120), (90, 172), *jaw]), face.skin)
    cheek = ellipse(54, 224, 25, 17, radial((CORAL, mood.blush * (0.9 if male else 1.5)), (CORAL, 0)))
    freckles = [circle(x, y, 1.7, shade(face.skin, 0.4)) for x, y in ((30, 214), (42, 219), (52, 213), (60, 221), (36, 225))]
    return [both_sides(ellipse(90, 196, 13, 21, shade(face.skin, 0.07)),
                       face.earrings and circle(93, 229, 11, "none", stroke=face.earrings, stroke_width=4)),
            outline, face.beard and clipped(outline, beard(face)), both_sides(cheek, face.freckles and freckles),
            [eye(face, male, mood, side) for side in (0, 1)],
            stroke("M-8 220Q1 229 11 219" if male else "M-6 220Q1 226 9 219", shade(face.skin, 0.36), 3.2),
            stroke("M9 192Q10 204 13 212", shade(face.skin, 0.13), 3), mouth(face, male, mood)]


def eye(face, male, mood, side):
    mirror = 1 if side else -1
    top, bottom = -(19 if male else 25) * mood.lids[side], 13 if male else 15
    lid = f"M-18 3C-12 {top * 0.8} 12 {top * 0.85} 20 -1"
    if mood.lids[side]:
        white = path(f"{lid}C14 {bottom} -10 {bottom} -18 3Z", WHITE)
        x, y = mood.gaze[0] * mirror, mood.gaze[1] - 1
        shapes = [white, clipped(white, circle(x, y, 11.5, face.eyes), circle(x, y, 6, LASH),
                                 circle(x + 4 * mirror, y - 4, 3.2, WHITE))]
    else:
        lid, shapes = "M-17 4Q1 -13 20 2", []
    shapes += [stroke(lid, LASH, 3.2 if male else 4.6), not male and stroke("M17 -2 27 -8", LASH, 3.6)]

    lift, tilt = -27 - mood.brow_lift[side] - (0 if male else 3), mood.brow_tilt
    brow = stroke(f"M-19 {lift + 1 - tilt}Q4 {lift - (6 if male else 9) - tilt / 3} 24 {lift + 2 + tilt / 3}", face.brows,
                  8 if male else 4.6)
    return group(shapes, brow, at=(EYE_X * mirror + 1, EYE_Y), scale=(mirror, 1))


def mouth(face, male, mood):
    width, corner = mood.mouth_width, -mood.smile / 2
    left, right = f"{-width} {corner}", f"{width} {corner - mood.smirk}"
    lips = face.lips or blend(shade(face.skin, 0.2), CORAL, 0.22)
    if mood.mouth_open:
        depth = mood.mouth_open
        opening = (f"M{left}Q0 {mood.smile - 8 - (8 if mood.smile < 0 else 0)} {right}"
                   f"C{width * 0.8} {depth + 2} {-width * 0.8} {depth + 2} {left}Z")
        shapes = [stroke(opening, lips, 3 if male else 7), path(opening, "#6B1F34"),
                  clipped(path(opening, WHITE), ellipse(0, -6, 34, 13 if mood.smile > 0 else 3, WHITE),
                          ellipse(0, depth * 0.85, 14, 8, "#F0798A"))]
    else:
        sag = mood.smile * 1.2
        shapes = [not male and path(f"M{left}Q-9 {sag / 3 - 10} 0 {sag / 3 - 6}Q9 {sag / 3 - 10} {right}Q0 {sag} {left}Z",
                                    darker(lips, 0.08)),
                  path(f"M{left}Q0 {sag} {right}Q0 {sag + (13 if male else 21)} {left}Z", lips),
                  stroke(f"M{left}Q0 {sag} {right}", darker(lips, 0.42), 3 if male else 2)]
    return group(shapes, at=(1, MOUTH_Y + (3 if male else 0)))


def beard(face):
    moustache = path("M1 232Q24 227 35 247 18 240 1 241-16 240-33 247-22 227 1 232Z", face.brows)
    chin = path("M-96 180Q-78 240-44 240-24 226 1 230 26 226 46 240 78 240 96 180V310H-96Z", face.brows,
                opacity=0.13 if face.beard == "stubble" else 1)
    if face.beard == "full":
        return [chin, ellipse(1, 254, 31, 15, face.skin), moustache]
    return chin if face.beard == "stubble" else moustache


def glasses(color, round_lenses=True):
    lens = rect(12, 163, 56, 46, WHITE, 23 if round_lenses else 11, fill_opacity=0.12, stroke=color, stroke_width=4)
    return [both_sides(lens, stroke("M68 180 90 174", color, 4)), stroke("M-12 182Q0 174 12 182", color, 4)]
