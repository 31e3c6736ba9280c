/*
 * Measures the window once, on first use, and derives the scale and the canvas multipliers from
 * it. The scale is the density of the nearest device in the table, corrected for the difference in
 * size. Later changes of the window go unnoticed, so the Director must know its size before
 * setInfo or a getter runs.
 */
#include "Base/layout/QELDeviceInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kCanvasWidth = 750;
constexpr float kCanvasHeightWithHud = 1448;
constexpr float kCanvasFullHeight = 1642;

struct Window {
    // Has to stay the first member: members are initialised in order, and the other two read it.
    Size deviceSize = Director::get().getWinSize();
    Size deviceResolution = deviceSize;  // The engine's point is a pixel.
    float deviceScale = QELDeviceInfo::scaleForWindow(deviceSize);
};

const Window& window() {
    static const Window measured;
    return measured;
}

}  // namespace

const std::array<QELDeviceInfo::QELDevice, 20> QELDeviceInfo::QELDevice::devices{{
    {480, 320, 0.5f, "iPhone"},        {960, 640, 1.f, "iPhone Retina"},
    {1136, 640, 0.8f, "iPhoneSE"},     {1334, 750, 1.f, "iPhone6s"},
    {1792, 828, 1.104f, "iPhone XS"},  {2208, 1242, 1.6f, "iPhone7Plus"},
    {2436, 1125, 1.55f, "iPhone X"},   {2688, 1242, 1.6f, "iPhone XS Max"},
    {1024, 768, 0.9375f, "iPad"},      {2048, 1536, 1.4f, "iPad Retina"},
    {480, 320, 0.5f, "HTC Desire C"},  {800, 480, 0.75f, "Galaxy S"},
    {960, 540, 0.84375f, "HTC One S"}, {1024, 600, 0.9375f, "Galaxy Tab"},
    {1280, 720, 1.f, "Galaxy S3"},     {1280, 768, 1.f, "Rodiz 4"},
    {1280, 800, 25.f / 24, "Rodiz 7"}, {1472, 720, 1.f, "Huawei P40 lite Low resolution"},
    {1920, 1080, 1.40625f, "Rodiz 5"}, {2560, 1600, 25.f / 12, "Rodiz 10"},
}};

const QELDeviceInfo::QELDevice& QELDeviceInfo::QELDevice::getNearestDevice(float x, float y) {
    // Of equally near devices the earlier entry wins, as with the two of 480 x 320.
    return *std::ranges::min_element(devices, {}, [&](const QELDevice& device) { return device.distance(x, y); });
}

float QELDeviceInfo::QELDevice::distance(float x, float y) const {
    return std::hypot(width - x, height - y);
}

float QELDeviceInfo::QELDevice::adjustedDensity(float w, float h) const {
    // The tighter side decides. A 2400 x 1080 window is nearest to 2436 x 1125, and the smaller
    // ratio, 1080 / 1125 = 0.96, gives 1.55 * 0.96 = 1.488.
    return density * std::min(w / width, h / height);
}

void QELDeviceInfo::setInfo() {
    window();
}

float QELDeviceInfo::scaleForWindow(Size window) {
    // The table lists the long side first, so sorting gives both orientations the same scale.
    const auto [shortSide, longSide] = std::minmax(window.width, window.height);
    return QELDevice::getNearestDevice(longSide, shortSide).adjustedDensity(longSide, shortSide);
}

bool QELDeviceInfo::getIsLandscape() {
    return getDeviceSize().height < getDeviceSize().width;
}

Size QELDeviceInfo::getDeviceSize() {
    return window().deviceSize;
}

Size QELDeviceInfo::getDeviceResolution() {
    return window().deviceResolution;
}

float QELDeviceInfo::getDeviceScale() {
    return window().deviceScale;
}

float QELDeviceInfo::getMultiplierForWidth(float width) {
    // At a window width of 1080 and a scale of 1.488, a canvas of 750 takes 1116, so the
    // multiplier is 1080 / 1116, about 0.97.
    return getDeviceSize().width / (getDeviceScale() * width);
}

float QELDeviceInfo::getMultiplierForHeight(float height) {
    return getDeviceSize().height / (getDeviceScale() * height);
}

float QELDeviceInfo::getMultiplierForOrvaEditorDefaultWidth() {
    return getMultiplierForWidth(kCanvasWidth);
}

float QELDeviceInfo::getMultiplierForOrvaEditorDefaultHeight() {
    return getMultiplierForHeight(kCanvasHeightWithHud);
}

float QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight() {
    return getMultiplierForHeight(kCanvasFullHeight);
}
