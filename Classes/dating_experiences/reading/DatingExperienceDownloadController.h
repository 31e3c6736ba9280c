#pragma once

/// Fetches what a dating experience needs before it opens.
class DatingExperienceDownloadController {
public:
    static DatingExperienceDownloadController& get();
};
