#pragma once

/// The game server's clock, in seconds since 1970. Every timestamp of the protocol and of play is server time, so that
/// setting the phone's clock gains nothing. Any thread may read it.
class QRSTime {
public:
    static double currentTimeServer();
    static double currentTimeLocal();

    /// Takes `serverTime` as the present moment, and returns how far it is ahead of the device's clock.
    static double updateServerTime(double serverTime);
    static double getTimeOffset();
    /// Makes server time the device's time again, as it is at launch.
    static void reset();
};
