from assets.avatar.people import clothes
from assets.Base.art import scenery
from assets.kit import *
from assets.npcs.cast import CAST

BAR_WIDTH, BAR_Y = 560, 300

picture("loading_background.webp", Drawing(
    750, 1500, rect(0, 0, 750, 700, NIGHT), scenery.ROOFTOP.placed(0, 420, crop=(125, 270, 750, 1080)),
    rect(0, 0, 750, 560, linear(NIGHT, NIGHT, NIGHT, NIGHT, (NIGHT, 0))), scenery.stars(520, 110)))
picture("loading_shade.webp", Drawing(16, 256, rect(0, 0, 16, 256, linear((NIGHT, 0), NIGHT, NIGHT, NIGHT))))

picture("101_loading_image.webp", Drawing(
    750, 860,
    group(CAST["Sam"].person.wearing(clothes.trousers(PLUM), clothes.shirt(CREAM), clothes.jacket("#2F7F79")).figure("happy"),
          at=(500, 50), scale=(-0.92, 0.92), rotate=-2),
    group(CAST["Amara"].person.figure("flirty"), at=(250, 130), scale=(-0.88, 0.88), rotate=2),
    love_heart(372, 110, 64), sparkles((322, 64, 30), (424, 60, 20))))

layout("LoadingSceneProgress", node(
    "rootNode",
    sprite("loadingBackground", "loading_background.webp"),
    sprite("foregroundImage", "101_loading_image.webp", at=(MID, BAR_Y + 840), anchor="top"),
    nine_slice(None, "loading_shade.webp", size=(FULL, 560), at=(MID, 0), anchor="bottom", margins=(0.25, 0.01, 0.25, 0.01)),
    node("logoHolder", sprite("logo", "lumiq_logo_still.webp"), at=(MID, MID + 540), size=(480, 200)),
    panel("loadingBack", color=PLUM_RAISED, radius=11, size=(BAR_WIDTH, 24), at=(MID, BAR_Y)),
    panel("loadingProgressSprite", color=CORAL, radius=11, size=(BAR_WIDTH, 24), at=(MID - BAR_WIDTH / 2, BAR_Y), anchor="left"),
    heading("loadingProgressLabel", color=CREAM, font_size=LARGE, at=(MID, BAR_Y + 50)),
    body_text("loadingLabel", color=CREAM, at=(MID, BAR_Y - 96)),
    node("userIDLabel",
         label("userIDTitle", "Player ID", font_size=SMALL, color=INK_SOFT, at=(MARGIN, 78), anchor="left"),
         label("userID", font_size=SMALL, color=LILAC, at=(MARGIN, 44), anchor="left")),
    label("versionLabel", font_size=SMALL, color=LILAC, at=(FULL - MARGIN, 44), anchor="right")))
