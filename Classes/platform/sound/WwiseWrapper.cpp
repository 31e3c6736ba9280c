/*
 * Starts and ends the sound engine and counts the references to each loaded bank. Every load goes
 * through loadBank, which picks the localized file and adds a reference, and
 * unloadSoundbankIfNotUsed gives one back and unloads at zero. The banks of the current mix are
 * held once each in a set, and those it drops wait in a list so that a quick return finds them
 * still loaded. The durations of media come from a JSON file that belongs to the default bank.
 * init has to succeed before any bank can be loaded.
 */
#include "platform/sound/WwiseWrapper.h"

#include "Base/app/BaseApp.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizationController.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "engine/sound/SoundEngine.h"
#include "platform/bridge/JavaClasses.h"

// The engine's life, and the banks. WwiseWrapperPlayback.cpp has the sounds and the mixes.

using namespace engine;

namespace {

constexpr std::string_view kBankExtension = ".bnk";
constexpr const char* kDefaultBank = "w1000_defaultsoundbank.bnk";
constexpr int kClosetMusicId = 1201;

/// Long enough that going back and forth between two places does not load their banks again.
constexpr float kBankReleaseDelay = 5.f;

std::string inAppliedLanguage(const std::string& name) {
    return LocalizationController::get().getAppliedLanguageCode() + "/" + name;
}

}  // namespace

WwiseWrapper::WwiseWrapper() = default;
WwiseWrapper::~WwiseWrapper() = default;

bool WwiseWrapper::init() {
    if (!kMainActivity.hasInstance()) return false;

    // A downloaded bank replaces a packaged one of the same name.
    engine_ =
        std::make_unique<SoundEngine>(std::vector<std::string>{BaseApp::get().downloadsPath, "androidSpecific/", ""});
    for (const GameObject object : {kMusic, kEffects, kAmbience, kMedia}) engine_->registerGameObject(object);
    // Wwise needs the init bank before any other. The ids of these two banks are not kept, so
    // their references stay until term.
    loadBank("w1000_init.bnk");
    loadBank("w1000_alwaysloaded.bnk");
    loadDefaultSoundbank();
    return true;
}

// With the counts gone, a delayed release that still fires finds no entry in
// unloadSoundbankIfNotUsed and returns before it touches the null engine.
void WwiseWrapper::term() {
    bankReferenceCounts_.clear();
    engine_.reset();
}

void WwiseWrapper::update() {
    if (engine_) engine_->renderAudio();
}

void WwiseWrapper::pauseAllSounds() {
    if (engine_) engine_->suspend();
}

void WwiseWrapper::resumeAllSounds() {
    if (engine_) engine_->wakeUp();
}

// Stopping the music first also gives back its bank and clears the slot, so playBackgroundMusic
// can start afresh. The render at the end carries out the stops even if no further frame comes.
void WwiseWrapper::stopAllSounds() {
    if (!engine_) return;
    stopBackgroundMusic();
    engine_->stopAll();
    engine_->renderAudio();
}

void WwiseWrapper::loadDefaultSoundbank() {
    if (!engine_) return;
    unloadSoundbankIfNotUsed(defaultBank_);
    defaultBank_ = loadBank(kDefaultBank);
}

// Each call adds a reference, even for a bank that is already loaded, and needs one
// unloadSoundbankIfNotUsed to match. "w1201_closet01" becomes "w1201_closet01.bnk" before the
// localized variant is looked up.
WwiseWrapper::BankId WwiseWrapper::loadBank(std::string name) {
    if (name.find(kBankExtension) == std::string::npos) name += kBankExtension;
    const BankId id = engine_->loadBank(getLocalizedName(name));
    ++bankReferenceCounts_[id];
    return id;
}

// An id without a count is ignored, so callers may pass an empty slot. With a count of 2 the first
// call leaves 1 and returns false; the second erases the entry and unloads.
bool WwiseWrapper::unloadSoundbankIfNotUsed(BankId id) {
    const auto count = bankReferenceCounts_.find(id);
    if (count == bankReferenceCounts_.end() || --count->second > 0) return false;
    bankReferenceCounts_.erase(count);
    return engine_->unloadBank(id);
}

void WwiseWrapper::addFeatureBank(const std::string& name) {
    const BankId id = loadBank(name);
    // The bank is already in the set, so the reference that loadBank has just added goes back: the
    // count runs 1, 2, 1.
    if (!featureBanks_.insert(id).second) unloadSoundbankIfNotUsed(id);
}

// A value "mix" with a count of 3 loads "mix_01", "mix_02" and "mix_03"; a count of 0 loads
// nothing.
void WwiseWrapper::loadChunkedBanks(const std::string& value, int count) {
    const std::string prefix = value + (count < 10 ? "_0" : "_");
    for (int chunk = 1; chunk <= count; ++chunk) addFeatureBank(prefix + std::to_string(chunk));
}

// The reference still counts while it waits. If the bank is loaded again meanwhile, the count goes
// to 2 and the late release only brings it back to 1.
void WwiseWrapper::releaseLater(BankId id) {
    pendingBankReleases_.push_back(id);
    scheduleOnce("unloadBank", kBankReleaseDelay, [this] { unloadBank(); });
}

void WwiseWrapper::unloadBank() {
    for (const BankId id : std::exchange(pendingBankReleases_, {})) unloadSoundbankIfNotUsed(id);
}

std::string WwiseWrapper::getLocalizedName(const std::string& name) {
    const std::string localized = inAppliedLanguage(name);
    return orvautils::file::exists(localized) ? localized : name;
}

void WwiseWrapper::updateMediaDuration() {
    std::string fileName = getLocalizedName(kDefaultBank);
    fileName.replace(fileName.find(kBankExtension), kBankExtension.size(), ".json");
    std::string text = orvautils::file::readAll(fileName);
    if (text.empty()) text = orvautils::file::readAll(inAppliedLanguage(fileName));

    const ValueMap file = orvautils::json::toValueMap(text).value_or(ValueMap{});
    const ValueVector& banks = valueVectorForKey(valueMapForKey(file, "SoundBanksInfo"), "SoundBanks");
    // A missing or unreadable file ends here and leaves the durations read earlier in place.
    if (banks.empty()) return;

    for (const Value& event : valueVectorForKey(banks.front().asValueMap(), "IncludedEvents")) {
        const std::string name = stringForKey(event.asValueMap(), "Name");
        if (name.starts_with('w')) mediaDurations_[name] = floatForKey(event.asValueMap(), "DurationMax");
    }
}

float WwiseWrapper::getMediaDuration(std::string_view event) const {
    const auto found = mediaDurations_.find(event);
    return found == mediaDurations_.end() ? 0.f : found->second;
}

int WwiseWrapper::getBackgroundMusicId() {
    return intForKey(Parameters::get().getParameters(), "mainMenuMusicId");
}

int WwiseWrapper::getCustomDateClosetMusicId() {
    return kClosetMusicId;
}
