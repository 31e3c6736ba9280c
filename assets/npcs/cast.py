"""How every NPC looks. Their profiles, photos and stories draw on this."""
from dataclasses import dataclass

from assets.avatar.people import hair
from assets.avatar.people.anatomy import MAN, WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.faces import Face, glasses
from assets.avatar.people.person import Person
from assets.Base.art import scenery
from assets.kit import *

DENIM, CHARCOAL, OLIVE, RUST, NAVY, TAN = "#44679B", "#34303F", "#6C7D4F", "#C4623C", "#27365E", "#B9855A"


@dataclass(frozen=True)
class Member:
    id: int  # Of the NPC's record.
    name: str
    haunt: Drawing  # Where their profile picture was taken.
    person: Person


def member(npc_id, name, haunt, build, face, hairstyle, *outfit, eyewear=None):
    return Member(npc_id, name, haunt, Person(build, face, hairstyle, outfit, eyewear))


CAST = {each.name: each for each in (
    # With stories. Theo and Thea are counterparts.
    member(1001, "Sam", scenery.CAFE, MAN, Face("#EDBB96", "#4C7A5A", "#4A2C1E", beard="stubble"), hair.tousled("#5C3622"),
           shoes(TAN), trousers(CHARCOAL), shirt(CREAM), apron("#2F7F79")),
    member(1002, "Nora", scenery.BOOKSHOP, WOMAN, Face("#FAD9C2", "#3F7FA8", "#9A4524", "#DB6470", freckles=True),
           hair.waves("#C2552B"), shoes(TAN, boots=True), top(CREAM, "high", "long", tucked=True),
           skirt("#2F6B58", 1040, pattern=checks(NAVY)), eyewear=glasses("#7A4A2B")),
    member(1003, "Theo", scenery.OBSERVATORY, MAN, Face("#F3CBAA", "#4678B8", "#8A6234"), hair.quiff("#C9974A"),
           shoes(WHITE), trousers(NAVY), top(CREAM, pattern=stripes(NAVY)), jacket(RUST, lapels=False)),
    member(1004, "Thea", scenery.OBSERVATORY, WOMAN, Face("#F3CBAA", "#4678B8", "#8A6234", "#DE6A7E"), hair.ponytail("#D6A555"),
           shoes(WHITE), trousers(NAVY), top(CREAM, "scoop", pattern=stripes(NAVY), tucked=True), jacket(RUST, 640, False)),
    member(1005, "Idris", scenery.LOUNGE, MAN, Face("#8A563A", "#3B2418", "#1E1418", beard="full"), hair.coils("#241820"),
           shoes(CHARCOAL), trousers(CHARCOAL), top(GOLD, "high", "long"), jacket("#4B2E6B")),
    member(1006, "Mei", scenery.GARDEN, WOMAN, Face("#F5D2B0", "#3B2418", "#2A1C24", "#E0566E", earrings=GOLD),
           hair.bob("#2A2033"), shoes(CREAM), dress("#F2B33D", "scoop", "short", pattern=dots(CREAM)), pendant(TEAL)),
    # Premium.
    member(1007, "Rafael", scenery.ROOFTOP, MAN, Face("#CF9468", "#5B3A29", "#241820", beard="stubble"), hair.topknot("#2B1D1E"),
           shoes(CHARCOAL), trousers("#6E1F3A"), shirt(WHITE, tucked=True), jacket("#7E2644")),
    member(1008, "Vivian", scenery.ROOFTOP, WOMAN, Face("#A9704C", "#6B4420", "#1E1418", "#B32848", earrings=GOLD),
           hair.long("#221722"), shoes(GOLD), dress("#127C72", hem=1260, flare=30, pattern=glitter(GOLD), belt=GOLD), pendant()),
    # Only passing through the deck.
    member(1009, "Owen", scenery.PARK, MAN, Face("#F8D5BC", "#4F8A6B", "#A14E26", freckles=True, beard="full"),
           hair.quiff("#B95A2A"), shoes(TAN, boots=True), trousers(DENIM), shirt("#3F7A5A", pattern=checks(NAVY))),
    member(1010, "Priya", scenery.BEACH, WOMAN, Face("#C08558", "#3B2418", "#1E1418", "#B8405A", earrings=GOLD),
           hair.braids("#261A22"), shoes(TAN), dress(VIOLET, "vee", "short", 1100, belt=GOLD)),
    member(1011, "Jonas", scenery.BOOKSHOP, MAN, Face("#F6D0B4", "#5E7F98", "#77716F", beard="moustache"), hair.crop("#8C8684"),
           shoes(TAN), trousers(OLIVE), shirt("#BBD6F2", "long", tie=RUST, tucked=True), eyewear=glasses(CHARCOAL, False)),
    member(1012, "Lena", scenery.LOUNGE, WOMAN, Face("#FADCC8", "#6F7F98", "#6A4A66", "#C9486E", earrings="#D9DCE8"),
           hair.pixie("#E58BB8"), shoes(CHARCOAL, boots=True), trousers(CHARCOAL, 3), top(WHITE, tucked=True), jacket(CHARCOAL, 630)),
    member(1013, "Marcus", scenery.BEACH, MAN, Face("#6E432C", "#2E1B14", "#181014"), hair.locs("#20161A"),
           shoes(WHITE), trousers(CREAM), shirt(CORAL, "short", dots(CREAM))),
    member(1014, "Yuki", scenery.PARK, WOMAN, Face("#F8DABD", "#3B2418", "#3A2420", "#E57A86"), hair.bun("#3B2A2E"),
           shoes(WHITE), trousers(DENIM, 10), top("#B79CF0", "round", "long"), eyewear=glasses(GOLD)),
    member(1015, "Diego", scenery.GARDEN, MAN, Face("#D9A173", "#5B3A29", "#241820"), hair.tousled("#241A1C"),
           shoes(WHITE), trousers(TAN), top(WHITE, "vee"), jacket(DENIM, 690)),
    member(1016, "Amara", scenery.CAFE, WOMAN, Face("#7C4B31", "#2E1B14", "#181014", "#A83250", earrings=GOLD),
           hair.curls("#241820"), shoes(TAN), trousers(CREAM, 12), top("#F28C38", "scoop", "rolled", tucked=True), pendant()),
)}
