"""Moving pictures: particle effects, sprite sheets and storyboards. docs/rendering.md describes their files."""
from assets.kit.drawing import Drawing
from assets.kit.pack import picture, property_list, translated_picture

__all__ = ["particles", "sprite_sheet", "storyboard"]


def particles(name, drawing, **fields):
    """The particle file "name.plist", whose particles show the drawing. The fields have their names in the file."""
    return property_list(name + ".plist", {"texture": picture(name + "_particle.webp", drawing), **fields})


def sprite_sheet(name, drawings):
    """The sheet "name.plist", with the frames "name_1.webp", "name_2.webp" and so on."""
    padding = 2
    frames, parts, x = {}, [], padding
    for number, drawing in enumerate(drawings, 1):
        frames[f"{name}_{number}.webp"] = [x, padding, drawing.width, drawing.height]
        parts.append(drawing.placed(x, padding))
        x += drawing.width + padding
    height = max(box[3] for box in frames.values()) + 2 * padding
    texture = picture(name + "_sheet.webp", Drawing(x, height, *parts))
    return property_list(name + ".plist", {"texture": texture, "frames": frames})


def storyboard(name, stills):
    """What the video player shows for "name.mp4". Each still is (drawing, seconds), or, for one that shows words of
    the game's own, (function that draws the words, seconds, words): it is drawn again in each language."""
    def still(number, drawing, seconds, *words):
        file = f"{name}_still_{number}.webp"
        image = translated_picture(file, words[0], drawing) if words else picture(file, drawing)
        return {"image": image, "seconds": seconds}

    return property_list(name + ".plist", {"stills": [still(number, *each) for number, each in enumerate(stills, 1)]})
