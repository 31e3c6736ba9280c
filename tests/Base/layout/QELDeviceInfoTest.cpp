/*
 * Checks how a window's size picks the nearest known device and becomes a scale, and what the
 * editor's multipliers come to for the scene fixture's window.
 */
#include "Base/layout/QELDeviceInfo.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

TEST(DeviceScale, IsTheNearestDevicesDensityFittedToTheWindow) {
    // In the last two cases the short side decides: 1080 / 768 = 1.40625 and 1440 / 768 = 1.875.
    const std::pair<Size, float> cases[] = {
        {{720, 1280}, 1}, {{1080, 2340}, 1.488f}, {{1920, 1080}, 1.40625f}, {{2560, 1440}, 1.875f}};
    for (const auto& [window, scale] : cases) {
        EXPECT_NEAR(QELDeviceInfo::scaleForWindow(window), scale, 1e-4) << window.width << " x " << window.height;
    }
}

// 744 is 24 away from both 720 and 768.
TEST(DeviceScale, ATieGoesToTheEarlierDevice) {
    EXPECT_EQ(QELDeviceInfo::QELDevice::getNearestDevice(1280, 744).name, "Galaxy S3");
}

using DeviceInfo = SceneTest;

TEST_F(DeviceInfo, MultipliersStretchTheEditorsCanvasOverTheWindow) {
    EXPECT_EQ(QELDeviceInfo::getDeviceSize(), Size(828, 1792));
    EXPECT_FALSE(QELDeviceInfo::getIsLandscape());
    EXPECT_NEAR(QELDeviceInfo::getMultiplierForOrvaEditorDefaultWidth(), 1, 1e-4);
    EXPECT_NEAR(QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight(), 0.9885, 1e-4);
}

}  // namespace
