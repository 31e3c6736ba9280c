#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/java/StandInClass.h"

namespace host::java {

/// The app's helper for files, device facts, URLs, the crash reporter, notifications and the web view. Files are real.
/// Whatever would leave the phone is only recorded.
class OrvaAndroidFunctions : public StandInClass {
public:
    explicit OrvaAndroidFunctions(JavaSide& java);

    void onProcessStarted() override;

    /// As on newer phones, notifications are off until the player allows them in a dialog. Set it before the start.
    bool asksForNotificationPermission = false;
    /// The player changes the permission in the phone's settings, which the phone reports to the app.
    void changeNotificationPermissionInSettings(bool allowed);

    /// An address that begins so opens the offer wall, a page on which an offer pays through the game server, as it
    /// does on a phone: the phone hands `onOfferWallPaid` to the server.
    std::string offerWallAddress = "https://offerwall.lumiq.game/";
    int offerWallPayout = 50;
    std::function<void(int gems)> onOfferWallPaid;

    /// A page of a site that the browser shows: its words, and buttons that lead to the site's next page.
    struct WebPage {
        struct Link {
            std::string text;
            std::function<WebPage()> follow;
        };
        std::string text;
        std::vector<Link> links;
    };
    /// Addresses that begin so are the web shop's, whose site `webShop` gives the page at each of them. The page loads
    /// in a later frame, on the main thread. Without a site, the shop's addresses open as any other.
    std::string webShopAddress = "https://shop.lumiq.game/";
    std::function<WebPage(const std::string& address)> webShop;

    /// Each "mailto:" link that was opened, as it came. It opens the mail composer, which shows the message and sends
    /// nothing.
    std::vector<std::string> mails;

private:
    void addFileMethods();
    void requestNotificationPermission();
    void openURL(const std::string& url);
    void openPage(const std::string& url);
    void showWebPage(const std::string& url, WebPage page);
    void composeMail(const std::string& link);
    bool showFileInWebView(const std::string& path);
};

}  // namespace host::java
