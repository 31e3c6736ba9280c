"""How it begins with each of the others."""
from assets.story.screenplay import *

vivian = Character(1008)

chapter(10081, ROOFTOP,
        thread(vivian.texts("[playerName]. I've escaped from the opening of a building. In my defence, I designed it.",
                            "I know where all the exits are."),
               reply(option("Need a getaway driver?", vivian.texts("I need chips. Bring chips.", reactions=(LAUGHING, HEART)), love=5),
                     option("Won't they miss you?", vivian.texts("The mayor has the big scissors. Nobody's looking at me."), love=3))),
        scene(ROOFTOP, me, vivian),
        vivian.says("Forty floors, and my favourite part is this bench. It isn't on the plans.", "flirty"),
        choice("It faces the sunset exactly.",
               option("It's just wide enough for two.", vivian.says("I'm very precise.", "shy"), love=6),
               option("Your secret is safe with me.", vivian.says("Good. Then you may have the last chip.", "happy"), love=5)),
        thread(vivian.texts("Best opening I've ever missed.", reactions=(HEART, WOW))),
        greeting="Quick, pretend we're talking.")
