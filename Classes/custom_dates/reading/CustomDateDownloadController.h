#pragma once

/// Fetches what a custom date needs before it opens.
class CustomDateDownloadController {
public:
    static CustomDateDownloadController& get();
};
