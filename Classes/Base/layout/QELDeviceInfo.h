#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"

/// Turns the window's size into the one number by which every layout is scaled.
///
/// Layouts are drawn on a canvas 750 design points wide. The window is matched with the nearest of twenty reference
/// devices, whose density gives the device scale. The window is measured once, on first use.
class QELDeviceInfo {
public:
    /// A reference device, lying on its long side.
    struct QELDevice {
        float width;
        float height;
        float density;
        std::string_view name;

        static const std::array<QELDevice, 20> devices;
        /// Of two equally near devices, the earlier one.
        static const QELDevice& getNearestDevice(float x, float y);

        float distance(float x, float y) const;
        /// The density, reduced or raised by how a screen of this size fits the device's.
        float adjustedDensity(float w, float h) const;
    };

    QELDeviceInfo() = delete;

    static void setInfo();
    /// The device scale of a window of this size, whichever way it is turned.
    static float scaleForWindow(engine::Size window);

    static bool getIsLandscape();
    static engine::Size getDeviceSize();        ///< In points.
    static engine::Size getDeviceResolution();  ///< In pixels.
    static float getDeviceScale();

    // By how much to stretch something of that many design points so that it fills the window.
    static float getMultiplierForWidth(float width);
    static float getMultiplierForHeight(float height);
    static float getMultiplierForOrvaEditorDefaultWidth();
    static float getMultiplierForOrvaEditorDefaultHeight();
    static float getMultiplierForOrvaEditorFullScreenHeight();
};
