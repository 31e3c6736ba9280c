/*
 * Keeps one shared number, the server's lead over the device's clock in seconds, and adds it at
 * every reading.
 */
#include "Base/server/QRSTime.h"

#include <atomic>

#include "engine/core/Clock.h"

namespace {

std::atomic<double> timeOffset = 0;

}  // namespace

double QRSTime::currentTimeServer() {
    return currentTimeLocal() + timeOffset;
}

double QRSTime::currentTimeLocal() {
    return engine::Clock::now();
}

double QRSTime::updateServerTime(double serverTime) {
    // With the server at 1000 and the device at 940 this stores 60; at 950 the server time is then
    // 1010.
    return timeOffset = serverTime - currentTimeLocal();
}

double QRSTime::getTimeOffset() {
    return timeOffset;
}

void QRSTime::reset() {
    timeOffset = 0;
}
