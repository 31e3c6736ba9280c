/*
 * Keeps one map of values for each parameters file. The entries exist from construction, and an
 * empty one means that its file is not loaded. Loading parses the text, merges the remote
 * configuration over it and only then stores the result, so a failed attempt leaves the entry
 * empty and can be repeated. The hashes are taken from the files, so remote overrides do not
 * change them.
 */
#include "Base/content/Parameters.h"

#include "Base/util/EnginePaused.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/FileUtils.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

namespace {

/// Maps are merged key by key; anything else replaces what was there.
void deepMerge(ValueMap& base, const ValueMap& overrides) {
    for (const auto& [key, value] : overrides) {
        Value& merged = base[key];
        // Merging {"a": {"x": 5}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 5, "y": 2}},
        // while {"a": 3} would replace the whole section. A key new to the base starts as an empty
        // value and takes the second branch.
        if (merged.isMap() && value.isMap()) {
            deepMerge(merged.asValueMap(), value.asValueMap());
        } else {
            merged = value;
        }
    }
}

void mergeJson(ValueMap& base, std::string_view json) {
    // Text that does not parse as an object changes nothing.
    if (const std::optional<ValueMap> overrides = orvautils::json::toValueMap(json)) deepMerge(base, *overrides);
}

/// A parameters file is an object with at least one section.
std::optional<ValueMap> parse(std::string_view text, bool stopWhenPaused) {
    std::optional<ValueMap> values = orvautils::json::toValueMap(text, stopWhenPaused);
    // An empty object must fail here, because load would take the stored empty map for a file that
    // is not loaded.
    if (values && values->empty()) values.reset();
    return values;
}

void applyRemoteConfig(ValueMap& parameters) {
    // The general override goes first, so the narrower settings below win where both set the same
    // key.
    mergeJson(parameters, IosFunctions::getRemoteConfigString("ts_parameters_override_prod", "{}"));

    const std::string customDates = IosFunctions::getRemoteConfigString("custom_dates_config", "");
    // The merge starts inside the section, so this configuration names the section's own keys,
    // without a "customDates" level around them.
    if (ValueMap* section = tryGetValueMap(parameters, "customDates")) mergeJson(*section, customDates);

    const std::string skipChatNow = IosFunctions::getRemoteConfigString("ftue_skip_chat_now_bt", "");
    if (ValueMap* section = tryGetValueMap(parameters, "matchParameters"); section && !skipChatNow.empty()) {
        (*section)["ftueSkipChatNowButton"] = skipChatNow;
    }
}

}  // namespace

Parameters::Parameters() {
    // The keys present here decide which files load accepts, and getParameters dereferences this
    // entry without a check.
    parameterMaps.emplace(kMainFile, ValueMap());
}

const ValueMap& Parameters::getParameters() const {
    return parameterMaps.find(kMainFile)->second;
}

bool Parameters::loadAll() {
    if (isLoaded_) return true;
    for (const auto& [file, values] : parameterMaps) {
        if (!load(file)) return false;
    }
    return isLoaded_ = true;
}

bool Parameters::load(std::string_view file) {
    const auto entry = parameterMaps.find(file);
    if (entry == parameterMaps.end()) return false;
    if (!entry->second.empty()) return true;
    if (isEnginePaused()) return false;

    const std::string fileName = std::string(file) + ".json";
    FileUtils::get().removeCachedEntry(fileName);  // A newer copy may have been downloaded.

    constexpr bool kStopWhenPaused = true;
    const std::string text = orvautils::file::readAll(fileName, kStopWhenPaused);
    std::optional<ValueMap> values = parse(text, kStopWhenPaused);
    if (!values) return false;

    applyRemoteConfig(*values);
    entry->second = std::move(*values);
    return true;
}

void Parameters::unload(std::string_view file) {
    isLoaded_ = false;
    // Cleared and not erased: the key must remain for a later load to find.
    if (const auto entry = parameterMaps.find(file); entry != parameterMaps.end()) entry->second.clear();
}

bool Parameters::dropBrokenCopies(const std::string& folder) {
    // Parsing ignores a pause here; otherwise going to the background could pass for broken text
    // and cost a good copy. The lambda captures nothing, so it converts to the plain function
    // pointer that the helper takes.
    constexpr auto reads = [](std::string_view text) { return parse(text, /*stopWhenPaused=*/false).has_value(); };
    bool dropped = false;
    for (const auto& [file, values] : parameterMaps) {
        if (!dropCopyThatDoesNotRead(folder, file + ".json", reads)) continue;
        setParametersHash(file, hashOfContentFile(file));
        dropped = true;
    }
    if (dropped) calculateCombinedHash();
    return dropped;
}

void Parameters::calculateParametersHashes() {
    for (const auto& [file, values] : parameterMaps) setParametersHash(file, hashOfContentFile(file));
    calculateCombinedHash();
}

void Parameters::calculateCombinedHash() {
    combinedHash = combineHashes(parametersHashes);
}

void Parameters::setParametersHash(std::string_view file, std::string hash) {
    parametersHashes[std::string(file)] = std::move(hash);
}
