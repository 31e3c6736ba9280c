"""The places of the town where the stories play."""
from assets.Base.art import scenery as town
from assets.Base.scene.places import DETAIL, declare_place, scenery
from assets.kit import *

PLACES = {211: ("Second Rise", town.CAFE), 212: ("The Bookshop", town.BOOKSHOP), 213: ("The Rooftop", town.ROOFTOP),
          214: ("The Observatory", town.OBSERVATORY), 215: ("The Lounge", town.LOUNGE), 216: ("The Park", town.PARK),
          217: ("The Beach", town.BEACH), 218: ("The Garden", town.GARDEN),
          219: ("The Real Deal's stage", town.STAGE)}

for place_id, (name, backdrop_drawing) in PLACES.items():
    declare_place(place_id, name, town.WIDTH / DETAIL, scenery(f"{place_id}_backdrop.webp", backdrop_drawing))
