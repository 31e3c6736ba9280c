"""Writes a chapter as it reads, with its branches nested, and numbers the instructions. See docs/adding-a-story.md.

A step is an instruction as the game reads it, or a list of steps. Branches meet again after the step that holds them.
"""
from itertools import count

from assets.kit import *
from assets.kit.pack import ContentError

PLAYER = 0
LEFT, RIGHT = 1, 2
CAFE, BOOKSHOP, ROOFTOP, OBSERVATORY, LOUNGE, PARK, BEACH, GARDEN = range(211, 219)
STAGE = 219  # The dating show's set.
HEART, LAUGHING, WOW, BLUSH = range(801, 805)
GEM_HINT, TIP_HINT, LOVE_HINT = range(3)


def step(kind, **keys):
    return {"type": kind, **{key: value for key, value in keys.items() if value}}


class Character:
    """Somebody who speaks on the stage and writes in the thread."""

    def __init__(self, character_id, side=RIGHT):
        self.id, self.side = character_id, side

    def enters(self):
        return step("enter", character=self.id, to=self.side)

    def exits(self):
        return step("exit", character=self.id)

    def says(self, text, face="neutral", love=0):
        return step("dialogue_line", character=self.id, text=text, animation=face, gainLovePoints=love)

    def thinks(self, text, face="thinking"):
        return self.says(text, face) | {"thinking": True}

    def wears(self, outfit_id):
        """Dresses the character in a record of "characterOutfits" for the rest of the chapter. Before the character
        enters, they come on already dressed."""
        return step("change_character_outfit", characterId=self.id, outfitId=outfit_id)

    def close_up(self, *steps):
        return [step("zoom_in", character=self.id, scale=1.6), *steps, step("zoom_out", character=self.id)]

    def texts(self, *lines, reactions=None, love=0):
        """The last line may offer two emojis to react with."""
        messages = [step("dialogue_line_texting", character=self.id, text=line) for line in lines]
        messages[-1] |= step("dialogue_line_texting", emojiIds=reactions and list(reactions), gainLovePoints=love)
        return messages

    def hesitates(self, seconds=1.5):
        return step("show_typing_dots", characterId=self.id, duration=seconds, delay=0.3)

    def sends_photo(self, photo_id):
        return step("show_media", characterId=self.id, mediaId=photo_id, messageType=1)

    def sends_voice(self, audio_id):
        return step("show_media", characterId=self.id, mediaId=audio_id, messageType=2)

    def sends_clip(self, video_id):
        return step("show_spine", characterId=self.id, mediaId=video_id)


me = Character(PLAYER, LEFT)


def narration(text, stay=False):
    """A line of the story's own. Whoever spoke last leaves the stage for it, unless they `stay`: a line about them, or
    about what they are doing, keeps them in sight."""
    return step("narration", text=text, characterStay=stay)


def hint(text, look=TIP_HINT):
    return step("show_hint_bubble", text=text, enterDelay=0.5) | {"option": look}


def note(key, value):
    """Sets a note, or adds to it when both are numbers. A text reads it as "[key]"."""
    return step("note", key=key, text=str(value))


def scene(place, *cast):
    return [step("scene", location=place), [character.enters() for character in cast]]


def thread(*steps):
    return [step("start_texting_menu"), *steps, step("end_texting_menu")]


def closet(love_by_outfit):
    return step("change_look",
                outfitIdsWithReward=[{"outfitId": item, "lovePoints": love} for item, love in love_by_outfit.items()])


def option(text, *steps, love=0, gems=0, **keys):
    return {"text": text, "gainLovePoints": love, "costGems": str(gems), **keys, "steps": steps}


def choice(prompt, *options):
    """The prompt is the player's own thought, over the options: what happens goes in a narration before it."""
    return step("choice", text=prompt, options=options, animation="thinking", thinking=True)


def reply(first, second, hint=None):
    """A thread has room for two replies. A hint shows above them, with its icon."""
    return step("choice_texting", options=(first, second), hint=hint)


def when(left, operator, right, then, otherwise=()):
    return step("if", conditions=[{"lval": left, "op": operator, "rval": str(right), "steps": then}], steps=otherwise)


def end_of_date(*outcomes):
    """Moves to the thread. The outcomes run from the worst date to the perfect one."""
    return step("end_date", outcomes=outcomes)


def chapter(conversation_id, place, *steps, greeting="", wait_minutes=0, date_id=None):
    """`wait_minutes` is how long the NPC is offline before this chapter; `greeting` is what they then write."""
    instructions, ids = [], count(1)

    def lay_out(steps):
        """Appends the steps. Returns the first one's id, and the places that must lead to whatever follows."""
        first, loose_ends = {}, None
        for each in flattened(steps):
            entry = {"id": next(ids), **each}
            for holder, key in [(first, "id")] if loose_ends is None else loose_ends:
                holder[key] = entry["id"]
            instructions.append(entry)
            loose_ends = branch_out(entry)
        return first.get("id"), loose_ends

    def lead(holder, key, steps):
        holder[key], loose_ends = lay_out(steps)
        return loose_ends if holder[key] else [(holder, key)]

    def branch_out(entry):
        loose_ends = []
        for key in ("options", "conditions"):
            if key in entry:
                entry[key] = [dict(branch) for branch in entry[key]]
                for number, branch in enumerate(entry[key]):
                    if key == "options":
                        entry["choiceId"] = f"{conversation_id}_{entry['id']}"
                        branch["uid"] = (conversation_id * 1000 + entry["id"]) * 10 + number
                    loose_ends += lead(branch, "next", branch.pop("steps"))
        if outcomes := entry.pop("outcomes", None):
            entry["nextInstructionIds"] = [0] * len(outcomes)
            for number, outcome in enumerate(outcomes):
                loose_ends += lead(entry["nextInstructionIds"], number, outcome)
            return loose_ends
        if "conditions" in entry:
            return loose_ends + lead(entry, "next", entry.pop("steps", ()))
        return loose_ends or [(entry, "next")]

    _, loose_ends = lay_out(steps)
    # A step without a next one is followed by the step after it, so only the last one may end the chapter: a branch
    # that ended it sooner would play on into the next branch.
    if any(holder is not instructions[-1] for holder, _ in loose_ends or ()):
        raise ContentError(f"Chapter {conversation_id}: a branch ends the chapter before its last step; "
                           "give the branches a step that they all lead to")
    property_list(f"instructions{conversation_id}.plist", instructions)
    reactions = sum("emojiIds" in entry for entry in instructions)
    records("conversations", [{"profileId": conversation_id, "placeId": place, "greetingsMessage": greeting,
                               "startDelayMinutes": wait_minutes, "lovePointsFromEmojiReactions": reactions,
                               "dateId": date_id or -1}])


def flattened(steps):
    for each in [steps] if isinstance(steps, dict) else steps:
        yield from [each] if isinstance(each, dict) else flattened(each)
