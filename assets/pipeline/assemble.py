"""Turns what the features have declared piecemeal into whole files, and checks that it fits together."""
import re

from assets.kit import pack as declare
from assets.kit.pack import ContentError

PICTURE_KEYS = ("image", "normal", "selected", "disabled")
TEXT_TABLES = ("102_alerts.plist", "102_other.plist", "102_menu_localization.plist", "102_parameters_text.plist")


def assemble(pack):
    for name, layout in pack.layouts.items():
        check_pictures(pack, name, layout)
        declare.json_file(name + ".json", layout)
    check_translations(pack)
    translate_pictures(pack)
    for table, records in pack.tables.items():
        declare.json_file(table + ".json", list(records.values()))
    declare.json_file("parameters.json", pack.parameters)
    write_media_durations(pack.media_durations)
    for language in pack.tables.get("languages", {}).values():
        write_translations(language, dict(pack.translations.get(language["languageCode"], {})))


def check_pictures(pack, layout_name, record):
    for key in PICTURE_KEYS:
        if key in record and record[key] not in pack.files:
            raise ContentError(f"the layout {layout_name} shows {record[key]}, which nothing draws")
    for child in record.get("children", ()):
        check_pictures(pack, layout_name, child)


# What a layout may show in English in every language: numbers and clocks, addresses, a placeholder that the code
# fills, a character's name, and the screens that only the developers see.
UNTRANSLATED_TEXT = re.compile(r"[^A-Za-z]*|.*://.*|\[\w+\]")
UNTRANSLATED_LAYOUT = re.compile(r".*Debug.*")


def check_translations(pack):
    names = {npc[key] for npc in pack.tables.get("npcs", {}).values() for key in ("name", "shortName") if key in npc}
    missing = []
    for language in pack.tables.get("languages", {}).values():
        code = language["languageCode"]
        texts = pack.translations.get(code, {}).get("texts", {})
        for name, layout in pack.layouts.items():
            if code == "en" or UNTRANSLATED_LAYOUT.fullmatch(name):
                continue
            missing += [f"{code}: \"{text}\" in {name}" for text in layout_texts(layout)
                        if text not in texts and text not in names and not UNTRANSLATED_TEXT.fullmatch(text)]
    if missing:
        raise ContentError("these texts of the layouts have no translation:\n  " + "\n  ".join(sorted(set(missing))))


def translate_pictures(pack):
    missing = []
    for language in pack.tables.get("languages", {}).values():
        code = language["languageCode"]
        texts = pack.translations.get(code, {}).get("texts", {})
        for name, (text, drawing_of) in pack.translated_pictures.items():
            if code == "en":
                continue
            if text not in texts:
                missing.append(f"{code}: \"{text}\" in {name}")
                continue
            declare.picture(f"localization/{code}/localizedPlist/{name}", drawing_of(texts[text]))
    if missing:
        raise ContentError("these texts of pictures have no translation:\n  " + "\n  ".join(sorted(missing)))


def layout_texts(record):
    if isinstance(record.get("content"), str):
        yield record["content"]
    for child in record.get("children", ()):
        yield from layout_texts(child)


def write_media_durations(durations):
    events = [{"Name": event, "DurationMax": round(seconds, 3)} for event, seconds in durations.items()]
    declare.json_file("w1000_defaultsoundbank.json", {"SoundBanksInfo": {"SoundBanks": [{"IncludedEvents": events}]}})


def write_translations(language, sections):
    code = language["languageCode"]
    texts = sections.pop("texts", {})
    for name in TEXT_TABLES:
        # The game merges the four tables, so one of them may as well hold everything.
        declare.property_list(f"localization/{code}/localizedText/{name}", texts if name == "102_other.plist" else {})
    for section, content in sections.items():
        name = section if section.endswith(".plist") else f"{section.lower()}_{code}_{language['profileId']}.plist"
        declare.property_list(f"localization/{code}/localizedPlist/{name}", content)
