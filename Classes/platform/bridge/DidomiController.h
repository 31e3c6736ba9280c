#pragma once

#include <string_view>

inline constexpr std::string_view kNotificationConsentNoticeClosed = "consentNoticeClosed";
inline constexpr std::string_view kNotificationConsentPreferencesClosed = "consentPreferencesClosed";

/// The bridge to the consent service. The Java side draws the notice and the preferences and stores the choices; the
/// game asks for them, and hears when they are opened, answered and closed.
class DidomiController {
public:
    /// Whether the player's region needs consent, as the Java side last reported.
    static inline bool m_consentRequired = false;

    /// Ends with `kNotificationConsentNoticeClosed`, also where no notice is needed.
    static void showConsentNotice();
    /// Ends with `kNotificationConsentPreferencesClosed`.
    static void showConsentPreferences();
    static void hideUI();
    static void resetConsentPreferences();

    // Reports from the Java side
    static void onConsentNoticeOpened();
    static void onConsentNoticeAnswered(int answer);
    static void onConsentNoticeClosed();
    static void onConsentPreferencesOpened();
    static void onConsentPreferencesAnswered(int answer);
    static void onConsentPreferencesClosed();
};
