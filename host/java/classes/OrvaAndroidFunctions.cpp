/*
 * Answers the game's calls for phone functions: device facts, file work, links and the
 * notification permission. A link enters at `openURL`, which picks a mail, a shop page, the offer
 * wall or a plain browser page by how the address begins, and each of them shows as a dialog. The
 * permission is stored under one key, written by its dialog or by the phone's settings and read at
 * each process start. The file methods turn most failures into false or an empty list.
 */
#include "host/java/classes/OrvaAndroidFunctions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "host/java/Dialogs.h"
#include "host/java/Uuid.h"
#include "host/java/classes/OrvaAlertDialog.h"

namespace host::java {
namespace {

namespace fs = std::filesystem;

constexpr int kReachable = 1;
constexpr const char* kPermissionKey = "notifications";

constexpr std::string_view kMailto = "mailto:";
constexpr std::string_view kWebSchemes[] = {"https://", "http://"};

const StandInClass::Registration<OrvaAndroidFunctions> registration;

/// The text of a field of a link, for the composer to show.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decodes only a '%' with two hex digits after it: "%41" becomes "A", while "%4" at the
        // end or "%zz" stays as it stands. A plus sign stays a plus sign.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            const char byte = char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // A line end of the message shows as one line feed.
            if (byte != '\r') decoded += byte;
            // Skips the two digits also when the byte was left out.
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// What the browser's title bar shows of an address: the site and the page, without the scheme, the query or the
/// fragment, which may be as long as the player's id.
std::string addressBar(const std::string& url) {
    const auto scheme = std::ranges::find_if(kWebSchemes, [&](std::string_view web) { return url.starts_with(web); });
    // An address with neither scheme is kept from its first character.
    const std::string_view address = std::string_view(url).substr(scheme == std::end(kWebSchemes) ? 0 : scheme->size());
    std::string page(address.substr(0, address.find_first_of("?#")));
    // Done after the query is cut off, so that a slash just before the '?' goes too.
    if (page.ends_with('/')) page.pop_back();
    return page;
}

bool createFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asks whether the folder is there now, since `create_directories` returns false for one that
    // already existed.
    return fs::is_directory(folder, error);
}

bool removeItem(const fs::path& item) {
    std::error_code error;
    fs::remove_all(item, error);
    // Removing something that does not exist is no error, so it counts as success.
    return !error;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives no entries. Subfolders are listed by name but not
    // entered.
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename());
    // The order of a directory listing is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace

OrvaAndroidFunctions::OrvaAndroidFunctions(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/OrvaAndroidFunctions") {
    addFileMethods();

    constant("getSystemVersion", "14");
    constant("getGpsAdid", "00000000-0000-0000-0000-000000000000");
    constant("getCountryCode", "US");
    constant("getCountryCodeISO3", "USA");
    method("getLanguageCode", [this] { return java_.language; });
    constant("isMusicOn", false);
    method("generateUUID", [] { return randomUuid(); });
    method("isInternetReachable", [this] { report("checkInternetReachabilityResponse", kReachable); });

    method("openURL", [this](Text url) { openURL(url); });
    recorded<Text>("copyToClipboard");
    recorded<Text, Text>("shareUserInvite");
    recorded<Text>("setCrashlyticsUserId");
    recorded<Text, Text>("setCrashlyticsParameter");
    recorded<Text>("setCustomCrashlyticsLog");
    recorded<Text>("subscribeToTopic");
    recorded<Text>("unsubscribeFromTopic");
    recorded<double>("reportFirebaseTransaction");

    method("orvaDialogSpawner", [this](Text fields, int tag) { java_.get<OrvaAlertDialog>().spawn(fields, tag); });
    method("requestNotificationPermission", [this] { requestNotificationPermission(); });
    method("showFileInWebView", [this](Text path) { return showFileInWebView(path); });
}

void OrvaAndroidFunctions::onProcessStarted() {
    // A phone that does not ask has notifications on from the start. On one that asks, a refusal
    // and no answer yet both count as off.
    const bool enabled = !asksForNotificationPermission || recall(kPermissionKey) == "allowed";
    java_.postNative("Tessarine.updateNotificationStatus", asksForNotificationPermission, enabled);
}

void OrvaAndroidFunctions::changeNotificationPermissionInSettings(bool allowed) {
    remember(kPermissionKey, allowed ? "allowed" : "refused");
    // A change in the settings is reported as a new status, not as an answer to the permission
    // dialog, which has its own report.
    java_.postNative("Tessarine.updateNotificationStatus", asksForNotificationPermission, allowed);
}

void OrvaAndroidFunctions::addFileMethods() {
    method("createDirectory", [](Text path) { return createFolder(path); });
    // Makes the folder that the path lies in, not the path itself: for "a/b/c.txt" it makes "a/b".
    method("createRequiredDirectories", [](Text path) { return createFolder(fs::path(path).parent_path()); });
    method("removeFileOrDirectory", [](Text path) { return removeItem(path); });
    method("getAllFilesInDirectory", [](Text folder) { return namesIn(folder); });
    method("removeAllFilesInDirectory", [](Text folder) {
        bool removedAll = true;
        // The removal runs for each name even after one has failed, and a single failure makes the
        // result false.
        for (const std::string& name : namesIn(folder)) removedAll &= removeItem(fs::path(folder) / name);
        return removedAll;
    });
    method("copyItem", [](Text source, Text destination) {
        std::error_code error;
        // Nothing is copied unless the destination's folder exists or can be made. An existing
        // destination is overwritten.
        return createFolder(fs::path(destination).parent_path()) &&
               fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    });
}

void OrvaAndroidFunctions::requestNotificationPermission() {
    // Makes the click handler of one button. The answer is stored first and then reported, and the
    // next process start reads it back.
    auto answer = [this](bool allowed) {
        return [this, allowed] {
            remember(kPermissionKey, allowed ? "allowed" : "refused");
            java_.callNative("Tessarine.notificationPermissionInteracted", allowed);
        };
    };
    java_.dialogs().show(
        {.kind = "permission",
         .title = java_.words("Allow Lumiq to send you notifications?"),
         .buttons = {{java_.words("Don't allow"), answer(false)}, {java_.words("Allow"), answer(true)}}});
}

void OrvaAndroidFunctions::openURL(const std::string& url) {
    if (java_.verbose) fmt::print(stderr, "OrvaAndroidFunctions.openURL {}\n", url);
    if (url.starts_with(kMailto)) return composeMail(url);
    // The shop handler is optional. Without one, its address goes on to the tests below like any
    // other.
    if (webShop && url.starts_with(webShopAddress)) {
        // The page is made and shown in a posted task rather than inside the game's call, so the
        // address is captured by value.
        return java_.post([this, url] { showWebPage(url, webShop(url)); });
    }
    if (!url.starts_with(offerWallAddress)) return openPage(url);

    // The back key stands for the second button, Close, so leaving this way pays nothing.
    java_.dialogs().show(
        {.kind = "offerWall",
         .title = java_.words("Offers"),
         .message = java_.words("On a phone, the browser would open a wall of offers here. One pays {} gems.",
                                offerWallPayout),
         .buttons = {{java_.words("Complete an offer"),
                      [this] {
                          // Both the handler and the payout are read at the click, so a change
                          // made while the dialog is open still counts.
                          if (onOfferWallPaid) onOfferWallPaid(offerWallPayout);
                      }},
                     {java_.words("Close")}},
         .backButton = 1});
}

// Any other web address would take the player out of the game, to the browser or to the app that it belongs to. A
// dialog stands for that, and leads back.
void OrvaAndroidFunctions::openPage(const std::string& url) {
    const auto scheme = std::ranges::find_if(kWebSchemes, [&](std::string_view web) { return url.starts_with(web); });
    // Other schemes, and a web scheme with nothing after it, are ignored without a dialog.
    if (scheme == std::end(kWebSchemes) || url.size() == scheme->size()) return;
    java_.dialogs().show({.kind = "browser",
                          .title = addressBar(url),
                          .message = java_.words("On a phone, this page would open now in the browser, or in the "
                                                 "app that it belongs to, and the game would wait behind it."),
                          .buttons = {{java_.words("Back to the game")}},
                          .backButton = 0});
}

// A page of a site that the stand-in knows. Its buttons lead to its next pages, under the same address.
void OrvaAndroidFunctions::showWebPage(const std::string& url, WebPage page) {
    std::vector<Dialog::Button> buttons;
    for (WebPage::Link& link : page.links) {
        // The next page is made only when its link is clicked. The address goes along, so each
        // page keeps the same title.
        buttons.push_back({std::move(link.text), [this, url, follow = std::move(link.follow)] {
                               if (follow) showWebPage(url, follow());
                           }});
    }
    buttons.push_back({java_.words("Back to the game")});
    // Taken before the buttons are moved into the dialog below. The button added last leads back,
    // so with three links its index is 3, and without any it is 0.
    const std::size_t back = buttons.size() - 1;
    java_.dialogs().show({.kind = "browser",
                          .title = addressBar(url),
                          .message = std::move(page.text),
                          .buttons = std::move(buttons),
                          .backButton = back});
}

void OrvaAndroidFunctions::composeMail(const std::string& link) {
    // Every mail link is kept as it came, when the composer opens. Neither button changes the
    // list, so a discarded mail stays in it too.
    mails.push_back(link);
    // Without a '?' this is the end of the link: everything after the scheme is the recipient, and
    // the loop below does not run.
    const std::size_t query = std::min(link.find('?'), link.size());
    std::string message = java_.words("To") + ": " + link.substr(kMailto.size(), query - kMailto.size());
    // Each round takes one field up to the next '&'. After the '?', "subject=Hi&body=Yo" adds the
    // line "Subject: Hi", then "Body:" with "Yo" on the line below it.
    for (std::size_t start = query + 1; start < link.size();) {
        const std::size_t end = std::min(link.find('&', start), link.size());
        const std::string_view field = std::string_view(link).substr(start, end - start);
        // A field without '=' or without a name before it is left out.
        if (const std::size_t equals = field.find('='); equals != std::string_view::npos && equals > 0) {
            std::string name(field.substr(0, equals));
            // The capital makes the name a heading, and lets "body" match the test for "Body"
            // below. The cast is needed because `toupper` is undefined for negative values.
            name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
            // The body begins on a line of its own, as under a composer's subject line.
            message +=
                "\n" + java_.words(name) + (name == "Body" ? ":\n" : ": ") + percentDecoded(field.substr(equals + 1));
        }
        start = end + 1;
    }
    java_.dialogs().show({.kind = "mail",
                          .title = java_.words("New message"),
                          .message = std::move(message),
                          .buttons = {{java_.words("Discard")}, {java_.words("Send")}},
                          .backButton = 0});
}

bool OrvaAndroidFunctions::showFileInWebView(const std::string& path) {
    std::error_code error;
    // A missing file or a folder gives false, and then no dialog opens and no close is reported.
    if (!fs::is_regular_file(path, error)) return false;
    // The back key stands for the only button, so closing either way reports `onWebViewClosed`.
    java_.dialogs().show({.kind = "webView",
                          .title = java_.words("Web view"),
                          .message = fs::path(path).filename(),
                          .buttons = {{java_.words("Close"), [this] { report("onWebViewClosed"); }}},
                          .backButton = 0});
    // Says that the view was opened; its closing is reported separately.
    return true;
}

}  // namespace host::java
