"""The offer of a playable ad: what it is, and the gems that playing it gives."""
from assets.kit import *

layout("MarketingCreativePopup", popup_frame(
    "rootNode",
    heading("title", "", at=(MID, FULL - 76), size=(FULL - 220, 64)),
    panel(None, sprite("icon", "creative_icon.webp"), color=BLUSH, radius=48, size=(232, 232), at=(MID, FULL - 266)),
    body_text("description", at=(MID, 424), height=110),
    badge(None, "Reward", color=PLUM_RAISED, at=(MID - 90, 318), size=(150, 52)),
    price_row(None, "rewardAmount", at=(MID + 70, 318)),
    primary_button("confirmButton", "confirmClicked", "Play", at=(MID, 196)),
    secondary_button("cancelButton", "cancelClicked", "Not now", at=(MID, 82)),
    close="cancelClicked", height=880))
