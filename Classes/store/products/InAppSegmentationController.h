#pragma once

/// Decides which segment's gem packages the player sees.
class InAppSegmentationController {
public:
    static InAppSegmentationController& get();

    void updateUserSegment();
};
