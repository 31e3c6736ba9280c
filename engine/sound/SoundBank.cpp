/*
 * Splits a bank into a property list, which ends at the first zero byte, and the audio bytes
 * behind it. The header gives sizes but no offsets: each entry takes its clip from the front of
 * what is left, so entries and clips must be in the same order.
 */
#include "engine/sound/SoundBank.h"

#include "engine/core/PropertyList.h"

namespace engine {

std::optional<SoundBank> SoundBank::parse(std::string_view bytes) {
    const size_t headerEnd = bytes.find('\0');
    if (headerEnd == std::string_view::npos) return std::nullopt;
    std::optional<Value> header = parsePropertyList(bytes.substr(0, headerEnd));
    if (!header || !header->isVector()) return std::nullopt;

    SoundBank bank;
    std::string_view clips = bytes.substr(headerEnd + 1);
    for (Value& entry : header->asValueVector()) {
        ValueMap& fields = entry.asValueMap();
        const size_t size = fields["size"].asUnsignedInt();
        // `substr` would silently shorten the clip. With 100 bytes left, a size of 101 rejects the
        // whole bank.
        if (size > clips.size()) return std::nullopt;

        Sound sound{.event = fields["event"].asString(),
                    .clip = std::string(clips.substr(0, size)),
                    .duration = fields["duration"].asDouble(),
                    .loops = fields["loops"].asBool(),
                    .stopsOthers = fields["stopsOthers"].asBool()};
        for (const auto& [group, value] : fields["when"].asValueMap()) sound.conditions[group] = value.asString();
        bank.sounds.push_back(std::make_shared<const Sound>(std::move(sound)));
        clips.remove_prefix(size);
    }
    return bank;
}

}  // namespace engine
