#pragma once

/// Fetches what a chapter of a matched NPC needs before it opens.
class RegularDateDownloadController {
public:
    static RegularDateDownloadController& get();
};
