"""The traits that only achievements give."""
from assets.avatar.personality import declare_trait_icons
from assets.kit import *

ACHIEVEMENT_TRAITS = {
    620: ("Daring", "Takes the premium road without a second thought.", "crown", GOLD),
    621: ("Charming", "Makes friends wherever they swipe.", "sparkle", CORAL),
    622: ("Sociable", "Says hello to everyone in town.", "eye", TEAL),
    623: ("Romantic", "Reads every love story to the last page.", "quote", "#E85DB0"),
    624: ("Lucky", "Finds the hidden door every time.", "dice", "#5B63E6"),
}

for trait, (name, description, glyph_name, color) in ACHIEVEMENT_TRAITS.items():
    declare_trait_icons(trait, glyph_name, color)
    records("traits", [{"profileId": trait, "traitName": name, "traitDescription": description}])
