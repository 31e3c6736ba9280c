"""The traits that only achievements give."""
from assets.avatar.personality import declare_trait_icons
from assets.kit import *

ACHIEVEMENT_TRAITS = {
    620: ("Daring", "Takes the premium road without a second thought.", "crown", GOLD),
    621: ("Charming", "Makes friends wherever they swipe.", "sparkle", CORAL),
}

for trait, (name, description, glyph_name, color) in ACHIEVEMENT_TRAITS.items():
    declare_trait_icons(trait, glyph_name, color)
    records("traits", [{"profileId": trait, "traitName": name, "traitDescription": description}])
