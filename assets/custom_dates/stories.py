"""The stories of the custom dates. Character 99999 is whoever the player brought along."""
from assets.story.screenplay import *

date = Character(99999)

# The challenges that a date's story can complete on its own.
ROOFTOP_WISH, PICNIC_RACE = 86003, 86004

chapter(11001, ROOFTOP,
        scene(ROOFTOP, me, date),
        narration("The city hums far below. Someone has lit a dozen candles against the wind."),
        date.says("I booked the whole roof. Well, the one table on it.", "happy"),
        me.says("It's beautiful up here, [NPCShortName]."),
        choice("The first star is out, and so is dessert. Which do I go for?",
               option("Make a wish on the first star.", note("unlockedAchievementID", str(ROOFTOP_WISH)),
                      date.says("Tell me yours, and I'll tell you mine.", "flirty")),
               option("Steal a bite of dessert.", date.says("Dessert first? I knew I liked you.", "happy"))),
        date.says("Same time next week? The view gets better with practice.", "flirty"),
        narration("The candles burn down, one by one, and neither of you looks at the time.", stay=True))

chapter(11002, PARK,
        scene(PARK, me, date),
        narration("The blanket is spread under the big oak, and the basket is heavier than it looks."),
        date.says("I packed three kinds of sandwiches. I panicked.", "surprised"),
        me.says("Three is the right number of sandwiches."),
        choice("The pond is glittering in the sun. Do I race for it?",
               option("Race you there!", note("unlockedAchievementID", str(PICNIC_RACE)),
                      date.says("You're on! Loser carries the basket.", "happy")),
               option("Stay and share the shade.", date.says("Good. I was hoping you'd say that.", "flirty"))),
        date.says("Let's do this again before the summer's gone.", "happy"),
        narration("The afternoon drifts by, one cloud at a time.", stay=True))

translations("es", {"texts": {
    "The city hums far below. Someone has lit a dozen candles against the wind.":
        "La ciudad zumba allá abajo. Alguien ha encendido una docena de velas contra el viento.",
    "I booked the whole roof. Well, the one table on it.": "He reservado toda la azotea. Bueno, la única mesa.",
    "It's beautiful up here, [NPCShortName].": "Qué bonito es esto, [NPCShortName].",
    "The first star is out, and so is dessert. Which do I go for?":
        "Ha salido la primera estrella, y el postre también. ¿Por cuál me decido?",
    "Make a wish on the first star.": "Pide un deseo a la primera estrella.",
    "Tell me yours, and I'll tell you mine.": "Dime el tuyo y yo te digo el mío.",
    "Steal a bite of dessert.": "Roba un bocado del postre.",
    "Dessert first? I knew I liked you.": "¿El postre primero? Sabía que me gustabas.",
    "Same time next week? The view gets better with practice.":
        "¿A la misma hora la semana que viene? Las vistas mejoran con la práctica.",
    "The candles burn down, one by one, and neither of you looks at the time.":
        "Las velas se consumen una a una, y ninguno de los dos mira la hora.",
    "The blanket is spread under the big oak, and the basket is heavier than it looks.":
        "La manta está extendida bajo el gran roble, y la cesta pesa más de lo que parece.",
    "I packed three kinds of sandwiches. I panicked.": "He traído tres clases de bocadillos. Me entró el pánico.",
    "Three is the right number of sandwiches.": "Tres es el número justo de bocadillos.",
    "The pond is glittering in the sun. Do I race for it?": "El estanque brilla al sol. ¿Echo una carrera?",
    "Race you there!": "¡Te echo una carrera!",
    "You're on! Loser carries the basket.": "¡Hecho! Quien pierda lleva la cesta.",
    "Stay and share the shade.": "Quédate a compartir la sombra.",
    "Good. I was hoping you'd say that.": "Bien. Esperaba que dijeras eso.",
    "Let's do this again before the summer's gone.": "Repitamos antes de que se acabe el verano.",
    "The afternoon drifts by, one cloud at a time.": "La tarde pasa despacio, nube a nube."}})
