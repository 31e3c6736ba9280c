#pragma once

/// Fetches what a chapter of the dating show needs before it opens.
class DatingShowDownloadController {
public:
    static DatingShowDownloadController& get();
};
