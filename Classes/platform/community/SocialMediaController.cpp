/*
 * Decides which community prompts are due, queues them on the HUD and records what has been
 * offered. `showPopups` is the gated entry: it checks the main menu once, then lets each prompt
 * apply its own conditions. Progress is measured in chapters read, while the thresholds, texts and
 * page addresses come from the "socialMedia" parameters. Instagram keeps a flag and a threshold
 * index in `Settings`; the sign-in menu and the Discord popup each keep a flag in `UIGameState`.
 */
#include "platform/community/SocialMediaController.h"

#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/community/DiscordJoinPopup.h"
#include "platform/community/InstagramFollowUsPopup.h"
#include "platform/community/MainMenuPrompts.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "platform/social/SignInMenu.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

/// The pictures of the prompts.
constexpr int kPromptArtDownload = 112;

const ValueMap& socialMedia() {
    return Parameters::get().getSection("socialMedia");
}

// Gives "instagramLiked" for Instagram. The key is stored on the device, so changing either part
// would forget who has followed.
std::string likedKey(SocialMediaNetwork network) {
    return SocialMediaController::getSocialMediaNetworkAsString(network) + "Liked";
}

std::string showCountKey(SocialMediaNetwork network) {
    return SocialMediaController::getSocialMediaNetworkAsString(network) + "ShowCount";
}

int chaptersRead() {
    return ActiveConversationsState::get().chaptersRead;
}

}  // namespace

void SocialMediaController::showPopups() {
    // The three methods below do not repeat this check, so a direct call to one of them skips it.
    // Several prompts may be queued in one pass.
    if (!canPromptOverMainMenu()) return;
    showInstagramFollowPopup();
    showSignInMenu();
    showDiscordPopup();
}

void SocialMediaController::showInstagramFollowPopup() {
    constexpr SocialMediaNetwork kInstagram = SocialMediaNetwork::Instagram;
    Settings& settings = Settings::get();
    // The liked flag is tested first, so the stored count no longer moves once the player has
    // followed.
    if (settings.getBool(likedKey(kInstagram)) || !shouldShowPopupForNetwork(kInstagram)) return;
    // The count is read again because `shouldShowPopupForNetwork` may just have moved it past
    // skipped thresholds. Adding one marks the current threshold as used.
    settings.setInt(showCountKey(kInstagram), settings.getInt(showCountKey(kInstagram)) + 1);
    HudLayer::get().showPopup(InstagramFollowUsPopup::create(), Show::Queued);
}

void SocialMediaController::showSignInMenu() {
    if (!shouldShowSignInMenu()) return;
    SignInMenu* menu = SignInMenu::create();
    if (!menu) return;
    HudLayer::get().showPopup(menu, Show::Queued);
    // Set only after a menu was made and queued, so a failed creation leaves the offer open for
    // the next look.
    UIGameState::get().signInMenuSeen = true;
}

void SocialMediaController::showDiscordPopup() {
    // The popup marks itself shown only once it is on screen, so one that waits in the queue must not be joined by
    // another at the next look.
    if (UIGameState::get().discordPopupShown || discordPopupQueued_ || !shouldShowDiscordPopup()) return;
    DiscordJoinPopup* popup = DiscordJoinPopup::create();
    if (!popup) return;
    // Set before the popup is handed over: should it come on screen at once, `discordPopupShown`
    // clears the flag, and setting it afterwards would leave it on.
    discordPopupQueued_ = true;
    HudLayer::get().showPopup(popup, Show::Queued);
}

bool SocialMediaController::shouldShowSignInMenu() const {
    // Being signed in to either service is enough to drop the offer.
    if (FacebookCommunicator::isOpen() || GoogleSignInController::isSignedIn()) return false;
    const int needed = intForKey(valueMapForKey(socialMedia(), "signInMenu"), "minChaptersRead");
    return chaptersRead() >= needed && !UIGameState::get().signInMenuSeen;
}

// The stored count is the index of the next unused threshold. With thresholds 3, 10 and 20, a
// count of 0 and 12 chapters read, the loop moves the count to 1, and 10 <= 12 makes the prompt
// due. The caller then stores 2, so the next prompt waits for chapter 20, and a count of 3 ends
// them.
bool SocialMediaController::shouldShowPopupForNetwork(SocialMediaNetwork network) const {
    const ValueVector& thresholds = valueVectorForKey(getSocialMediaDict(network), "likeUsChaptersRead");
    const int read = chaptersRead();
    int count = Settings::get().getInt(showCountKey(network));
    // Keeps the index below within the list; an empty list therefore never gives a prompt.
    if (count < 0 || count >= static_cast<int>(thresholds.size())) return false;
    // Counts the later thresholds already passed, which gives the right index only while the list
    // is in ascending order.
    for (std::size_t later = count + 1; later < thresholds.size(); ++later) {
        if (thresholds[later].asInt() <= read) ++count;
    }
    // Written even when no prompt is due. Asking again with the same chapters read gives the same
    // count and answer.
    Settings::get().setInt(showCountKey(network), count);
    return thresholds[count].asInt() <= read;
}

bool SocialMediaController::shouldShowDiscordPopup() const {
    return RequirementsChecker::get().checkIfSatisfied(valueMapForKey(getDiscordParameters(), "requirementsPopup"));
}

bool SocialMediaController::shouldShowDiscordSettingsButton() const {
    return RequirementsChecker::get().checkIfSatisfied(
        valueMapForKey(getDiscordParameters(), "requirementsSettingsButton"));
}

// The name serves both as the network's key in the parameters and as the prefix of its settings
// keys, so the two change together.
std::string SocialMediaController::getSocialMediaNetworkAsString(SocialMediaNetwork network) {
    return network == SocialMediaNetwork::Instagram ? "instagram" : "";
}

const ValueMap& SocialMediaController::getSocialMediaDict(SocialMediaNetwork network) {
    return valueMapForKey(socialMedia(), getSocialMediaNetworkAsString(network));
}

const ValueMap& SocialMediaController::getDiscordParameters() {
    return valueMapForKey(socialMedia(), "discord");
}

void SocialMediaController::openHomepage(SocialMediaNetwork network) {
    // Stored before the page opens, so the tap itself counts as following, whatever happens in the
    // browser. Taps on the social button come through here too.
    Settings::get().setBool(likedKey(network), true);
    IosFunctions::openURL(stringReferenceForKey(getSocialMediaDict(network), "homepage"));
}

void SocialMediaController::openDiscordHomepage() {
    IosFunctions::openURL(stringReferenceForKey(getDiscordParameters(), "homepage"));
    AnalyticsController::popupAnswered("Discord", {}, {});
}

void SocialMediaController::discordPopupShown() {
    // The saved flag takes over from the queued one, which lasts only as long as this controller.
    UIGameState::get().discordPopupShown = true;
    discordPopupQueued_ = false;
    AnalyticsController::popupShown("Discord");
}

void SocialMediaController::onSocialButtonClicked(SocialMediaNetwork network, std::string_view name,
                                                  std::string_view category, std::string_view placement) {
    AnalyticsController::buttonClicked(name, category, placement);
    openHomepage(network);
}

void SocialMediaController::onDiscordButtonClicked() {
    AnalyticsController::buttonClicked("Discord");
    openDiscordHomepage();
}

void SocialMediaController::addDLCIds(std::set<int>& ids) const {
    ids.insert(kPromptArtDownload);
}
