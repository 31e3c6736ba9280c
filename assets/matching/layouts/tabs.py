"""The frame of the match screen, and the icons and titles of its sub-tabs."""
from assets.kit import *
from assets.matching.art.scenes import night_sky
from assets.shell.art.logo import STILL

tabbed_menu("MatchTabbedMenu", night_sky())

for stem, glyph_name in {"main": "cards", "trending": "flame", "frenzy": "bolt", "ai_chat": "sparkle"}.items():
    sub_tab_icons(f"cv_tab_icon_{stem}", glyph_name)

picture("Logo.webp", STILL.resized(216))
title_picture("title_trending.webp", "Trending")
title_picture("title_endless_chat.webp", "Endless Chat")

translations("es", {"texts": {"Trending": "Tendencias", "Endless Chat": "Chat sin fin"}})
