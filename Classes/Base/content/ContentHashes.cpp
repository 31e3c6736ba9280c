/*
 * Hashes content files, folds their hashes into one number, and deletes a local copy whose text
 * the given check refuses.
 */
#include "Base/content/ContentHashes.h"

#include "Base/util/CityHash.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/FileUtils.h"

std::string hashOfContentFile(std::string_view name) {
    return orvautils::encryption::md5OfFile(orvautils::file::getFullPath(std::string(name) + ".json"));
}

std::string combineHashes(const ContentHashes& hashes) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t combined = 0;
    for (const auto& [name, hash] : hashes) {
        // Each step shifts the previous result, so order counts; the map supplies it by sorting on
        // names, which do not themselves enter the number. Unsigned overflow wraps, and no hashes
        // at all give "0".
        combined ^= (combined << 12) + (combined >> 4) + kGoldenRatio + cityHash64(hash);
    }
    return std::to_string(combined);
}

bool dropCopyThatDoesNotRead(const std::string& folder, std::string_view fileName,
                             bool (*reads)(std::string_view text)) {
    const std::string path = folder + std::string(fileName);
    if (!orvautils::file::exists(path) || reads(orvautils::file::readAll(path))) return false;
    orvautils::file::remove(path);
    engine::FileUtils::get().removeCachedEntry(fileName);
    return true;
}
