#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Base/content/ContentHashes.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Service.h"

/// The game's tunable values: the parameters file, with the remote configuration laid over it. Each feature has a
/// section, and reads every value with a default:
///
///     const auto& crush = Parameters::get().getSection("crushParameters");
///     cooldown_ = intForKey(crush, "cooldown", kDefaultCooldown);
///
/// The loading worker fills it, and nothing reads it until that is done.
class Parameters : public engine::Service<Parameters> {
public:
    static constexpr std::string_view kMainFile = "parameters";

    Parameters();

    /// The whole of the main file; empty until it is loaded.
    const engine::ValueMap& getParameters() const;
    /// Empty when there is no such section.
    const engine::ValueMap& getSection(std::string_view name) const { return valueMapForKey(getParameters(), name); }

    /// False when a file is absent, broken or empty, and when the app goes to the background.
    bool loadAll();
    bool load(std::string_view file);
    void unload(std::string_view file);
    /// Drops each copy in `folder` (a download) of a file that does not read, so that the shipped file serves in its
    /// place and its hash is reported. True when one was dropped.
    bool dropBrokenCopies(const std::string& folder);
    bool isLoaded() const { return isLoaded_; }

    void calculateParametersHashes();
    void calculateCombinedHash();
    void setParametersHash(std::string_view file, std::string hash);

    std::map<std::string, engine::ValueMap, std::less<>> parameterMaps;  ///< By file name.
    ContentHashes parametersHashes;
    std::string combinedHash;

private:
    bool isLoaded_ = false;
};
