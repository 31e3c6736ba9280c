#pragma once

#include <string_view>

// The named events of the game-server client. They carry no data unless it is said.

inline constexpr std::string_view kNotificationQRSWebSocketOpened = "98b91fba-9250-41a0-a645-1f354cc2b095";
inline constexpr std::string_view kNotificationQRSServerTimeReceived = "411ee364-c686-408c-a2bc-d941914b1e21";
/// The login is complete. A socket that is merely replaced does not post this again.
inline constexpr std::string_view kNotificationQRSConnectionEstablished = "472c55b1-ddff-464b-b348-72ba5c0aead3";
/// The client has given up. Nothing reconnects by itself afterwards.
inline constexpr std::string_view kNotificationQRSConnectionLost = "a4cfcb93-8cf5-490f-8531-e998a1fe4f41";

inline constexpr std::string_view kNotificationQRSUpdateRequired = "a7467499-d7d9-4362-9f95-90e1ced77196";
inline constexpr std::string_view kNotificationQRSNewVersionAvailable = "NotificationQRSNewVersionAvailable";
inline constexpr std::string_view kNotificationQRSOpenedOnOtherDevice = "19c23c68-af90-408d-979e-accd577db59c";
inline constexpr std::string_view kNotificationUsernameReceived = "usernameReceived";

/// Carries a std::string.
inline constexpr std::string_view kNotificationQRSCountryCodeReceived = "d8ff7942-df3c-46bc-bcf9-9d580b042847";
/// Carries a std::string: base64 of the deflated saved game.
inline constexpr std::string_view kNotificationQRSSavedGameReceived = "a27d4221-4600-4505-99d0-426adf692791";
/// Carries a ValueMap: the "url" and "hash" of each changed content file.
inline constexpr std::string_view kNotificationQRSProfilesReceived = "f2081843-08bd-47a3-bbfc-820117006578";
/// Carries the QRSResponse of any feature's reply, once the game has started. Just before, it is posted under its
/// request id.
inline constexpr std::string_view kNotificationQRSResponseReceived = "82425896-81e7-49b0-a40e-29d6c9c5b518";

/// The two answers to QRSGame::deleteUserAccount.
inline constexpr std::string_view kNotificationUserDeleted = "userDeleted";
inline constexpr std::string_view kNotificationUserDeletionFailed = "userDeletionFailed";
