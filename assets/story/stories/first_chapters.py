"""How it begins with each of the others."""
from assets.story.screenplay import *

nora, theo, mei, rafael, vivian = map(Character, (1002, 1003, 1006, 1007, 1008))

chapter(10021, BOOKSHOP,
        thread(nora.texts("Hello, [playerName]. I run a bookshop, so I have to ask.", "Do you fold the corners of pages?"),
               reply(option("Never. I use receipts, like an adult.", nora.texts("Be still, my heart.", reactions=(HEART, BLUSH)),
                            love=4),
                     option("Only the pages I love.", nora.texts("That is the only answer I can't be cross about."), love=3)),
               nora.texts("Come to the shop. I'm going to guess your favourite book.")),
        scene(BOOKSHOP, me, nora),
        narration("The bell rings, a pile of atlases wobbles, and somebody catches it without looking."),
        nora.says("Stand still. I'm reading you.", "thinking"),
        nora.says("A mystery. But you skip ahead to check that the dog survives.", "flirty"),
        choice("She is alarmingly close.",
               option("The dog must survive.", nora.says("I knew it. I mark those with a paw print.", "laughing"), love=4),
               option("Wrong. Guess again over tea?", nora.says("I may be wrong for weeks.", "shy"), love=5)),
        thread(nora.texts("I slipped a book into your bag. It's not theft, it's a reason to come back.",
                          reactions=(HEART, LAUGHING))),
        greeting="I have one very serious question for you.")

# Thea is Theo's counterpart, and plays his chapter.
chapter(10031, OBSERVATORY,
        thread(theo.texts("Hi [playerName]! Sorry about the hour. I'm an astronomer, this is my lunch break.",
                          "Look out of your window. See the really bright one?"),
               reply(option("Yes! Is it Jupiter?", theo.texts("It is! Nobody ever gets that.", reactions=(WOW, HEART)), love=4),
                     option("It's blinking. And moving.", theo.texts("That's the 23:40 to Lisbon. Also lovely."), love=3)),
               theo.texts("It's better through eleven tonnes of telescope. Want to see?")),
        scene(OBSERVATORY, me, theo),
        narration("[NPCShortName] is waiting on the hill, with a flask and two odd mugs."),
        theo.says("The light from that star set off before either of us was born.", "happy"),
        choice("It has come a long way.",
               option("And it arrived just in time.", theo.says("I'm putting that in my thesis.", "shy"), love=5),
               option("And I complained about the hill.", theo.says("In fairness, it didn't have stairs.", "laughing"), love=4)),
        thread(theo.texts("Tonight's log: clear sky, good seeing, excellent company. 🔭", reactions=(HEART, BLUSH))),
        greeting="Are you awake? The sky is showing off.")

chapter(10061, GARDEN,
        thread(mei.texts("[playerName]!! Emergency!", "A cactus I've looked after for seven years is flowering TONIGHT."),
               reply(option("I'll bring the balloons.", mei.texts("Near a cactus? I love your confidence.", reactions=(LAUGHING, HEART)),
                            love=4),
                     option("Is that good?", mei.texts("It lasts one night. It's the best thing that has ever happened."), love=2))),
        scene(GARDEN, me, mei),
        mei.says("Shh. This is Gerald. He's shy.", "happy"),
        narration("Gerald looks like a length of old rope, with one magnificent white bud."),
        choice("Mei is holding her breath.",
               option("Whisper some encouragement.", mei.says("He moved! That was you!", "surprised"), love=5),
               option("Watch her instead.", mei.says("You're missing it. ...Don't stop, though.", "shy"), love=6)),
        thread(mei.texts("Seven years for one night, and I'm glad it was the one you came. 🌵", reactions=(HEART, BLUSH))),
        greeting="Emergency! (The good kind.)")

chapter(10071, ROOFTOP,
        thread(rafael.texts("Good evening, [playerName]. I teach tango, and your profile has excellent posture."),
               reply(option("I have two left feet.", rafael.texts("Perfect. I have been looking for someone to turn left with."), love=4),
                     option("I lead.", rafael.texts("At last, a holiday.", reactions=(LAUGHING, HEART)), love=4))),
        scene(ROOFTOP, me, rafael),
        rafael.says("The first lesson is only walking. Slowly, as if neither of us wants to arrive.", "flirty"),
        choice("I have just stepped on his foot.",
               option("That was a flourish.", rafael.says("I shall teach it under your name.", "laughing"), love=6),
               option("Apologise, and try again.", rafael.says("Never apologise. I have another.", "happy"), love=5)),
        thread(rafael.texts("My foot sends its regards, and asks about Thursday. 🌹", reactions=(HEART, LAUGHING))),
        greeting="May I have this conversation?")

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
