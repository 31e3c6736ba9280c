/*
 * Reads the download lists from a JSON file and tells which files an item needs. Loading arranges
 * the file's sections, by platform and language, into a lookup order; a query gathers files from
 * every entry of that order, but within one entry takes only the first section that knows the
 * item. Queries hold a shared lock while they walk the lists, and loading and unloading lock them
 * exclusively. A loaded profile is not read again until unload, so a new language takes effect
 * only by unload followed by load.
 */
#include "Base/downloads/DownloadsProfile.h"

#include <charconv>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "Base/content/ContentHashes.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Director.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/content/ContentController.h"

using namespace engine;
using namespace orvautils;

namespace {

/// Names both what every platform shares and what every language does.
constexpr std::string_view kShared = "shared";
/// In an item with a variant for each counterpart, this key stands for the main NPC.
constexpr std::string_view kMainNPCKey = "0";

/// Sections of the file that stand in for one another: the first that knows an item has its files.
using Alternatives = std::vector<ValueMap>;

int npcIdFromKey(std::string_view key) {
    int id = 0;
    // A key that does not start with a number leaves the id at 0.
    std::from_chars(key.data(), key.data() + key.size(), id);
    return id;
}

/// Of a counterpart group, only the NPCs that the player has met need their variant.
std::vector<const ValueMap*> neededVariants(const ValueMap& variants) {
    // Has no value when "0" is the only key. The variant is then taken without asking whom the
    // player has met.
    const std::optional<int> mainNPC = DownloadsProfile::getMainNPCId(variants);
    std::vector<const ValueMap*> needed;
    for (const auto& [key, files] : variants) {
        // With the keys "0", "12" and "15" and the main NPC 3, the state is asked about 3, 12 and
        // 15. If the player has met 3 and 15, the variants "0" and "15" are returned.
        if (!mainNPC || ActiveNPCsState::get().wasNPCEverMatched(key == kMainNPCKey ? *mainNPC : npcIdFromKey(key))) {
            needed.push_back(&files.asValueMap());
        }
    }
    return needed;
}

/// Maps of file name to hash.
std::vector<const ValueMap*> filesOfItem(const Alternatives& sections, std::string_view item) {
    // The results point into the sections, so they hold only while the caller keeps the lists
    // locked.
    for (const ValueMap& section : sections) {
        if (const ValueMap* files = tryGetValueMap(valueMapForKey(section, "items"), item)) return {files};
        // A section that knows the item ends the search even if no variant is needed, so the
        // fallback language adds nothing then.
        if (const ValueMap* variants = tryGetValueMap(valueMapForKey(section, "npcItems"), item)) {
            return neededVariants(*variants);
        }
    }
    return {};
}

std::string appliedLanguageCode() {
    const LanguageProfile* language = LocalizationController::get().getLanguageProfile();
    // Until a language profile is there, the default code serves.
    return language ? language->languageCode : LocalizationController::defaultLanguageCode;
}

}  // namespace

struct DownloadsProfile::Lists {
    /// A change of language may come while the download worker walks the lists.
    std::shared_mutex mutex;
    /// An item gathers its files from all of these. Empty until loaded.
    std::vector<Alternatives> inLookupOrder;
};

DownloadsProfile::DownloadsProfile() : lists_(std::make_unique<Lists>()) {}

DownloadsProfile::~DownloadsProfile() = default;

bool DownloadsProfile::load() {
    // The shared lock lasts only for this statement. Held any longer, it would block the exclusive
    // lock that loadFromValueMap takes below.
    if (const std::shared_lock lock(lists_->mutex); !lists_->inLookupOrder.empty()) return true;
    if (Director::get().isPaused()) return false;

    // A path remembered from an earlier lookup could hide a copy that has been downloaded or
    // dropped since.
    FileUtils::get().removeCachedEntry(FILE_NAME);
    const auto contents = json::toValueMap(file::readAll(FILE_NAME, /*stopWhenPaused=*/true), /*stopWhenPaused=*/true);
    // An empty map must not get through: loading it would still add entries to the lookup order,
    // and load would report success from then on.
    if (!contents || contents->empty()) return false;
    loadFromValueMap(*contents);
    return true;
}

void DownloadsProfile::loadFromValueMap(const ValueMap& file) {
    const std::string language = appliedLanguageCode();
    const std::string& fallback = LocalizationController::defaultLanguageCode;

    const std::unique_lock lock(lists_->mutex);
    // For the language "de" with the fallback "en", this yields four entries: the platform's de
    // then en, the platform's shared section, the shared platform's de then en, and its shared
    // section. Entries are appended to what is there, so loaded lists must be unloaded first or
    // each file would be offered twice.
    for (const std::string& platform : {IosFunctions::getPlatformName(), std::string(kShared)}) {
        const ValueMap& languages = valueMapForKey(file, platform);
        Alternatives& localized = lists_->inLookupOrder.emplace_back();
        localized.push_back(valueMapForKey(languages, language));
        if (language != fallback) localized.push_back(valueMapForKey(languages, fallback));
        // This may move the vector's elements, so `localized` must be filled before and not used
        // after.
        lists_->inLookupOrder.emplace_back().push_back(valueMapForKey(languages, kShared));
    }
}

void DownloadsProfile::unload() {
    const std::unique_lock lock(lists_->mutex);
    // An empty order is also what makes the next load read the file again.
    lists_->inLookupOrder.clear();
}

bool DownloadsProfile::dropBrokenCopy(const std::string& folder) {
    // Applies the same test as load, so a copy that is kept here will not be refused there for its
    // contents.
    constexpr auto reads = [](std::string_view text) {
        const std::optional<ValueMap> contents = json::toValueMap(text);
        return contents && !contents->empty();
    };
    if (!dropCopyThatDoesNotRead(folder, FILE_NAME, reads)) return false;
    // The name now leads to another file, so the hash of the dropped copy no longer holds.
    calculateHash();
    return true;
}

void DownloadsProfile::calculateHash() {
    hash = encryption::md5OfFile(file::getFullPath(FILE_NAME));
}

bool DownloadsProfile::handleMissingItems(const std::set<int>& items, const FileHandler& handler,
                                          bool stopAtFirst) const {
    // Held while the handler runs, so a handler must not load or unload the profile: the thread
    // would wait for itself.
    const std::shared_lock lock(lists_->mutex);
    bool anyMissing = false;
    for (const int item : items) {
        for (const Alternatives& sections : lists_->inLookupOrder) {
            for (const ValueMap* files : filesOfItem(sections, std::to_string(item))) {
                for (const auto& [fileName, fileHash] : *files) {
                    // The handler is called even when a missing file has been found already. A
                    // short-circuiting `||` would skip the remaining files, and the downloader,
                    // which collects its tasks in the handler, would fetch only the first.
                    anyMissing |= handler(fileName, fileHash.asString());
                    if (anyMissing && stopAtFirst) return true;
                }
            }
        }
    }
    return anyMissing;
}

std::optional<int> DownloadsProfile::getMainNPCId(const ValueMap& variants) {
    for (const auto& [key, files] : variants) {
        // The first key that names an NPC is enough to ask for its main NPC. "0" is passed over
        // because it stands for the very NPC being sought.
        if (key != kMainNPCKey) return ContentController::get().getMainNPCIdForNPC(npcIdFromKey(key));
    }
    return std::nullopt;
}
