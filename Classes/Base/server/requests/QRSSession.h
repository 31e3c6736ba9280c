#pragma once

#include <string>

#include "engine/core/Ref.h"

/// Tells the game server of the start of play, the first-time flow and the app rating, and uploads the UI save. All of
/// these are events, and no reply is read. Timestamps are server seconds.
class QRSSession : public engine::Ref {
public:
    struct GameStart {
        double timestamp = 0;
        std::string advertisingId;
        std::string osVersion;
        bool devicePushEnabled = false;
        bool bgMusicEnabled = false;
        bool soundEffectsEnabled = false;
        // The hashes of the content in use.
        std::string profilesId;
        std::string parametersId;
        std::string downloadsId;
        /// Whole seconds since the connection was started.
        int loadTime = 0;
        std::string category;
        double lastSessionExitTimestamp = -1;
        /// Of the last session; below 1 when it is not known.
        int averageFPS = -1;
        int numberOfFilesDownloadedOnStart = 0;
    };

    static QRSSession& get();

    void gameStarted(const GameStart& start);
    void privacyPolicyAccepted();
    void FTUEStarted(double timestamp);
    void welcomeBundleCollected();
    void setAppRatingShouldBeShown(double timestamp, bool value);
    void appRatingStateSet(double timestamp, int state);

    /// Uploads the UI save as it is on disk, unless that is what was uploaded last.
    void sendUISaveGame();
};
