"""Turns what the features have declared piecemeal into whole files, and checks that it fits together."""
from assets.kit import pack as declare
from assets.kit.pack import ContentError

PICTURE_KEYS = ("image", "normal", "selected", "disabled")
TEXT_TABLES = ("102_alerts.plist", "102_other.plist", "102_menu_localization.plist", "102_parameters_text.plist")


def assemble(pack):
    for name, layout in pack.layouts.items():
        check_pictures(pack, name, layout)
        declare.json_file(name + ".json", layout)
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
