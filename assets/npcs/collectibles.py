"""What Sam sends in the thread and keeps in his gallery: photos, a clip, voice messages and his aspiration."""
import math

from assets.avatar.people.clothes import jacket, shirt, top, trousers
from assets.avatar.people.person import BUST, HALF
from assets.Base.art import scenery
from assets.kit import *
from assets.npcs.cast import CAST, CHARCOAL, DENIM, NAVY, OLIVE

SIZE = (750, 920)
SAM = CAST["Sam"].person
CRUST = "#C9803C"


def with_blurred_twin(name, drawing):
    picture(name.replace(".webp", "_blured.webp"), Drawing(*SIZE, rect(0, 0, *SIZE, PLUM), drawing.blurred(34).placed()))
    return picture(name, drawing)


def photo(photo_id, name, drawing, gems, love, **fields):
    records("photos", [{"profileId": photo_id, "name": name, "priceGems": gems, "lovePoints": love, **fields,
                        "filename": with_blurred_twin(f"{photo_id}_photo.webp", drawing)}])


def voice_message(audio_id, name, transcript, notes, gems, love):
    event = f"w{audio_id}_voice"
    media(event, Tune(notes, beat=0.28, ring=0.45))
    records("audios", [{"profileId": audio_id, "name": name, "transcript": transcript, "eventName": event,
                        "priceGems": gems, "lovePoints": love}])


def heart_loaf(x, y):
    scores = stroke("M-78 -52Q-52 -34 -44 0M-20 -22Q0 0 4 40M44 -62Q66 -40 64 -6", "#F6DDAE", 13)
    return group(ellipse(0, 118, 210, 34, "#7A4630"), ellipse(0, 108, 210, 34, "#A86B42"),
                 glyph("heart", 0, 8, 316, darker(CRUST, 0.22)), glyph("heart", 0, -2, 306, linear("#E9AE62", CRUST)),
                 scores, at=(x, y))


photo(50001, "Meant to be round", Drawing(*SIZE, SAM.portrait(*SIZE, scenery.CAFE, BUST, "happy", lean=-3).placed(),
                                          heart_loaf(375, 760), sparkles((170, 640, 46), (590, 670, 34), color=CREAM)),
      gems=20, love=4)
photo(50002, "Night off", SAM.wearing(trousers(CHARCOAL), shirt(WHITE, tucked=True), jacket(NAVY))
      .portrait(*SIZE, scenery.ROOFTOP, HALF, "flirty", shift=40, lean=3), gems=25, love=5, isHot=True)
photo(50003, "Rare daylight", SAM.wearing(trousers(DENIM), top(OLIVE, "vee"))
      .portrait(*SIZE, scenery.PARK, HALF, "laughing", shift=-30, lean=-4), gems=20, love=4)

voice_message(52001, "Good morning", "Morning. It's four, the ovens are on, and I'm thinking about you.",
              "E3 C3 . D3 G3 . E3 E3 D3 G3 . C3 D3 E3 G3 E3 C3", gems=15, love=3)
voice_message(52002, "Sleep well", "Tonight was the best thing I've made in years. Sleep well.",
              "C3 G3 E3 E3 A3 G3 E3 D3 E3 C3 . . G3 C3", gems=15, love=3)


