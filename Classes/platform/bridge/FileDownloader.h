#pragma once

#include <string_view>

/// Moves the bytes of one content file from the asset host to the device, through the Java side. What to fetch, the
/// retries and the hash check belong to the `Downloader`.
class FileDownloader {
public:
    /// Stores `url` as `folder` + `fileName`, and blocks until the transfer has ended. Several threads may call at
    /// once. File names come from downloaded lists, so one that would lead out of the folder fails.
    static bool downloadFile(std::string_view folder, std::string_view fileName, std::string_view url);

    /// False for an empty or absolute name, and for one with a ".." component.
    static bool isSafeFileName(std::string_view fileName);
};