def flour_clip(video_id):
    """Sam takes a breath, blows a cloud of flour at the camera, and winks. The skeleton's origin is in the middle."""
    base, (width, height) = f"{video_id}_flour", SIZE
    faces = {mood: SAM.portrait(*SIZE, None, BUST, mood) for mood in ("happy", "surprised", "flirty")}
    cloud = Drawing(200, 200, circle(100, 100, 100, radial((WHITE, 0.95), (WHITE, 0.6), (WHITE, 0))))
    atlas(base, {"cafe": Drawing(*SIZE, scenery.CAFE.placed(0, 0, *SIZE)), "cloud": cloud, **faces}, width=1600)

    puffs = {f"puff_{i}": (math.cos(i * 2.4) * (150 + 22 * i), math.sin(i * 2.4) * (110 + 22 * i)) for i in range(9)}
    clear, white = [255, 255, 255, 0], [255, 255, 255, 235]
    json_file(base + ".json", {
        "bounds": [-width / 2, -height / 2, width, height],
        "bones": [{"name": "root"}, {"name": "sam", "parent": "root", "position": [0, -height / 2]},
                  *[{"name": puff, "parent": "root", "position": [0, 20]} for puff in puffs]],
        "slots": [{"name": "cafe", "bone": "root", "attachment": "cafe"}, {"name": "sam", "bone": "sam", "attachment": "happy"},
                  *[{"name": puff, "bone": puff, "attachment": "cloud", "color": clear} for puff in puffs]],
        "skins": {"default": {"cafe": {"cafe": {}}, "sam": {mood: {"position": [0, height / 2]} for mood in faces},
                              **{puff: {"cloud": {}} for puff in puffs}}},
        "animations": [{
            "name": "play", "duration": 4,
            "bones": {"sam": {"scale": [[0, 1, 1, "smooth"], [0.9, 1.01, 1.04, "smooth"], [1.3, 1.09, 1.07, "smooth"],
                                        [2.6, 1.03, 1.03, "smooth"], [4, 1, 1]]},
                      **{puff: {"position": [[1.1, 0, 0], [1.6, x * 0.7, y * 0.7], [2.9, x, y - 50]],
                                "scale": [[1.1, 0.2, 0.2], [1.6, 1.8, 1.8], [2.9, 2.8, 2.8]]} for puff, (x, y) in puffs.items()}},
            "slots": {"sam": {"attachment": [[0, "happy"], [0.7, "surprised"], [1.8, "happy"], [2.8, "flirty"], [3.7, "happy"]]},
                      **{puff: {"color": [[1.1, *clear], [1.3, *white], [2.8, *clear]]} for puff in puffs}}}]})

    with_blurred_twin(base + "_image.webp", SAM.portrait(*SIZE, scenery.CAFE, BUST, "happy"))
    media(f"w{video_id}_flour", Tune("C4 E4 G4 . C5+E5 . . . . G5+C6", beat=0.3, ring=0.7))
    records("videos", [{"profileId": video_id, "name": "Flour shower", "baseFilename": base, "animationName": "play",
                        "soundEvent": f"w{video_id}_flour", "priceGems": 30, "lovePoints": 6}])


flour_clip(51001)


def shopfront(name, sky, wall, door, awning):
    stripes = [path(f"M{44 + 22 * i} 74h22v26a11 11 0 0 1 -22 0Z", awning if i % 2 == 0 else WHITE) for i in range(6)]
    return picture(name, Drawing(220, 220, clipped(
        circle(110, 110, 109, WHITE), rect(0, 0, 220, 220, sky), rect(50, 50, 120, 130, wall, 6),
        rect(62, 120, 48, 36, lighter(awning, 0.7), 4), rect(122, 120, 36, 60, door, 4), stripes,
        rect(0, 178, 220, 42, darker(sky, 0.2)))))


records("aspirations", [{
    "profileId": 53001, "name": "A bakery of his own",
    "description": "[NPCShortName] keeps a notebook of recipes for the day it opens.",
    "unlockIconName": shopfront("53001_aspiration_unlock.webp", "#FFD9A8", CREAM, SKY, CORAL),
    "lockIconName": shopfront("53001_aspiration_lock.webp", LILAC, "#E4DCEE", INK_SOFT, INK_SOFT)}])

SAMS_COLLECTIBLES = {"photos": [50001, 50002, 50003], "videos": [51001], "audios": [52001, 52002],
                     "aspirations": [{"Career": [53001]}],
                     "rewards": {"photos": 10, "videos": 5, "audios": 5, "aspirations": 5}}
